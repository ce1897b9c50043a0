// SPDX-License-Identifier: GPL-3.0-or-later
// A hospital dispenser (job code "8") signs in, opens the hospital window with F9 of the main
// window, the browser with F5 and its coverage overlay with Insert, registers an item outside
// an insurer's coverage with a contracted price ("12a" refused first), goes back to the entry
// screen, starts a ward sheet and corrects the item's sale price, answered "بله", so that the
// line entered next is priced with it; by keys and clicks only.
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/coverage_lists.h"
#include "hospital/name_lists.h"
#include "journey_support.h"
#include "shell/users.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace hospital_corrections_journey_test {

using namespace tarvan;
using namespace tarvan::test;

static void runHospitalCorrectionsJourney(Engine engine)
{
    if (!journeyOnScreen())
        return;
    ProgramRun run(engine, engine == Engine::SQLite ? QStringLiteral("hospital-corrections-sqlite")
                                                    : QStringLiteral("hospital-corrections-postgresql"));
    QVERIFY(run.started());
    // Earlier: the dispenser was registered, a patient admitted, an insurer contracted.
    const QString insurer = QStringLiteral(u"بيمه ايران");
    QCOMPARE(hospital::addInsurer(insurer), hospital::InsurerOutcome::Done);
    admitToSurgery(QStringLiteral(u"رضايي"), QStringLiteral(u"علي"));
    const qint64 amoxicillin = insertItem(QStringLiteral("Amoxicillin"), QStringLiteral("CAP"), QStringLiteral("500MG"), 1000);
    db::exec(QStringLiteral("UPDATE \"D\" SET \"USABLE\" = ?, \"SUPDRU\" = 50, \"STODRU\" = 50, \"SUPPLY\" = 50 "
                            "WHERE \"COD1\" = ?"),
             {QStringLiteral(u"دارد"), amoxicillin});
    const auto rows = [](const char *table) {
        return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QLatin1String(table))).toLongLong();
    };

    QWidget *hospital = signInAndOpenHospital(QStringLiteral("sara"), QStringLiteral("ramz1404"));
    QVERIFY(hospital);
    const auto at = [hospital](const char *name) { return control(hospital, QLatin1String(name)); };
    const auto box = [&](const char *name) { return qobject_cast<QLineEdit *>(at(name)); };
    const auto replaceText = [&](const char *name, const QString &text) {
        QVERIFY(clickAndType(at(name), QString()));
        QVERIFY(pressKey(Qt::Key_End));
        QVERIFY(pressKey(Qt::Key_Home, Qt::ShiftModifier));
        QVERIFY(typeText(text));
    };
    run.step(QStringLiteral("entry-screen"));

    // F5 the browser, Insert its overlay.
    QVERIFY(pressKey(Qt::Key_F5));
    QVERIFY(waitFocus(at("Edit15")));
    QVERIFY(pressKey(Qt::Key_Insert));
    QTRY_VERIFY(!at("Panel41")->isHidden());
    for (const char *name : {"Button62", "Button61", "Button59", "Button63"})
        QVERIFY2(reachable(at(name)), name);
    run.step(QStringLiteral("coverage-overlay"));

    // F1: the entry, the item by its brand name, the insurer by Ctrl+Ins and Enter.
    QVERIFY(pressKey(Qt::Key_F1));
    QVERIFY(waitFocus(at("Edit100")));
    QVERIFY(typeText(QStringLiteral("Amox")));
    QCOMPARE(qobject_cast<QAbstractItemView *>(at("DBGrid14"))->model()->rowCount(), 1);
    QVERIFY(pressKey(Qt::Key_Insert, Qt::ControlModifier));
    QVERIFY(waitFocus(at("DBGrid19")));
    QVERIFY(reachable(at("DBGrid19")));
    run.step(QStringLiteral("insurer-picker"));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("Edit106")));
    QCOMPARE(box("Edit107")->text(), insurer);
    for (const char *name : {"Edit99", "Edit100", "Edit101", "Edit102", "Edit103", "Edit104", "Edit106", "DBGrid14",
                             "Edit107", "Edit177", "Button57", "Button105", "Button65", "Button60", "NavLast9"})
        QVERIFY2(reachable(at(name)), name);

    // "12a" as the price: a Persian message, nothing registered.
    QVERIFY(clickAndType(at("Edit177"), QStringLiteral("12a")));
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_VERIFY(!run.messages().texts().isEmpty());
    run.check(run.messages().takeTexts().join(QString()).contains(QStringLiteral(u"قيمت")),
              QStringLiteral("the price \"12a\" was not refused with a message"));
    QCOMPARE(rows("AKHARG"), qint64(0));
    replaceText("Edit177", QStringLiteral("2500"));
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_COMPARE(rows("AKHARG"), qint64(1));
    QCOMPARE(hospital::coverageRows(insurer).first().sal, Rials(2500));
    QCOMPARE(box("Edit177")->text(), QString());
    run.step(QStringLiteral("coverage-registered"));

    // F9 three times: the entry panel, the overlay, the browser.
    QVERIFY(pressKey(Qt::Key_F9));
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(at("Panel41")->isHidden());
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(at("Panel8")->isHidden());

    // Shift+F3: the ward by Enter, the patient by the bed; the item by its trade name.
    QVERIFY(pressKey(Qt::Key_F3, Qt::ShiftModifier));
    QVERIFY(waitFocus(at("DBGrid6")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("Edit181")));
    QVERIFY(typeText(QStringLiteral("4")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("Edit7")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("Edit2")));
    QVERIFY(typeText(QStringLiteral("amox")));
    QCOMPARE(box("DBEdit64")->text(), QStringLiteral("1000"));

    // "V": the sale price 1500, Enter, "بله".
    for (const char *name : {"Button102", "DBEdit344", "Button103", "Button116"})
        QVERIFY2(reachable(at(name)), name);
    QVERIFY(clickReaches(at("Button102")));
    QVERIFY(waitFocus(at("Edit26")));
    QVERIFY(reachable(at("Edit26")));
    replaceText("Edit26", QStringLiteral("1500"));
    QVERIFY(pressKey(Qt::Key_Return));
    QWidget *question = topWindow("TForm86");
    QTRY_VERIFY(question && question->isVisible());
    run.step(QStringLiteral("price-question"));
    QVERIFY(clickReaches(control(question, QStringLiteral("Button1"))));
    QVERIFY(waitActive(hospital));
    QVERIFY(waitFocus(at("MaskEdit3")));
    QCOMPARE(db::scalar(QStringLiteral("SELECT \"SALE1\" FROM \"D\" WHERE \"COD1\" = ?"), {amoxicillin}).toLongLong(), 1500LL);
    QCOMPARE(box("DBEdit64")->text(), QStringLiteral("1500"));
    QVERIFY(at("Edit26")->isHidden());

    // The next line is priced with it.
    QVERIFY(typeText(QStringLiteral("2")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(rows("hospital_AA"), qint64(1));
    QCOMPARE(box("Edit68")->text(), QStringLiteral("3000"));
    run.step(QStringLiteral("line-at-new-price"));
    QVERIFY(run.messages().texts().isEmpty());
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class HospitalCorrectionsJourney : public QObject
{
    Q_OBJECT
private slots:
    void coverageAndPriceByKeys() { runHospitalCorrectionsJourney(Engine::SQLite); }
};

class HospitalCorrectionsJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void coverageAndPriceByKeys()
    {
        if (!journeyPostgresNamed())
            return;
        runHospitalCorrectionsJourney(Engine::PostgreSQL);
    }
};

TARVAN_TEST(HospitalCorrectionsJourney)
TARVAN_TEST(HospitalCorrectionsJourneyPostgres)

} // namespace hospital_corrections_journey_test
} // namespace

#include "hospital_corrections_journey_test.moc"
