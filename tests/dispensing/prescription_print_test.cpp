// SPDX-License-Identifier: GPL-3.0-or-later
// What a print stores: the operator's header and totals rows and the workstation's options.
#include "db/database.h"
#include "db_fixture.h"
#include "dispensing/prescription_print.h"
#include "dispensing/working_lines.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace prescription_print_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using namespace Qt::StringLiterals;
using tarvan::test::DbFixture;

class PrescriptionPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void payableReading()
    {
        using S = PrintPayable::State;
        const struct {
            const char *text;
            S state;
            qint64 rials;
        } cases[] = {
            {"45000", S::Ok, 45000},          {"0", S::Ok, 0},
            {"2147483648", S::Ok, 2147483648LL}, {"999999999999", S::Ok, 999999999999LL},
            {"-1", S::Negative, -1},          {"", S::Empty, 0},
            {"  ", S::Empty, 0},              {"12a", S::NotNumber, 0},
            {"1,000", S::NotNumber, 0},       {"99999999999999999999", S::NotNumber, 0},
        };
        for (const auto &c : cases) {
            const PrintPayable p = readPrintPayable(QString::fromLatin1(c.text));
            QVERIFY2(p.state == c.state, c.text);
            QCOMPARE(p.rials, Rials(c.rials));
        }
    }

    void stagingReplacesOnlyTheOperatorsRows_data() { test::addEngineRows(); }
    void stagingReplacesOnlyTheOperatorsRows()
    {
        DbFixture fixture(test::engineFromData());
        const PrintColumns totals{{u"GHABEL"_s, u"100"_s}, {u"OPRATO"_s, u"A"_s}, {u"TARIKS"_s, u"12000"_s}};
        stagePrintRows(u"A"_s, {{u"OPRATO"_s, u"A"_s}, {u"SHOMAR"_s, u"0"_s}, {u"SHONOS"_s, u"1"_s}}, totals);
        stagePrintRows(u"B"_s, {{u"OPRATO"_s, u"B"_s}, {u"SHOMAR"_s, u"7"_s}}, {{u"OPRATO"_s, u"B"_s}});
        stagePrintRows(u"A"_s, {{u"OPRATO"_s, u"A"_s}, {u"SHOMAR"_s, u"0"_s}, {u"SHONOS"_s, u"2"_s}}, totals);
        QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"CPRIN1\" WHERE \"OPRATO\" = 'A'"_s).toInt(), 1);
        QCOMPARE(db::scalar(u"SELECT \"SHONOS\" FROM \"CPRIN1\" WHERE \"OPRATO\" = 'A'"_s).toString(), u"2"_s);
        QCOMPARE(db::scalar(u"SELECT \"SHOMAR\" FROM \"CPRIN1\" WHERE \"OPRATO\" = 'B'"_s).toString(), u"7"_s);
        QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"CPRIN7\""_s).toInt(), 2);
        QCOMPARE(db::scalar(u"SELECT \"TARIKS\" FROM \"CPRIN7\" WHERE \"OPRATO\" = 'A'"_s).toString(), u"12000"_s);
        const reporting::ReportData data = printData(u"A"_s, {});
        QCOMPARE(data.headers.value(u"CPRIN1"_s).size(), 1);
        QCOMPARE(data.headers.value(u"CPRIN7"_s).value(0).value(u"GHABEL"_s).toString(), u"100"_s);
    }

    // First use makes the row with only the left box set; later boxes change one column.
    void workstationOptions_data() { test::addEngineRows(); }
    void workstationOptions()
    {
        DbFixture fixture(test::engineFromData());
        QVERIFY(!workstationPrintOptions(u"PC1"_s));
        setWorkstationPrintOption(u"PC1"_s, u"TADY"_s, true);
        QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"APRIN5\""_s).toInt(), 1);
        QVERIFY(db::scalar(u"SELECT \"TMARJO\" FROM \"APRIN5\""_s).isNull());
        auto o = workstationPrintOptions(u"PC1"_s);
        QVERIFY(o && o->contractCopy && !o->patientCopy && !o->prescriptionText && !o->printOnSave && !o->historyFill);
        setWorkstationPrintOption(u"PC1"_s, u"TMARJO"_s, false);
        setWorkstationHistoryFill(u"PC1"_s, true);
        setWorkstationPrintOption(u"PC2"_s, u"TTAK"_s, true);
        QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"APRIN5\""_s).toInt(), 2);
        QCOMPARE(db::scalar(u"SELECT \"TMARJO\" FROM \"APRIN5\" WHERE \"BHZENF\" = 'PC1'"_s).toInt(), 0);
        o = workstationPrintOptions(u"PC1"_s);
        QVERIFY(o && o->contractCopy && o->historyFill && !o->printOnSave);
        QVERIFY(workstationPrintOptions(u"PC2"_s)->printOnSave);
        // The history fill on a computer without a row makes one too.
        setWorkstationHistoryFill(u"PC3"_s, true);
        QVERIFY(workstationPrintOptions(u"PC3"_s)->historyFill);
        QVERIFY_THROWS_EXCEPTION(db::DbError, setWorkstationPrintOption(u"PC1"_s, u"BHZENF"_s, true));
    }

    void runningNumberCountsTheDaysSavedPrescriptions_data() { test::addEngineRows(); }
    void runningNumberCountsTheDaysSavedPrescriptions()
    {
        DbFixture fixture(test::engineFromData());
        for (const auto &[visit, plan] : {std::pair{"14031204", "P1"}, {"14031204", "P1"}, {"14031204", "P1"},
                                           {"14031204", "P2"}, {"14031205", "P1"}})
            db::exec(u"INSERT INTO \"C2\" (\"NUMFA\", \"TARIWW\", \"NOEFRO\") VALUES ((SELECT COUNT(*) + 1 FROM \"C2\"), ?, ?)"_s,
                     {QString::fromLatin1(visit), QString::fromLatin1(plan)});
        QCOMPARE(savedPrescriptionsOfDay(u"14031204"_s, u"P1"_s), 3);
        QCOMPARE(savedPrescriptionsOfDay(u"14031206"_s, u"P1"_s), 0);
    }
};

TARVAN_TEST(PrescriptionPrintTest)

} // namespace prescription_print_test
} // namespace

#include "prescription_print_test.moc"
