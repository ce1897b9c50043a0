// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/register_in_site_window.h"

#include "shell/messages.h"
#include "shell/windows/window_fit.h"
#include "ui_register_in_site_window.h"

#include <QCloseEvent>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QtWebEngineCore/QWebEnginePage>
#include <QtWebEngineWidgets/QWebEngineView>
#include <utility>

using namespace tarvan::insurers::portal;

namespace {

// Before a press that may reload the page's first frame: the frame's window is marked, and
// the frame's next navigation noted as it begins. A reload replaces the frame's window, and
// with it the mark.
const QString WatchFrameScript = QStringLiteral(
    "(function () { var t = window; t.__tarvanWatch = {navigating: false};"
    " try { var f = t.frames[0]; if (f) { f.__tarvanMark = true;"
    " f.addEventListener('beforeunload', function () { t.__tarvanWatch.navigating = true; }); } } catch (e) {} })()");

// "none": no load of the frame began since the watch; "loading": one began and its
// document is not complete yet; "done": it has completed, or the top document itself was
// replaced (whose load the page's own signals follow).
const QString FrameStateScript = QStringLiteral(
    "(function () { var t = window; if (!t.__tarvanWatch) return 'done'; var w = t.__tarvanWatch;"
    " try { var f = t.frames[0];"
    " if (!w.navigating && f && !f.__tarvanMark) w.navigating = true;"
    " if (!w.navigating) return 'none';"
    " if (!f || f.__tarvanMark || f.document.readyState !== 'complete') return 'loading';"
    " } catch (e) { return w.navigating ? 'loading' : 'none'; }"
    " return 'done'; })()");

} // namespace

TRegisterInSiteForm::TRegisterInSiteForm(const QString &baseAddress, QWidget *parent)
    : QDialog(parent), Timer1(new QTimer(this)), KillMsg(new QTimer(this)),
      m_ui(std::make_unique<Ui::TRegisterInSiteForm>()), m_base(baseAddress), m_poll(new QTimer(this))
{
    m_ui->setupUi(this);
    // A window of its own (window managers do not maximize dialogs), modal all the same.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    tarvan::windows::scaleToScreen(this);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1);
    KillMsg->setObjectName(QStringLiteral("KillMsg"));
    KillMsg->setInterval(500);
    m_poll->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        m_ui->Button1->click();
    });
    connect(KillMsg, &QTimer::timeout, this, &TRegisterInSiteForm::KillMsgTimer);

    connect(m_ui->Button1, &QPushButton::clicked, this, &TRegisterInSiteForm::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TRegisterInSiteForm::Button2Click);
    connect(m_ui->Button11, &QPushButton::clicked, this, &TRegisterInSiteForm::Button11Click);
    connect(m_ui->Entry, &QPushButton::clicked, this, &TRegisterInSiteForm::EntryClick);
    // The keys work wherever the focus is in the window, the page included.
    const auto key = [this](Qt::Key k, QPushButton *button) {
        auto *shortcut = new QShortcut(QKeySequence(k), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [button] {
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        });
    };
    key(Qt::Key_F1, m_ui->Button2);
    key(Qt::Key_F9, m_ui->Button11);

    QWebEnginePage *page = m_ui->WebBrowser1->page();
    connect(page, &QWebEnginePage::loadStarted, this, [this] { m_mainLoading = true; });
    connect(page, &QWebEnginePage::loadFinished, this, &TRegisterInSiteForm::loadFinished);
}

TRegisterInSiteForm::~TRegisterInSiteForm() = default;

void TRegisterInSiteForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Once mapped: a window manager may drop a maximized state asked for before the map.
    QTimer::singleShot(0, this, [this] { setWindowState(windowState() | Qt::WindowMaximized); });
    if (!m_running && !m_cancel)
        Timer1->start();
}

void TRegisterInSiteForm::evaluate(const QString &script, std::function<void(const QVariant &)> handler)
{
    QPointer<TRegisterInSiteForm> alive(this);
    m_ui->WebBrowser1->page()->runJavaScript(script, [alive, handler = std::move(handler)](const QVariant &value) {
        if (alive)
            handler(value);
    });
}

// --- the roads --------------------------------------------------------------------------

void TRegisterInSiteForm::Button1Click()
{
    if (m_running)
        return;
    m_running = true;
    navigate(QUrl(QStringLiteral("about:blank")), [this] {
        navigate(QUrl(loginPage(m_base)), [this] {
            // A redirect may have taken the load to another site: the password is typed
            // only into the configured portal's own pages.
            const QUrl shown = m_ui->WebBrowser1->url();
            if (!m_cancel && !onPortalOrigin(shown, m_base)) {
                run({}, [] {});
                tarvan::Messages::tell(notOnPortalText(shown), tarvan::Messages::Icon::Warning);
                return;
            }
            run(loginSteps(User, Password, m_base), [this] { emit loginFilled(); });
        });
    });
}

