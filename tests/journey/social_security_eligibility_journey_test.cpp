// SPDX-License-Identifier: GPL-3.0-or-later
// The social-security eligibility check and hand-back from the program's start: F1 opens the
// dispensing window; a social-security plan chosen by its quick code, a serial typed and Esc
// run the silent check behind its wait window, which ends on the eligibility panel and its
// "OK"; a refused check changes no box. Ctrl+D opens the social-security window, the sample
// prescription is fetched, F10 checks eligibility, F5 registers the paper prescription and
// "انتقال به تاروان" hands the lines back to the dispensing window's hand-off panel.
#include "db/database.h"
#include "insurers/plan_names.h"
#include "insurers/social_security_settings.h"
#include "geometry_check.h"
#include "journey_support.h"
#include "social_security_journey_support.h"
#include "platform/settings.h"
#include "platform/social_security_service.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace social_security_eligibility_journey_test {

using namespace tarvan;
using namespace tarvan::test;

bool onScreen(QWidget *panel)
{
    const QRect screen = panel->screen()->availableGeometry();
    return screen.contains(QRect(panel->mapToGlobal(QPoint()), panel->size()));
}

QString shot(Engine engine, const char *step)
{
    return QStringLiteral("social-security-eligibility-%1-%2")
        .arg(engine == Engine::SQLite ? QStringLiteral("sqlite") : QStringLiteral("postgresql"), QLatin1String(step));
}

QStringList operations()
{
    QStringList names;
    for (const RecordedCall &call : social_security::socialSecurityService()->calls())
        names << call.operation;
    return names;
}

