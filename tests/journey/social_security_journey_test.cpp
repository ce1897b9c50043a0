// SPDX-License-Identifier: GPL-3.0-or-later
// The social-security window from the program's start: F1 opens the dispensing window;
// Ctrl+D and the quick code "99" each open the social-security window, whose start-up
// fetches a token from the sample answers; a national code and a tracking code typed and
// Enter fetch the prescription's lines; a tracking code with letters and a refused fetch
// are told and write nothing; F8 records a pack's unit code; F1 is answered with warnings,
// F4 registers and the archive shows the registration; "توکن" on the dispensing window's
// message panel fetches a token; F9 goes back.
#include "db/database.h"
#include "insurers/social_security_settings.h"
#include "journey_support.h"
#include "social_security_journey_support.h"
#include "platform/settings.h"
#include "platform/social_security_service.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace social_security_journey_test {

using namespace tarvan;
using namespace tarvan::test;

int workLines(const QString &operatorKey)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"taminc2\" WHERE \"OPRATO\" = ?"), {operatorKey}).toInt();
}

qint64 rowsOf(const char *table, const QString &operatorKey = {})
{
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QLatin1String(table));
    if (operatorKey.isEmpty())
        return db::scalar(sql).toLongLong();
    return db::scalar(sql + QStringLiteral(" WHERE \"OPRATO\" = ?"), {operatorKey}).toLongLong();
}

int tokenFetches()
{
    int n = 0;
    for (const RecordedCall &call : social_security::socialSecurityService()->calls())
        n += call.operation == QLatin1String("TokenFetch");
    return n;
}