void TRegisterInSiteForm::EntryClick()
{
    const auto started = [this] {
        m_killCount = 0;
        KillMsg->start();
        run(registrationSteps(Info), [this] { emit registrationDone(); });
    };
    if (showsPrescriptionPage(m_ui->WebBrowser1->url().toString(), m_base))
        started();
    else
        navigate(QUrl(prescriptionPage(m_base)), started);
}

void TRegisterInSiteForm::Button2Click()
{
    // One road at a time: a second F1 during a registration or the login does nothing.
    if (m_running || m_cancel)
        return;
    m_running = true;
    m_ui->Entry->click();
}

void TRegisterInSiteForm::KillMsgTimer()
{
    m_ui->WebBrowser1->page()->runJavaScript(closeMessageScript());
    ++m_killCount;
    if (m_killCount > 20)
        KillMsg->stop();
}

void TRegisterInSiteForm::Button11Click()
{
    m_cancel = true;
    m_documentReady = true;
    if (m_running) {
        // The road's waits end at their next tick, a page load it waits for at once; its
        // remaining steps still run, and the window closes when the road has returned.
        m_closeAfterRoad = true;
        if (m_afterLoad)
            QTimer::singleShot(0, this, &TRegisterInSiteForm::loadFinished);
        return;
    }
    QDialog::done(QDialog::Rejected);
}

void TRegisterInSiteForm::reject()
{
    // Esc and the frame's close button go the same way as F9.
    Button11Click();
}

void TRegisterInSiteForm::closeEvent(QCloseEvent *event)
{
    if (m_running) {
        Button11Click();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// --- navigation and waits ---------------------------------------------------------------

void TRegisterInSiteForm::navigate(const QUrl &url, std::function<void()> then)
{
    m_documentReady = m_cancel;
    m_mainLoading = true;
    m_afterLoad = std::move(then);
    m_ui->WebBrowser1->setUrl(url);
    if (m_cancel)
        QTimer::singleShot(0, this, &TRegisterInSiteForm::loadFinished);
}

void TRegisterInSiteForm::loadFinished()
{
    m_mainLoading = false;
    if (!m_afterLoad)
        return;
    m_documentReady = true;
    auto then = std::exchange(m_afterLoad, nullptr);
    then();
}

void TRegisterInSiteForm::run(QList<Step> steps, std::function<void()> finished)
{
    m_steps = std::move(steps);
    m_step = 0;
    m_done = std::move(finished);
    next();
}

void TRegisterInSiteForm::next()
{
    QWebEnginePage *page = m_ui->WebBrowser1->page();
    // Scripts go to the page in order; a wait holds the road until its tick finds it over.
    while (m_step < m_steps.size()) {
        const Step &step = m_steps.at(m_step);
        if (step.kind == Step::Kind::Script) {
            page->runJavaScript(step.script);
            ++m_step;
            continue;
        }
        if (step.kind == Step::Kind::WaitField) {
            if (m_cancel) {
                ++m_step;
                continue;
            }
            m_poll->disconnect();
            connect(m_poll, &QTimer::timeout, this, &TRegisterInSiteForm::waitField);
            m_poll->start(0);
            return;
        }
        page->runJavaScript(WatchFrameScript);
        page->runJavaScript(step.script);
        if (m_cancel) {
            ++m_step;
            continue;
        }
        m_documentReady = false;
        m_poll->disconnect();
        connect(m_poll, &QTimer::timeout, this, &TRegisterInSiteForm::waitDocument);
        m_poll->start(m_pollMs);
        return;
    }
    finishRoad();
}

void TRegisterInSiteForm::waitField()
{
    if (m_cancel) {
        ++m_step;
        next();
        return;
    }
    const Step &step = m_steps.at(m_step);
    evaluate(readFieldScript(step.frame, step.field), [this](const QVariant &value) {
        if (m_step >= m_steps.size())
            return;
        if (!m_cancel && value.toString().trimmed().isEmpty()) {
            m_poll->start(m_pollMs);
            return;
        }
        ++m_step;
        next();
    });
}

void TRegisterInSiteForm::waitDocument()
{
    if (m_cancel || m_documentReady) {
        ++m_step;
        next();
        return;
    }
    evaluate(FrameStateScript, [this](const QVariant &state) {
        if (m_step >= m_steps.size())
            return;
        const QString s = state.toString();
        const bool over = m_cancel || (!m_mainLoading && (s == QLatin1String("done") || s == QLatin1String("none")));
        if (!over) {
            m_poll->start(m_pollMs);
            return;
        }
        ++m_step;
        next();
    });
}

void TRegisterInSiteForm::finishRoad()
{
    m_steps.clear();
    m_step = 0;
    m_running = false;
    if (auto finished = std::exchange(m_done, nullptr))
        finished();
    if (m_closeAfterRoad)
        QDialog::done(QDialog::Rejected);
}

void RegisterInSite(const QString &baseAddress, const QString &User, const QString &Password,
                    tarvan::insurers::portal::TPrescriptionInfo &Info, QWidget *parent)
{
    auto *window = new TRegisterInSiteForm(baseAddress, parent);
    window->User = User;
    window->Password = Password;
    window->Info = Info;
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->exec();
    Info = window->Info;
    delete window;
}
