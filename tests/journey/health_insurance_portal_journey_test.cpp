// SPDX-License-Identifier: GPL-3.0-or-later
// The social-security portal from the program's start: F1, the national code, the quick
// code "77" and a fetched prescription; F7 shows the portal panel, whose refusals come in
// their order, and an address that is neither https nor this machine's opens nothing; then
// F1 opens the portal window maximized on a stand-in portal page served on this machine,
// with the login typed, F1 there types the prescription, F9 closes it, and the panel's F9
// goes back to the dispensing window.
#include "db/database.h"
#include "fake_http_server.h"
#include "insurers/prescription_portal.h"
#include "insurers/windows/register_in_site_window.h"
#include "journey_support.h"
#include "platform/settings.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QScreen>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_insurance_portal_journey_test {

using namespace tarvan;
using namespace tarvan::test;
using namespace tarvan::insurers::portal;

const QString NationalCode = QStringLiteral("0012345678");

// The messages shown since the last look, once one has come.
QStringList toldAfter(ProgramRun &run)
{
    QElapsedTimer clock;
    clock.start();
    while (run.messages().texts().isEmpty() && clock.elapsed() < 5000)
        settle(50);
    return run.messages().takeTexts();
}

// The start-up that showing the window began has ended.
bool startUpDone(QWidget *window)
{
    auto *timer = window->findChild<QTimer *>(QStringLiteral("Timer1"));
    QElapsedTimer clock;
    clock.start();
    while (timer && clock.elapsed() < 10000) {
        if (!timer->isActive() && control(window, QStringLiteral("Panel17"))->isHidden()
            && control(window, QStringLiteral("Button57"))->isVisible())
            return true;
        settle(100);
    }
    return false;
}

bool fetchDone()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        QWidget *wait = topWindow("TForm151");
        if (wait && wait->isHidden())
            return true;
        settle(100);
    }
    return false;
}

int rows(QWidget *window)
{
    auto *view = qobject_cast<QAbstractItemView *>(control(window, QStringLiteral("DBGrid1")));
    return view && view->model() ? view->model()->rowCount() : -1;
}

QVariant evaluate(TRegisterInSiteForm *window, const QString &script)
{
    QVariant result;
    bool done = false;
    window->evaluate(script, [&](const QVariant &v) {
        result = v;
        done = true;
    });
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 10000)
        settle(20);
    return result;
}

QStringList pageLog(TRegisterInSiteForm *window)
{
    QStringList log;
    const QString json = evaluate(window, QStringLiteral("JSON.stringify(window.portalLog || [])")).toString();
    for (const QJsonValue &v : QJsonDocument::fromJson(json.toUtf8()).array())
        log << v.toString();
    return log;
}

