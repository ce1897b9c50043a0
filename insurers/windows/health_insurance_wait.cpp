// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_insurance_wait.h"

#include "insurers/health_insurance_client.h"
#include "insurers/windows/wait_window.h"
#include "ui_health_insurance_wait_dialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

ServiceWaitDialog::ServiceWaitDialog(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint), m_ui(std::make_unique<Ui::ServiceWaitDialog>())
{
    m_ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    connect(m_ui->CancelButton, &QPushButton::clicked, this, &ServiceWaitDialog::cancelled);
}

ServiceWaitDialog::~ServiceWaitDialog() = default;

void ServiceWaitDialog::reject()
{
    // The window stays until the call has come back; it only asks for the call's end.
    emit cancelled();
}

namespace tarvan::insurers {

namespace {

// What the user can do while a call runs: give it up (Esc anywhere, a click on the wait
// window's own controls). Other keys and clicks are dropped, as a modal window drops them,
// so that nothing of a window behind starts while the call is out. A modal window opened
// meanwhile (a message a timer shows) takes its input as usual.
class WaitInput : public QObject
{
public:
    WaitInput(QWidget *waitWindow, std::function<void()> cancel)
        : m_waitWindow(waitWindow), m_top(QApplication::activeModalWidget()), m_cancel(std::move(cancel))
    {
    }

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (QApplication::activeModalWidget() != m_top)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
                m_cancel();
            return true;
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return !inWaitWindow(receiver);
        default:
            return false;
        }
    }

private:
    bool inWaitWindow(QObject *receiver) const
    {
        if (!m_waitWindow)
            return false;
        if (auto *widget = qobject_cast<QWidget *>(receiver))
            return widget == m_waitWindow || m_waitWindow->isAncestorOf(widget);
        return receiver == static_cast<QObject *>(m_waitWindow->windowHandle());
    }

    QPointer<QWidget> m_waitWindow;
    QPointer<QWidget> m_top;
    std::function<void()> m_cancel;
};

// The wait window hands the keyboard back only when the window manager says so. A message
// told right after the call must find the asker active, or closing that message would give
// the keyboard to whichever window the window manager chose meanwhile.
void giveKeyboardBack(QWidget *caller)
{
    if (!caller || !caller->isVisible())
        return;
    caller->activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (!caller->isActiveWindow() && waited.elapsed() < ActivationWaitMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
}

} // namespace

void runBehindWaitWindow(const std::function<void()> &call, bool ownWaitWindowShown, QWidget *askedBy)
{
    // The window that asked gets the keyboard back afterwards. Between two calls in a row
    // no window may be active yet, so the asker is named where it is known.
    const QPointer<QWidget> caller = askedBy ? askedBy : QApplication::activeWindow();
    auto stop = std::make_shared<ServiceCallStop>();
    const auto cancel = [stop] { stop->stop(service_call_texts::Cancelled); };
    std::unique_ptr<ServiceWaitDialog> wait;
    if (!ownWaitWindowShown) {
        wait = std::make_unique<ServiceWaitDialog>(caller);
        QObject::connect(wait.get(), &ServiceWaitDialog::cancelled, wait.get(), cancel);
        wait->show();
    }
    {
        WaitInput input(wait.get(), cancel);
        qApp->installEventFilter(&input);
        runOffThread(call, stop, QEventLoop::AllEvents);
        qApp->removeEventFilter(&input);
    }
    if (wait) {
        wait.reset();
        giveKeyboardBack(caller);
    }
}

void pauseBehindWaitWindow(int ms, QWidget *askedBy)
{
    if (ms <= 0)
        return;
    const QPointer<QWidget> caller = askedBy;
    auto wait = std::make_unique<ServiceWaitDialog>(caller);
    wait->show();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    wait.reset();
    giveKeyboardBack(caller);
}

} // namespace tarvan::insurers
