// SPDX-License-Identifier: GPL-3.0-or-later
// The corrections of the sheet entry screen without the window, on both engines: the lock
// on permanent price changes, the item's sale price, second price and optional code each
// written by its own column, and a working line's quantity corrected in place.
#include "catalogue/item_corrections.h"
#include "catalogue/item_reader.h"
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/sheet_lines.h"
#include "hospital/sheet_totals.h"
#include "sheet_fixture.h"
#include "shell/options.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace line_corrections_test {

using namespace tarvan;
using namespace tarvan::hospital;
using tarvan::test::DbFixture;
using namespace tarvan::test::sheets;

QVariant lineValue(qint64 key, const char *column)
{
    return db::scalar(QStringLiteral("SELECT %1 FROM \"hospital_AA\" WHERE \"PRIMAR\" = ?").arg(db::quoted(QLatin1String(column))),
                      {key});
}

qint64 lineKey(qint64 item)
{
    return db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"hospital_AA\" WHERE \"COD1\" = ?"), {item}).toLongLong();
}

void postedLine(qint64 numfa, qint64 stay, qint64 code, const char *quantity)
{
    db::exec(QStringLiteral("INSERT INTO \"AA22\" (\"NUMFA\", \"RADEF\", \"COD\", \"COD1\", \"NAMBER\", \"MARJOO\") "
                            "VALUES (?, 1, ?, ?, ?, ?)"),
             {numfa, QString::number(stay), code, qty(quantity).toSqlValue(), QStringLiteral(u"عادي")});
}