// What a person does in the portal window: waits for the login page to be typed, presses
// F1 and waits for the prescription to be typed, then F9. Runs inside the window's own
// modal loop; the faults found are returned.
QStringList drivePortal(ProgramRun &run, const QStringList &codes)
{
    QStringList faults;
    auto *portal = qobject_cast<TRegisterInSiteForm *>(QApplication::activeModalWidget());
    QElapsedTimer clock;
    clock.start();
    while (!portal && clock.elapsed() < 10000) {
        settle(50);
        portal = qobject_cast<TRegisterInSiteForm *>(QApplication::activeModalWidget());
    }
    if (!portal)
        return {QStringLiteral("the portal window does not open")};
    if (!waitActive(portal))
        faults << QStringLiteral("the portal window does not take the keyboard");
    clock.restart();
    while (!portal->isMaximized() && clock.elapsed() < 3000)
        settle(50);
    if (!portal->isMaximized())
        faults << QStringLiteral("the portal window is not maximized: state %1, frame %2x%3 on %4x%5")
                      .arg(int(portal->windowState()))
                      .arg(portal->frameGeometry().width())
                      .arg(portal->frameGeometry().height())
                      .arg(portal->screen()->availableGeometry().width())
                      .arg(portal->screen()->availableGeometry().height());
    clock.restart();
    while (clock.elapsed() < 20000
           && evaluate(portal, readFieldScript(Frame::Top, QStringLiteral("ctl00_ContentPlaceHolder1_txtPass"))).toString()
                  != QLatin1String("pharmacy"))
        settle(100);
    if (evaluate(portal, readFieldScript(Frame::Top, QStringLiteral("ctl00_ContentPlaceHolder1_txtUID"))).toString()
        != QLatin1String("1"))
        faults << QStringLiteral("the login page does not get the user");
    run.step(QStringLiteral("portal-login"));

    pressKey(Qt::Key_F1);
    clock.restart();
    const QString last = QStringLiteral("set txtDrugCode=") + codes.last();
    while (clock.elapsed() < 30000 && (portal->busy() || !pageLog(portal).contains(last)))
        settle(100);
    const QStringList log = pageLog(portal);
    for (const QString &code : codes)
        if (!log.contains(QStringLiteral("set txtDrugCode=") + code))
            faults << QStringLiteral("drug %1 is not typed").arg(code);
    if (!log.contains(QStringLiteral("set ctl00_ContentPlaceHolder1_txtBletSerial=") + NationalCode))
        faults << QStringLiteral("the national code is not typed");
    if (!log.contains(QStringLiteral("set ctl00_ContentPlaceHolder1_cmbCustType=3021")))
        faults << QStringLiteral("the prescription kind is not typed as 3021");
    if (!log.contains(QStringLiteral("set ctl00_ContentPlaceHolder1_txtMobile=09120000000")))
        faults << QStringLiteral("the mobile number is not typed");
    run.step(QStringLiteral("portal-typed"));
    pressKey(Qt::Key_F9);
    return faults;
}

