// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/prescription_browser.h"

#include "db/database.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace browser_rules_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using tarvan::test::DbFixture;

// "+" enabled, "-" disabled, "=" unchanged.
QString mark(const std::optional<bool> &state)
{
    if (!state)
        return QStringLiteral("=");
    return *state ? QStringLiteral("+") : QStringLiteral("-");
}

void insertHeader(qint64 number, const QString &date, const QString &time, const QString &payable = QStringLiteral("100"))
{
    db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"SAATSA\", \"GHABEL\", \"JAMTOT\", "
                            "\"NUMEOP\", \"NOEFRO\", \"DRYFT\", \"NUMEBK\", \"NUMEBB\") "
                            "VALUES (?, ?, ?, ?, ?, 500, 'OP', 'PLAN', '-', 'ALI', 'REZAEI')"),
             {number, number, date, time, payable});
}

class BrowserRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // The rights rule over the four guarded buttons, as delete, edit, chart, payable sums.
    void rightsRule_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<bool>("editLoad");
        QTest::newRow("option, manager 1") << true << "1" << "++++" << true;
        QTest::newRow("option, manager 25") << true << "25" << "++++" << true;
        QTest::newRow("option, deputy 2") << true << "2" << "++--" << true;
        QTest::newRow("option, job 7") << true << "7" << "----" << false;
        QTest::newRow("option, no job") << true << "" << "----" << false;
        QTest::newRow("no option, 1") << false << "1" << "===+" << true;
        QTest::newRow("no option, 25") << false << "25" << "===+" << true;
        QTest::newRow("no option, 2") << false << "2" << "===-" << true;
        QTest::newRow("no option, 7") << false << "7" << "===-" << true;
        QTest::newRow("padded code is another code") << true << " 1" << "----" << false;
    }
    void rightsRule()
    {
        QFETCH(bool, option);
        QFETCH(QString, job);
        QFETCH(QString, buttons);
        QFETCH(bool, editLoad);
        const BrowserRights r = browserRights(option, job);
        QCOMPARE(mark(r.deletion) + mark(r.edit) + mark(r.chart) + (r.payableSums ? QStringLiteral("+") : QStringLiteral("-")),
                 buttons);
        QCOMPARE(editLoadAllowed(option, job), editLoad);
    }

    void deletionConfirmation_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("asked");
        const QString today = QStringLiteral("1403/02/15");
        const QString yesterday = QStringLiteral("1403/02/14");
        QTest::newRow("no option, old") << false << "7" << yesterday << true;
        QTest::newRow("option, manager, old") << true << "1" << yesterday << true;
        QTest::newRow("option, 25, old") << true << "25" << yesterday << true;
        QTest::newRow("option, deputy, today") << true << "2" << today << true;
        QTest::newRow("option, deputy, yesterday") << true << "2" << yesterday << false;
        QTest::newRow("option, job 7, today") << true << "7" << today << true;
    }
    void deletionConfirmation()
    {
        QFETCH(bool, option);
        QFETCH(QString, job);
        QFETCH(QString, date);
        QFETCH(bool, asked);
        QCOMPARE(deletionConfirmationAsked(option, job, date, QStringLiteral("1403/02/15")), asked);
    }

    // The option is read from its stored row at each use.
    void optionReadFromManagementRow()
    {
        DbFixture fixture;
        QCOMPARE(managementCodeOnly(), false);
        db::exec(QStringLiteral("DELETE FROM \"APRIN1\""));
        db::exec(QStringLiteral("INSERT INTO \"APRIN1\" (\"NK\") VALUES ('true')"));
        QCOMPARE(managementCodeOnly(), true);
        db::exec(QStringLiteral("UPDATE \"APRIN1\" SET \"NK\" = 'false'"));
        QCOMPARE(managementCodeOnly(), false);
    }

    void leavingDates_data()
    {
        QTest::addColumn<QString>("today");
        QTest::addColumn<QString>("visit");
        QTest::addColumn<QString>("validity");
        QTest::newRow("mehr") << "1402/07/15" << "1402/07/15" << "1402/07/30";
        QTest::newRow("esfand") << "1402/12/10" << "1402/12/10" << "1402/12/29";
        QTest::newRow("esfand of a leap year") << "1403/12/10" << "1403/12/10" << "1403/12/30";
        QTest::newRow("farvardin") << "1403/01/02" << "1403/01/02" << "1403/01/31";
    }
    void leavingDates()
    {
        QFETCH(QString, today);
        QFETCH(QString, visit);
        QFETCH(QString, validity);
        const auto d = dispensing::leavingDates(today);
        QVERIFY(d);
        QCOMPARE(d->visit.slashed, visit);
        QCOMPARE(d->validity.slashed, validity);
        QCOMPARE(d->validity.compact, QString(validity).remove(QLatin1Char('/')));
        QCOMPARE(d->validityDay, validity.right(2));
    }

    // Today's list in date and time order, other days left out; a day without prescriptions
    // lists nothing.
    void listsOneDayInTimeOrder_data() { test::addEngineRows(); }
    void listsOneDayInTimeOrder()
    {
        DbFixture fixture(test::engineFromData());
        insertHeader(1, QStringLiteral("1403/02/15"), QStringLiteral("12:00:00"));
        insertHeader(2, QStringLiteral("1403/02/14"), QStringLiteral("13:00:00"));
        insertHeader(3, QStringLiteral("1403/02/15"), QStringLiteral("09:30:00"), QStringLiteral("12345678901"));
        insertHeader(4, QStringLiteral("1403/02/15"), QStringLiteral("18:05:00"));
        PrescriptionList list;
        QCOMPARE(list.listDay(QStringLiteral("1403/02/15")), 3);
        QCOMPARE(list.numberAt(0), 3);
        QCOMPARE(list.numberAt(1), 1);
        QCOMPARE(list.numberAt(2), 4);
        QCOMPARE(list.rowOf(4), 2);
        QCOMPARE(list.rowOf(2), -1);
        QCOMPARE(list.columnCount(), PrescriptionList::columns().size());
        // Grid columns first, in the grid's order, money as whole rials.
        QCOMPARE(list.data(list.index(0, 1)).toString(), QStringLiteral("12345678901"));
        QCOMPARE(list.data(list.index(0, 2)).toString(), QStringLiteral("1403/02/15"));
        QCOMPARE(list.data(list.index(0, 5)).toString(), QStringLiteral("3"));
        QCOMPARE(list.headerData(1, Qt::Horizontal).toString(), QStringLiteral(u"قابل پرداخت"));
        QCOMPARE(list.valueAt(1, QStringLiteral("NUMEBB")), QStringLiteral("REZAEI"));

        QCOMPARE(list.listDay(QStringLiteral("1403/02/16")), 0);
        QCOMPARE(list.rowCount(), 0);
        list.close();
        QVERIFY(!list.isOpen());
    }

    // Listing again after a save keeps the listing the user had (its day, its filter's bound
    // values and the sort chosen on a column) and shows each row as it is now; a closed list
    // stays closed.
    void refreshKeepsTheListingAndItsSort_data() { test::addEngineRows(); }
    void refreshKeepsTheListingAndItsSort()
    {
        DbFixture fixture(test::engineFromData());
        insertHeader(1, QStringLiteral("1403/02/15"), QStringLiteral("12:00:00"), QStringLiteral("300"));
        insertHeader(2, QStringLiteral("1403/02/15"), QStringLiteral("09:00:00"), QStringLiteral("200"));
        insertHeader(3, QStringLiteral("1403/02/14"), QStringLiteral("10:00:00"));
        PrescriptionList list;
        QCOMPARE(list.refresh(), 0);
        QVERIFY(!list.isOpen());
        QCOMPARE(list.listDay(QStringLiteral("1403/02/15")), 2);
        list.sortBy(QStringLiteral("GHABEL"));
        QCOMPARE(list.numberAt(0), 2);
        db::exec(QStringLiteral("UPDATE \"C2\" SET \"GHABEL\" = 900 WHERE \"NUMFA\" = 2"));
        insertHeader(4, QStringLiteral("1403/02/15"), QStringLiteral("08:00:00"), QStringLiteral("250"));
        QCOMPARE(list.refresh(), 3);
        QCOMPARE(list.numberAt(0), 4);
        QCOMPARE(list.numberAt(1), 1);
        QCOMPARE(list.numberAt(2), 2);
        QCOMPARE(list.valueAt(2, QStringLiteral("GHABEL")), QStringLiteral("900"));
        QCOMPARE(list.rowOf(3), -1);
    }

    void openingDropsOnlyThisOperatorsWorkingLines()
    {
        DbFixture fixture;
        for (const char *op : {"SMITH JOHN", "SMITH JOHN", "DOE JANE"})
            db::exec(QStringLiteral("INSERT INTO \"C\" (\"RADEF\", \"OPRATO\", \"NAME1\") VALUES (1, ?, 'X')"),
                     {QString::fromLatin1(op)});
        abandonWorkingLines(QStringLiteral("SMITH JOHN"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C\"")).toInt(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"OPRATO\" FROM \"C\"")).toString(), QStringLiteral("DOE JANE"));
    }
};

TARVAN_TEST(BrowserRulesTest)

} // namespace browser_rules_test
} // namespace

#include "browser_rules_test.moc"