class HospitalLineCorrectionsTest : public QObject
{
    Q_OBJECT

private slots:
    // The lock: the option on, a job code other than the managers', an item not free text.
    void priceLock_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("locked");
        for (bool on : {false, true})
            for (const char *job : {"1", "25", "2"}) {
                const bool locked = on && QByteArray(job) == "2";
                QTest::addRow("%s job %s", on ? "on" : "off", job) << on << QString::fromLatin1(job) << QStringLiteral("Alpha") << locked;
            }
        QTest::addRow("on job 2 FREE1") << true << QStringLiteral("2") << QStringLiteral("FREE1") << false;
    }
    void priceLock()
    {
        QFETCH(bool, option);
        QFETCH(QString, job);
        QFETCH(QString, name);
        QFETCH(bool, locked);
        DbFixture fixture;
        Options::instance().set(QStringLiteral("APRIN10"), QStringLiteral("TAR2"), option);
        QCOMPARE(catalogue::priceLockAppliesNow(job, name), locked);
        Options::instance().set(QStringLiteral("APRIN10"), QStringLiteral("TAR2"), false);
    }

    // Typed prices: whole rials, Persian digits read, anything else refused.
    void wholePrices()
    {
        QCOMPARE(catalogue::readWholePrice(QStringLiteral(" ۱۲۰۰ ")), std::optional<Rials>(Rials(1200)));
        QCOMPARE(catalogue::readWholePrice(QStringLiteral("0")), std::optional<Rials>(Rials(0)));
        for (const char *bad : {"12a", "", "1.5", "-3", "1,000", "12 3"})
            QVERIFY2(!catalogue::readWholePrice(QString::fromLatin1(bad)), bad);
    }

    // Each correction writes its own column: a counter moved through another connection
    // since the item was read survives; two items may share an optional code.
    void itemColumns_data() { test::addEngineRows(); }
    void itemColumns()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 alpha = item(QStringLiteral("Alpha"), {{QStringLiteral("SUPDRU"), 10}});
        const qint64 beta = item(QStringLiteral("Beta"));
        const QVariantMap read = catalogue::readItemRow(alpha);
        QCOMPARE(number(read.value(QStringLiteral("SUPDRU"))), QStringLiteral("10"));
        // Another workstation posts a sheet meanwhile.
        db::Database::open(fixture.settings(), QStringLiteral("other"));
        db::exec(QStringLiteral("UPDATE \"D\" SET \"SUPDRU\" = 7 WHERE \"COD1\" = ?"), {alpha},
                 db::Database::connection(QStringLiteral("other")));
        db::Database::close(QStringLiteral("other"));
        catalogue::saveSalePrice(alpha, Rials(2500));
        catalogue::saveSecondPrice(alpha, Rials(3000));
        catalogue::saveOptionalCode(alpha, QStringLiteral("0"));
        catalogue::saveOptionalCode(beta, QStringLiteral("0"));
        QCOMPARE(number(itemValue(alpha, "SUPDRU")), QStringLiteral("7"));
        QCOMPARE(number(itemValue(alpha, "SALE1")), QStringLiteral("2500"));
        QCOMPARE(itemValue(alpha, "SALE").toString(), QStringLiteral("3000"));
        QCOMPARE(itemValue(alpha, "COD2").toString(), QStringLiteral("0"));
        QCOMPARE(itemValue(beta, "COD2").toString(), QStringLiteral("0"));
        catalogue::saveSecondPrice(alpha, std::nullopt);
        QCOMPARE(itemValue(alpha, "SALE").toString(), QString());
    }

    // A quantity corrected from 2 to 3: the line re-priced with its difference, its number,
    // coverage and stock after worked out again; the totals follow.
    void quantity_data() { test::addEngineRows(); }
    void quantity()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 stay = openStay();
        const qint64 alpha = item(QStringLiteral("Alpha"), {{QStringLiteral("SUPDRU"), 20}, {QStringLiteral("STODRU"), 20},
                                                            {QStringLiteral("SUPPLY"), 20}, {QStringLiteral("ARTICL"), QStringLiteral(u"غيربيمه اي")}});
        const qint64 beta = item(QStringLiteral("Beta"));
        addSheetLine(line(alpha, "2", stay));
        addSheetLine(line(beta, "1", stay));
        const qint64 key = lineKey(alpha);
        const QString coverage = lineValue(key, "KHAREJ").toString();
        QCOMPARE(coverage, QStringLiteral("K"));

        LineCorrection c;
        c.operatorKey = Me;
        c.key = key;
        c.quantity = qty("3");
        c.price = priceLine(c.quantity, std::nullopt, Rials(1000), Rials(1200));
        QCOMPARE(correctSheetLine(c).outcome, CorrectOutcome::Corrected);
        QCOMPARE(number(lineValue(key, "NAMBER")), QStringLiteral("3"));
        QCOMPARE(number(lineValue(key, "SALTOT")), QStringLiteral("3000"));
        QCOMPARE(number(lineValue(key, "AHKTELAF")), QStringLiteral("600"));
        QCOMPARE(number(lineValue(key, "1SUPDRU")), QStringLiteral("17"));
        QCOMPARE(lineValue(key, "RADEF").toInt(), 1);
        QCOMPARE(lineValue(key, "KHAREJ").toString(), coverage);
        QCOMPARE(lineValue(lineKey(beta), "RADEF").toInt(), 2);

        SheetTotalsRequest r;
        r.operatorKey = Me;
        r.feeGroup = QStringLiteral(u"دارو");
        r.sheetKind = QStringLiteral("A");
        r.date = QStringLiteral("1403/05/02");
        r.time = QStringLiteral("10:00:00");
        const SheetTotals t = recalcHospitalInvoiceTotals(r);
        QCOMPARE(t.goodsText(), QStringLiteral("4000"));
        QCOMPARE(t.differenceText(), QStringLiteral("600"));

        c.key = 424242;
        QCOMPARE(correctSheetLine(c).outcome, CorrectOutcome::LineMissing);
    }

    // A return line raised beyond what the stay received is refused and kept as it was.
    void returnRaised_data() { test::addEngineRows(); }
    void returnRaised()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 stay = openStay();
        const qint64 alpha = item(QStringLiteral("Alpha"));
        postedLine(900, stay, alpha, "4");
        NewSheetLine back = line(alpha, "2", stay);
        back.lineKind = QStringLiteral(u"مرجوعي");
        QCOMPARE(addSheetLine(back).outcome, AddOutcome::Added);
        LineCorrection c;
        c.operatorKey = Me;
        c.key = lineKey(alpha);
        c.quantity = qty("5");
        c.price = priceLine(c.quantity, std::nullopt, Rials(1000), std::nullopt);
        const CorrectResult r = correctSheetLine(c);
        QCOMPARE(r.outcome, CorrectOutcome::ReturnExceeds);
        QCOMPARE(r.received.toDisplayString(), QStringLiteral("4"));
        QCOMPARE(number(lineValue(c.key, "NAMBER")), QStringLiteral("2"));
        c.quantity = qty("4");
        c.price = priceLine(c.quantity, std::nullopt, Rials(1000), std::nullopt);
        QCOMPARE(correctSheetLine(c).outcome, CorrectOutcome::Corrected);
        QCOMPARE(number(lineValue(c.key, "NAMBER")), QStringLiteral("4"));
    }
};

TARVAN_TEST(HospitalLineCorrectionsTest)

} // namespace line_corrections_test
} // namespace

#include "line_corrections_test.moc"