void runPortalJourney(Engine engine)
{
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    FakeHttpServer server;
    QFile page(sourceFile(QStringLiteral("tests/insurers/data/portal_test_page.html")));
    QVERIFY(page.open(QIODevice::ReadOnly));
    server.script({{200, "OK", page.readAll(), {{"Content-Type", "text/html; charset=utf-8"}}}});
    const QString portal = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
    const QString name = engine == Engine::SQLite ? QStringLiteral("sqlite") : QStringLiteral("postgresql");
    const auto started = startAsFirstManager(engine, QStringLiteral("portal-") + name, {{QString::fromLatin1(BaseAddressSetting), portal}});
    if (!started)
        return;
    ProgramRun &run = *started;
    useHealthInsuranceSample();

    // The dispensing window: "77" opens the health-insurance window; back with F9, the
    // patient's national code, and Ctrl+W ("خدمات الکترونيک") opens it again.
    QVERIFY(pressKey(Qt::Key_F1));
    QWidget *dispensing = topWindow("TForm29");
    QVERIFY(run.activate(dispensing, QStringLiteral("the dispensing window is not activated")));
    QVERIFY(clickAndType(control(dispensing, QStringLiteral("Edit214")), QStringLiteral("77")));
    QVERIFY(pressKey(Qt::Key_Return));
    QWidget *health = topWindow("TForm131");
    QVERIFY(health);
    QVERIFY(waitActive(health));
    QVERIFY(startUpDone(health));
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(!health->isVisible());
    QVERIFY(run.activate(dispensing, QStringLiteral("the dispensing window does not come back")));
    QVERIFY(clickAndType(control(dispensing, QStringLiteral("MaskEdit18")), NationalCode));
    QVERIFY(pressKey(Qt::Key_W, Qt::ControlModifier));
    QVERIFY(waitActive(health));
    QVERIFY(startUpDone(health));
    QVERIFY(clickAndType(control(health, QStringLiteral("Edit27")), NationalCode));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(control(health, QStringLiteral("Edit70"))));
    QVERIFY(typeText(QStringLiteral("123456")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(fetchDone());
    QTRY_COMPARE(rows(health), 2);
    run.step(QStringLiteral("fetched"));

    // F7: the panel, the mobile box waiting.
    QVERIFY(pressKey(Qt::Key_F7));
    QWidget *panel = control(health, QStringLiteral("Panel2"));
    QVERIFY(panel->isVisible());
    QVERIFY(run.check(panel->screen()->availableGeometry().contains(QRect(panel->mapToGlobal(QPoint()), panel->size())),
                      QStringLiteral("the portal panel is not inside the screen")));
    QVERIFY(waitFocus(control(health, QStringLiteral("Edit1"))));
    run.messages().takeTexts();
    QVERIFY(pressKey(Qt::Key_F1));
    QCOMPARE(toldAfter(run), QStringList{QStringLiteral(u"نام بيمه راانتخاب کنيد")});
    QVERIFY(clickReaches(control(health, QStringLiteral("ComboBox17"))));
    settle(200);
    // The list opens on its first kind; one down is the second, "نسخ تحت وب خاص".
    QVERIFY(pressKey(Qt::Key_Down));
    QVERIFY(pressKey(Qt::Key_Return));
    settle(200);
    QCOMPARE(qobject_cast<QComboBox *>(control(health, QStringLiteral("ComboBox17")))->currentIndex(), 1);
    QVERIFY(pressKey(Qt::Key_F1));
    QCOMPARE(toldAfter(run), QStringList{QStringLiteral(u"شماره موبايل راواردکنيد")});
    QVERIFY(clickAndType(control(health, QStringLiteral("Edit1")), QStringLiteral("09120000000")));
    run.step(QStringLiteral("panel"));

    // An address that is neither https nor this machine's: refused, nothing opens.
    Settings::setValue(QString::fromLatin1(BaseAddressSetting), QStringLiteral("http://portal.example.ir"));
    QVERIFY(pressKey(Qt::Key_F1));
    const QStringList refusal = toldAfter(run);
    QVERIFY(refusal.size() == 1 && refusal.first().contains(QStringLiteral(u"امن نيست")));
    QVERIFY(!topWindow("TRegisterInSiteForm"));
    Settings::setValue(QString::fromLatin1(BaseAddressSetting), portal);

    // F1 opens the portal window; what the person does there runs inside its own loop.
    QList<qint64> keys;
    QStringList codes;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"PRIMAR\", \"COD5\" FROM \"CINTERNET\" ORDER BY \"PRIMAR\""));
    while (q.next()) {
        keys << q.value(0).toLongLong();
        codes << q.value(1).toString();
    }
    QCOMPARE(codes.size(), 2);
    QStringList portalFaults{QStringLiteral("the portal was not driven")};
    QTimer::singleShot(0, [&] { portalFaults = drivePortal(run, codes); });
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_VERIFY_WITH_TIMEOUT(!topWindow("TRegisterInSiteForm") || !topWindow("TRegisterInSiteForm")->isVisible(), 20000);
    QVERIFY2(portalFaults.isEmpty(), qPrintable(portalFaults.join(QLatin1Char('\n'))));
    QVERIFY(run.messages().takeTexts().isEmpty());
    // What the portal typed is what the lines hold: both lines marked 0.
    for (const qint64 key : keys)
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"CONTOROL1\" FROM \"CINTERNET\" WHERE \"PRIMAR\" = ?"), {key}).toInt(),
                 0);
    QVERIFY(waitActive(health));
    run.step(QStringLiteral("compared"));

    // The panel's F9: back at the dispensing window.
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(!health->isVisible());
    QVERIFY(run.activate(dispensing, QStringLiteral("the dispensing window does not come back after the portal")));

    const QStringList offences = run.offences();
    QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
}

class HealthInsurancePortalJourney : public QObject
{
    Q_OBJECT
private slots:
    void portalFromTheProgramsStart() { runPortalJourney(Engine::SQLite); }
};

class HealthInsurancePortalJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void portalFromTheProgramsStart()
    {
        if (!journeyPostgresNamed())
            return;
        runPortalJourney(Engine::PostgreSQL);
    }
};

TARVAN_TEST(HealthInsurancePortalJourney)
TARVAN_TEST(HealthInsurancePortalJourneyPostgres)

} // namespace health_insurance_portal_journey_test
} // namespace

#include "health_insurance_portal_journey_test.moc"
