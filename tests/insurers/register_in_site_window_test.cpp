// SPDX-License-Identifier: GPL-3.0-or-later
// The portal window in a real embedded browser against a stand-in portal page served on the
// loopback address: the login page filled, F1 typing the prescription with the page's own
// look-ups waited for, the message box closed 21 times, and F9 ending an endless wait.
#include "fake_http_server.h"
#include "insurers/windows/register_in_site_window.h"
#include "shell/messages.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace register_in_site_window_test {

using namespace tarvan;
using namespace tarvan::insurers::portal;

constexpr int Patience = 20000; // every wait of the test ends by then

QByteArray testPage()
{
    QFile file(test::sourceFile(QStringLiteral("tests/insurers/data/portal_test_page.html")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs `script` on the window's page and waits for its value.
QVariant evaluate(TRegisterInSiteForm *window, const QString &script)
{
    QVariant result;
    bool done = false;
    window->evaluate(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < Patience)
        QTest::qWait(20);
    return result;
}

QStringList pageLog(TRegisterInSiteForm *window)
{
    const QString json = evaluate(window, QStringLiteral("JSON.stringify(window.portalLog || [])")).toString();
    QStringList log;
    for (const QJsonValue &v : QJsonDocument::fromJson(json.toUtf8()).array())
        log << v.toString();
    return log;
}

QString field(TRegisterInSiteForm *window, const char *id)
{
    return evaluate(window, readFieldScript(Frame::Top, QLatin1String(id))).toString();
}

class RegisterInSiteWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::FakeHttpServer> m_server;
    std::unique_ptr<TRegisterInSiteForm> m_window;

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server->port()); }

    // The window opened on the stand-in portal with the login page filled.
    bool open(const TPrescriptionInfo &info)
    {
        m_window = std::make_unique<TRegisterInSiteForm>(base());
        m_window->User = QStringLiteral("pharmacy");
        m_window->Password = QStringLiteral("p\"a\\ss'");
        m_window->Info = info;
        m_window->setPollInterval(20);
        m_window->KillMsg->setInterval(20);
        QSignalSpy filled(m_window.get(), &TRegisterInSiteForm::loginFilled);
        m_window->show();
        m_window->activateWindow();
        if (!QTest::qWaitForWindowActive(m_window.get()))
            return false;
        return filled.count() > 0 || filled.wait(Patience);
    }

    static TPrescriptionInfo twoDrugs()
    {
        return {QStringLiteral("0012345678"), QStringLiteral("1234"), QStringLiteral("1403/01/02"),
                QStringLiteral("09120000000"), 4,
                {{QStringLiteral("C\"1\\"), 2, 3, 4, 500}, {QStringLiteral("C2"), 1, 1, 1, 90}}};
    }

private slots:
    void initTestCase()
    {
        // Chromium's sandbox cannot run as root, as on the build machines.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        m_server = std::make_unique<test::FakeHttpServer>();
        const QByteArray page = testPage();
        QVERIFY(!page.isEmpty());
        m_server->script({{200, "OK", page, {{"Content-Type", "text/html; charset=utf-8"}}}});
    }

    void cleanup() { m_window.reset(); }

    void loginPageReceivesUserAndPassword()
    {
        QVERIFY(open({}));
        QCOMPARE(field(m_window.get(), "ctl00_ContentPlaceHolder1_txtUID"), QStringLiteral("pharmacy"));
        QCOMPARE(field(m_window.get(), "ctl00_ContentPlaceHolder1_txtPass"), QStringLiteral("p\"a\\ss'"));
        QVERIFY(m_window->windowTitle().size() > 0);
        bool askedLogin = false;
        for (const auto &r : m_server->requests())
            askedLogin = askedLogin || r.path == "/captchaCheck.aspx?pagename=";
        QVERIFY(askedLogin);
    }

    void registrationTypesEveryFieldInOrder()
    {
        QVERIFY(open(twoDrugs()));
        QSignalSpy done(m_window.get(), &TRegisterInSiteForm::registrationDone);
        QTest::keyClick(m_window.get(), Qt::Key_F1);
        QVERIFY(done.wait(Patience));
        const QString t = QStringLiteral("ctl00_ContentPlaceHolder1_");
        const QStringList detail1{
            QStringLiteral("set txtDrugCode=C\"1\\"), QStringLiteral("call callGetDrugInfo"),
            QStringLiteral("filled txtDrugName"),      QStringLiteral("set txtDrugPrice=500"),
            QStringLiteral("set txtdrugNum=2"),        QStringLiteral("call calcSum"),
            QStringLiteral("set txtdrugTimesADay=3"),  QStringLiteral("set txtdrugDose=4"),
            QStringLiteral("press imgbtnAdd"),         QStringLiteral("frame loaded")};
        QStringList expected{QStringLiteral("frame loaded"),
                             QStringLiteral("set %1txtBletSerial=0012345678").arg(t),
                             QStringLiteral("call callGetBletInfo"),
                             QStringLiteral("filled %1txtLastName").arg(t),
                             QStringLiteral("set %1txtMobile=09120000000").arg(t),
                             QStringLiteral("set %1txtPrescDate=1403/01/02").arg(t),
                             QStringLiteral("set %1cmbCustType=3024").arg(t),
                             QStringLiteral("set %1docid=1234").arg(t),
                             QStringLiteral("call callGetDoctorInfo"),
                             QStringLiteral("filled %1txtSpecLastName").arg(t)};
        expected << detail1;
        QStringList detail2 = detail1;
        detail2[0] = QStringLiteral("set txtDrugCode=C2");
        detail2[3] = QStringLiteral("set txtDrugPrice=90");
        detail2[4] = QStringLiteral("set txtdrugNum=1");
        detail2[6] = QStringLiteral("set txtdrugTimesADay=1");
        detail2[7] = QStringLiteral("set txtdrugDose=1");
        expected << detail2;

        // The message box is closed 21 times from the registration's start, then no more.
        QTRY_COMPARE_WITH_TIMEOUT(m_window->killCount(), 21, Patience);
        const QString close = QStringLiteral("close ctl00_msgMain_dlgMessageDialog -1");
        // The page's last steps may still be on their way on a busy machine.
        const auto typed = [&] {
            QStringList log = pageLog(m_window.get());
            log.removeAll(close);
            return log;
        };
        QTRY_COMPARE_WITH_TIMEOUT(typed(), expected, Patience);
        QTest::qWait(200);
        QCOMPARE(pageLog(m_window.get()).count(close), 21);
        QCOMPARE(typed(), expected);
        QVERIFY(m_window->isVisible());
    }

    void headerOnlyWithoutDetails()
    {
        TPrescriptionInfo info = twoDrugs();
        info.Details.clear();
        info.CustomerType = 8;
        QVERIFY(open(info));
        QSignalSpy done(m_window.get(), &TRegisterInSiteForm::registrationDone);
        QTest::keyClick(m_window.get(), Qt::Key_F1);
        QVERIFY(done.wait(Patience));
        QTest::qWait(100);
        const QStringList log = pageLog(m_window.get());
        QVERIFY(log.contains(QStringLiteral("set ctl00_ContentPlaceHolder1_cmbCustType=")));
        QVERIFY(log.contains(QStringLiteral("filled ctl00_ContentPlaceHolder1_txtSpecLastName")));
        for (const QString &entry : log)
            QVERIFY2(!entry.contains(QStringLiteral("Drug")) && !entry.contains(QStringLiteral("imgbtnAdd")),
                     qPrintable(entry));
    }

    // The login page redirected to another site: the password is typed nowhere, the user is
    // told why, and the page's own copy of the login script types nothing there either.
    void passwordStaysOffAnotherSite()
    {
        test::FakeHttpServer elsewhere;
        elsewhere.script({{200, "OK", testPage(), {{"Content-Type", "text/html; charset=utf-8"}}}});
        test::FakeHttpServer redirecting;
        redirecting.script({{302, "Found", {}, {{"Location", elsewhere.url(QStringLiteral("/captchaCheck.aspx?pagename=")).toUtf8()}}}});
        const QString portal = QStringLiteral("http://127.0.0.1:%1").arg(redirecting.port());
        QStringList told;
        Messages::setHandler([&told](const Messages::Request &r) {
            told << r.text;
            return true;
        });
        m_window = std::make_unique<TRegisterInSiteForm>(portal);
        m_window->User = QStringLiteral("pharmacy");
        m_window->Password = QStringLiteral("secret");
        m_window->setPollInterval(20);
        QSignalSpy filled(m_window.get(), &TRegisterInSiteForm::loginFilled);
        m_window->show();
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, Patience);
        Messages::setHandler({});
        QVERIFY(told.first().contains(QStringLiteral(u"نوشته نشد")));
        QVERIFY(told.first().contains(QString::number(elsewhere.port())));
        QVERIFY(!m_window->busy());
        QCOMPARE(filled.count(), 0);
        QCOMPARE(field(m_window.get(), "ctl00_ContentPlaceHolder1_txtPass"), QString());
        QCOMPARE(field(m_window.get(), "ctl00_ContentPlaceHolder1_txtUID"), QString());
        for (const PortalStep &step : loginSteps(QStringLiteral("pharmacy"), QStringLiteral("secret"), portal))
            evaluate(m_window.get(), step.script);
        QCOMPARE(field(m_window.get(), "ctl00_ContentPlaceHolder1_txtPass"), QString());
        // The same script types on the portal's own page.
        for (const PortalStep &step : loginSteps(QStringLiteral("pharmacy"), QStringLiteral("secret"),
                                                 QStringLiteral("http://127.0.0.1:%1").arg(elsewhere.port())))
            evaluate(m_window.get(), step.script);
        QCOMPARE(field(m_window.get(), "ctl00_ContentPlaceHolder1_txtPass"), QStringLiteral("secret"));
    }

    // F9 with the focus in the page, during the wait for the patient's name that the portal
    // never gives: the waits end, the later steps are typed without waiting, the window
    // closes once the step has finished, and the program's timers went on meanwhile.
    void backKeyEndsAnEndlessWait()
    {
        TPrescriptionInfo info = twoDrugs();
        info.BookletSerial = QStringLiteral("NEVER");
        QVERIFY(open(info));
        QSignalSpy done(m_window.get(), &TRegisterInSiteForm::registrationDone);
        QSignalSpy closed(m_window.get(), &QDialog::finished);
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start(10);
        QTest::keyClick(m_window.get(), Qt::Key_F1);
        QTRY_VERIFY_WITH_TIMEOUT(pageLog(m_window.get()).contains(QStringLiteral("call callGetBletInfo")), Patience);
        const int before = ticks;
        QTest::qWait(400);
        QVERIFY(m_window->busy());
        QVERIFY(ticks > before + 5);
        QVERIFY(!pageLog(m_window.get()).contains(QStringLiteral("set ctl00_ContentPlaceHolder1_txtMobile=09120000000")));

        QWidget *browser = m_window->findChild<QWidget *>(QStringLiteral("WebBrowser1"));
        QVERIFY(browser);
        browser->setFocus();
        QWidget *inPage = browser->focusProxy() ? browser->focusProxy() : browser;
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == inPage || QApplication::focusWidget() == browser, Patience);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QVERIFY(closed.wait(Patience));
        QCOMPARE(done.count(), 1);
        QVERIFY(!m_window->isVisible());
        QVERIFY(!m_window->busy());
        const QStringList log = pageLog(m_window.get());
        QVERIFY(log.contains(QStringLiteral("set ctl00_ContentPlaceHolder1_txtMobile=09120000000")));
        QVERIFY(!log.contains(QStringLiteral("filled ctl00_ContentPlaceHolder1_txtLastName")));
    }
};

TARVAN_TEST(RegisterInSiteWindowTest)

} // namespace register_in_site_window_test
} // namespace

#include "register_in_site_window_test.moc"
