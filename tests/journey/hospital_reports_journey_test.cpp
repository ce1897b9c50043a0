// SPDX-License-Identifier: GPL-3.0-or-later
// A hospital dispenser (job code "8") signs in, opens the hospital window with F9 of the main
// window and its invoice browser with F5, reviews a posted sheet with F8 and prints it with
// F2 (without a printer: a PDF whose path is told), opens the reports with F2, shows the
// patient's bill with F10 and the prescriptions report with F4 in their viewers, and types a
// half date into the discharged-patients range, which is refused: keys and clicks only.
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/hospital_reports.h"
#include "hospital/sales_breakdowns.h"
#include "hospital/name_lists.h"
#include "journey_support.h"
#include "shell/users.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace hospital_reports_journey_test {

using namespace tarvan;
using namespace tarvan::test;

// The PDF path the last message names.
QString toldPdf(const QStringList &texts)
{
    for (auto it = texts.crbegin(); it != texts.crend(); ++it)
        if (const QString path = pathToldIn(*it); path.endsWith(QStringLiteral(".pdf")))
            return path;
    return {};
}

static void runHospitalReportsJourney(Engine engine)
{
    if (!journeyOnScreen())
        return;
    ProgramRun run(engine, engine == Engine::SQLite ? QStringLiteral("hospital-reports-sqlite")
                                                    : QStringLiteral("hospital-reports-postgresql"));
    QVERIFY(run.started());
    // Earlier: the dispenser was registered, a patient admitted and two sheets posted today.
    const QString surgery = SurgeryWard;
    const qint64 stay = admitToSurgery(QStringLiteral("Rostami"), QStringLiteral("Ali"));
    const qint64 amoxicillin = insertItem(QStringLiteral("Amoxicillin"));
    db::exec(QStringLiteral("UPDATE \"D\" SET \"DR2\" = 40, \"SUPDRU\" = 0, \"STO1\" = 0, \"STO2\" = 0, \"STO3\" = 0, "
                            "\"SUPSTO\" = 0, \"STODRU\" = 0, \"DRTOTA\" = 40, \"SUPPLY\" = 40, \"DR1\" = 0, \"DR3\" = 0, "
                            "\"DR4\" = 0, \"DR5\" = 0, \"DR6\" = 0, \"DR7\" = 0 WHERE \"COD1\" = ?"),
             {amoxicillin});
    const auto rows = [](const char *table) {
        return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QLatin1String(table))).toLongLong();
    };

    QWidget *hospital = signInAndOpenHospital(QStringLiteral("sara"), QStringLiteral("ramz1404"));
    QVERIFY(hospital);
    const auto at = [hospital](const char *name) { return control(hospital, QLatin1String(name)); };
    const auto box = [&](const char *name) { return qobject_cast<QLineEdit *>(at(name)); };
    const QString today = box("Edit12")->text();
    postFiveOnWardSheet(stay, amoxicillin, surgery, today, QStringLiteral("09:00:00"));
    postFiveOnWardSheet(stay, amoxicillin, surgery, today, QStringLiteral("11:00:00"));
    auto *grid = qobject_cast<QAbstractItemView *>(at("DBGrid3"));
    run.step(QStringLiteral("entry-screen"));

    // F5, the first sheet by a click, F8: its review; F2 prints it.
    QVERIFY(pressKey(Qt::Key_F5));
    QVERIFY(waitFocus(at("Edit15")));
    QCOMPARE(grid->model()->rowCount(), 2);
    QVERIFY(clickRow(grid, 0));
    QVERIFY(pressKey(Qt::Key_F8));
    QTRY_VERIFY(at("Panel8")->isHidden());
    JOURNEY_REACH(run, at("Button78"), QStringLiteral("the review's print button is out of reach"));
    run.messages().takeTexts();
    QVERIFY(pressKey(Qt::Key_F2));
    QTRY_VERIFY(!toldPdf(run.messages().texts()).isEmpty());
    const QString pdf = toldPdf(run.messages().texts());
    QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
    const QString printed = programOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const QString &expected : {QStringLiteral("Rostami"), QStringLiteral("Amoxicillin"), QStringLiteral("5000")})
        QVERIFY2(printed.contains(expected), qPrintable(printed));
    run.step(QStringLiteral("sheet-printed"));

    // Back to the list; F2 opens the reports beside it.
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(!at("Panel8")->isHidden());
    QVERIFY(pressKey(Qt::Key_F2));
    QTRY_VERIFY(!at("Panel14")->isHidden());
    for (const char *name : {"Button75", "Button80", "Button81", "Button82", "Button83", "Button84", "Button85",
                             "MaskEdit10", "MaskEdit11", "Button17", "DBGrid3"})
        JOURNEY_REACH(run, at(name), QStringLiteral("%1 is out of reach").arg(QLatin1String(name)));
    run.step(QStringLiteral("reports-panel"));

    // F10: the patient's bill in its viewer; Esc closes it.
    QVERIFY(pressKey(Qt::Key_F10));
    QWidget *bill = topWindow("TForm67");
    QVERIFY(bill);
    QVERIFY(run.activate(bill, QStringLiteral("the bill's viewer did not come to the front")));
    QVERIFY(run.fitsOnScreen(bill, QStringLiteral("the bill's viewer is larger than the screen")));
    QCOMPARE(rows("hospital_APRIN5"), 1LL);
    QCOMPARE(db::scalar(QStringLiteral("SELECT \"TOTAL\" FROM \"hospital_APRIN5\"")).toString(), QStringLiteral("10000"));
    run.step(QStringLiteral("patient-bill"));
    QVERIFY(pressKey(Qt::Key_Escape));
    QVERIFY(activateAfterClose(hospital));

    // F4: the prescriptions report.
    QVERIFY(pressKey(Qt::Key_F4));
    QWidget *sheets = topWindow("TForm66");
    QVERIFY(sheets);
    QVERIFY(run.activate(sheets, QStringLiteral("the prescriptions report did not come to the front")));
    run.step(QStringLiteral("prescriptions-report"));
    QVERIFY(pressKey(Qt::Key_Escape));
    QVERIFY(activateAfterClose(hospital));

    // A half date in the discharge range: a Persian message, nothing written.
    run.messages().takeTexts();
    QVERIFY(clickAndType(at("MaskEdit10"), QStringLiteral("1403ab")));
    QVERIFY(pressKey(Qt::Key_F9, Qt::ShiftModifier));
    QTRY_VERIFY(run.messages().texts().contains(hospital::badRangeMessage()));
    QCOMPARE(rows("hospital_APRIN7"), 0LL);
    QCOMPARE(rows("hospital_APRIN8"), 0LL);
    run.step(QStringLiteral("bad-range"));
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class HospitalReportsJourney : public QObject
{
    Q_OBJECT
private slots:
    void printAndReportByKeys() { runHospitalReportsJourney(Engine::SQLite); }
};

class HospitalReportsJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void printAndReportByKeys()
    {
        if (!journeyPostgresNamed())
            return;
        runHospitalReportsJourney(Engine::PostgreSQL);
    }
};

TARVAN_TEST(HospitalReportsJourney)
TARVAN_TEST(HospitalReportsJourneyPostgres)

} // namespace hospital_reports_journey_test
} // namespace

#include "hospital_reports_journey_test.moc"
