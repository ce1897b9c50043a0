// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_insurance_wait.h"

#include "insurers/health_insurance_client.h"
#include "ui_health_insurance_wait_dialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

ServiceWaitDialog::ServiceWaitDialog(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint), m_ui(std::make_unique<Ui::ServiceWaitDialog>())
{
    m_ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
}

ServiceWaitDialog::~ServiceWaitDialog() = default;

namespace tarvan::insurers {

namespace {

constexpr qint64 ActivationWaitMs = 1000;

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
    std::unique_ptr<ServiceWaitDialog> wait;
    if (!ownWaitWindowShown) {
        wait = std::make_unique<ServiceWaitDialog>(caller);
        wait->show();
    }
    runOffThread(call);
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