void runEligibilityJourney(Engine engine)
{
    const auto started = startAsFirstManager(engine, engine == Engine::SQLite ? QStringLiteral("social-security-eligibility")
                                                                              : QStringLiteral("social-security-eligibility-pg"));
    if (!started)
        return;
    ProgramRun &run = *started;
    useSocialSecuritySample();
    // A new database holds the ordinary social-security plan under the quick code "5".

    QVERIFY(pressKey(Qt::Key_F1));
    QWidget *dispensing = topWindow("TForm29");
    QVERIFY(run.activate(dispensing, QStringLiteral("a window opened from the main window is not activated")));
    QVERIFY(clickAndType(control(dispensing, QStringLiteral("Edit214")), QStringLiteral("5")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(box(dispensing, "Edit47")->text(), insurers::plan_names::SocialNormal);
    QLineEdit *serial = box(dispensing, "MaskEdit18");
    QVERIFY(waitFocus(serial));
    run.step(QStringLiteral("plan-chosen"));

    // A booklet serial and Esc: the wait window fetches a token, then checks.
    QVERIFY(typeText(QStringLiteral("001234567812345678")));
    QVERIFY(pressKey(Qt::Key_Escape));
    QWidget *panel = control(dispensing, QStringLiteral("Panel74"));
    QTRY_VERIFY(panel->isVisible());
    QWidget *ok = control(dispensing, QStringLiteral("Button148"));
    QVERIFY(waitFocus(ok));
    QCOMPARE(operations(), (QStringList{QStringLiteral("TokenFetch"), QStringLiteral("PatientInfo")}));
    QCOMPARE(social_security::socialSecurityService()->calls().last().inputs.value(QStringLiteral("NationalCode")).toString(),
             QStringLiteral("0012345678"));
    QCOMPARE(box(dispensing, "Edit9")->text(), QStringLiteral(u"علي"));
    QCOMPARE(box(dispensing, "Edit54")->text(), QStringLiteral(u"احمدي"));
    QCOMPARE(box(dispensing, "MaskEdit10")->text(), QStringLiteral("1365/01/01"));
    QVERIFY(qobject_cast<QTextEdit *>(control(dispensing, QStringLiteral("RichEdit1")))
                ->toPlainText()
                .endsWith(QStringLiteral(u"استحقاق درمان  :  دارد")));
    JOURNEY_REACH(run, ok, QStringLiteral("the eligibility panel's OK is out of reach"));
    // The header keeps its boxes whole beside the panel (the step checks every shown control).
    QVERIFY(onScreen(panel));
    saveScreenshot(shot(engine, "04-eligible"));
    run.step(QStringLiteral("eligible"));
    QVERIFY(pressKey(Qt::Key_Space));
    QTRY_VERIFY(panel->isHidden());

    // A refused check: the reasons shown, the typed name and the birth date left as they were.
    social_security::socialSecurityService()->clearCalls();
    QVERIFY(clickAndType(serial, QString()));
    QVERIFY(pressKey(Qt::Key_End));
    QVERIFY(pressKey(Qt::Key_Home, Qt::ShiftModifier));
    QVERIFY(pressKey(Qt::Key_Delete));
    QVERIFY(typeText(QStringLiteral("0099999999")));
    QTRY_COMPARE(serial->text(), QStringLiteral("0099999999"));
    QVERIFY(clickAndType(box(dispensing, "Edit9"), QStringLiteral("x")));
    const QString birthDate = box(dispensing, "MaskEdit10")->text();
    const QString firstName = box(dispensing, "Edit9")->text();
    QVERIFY(firstName.endsWith(QLatin1Char('x')));
    QVERIFY(clickAndType(serial, QString()));
    QVERIFY(pressKey(Qt::Key_Escape));
    QTRY_VERIFY(panel->isVisible());
    QVERIFY(waitFocus(ok));
    QCOMPARE(operations(), QStringList{QStringLiteral("PatientInfo")}); // the token is fresh
    QCOMPARE(box(dispensing, "Edit9")->text(), firstName);
    QCOMPARE(box(dispensing, "MaskEdit10")->text(), birthDate);
    QVERIFY(qobject_cast<QTextEdit *>(control(dispensing, QStringLiteral("RichEdit1")))
                ->toPlainText()
                .contains(QStringLiteral("0 : Code:404")));
    saveScreenshot(shot(engine, "05-refused"));
    QVERIFY(pressKey(Qt::Key_Space));
    QTRY_VERIFY(panel->isHidden());

    // The social-security window: the sample prescription, F10, F5, the hand-back.
    QVERIFY(pressKey(Qt::Key_D, Qt::ControlModifier));
    QWidget *social = topWindow("TForm148");
    QVERIFY(social);
    QVERIFY(socialStartUpDone(social));
    QVERIFY(run.activate(social, QStringLiteral("the social-security window is not activated")));
    // The silent check left its national code in the box.
    QCOMPARE(box(social, "Edit2")->text(), QStringLiteral("0099999999"));
    QVERIFY(clickAndType(box(social, "Edit2"), QString()));
    QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(typeText(QStringLiteral("0012345678")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(box(social, "Edit24")));
    QVERIFY(typeText(QStringLiteral("123456")));
    // A national code whose check digit is wrong, which the social-security sale would refuse:
    // refused here, before anything is fetched or handed over, and the cursor is back in it.
    {
        const qsizetype before = run.messages().texts().size();
        QVERIFY(pressKey(Qt::Key_Return));
        QTRY_COMPARE(run.messages().texts().size(), before + 1);
        QVERIFY(run.messages().texts().last().startsWith(QStringLiteral(u"کد ملي اشتباه است")));
        QVERIFY(waitActive(social));
        QVERIFY(waitFocus(box(social, "Edit2")));
        run.step(QStringLiteral("wrong-national-code"));
    }
    QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(typeText(QStringLiteral("0012345679")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(box(social, "Edit24")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(box(social, "Edit20")->text(), QStringLiteral("1"));

    QVERIFY(waitActive(social));
    QVERIFY(pressKey(Qt::Key_F10));
    QWidget *result = control(social, QStringLiteral("Panel10"));
    QTRY_VERIFY(result->isVisible());
    QVERIFY(waitFocus(control(social, QStringLiteral("Button38"))));
    auto *age = qobject_cast<QLabel *>(control(social, QStringLiteral("Label41")));
    QVERIFY(age->isVisible());
    QVERIFY(age->text().contains(QStringLiteral(" year ")));
    JOURNEY_REACH(run, age, QStringLiteral("the age is out of reach"));
    run.step(QStringLiteral("eligibility-in-window"));
    QVERIFY(pressKey(Qt::Key_Space));
    QTRY_VERIFY(result->isHidden());

    social_security::socialSecurityService()->clearCalls();
    QVERIFY(waitActive(social));
    QVERIFY(pressKey(Qt::Key_F5));
    QTRY_COMPARE(box(social, "E_HeadEprscId")->text(), QStringLiteral("9000999"));
    QCOMPARE(operations(), QStringList{QStringLiteral("PostNonElectronicPresc")});
    run.step(QStringLiteral("paper"));

    const qsizetype told = run.messages().texts().size();
    QVERIFY(clickReaches(control(social, QStringLiteral("Button39"))));
    QTRY_VERIFY(!social->isVisible());
    // The hand-back names the drugs the pharmacy's catalogue (empty here) has no item for;
    // then the serial box goes on once by itself and checks the code typed into it for the
    // refused check above (no valid one). The hand-back itself took only a code whose check
    // digit is right, and the serial box ends holding it.
    QTRY_COMPARE(run.messages().texts().size(), told + 2);
    QVERIFY(run.messages().texts().at(told).contains(QStringLiteral(u"کالايي ندارند")));
    QCOMPARE(run.messages().texts().last(), QStringLiteral(u"کد ملي اشتباه است"));
    QCOMPARE(box(dispensing, "MaskEdit18")->text().left(10), QStringLiteral("0012345679"));
    QVERIFY(activateAfterClose(dispensing) && waitActive(dispensing));
    QWidget *handOff = control(dispensing, QStringLiteral("Panel73"));
    QTRY_VERIFY(handOff->isVisible());
    QTRY_COMPARE(box(dispensing, "Edit380")->text(), QStringLiteral("0"));
    QCOMPARE(box(dispensing, "Edit381")->text(), QStringLiteral("T"));
    QCOMPARE(box(dispensing, "Edit47")->text(), insurers::plan_names::SocialNormal);
    auto *rows = qobject_cast<QAbstractItemView *>(control(dispensing, QStringLiteral("DBGrid27")));
    QCOMPARE(rows->model()->rowCount(), 2);
    JOURNEY_REACH(run, rows, QStringLiteral("the handed rows are out of reach"));
    QVERIFY(onScreen(handOff));
    saveScreenshot(shot(engine, "08-handed-back"));
    const QStringList beside = test::geometryOffencesOfShownWindows();
    QVERIFY2(beside.isEmpty(), qPrintable(beside.join(QLatin1Char('\n'))));

    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class SocialSecurityEligibilityJourney : public QObject
{
    Q_OBJECT
private slots:
    void checkAndHandBack() { runEligibilityJourney(Engine::SQLite); }
};

class SocialSecurityEligibilityJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void checkAndHandBack() { runEligibilityJourney(Engine::PostgreSQL); }
};

TARVAN_TEST(SocialSecurityEligibilityJourney)
TARVAN_TEST(SocialSecurityEligibilityJourneyPostgres)

} // namespace social_security_eligibility_journey_test
} // namespace

#include "social_security_eligibility_journey_test.moc"