void runSocialSecurityJourney(Engine engine)
{
    const auto started = startAsFirstManager(engine, engine == Engine::SQLite ? QStringLiteral("social-security")
                                                                              : QStringLiteral("social-security-pg"));
    if (!started)
        return;
    ProgramRun &run = *started;
    useSocialSecuritySample();

    QVERIFY(pressKey(Qt::Key_F1));
    QWidget *dispensing = topWindow("TForm29");
    QVERIFY(run.activate(dispensing, QStringLiteral("a window opened from the main window is not activated")));
    const QString operatorKey = box(dispensing, "Edit8")->text();

    QVERIFY(pressKey(Qt::Key_D, Qt::ControlModifier));
    QWidget *social = topWindow("TForm148");
    QVERIFY(social);
    QVERIFY(socialStartUpDone(social));
    QVERIFY(run.activate(social, QStringLiteral("the social-security window is not activated")));
    QCOMPARE(tokenFetches(), 1);
    QVERIFY(control(social, QStringLiteral("lblStandIn"))->isVisible());
    run.step(QStringLiteral("started"));
    const qsizetype told = run.messages().texts().size();

    // A tracking code with letters is refused before any call.
    QVERIFY(clickAndType(box(social, "Edit2"), QStringLiteral("0012345679")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(box(social, "Edit24")));
    QVERIFY(typeText(QStringLiteral("12a")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(run.messages().texts().size(), told + 1);
    QCOMPARE(workLines(operatorKey), 0);
    run.step(QStringLiteral("letters-refused"));

    // An unknown tracking code: the service's refusal is told and nothing is written.
    QVERIFY(waitFocus(box(social, "Edit24")));
    QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(typeText(QStringLiteral("999")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(run.messages().texts().size(), told + 2);
    QVERIFY(run.messages().texts().last().startsWith(QStringLiteral(u"ارور: ")));
    QCOMPARE(workLines(operatorKey), 0);

    // The sample prescription.
    QVERIFY(waitActive(social));
    QVERIFY(clickAndType(box(social, "Edit24"), QString()));
    QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(typeText(QStringLiteral("123456")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(box(social, "Edit20")->text(), QStringLiteral("1"));
    QCOMPARE(run.messages().texts().size(), told + 2);
    QCOMPARE(workLines(operatorKey), 2);
    QCOMPARE(box(social, "EHeadEprscId")->text(), QStringLiteral("9000123"));
    QVERIFY(reachable(control(social, QStringLiteral("DBGrid1"))));
    run.step(QStringLiteral("lines"));

    // F8: a pack's unit code scanned and its count typed; the service accepts it.
    QVERIFY(waitActive(social));
    QVERIFY(pressKey(Qt::Key_F8));
    QTRY_VERIFY(control(social, QStringLiteral("Panel8"))->isVisible());
    QVERIFY(waitFocus(box(social, "Edit6")));
    JOURNEY_REACH(run, control(social, QStringLiteral("DBGrid3")), QStringLiteral("the unit-code list is out of reach"));
    QVERIFY(typeText(QStringLiteral("12345678901234567890")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(box(social, "Edit7")));
    QVERIFY(typeText(QStringLiteral("1")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(rowsOf("taminbarcod", operatorKey), 1);
    QTRY_COMPARE(run.messages().texts().size(), told + 3);
    run.step(QStringLiteral("unit-code"));
    QVERIFY(waitActive(social));
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(control(social, QStringLiteral("Panel8"))->isHidden());

    // F1: the service answers with warnings; the message is answered by its key, nothing is
    // archived and the unit code stays.
    QVERIFY(waitActive(social));
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_COMPARE(run.messages().texts().size(), told + 4);
    QVERIFY(run.messages().texts().last().contains(QStringLiteral(u"تجويز ماهانه")));
    QCOMPARE(box(social, "E_TemporarySubmittingCode")->text(), QStringLiteral("TMP-9000123"));
    QCOMPARE(rowsOf("taminc2save"), 0);
    QCOMPARE(rowsOf("taminbarcod", operatorKey), 1);
    run.step(QStringLiteral("warnings"));

    // F4 registers despite the warnings: the result panel waits on its hand-over button.
    QVERIFY(waitActive(social));
    QVERIFY(pressKey(Qt::Key_F4));
    QTRY_VERIFY(control(social, QStringLiteral("Panel10"))->isVisible());
    QCOMPARE(rowsOf("taminc2save"), 1);
    QCOMPARE(rowsOf("taminbarcodsave1"), 1);
    QCOMPARE(rowsOf("taminbarcod", operatorKey), 0);
    QCOMPARE(box(social, "E_RequestId")->text(), QStringLiteral("R-9000123"));
    JOURNEY_REACH(run, control(social, QStringLiteral("Button43")), QStringLiteral("the hand-over button is out of reach"));
    QVERIFY(waitFocus(control(social, QStringLiteral("Button43"))));
    run.step(QStringLiteral("registered"));
    QVERIFY(clickReaches(control(social, QStringLiteral("Button38"))));
    QTRY_VERIFY(control(social, QStringLiteral("Panel10"))->isHidden());

    // The archive: the registration found by its request id, with its tracking code and unit code.
    QVERIFY(clickReaches(control(social, QStringLiteral("Button37"))));
    QTRY_VERIFY(control(social, QStringLiteral("Panel11"))->isVisible());
    QVERIFY(clickAndType(box(social, "Edit12"), QStringLiteral("R-9000123")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(box(social, "Edit19")->text(), QStringLiteral("1"));
    QCOMPARE(box(social, "DBEdit13")->text(), QStringLiteral("123456"));
    auto *codes = qobject_cast<QAbstractItemView *>(control(social, QStringLiteral("DBGrid9")));
    QCOMPARE(codes->model()->rowCount(), 1);
    JOURNEY_REACH(run, control(social, QStringLiteral("DBGrid8")), QStringLiteral("the archive list is out of reach"));
    JOURNEY_REACH(run, codes, QStringLiteral("the archived unit codes are out of reach"));
    JOURNEY_REACH(run, control(social, QStringLiteral("Button41")), QStringLiteral("the archive's removal is out of reach"));
    run.step(QStringLiteral("archive"));
    QVERIFY(clickReaches(control(social, QStringLiteral("Button40"))));
    QTRY_VERIFY(control(social, QStringLiteral("Panel11"))->isHidden());

    // The credentials panel and, for the manager, the developer panel lie inside the screen.
    QVERIFY(clickReaches(control(social, QStringLiteral("Button3"))));
    QTRY_VERIFY(control(social, QStringLiteral("Panel1"))->isVisible());
    JOURNEY_REACH(run, control(social, QStringLiteral("Edit1")), QStringLiteral("the access code box is out of reach"));
    run.step(QStringLiteral("credentials"));
    QVERIFY(clickReaches(control(social, QStringLiteral("Button2"))));
    QVERIFY(pressKey(Qt::Key_F6));
    QTRY_VERIFY(control(social, QStringLiteral("Panel2"))->isVisible());
    JOURNEY_REACH(run, control(social, QStringLiteral("CH_TestMode")), QStringLiteral("the call flags are out of reach"));
    run.step(QStringLiteral("developer-panel"));
    QVERIFY(pressKey(Qt::Key_F6));
    QTRY_VERIFY(control(social, QStringLiteral("Panel2"))->isHidden());

    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(!social->isVisible());
    QVERIFY(activateAfterClose(dispensing) && waitActive(dispensing));

    // F9 after a fetch wrote the plan's quick code "5" into the quick-switch box. The quick
    // code "99" opens the window again; the token is fresh, so none is fetched.
    QTRY_COMPARE(box(dispensing, "Edit214")->text(), QStringLiteral("5"));
    QVERIFY(clickAndType(control(dispensing, QStringLiteral("Edit214")), QString()));
    QVERIFY(pressKey(Qt::Key_End));
    QVERIFY(pressKey(Qt::Key_Home, Qt::ShiftModifier));
    QVERIFY(typeText(QStringLiteral("99")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_VERIFY(social->isVisible());
    QVERIFY(socialStartUpDone(social));
    QVERIFY(run.activate(social, QStringLiteral("the quick code does not bring the window up")));
    QCOMPARE(tokenFetches(), 1);
    run.step(QStringLiteral("quick-code"));
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(!social->isVisible());
    QVERIFY(activateAfterClose(dispensing) && waitActive(dispensing));

    // The message panel's "توکن" (the eligibility check shows the panel).
    QWidget *panel = control(dispensing, QStringLiteral("Panel74"));
    panel->show();
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button151"))));
    QTRY_COMPARE(tokenFetches(), 2);
    QTRY_VERIFY(panel->isHidden());
    run.step(QStringLiteral("token-button"));

    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class SocialSecurityJourney : public QObject
{
    Q_OBJECT
private slots:
    void fetchAPrescription() { runSocialSecurityJourney(Engine::SQLite); }
};

class SocialSecurityJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void fetchAPrescription() { runSocialSecurityJourney(Engine::PostgreSQL); }
};

TARVAN_TEST(SocialSecurityJourney)
TARVAN_TEST(SocialSecurityJourneyPostgres)

} // namespace social_security_journey_test
} // namespace

#include "social_security_journey_test.moc"
