// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/schema.h"
#include "db/tables.h"
#include "db/transaction.h"
#include "purchasing/transfer_registration.h"
#include "purchasing/transfer_rows.h"
#include "purchasing/transfer_stock.h"
#include "purchasing_fixture.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QSqlRecord>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace transfer_logic_test {

using namespace tarvan;
using namespace tarvan::purchasing;
using tarvan::test::DbFixture;

const QString Op = QStringLiteral(u"احمدي علي");
// A key that begins with the other's whole key: exact selections keep them apart.
const QString LongerOp = QStringLiteral(u"احمدي علیرضا");
const QString Store1 = QStringLiteral(u"انبار1");
const QString Pharmacy = QStringLiteral(u"داروخانه");

QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// "STO1=20 SUPDRU=3" -> the columns; every other counter and total 0 unless given.
QVariantMap columnsOf(const QString &layout)
{
    QVariantMap m;
    for (const QString &pair : layout.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList kv = pair.split(QLatin1Char('='));
        m.insert(kv.at(0), kv.at(1));
    }
    return m;
}

// An item whose counters are as given and whose totals agree with them, unless given too.
qint64 stockItem(const QString &name, const QString &counters, const QString &totals = {})
{
    StockSnapshot snap;
    const QVariantMap c = columnsOf(counters);
    for (auto it = c.cbegin(); it != c.cend(); ++it)
        snap.set(*db::counterNamed(it.key()), *Quantity::parse(it.value().toString()));
    snap = recomputeStockTotals(snap);
    const QVariantMap t = columnsOf(totals);
    for (auto it = t.cbegin(); it != t.cend(); ++it)
        snap.set(*db::counterNamed(it.key()), *Quantity::parse(it.value().toString()));
    QVariantMap columns{{QStringLiteral("NAME1"), name}};
    for (const QString &col : db::stockCounterColumns())
        columns.insert(col, snap.value(col).toSqlValue());
    return test::lookupItem(columns);
}

QVariantMap rowOf(const QString &sql, const QVariantList &params = {})
{
    QSqlQuery q = db::exec(sql, params);
    QVariantMap m;
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            m.insert(q.record().fieldName(i).toUpper(), q.value(i));
    return m;
}

// Compares the listed columns of a stored row with "COL=value" pairs, as plain numbers.
void expectColumns(const QVariantMap &row, const QString &expected, const char *what)
{
    const QVariantMap e = columnsOf(expected);
    for (auto it = e.cbegin(); it != e.cend(); ++it) {
        const auto stored = Quantity::fromVariant(row.value(it.key()));
        QVERIFY2(stored, qPrintable(QStringLiteral("%1 %2 missing").arg(QString::fromLatin1(what), it.key())));
        QVERIFY2(plainQuantity(*stored) == it.value().toString(),
                 qPrintable(QStringLiteral("%1 %2: %3, expected %4")
                                .arg(QString::fromLatin1(what), it.key(), plainQuantity(*stored), it.value().toString())));
    }
}

QVariantMap itemRow(qint64 code)
{
    return rowOf(QStringLiteral("SELECT * FROM \"D\" WHERE \"COD1\" = ?"), {code});
}

std::optional<TransferItem> itemOf(qint64 code)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT * FROM \"D\" WHERE \"COD1\" = ?"), {code});
    if (!q.next())
        return std::nullopt;
    return TransferItem::fromRecord(q.record());
}

TransferRowInput entry(qint64 code, const QString &quantity, const QString &source = Store1,
                       const QString &destination = Pharmacy, const QString &op = Op)
{
    return {op, QStringLiteral("-"), itemOf(code), quantity, source, destination};
}

void addRowOrFail(qint64 code, const QString &quantity, const QString &source = Store1,
                  const QString &destination = Pharmacy, const QString &op = Op)
{
    if (addTransferRow(entry(code, quantity, source, destination, op)) != AddRowOutcome::Added)
        QFAIL("row not added");
}

TransferHeader header(const QString &op = Op)
{
    return {op, QStringLiteral("-"), QStringLiteral("1402/10/01"), QStringLiteral("14021001"),
            QStringLiteral("10:20:30"), QString()};
}

int count(const char *table, const QString &where = {}, const QVariantList &params = {})
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" %2").arg(QString::fromLatin1(table), where), params)
        .toInt();
}

// Everything a registration may touch.
QString state(const QList<qint64> &codes)
{
    QStringList parts;
    for (const char *t : {"M", "M2", "M22"})
        parts << QString::number(count(t));
    parts << db::scalar(QStringLiteral("SELECT \"RPIMAR\" FROM \"MMMMM\"")).toString();
    for (qint64 code : codes) {
        const QVariantMap d = itemRow(code);
        for (const QString &c : db::stockCounterColumns())
            parts << d.value(c).toString();
    }
    return parts.join(QLatin1Char('|'));
}

constexpr int Workstations = 4;
constexpr int SheetsEach = 4;

// One workstation: sheets of two rows on the same two items, in both directions.
int registerSheets(const QStringList &args)
{
    try {
        test::connectChild(args);
        const qint64 a = args.at(2).toLongLong();
        const qint64 b = args.at(3).toLongLong();
        const QString key = QStringLiteral("WS %1").arg(QCoreApplication::applicationPid());
        for (int i = 0; i < SheetsEach; ++i) {
            // b before a on odd sheets, so that two sheets lock the items in opposite orders.
            const bool flip = i % 2;
            const QString from = flip ? Pharmacy : Store1;
            const QString to = flip ? Store1 : Pharmacy;
            if (addTransferRow(entry(flip ? b : a, QStringLiteral("2"), from, to, key)) != AddRowOutcome::Added
                || addTransferRow(entry(flip ? a : b, QStringLiteral("1.5"), Store1, Pharmacy, key))
                       != AddRowOutcome::Added)
                return 3;
            if (!registerTransfer(header(key)).registered)
                return 2;
        }
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("transfer registration failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("register-transfers", registerSheets)

class TransferLogicTest : public QObject
{
    Q_OBJECT
private slots:
    // The step on a snapshot, as the row preview uses it.
    void step_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("delta");
        QTest::addColumn<QString>("expected");
        QTest::newRow("store 1 out") << "STO1=20 SUPDRU=3" << s("انبار1") << "-5"
                                     << "STO1=15 SUPSTO=15 SUPDRU=3 STODRU=18 SUPPLY=18";
        QTest::newRow("pharmacy in") << "STO1=15 SUPDRU=3" << s("داروخانه") << "5"
                                     << "STO1=15 SUPSTO=15 SUPDRU=8 STODRU=23 SUPPLY=23";
        QTest::newRow("store 3") << "STO3=1" << s("انبار3") << "2.5" << "STO3=3.5 SUPSTO=3.5 STODRU=3.5 SUPPLY=3.5";
        QTest::newRow("sub-pharmacy 7") << "DR7=4" << s("داروخانه فرعي7") << "-1"
                                        << "DR7=3 DRTOTA=3 STODRU=0 SUPPLY=3";
        QTest::newRow("below zero") << "STO1=2" << s("انبار1") << "-5" << "STO1=-3 SUPSTO=-3 SUPPLY=-3";
        // Names that are no location: no counter moves, the totals are recomputed.
        QTest::newRow("blank before digit") << "STO1=2" << s("انبار 1") << "-5" << "STO1=2 SUPSTO=2 SUPPLY=2";
        QTest::newRow("fourth store") << "STO1=2" << s("انبار4") << "-5" << "STO1=2 SUPSTO=2";
        QTest::newRow("other yeh") << "DR1=2" << s("داروخانه فرعی1") << "-1" << "DR1=2 DRTOTA=2";
        QTest::newRow("trailing blank") << "SUPDRU=2" << s("داروخانه ") << "1" << "SUPDRU=2 STODRU=2";
    }
    void step()
    {
        QFETCH(QString, start);
        QFETCH(QString, location);
        QFETCH(QString, delta);
        QFETCH(QString, expected);
        StockSnapshot snap;
        const QVariantMap c = columnsOf(start);
        for (auto it = c.cbegin(); it != c.cend(); ++it)
            snap.set(*db::counterNamed(it.key()), *Quantity::parse(it.value().toString()));
        // Stored totals that disagree: the step writes recomputed ones.
        snap.set(db::Counter::SUPPLY, Quantity::fromUnits(99));
        const StockSnapshot after = applyLocationStep(snap, location, *Quantity::parse(delta));
        QVariantMap row;
        for (const QString &col : db::stockCounterColumns())
            row.insert(col, after.value(col).toSqlValue());
        expectColumns(row, expected, "after");
    }

    // The step on D: before-values keep stored totals, after-values and D the recomputed ones;
    // a name that is no location and a move to the same place only rewrite the totals.
    void postedStep_data() { test::addEngineRows(); }
    void postedStep()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockItem(QStringLiteral("A"), QStringLiteral("STO1=20 SUPDRU=3"),
                                   QStringLiteral("SUPSTO=7 STODRU=7 SUPPLY=7"));
        db::Transaction tx;
        db::StockDocumentPosting posting;
        posting.lockItems({a});
        db::StockMove m = postLocationStep(posting, a, s("انبار2 "), Quantity::fromUnits(5));
        QCOMPARE(m.before.value(QStringLiteral("SUPPLY")), Quantity::fromUnits(7));
        QCOMPARE(m.after.value(QStringLiteral("SUPPLY")), Quantity::fromUnits(23));
        QCOMPARE(m.after.value(QStringLiteral("STO2")), Quantity());
        m = postLocationStep(posting, a, Pharmacy, -Quantity::fromUnits(4));
        m = postLocationStep(posting, a, Pharmacy, Quantity::fromUnits(4));
        tx.commit();
        expectColumns(itemRow(a), QStringLiteral("STO1=20 SUPSTO=20 SUPDRU=3 STODRU=23 SUPPLY=23 DRTOTA=0"), "D");
    }

    // A sheet registered, checked column by column in D, M2 and M22.
    void registerSheet_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("itemAfter");
        QTest::addColumn<QString>("savedRow");
        const QList<test::Engine> engines = test::DbFixture::postgresAvailable()
            ? QList<test::Engine>{test::Engine::SQLite, test::Engine::PostgreSQL}
            : QList<test::Engine>{test::Engine::SQLite};
        for (test::Engine engine : engines) {
            const char *e = engine == test::Engine::SQLite ? "sqlite" : "pg";
            const int n = int(engine);
            QTest::addRow("%s worked example", e)
                << n << "STO1=20 SUPDRU=3" << "5" << s("انبار1")
                << "STO1=15 SUPSTO=15 SUPDRU=8 STODRU=23 SUPPLY=23"
                << "STO1=15 SUPDRU=3 STODRU=18 SUPPLY=18 1STO1=15 1SUPDRU=8 1STODRU=23 1SUPPLY=23 NAMBER=5";
            QTest::addRow("%s fraction", e) << n << "STO1=10" << "2.5" << s("انبار1")
                                            << "STO1=7.5 SUPSTO=7.5 SUPDRU=2.5 STODRU=10 SUPPLY=10"
                                            << "1STO1=7.5 1SUPDRU=2.5 NAMBER=2.5";
            QTest::addRow("%s above the stock", e) << n << "STO1=3" << "5" << s("انبار1")
                                                   << "STO1=-2 SUPSTO=-2 SUPDRU=5 STODRU=3 SUPPLY=3"
                                                   << "STO1=-2 SUPDRU=0 1SUPDRU=5";
            QTest::addRow("%s back to store 1", e) << n << "STO1=1 SUPDRU=4" << "4" << s("داروخانه")
                                                   << "STO1=5 SUPDRU=0 SUPSTO=5 STODRU=5"
                                                   << "STO1=1 SUPDRU=0 1STO1=5 1SUPDRU=0";
        }
    }
    void registerSheet()
    {
        QFETCH(int, engine);
        QFETCH(QString, stock);
        QFETCH(QString, quantity);
        QFETCH(QString, source);
        QFETCH(QString, itemAfter);
        QFETCH(QString, savedRow);
        DbFixture fixture{test::Engine(engine)};
        // Above the stock: the row was added while the store held enough, and another
        // workstation took some before the sheet was registered.
        const bool soldMeanwhile = QString::fromLatin1(QTest::currentDataTag()).endsWith(QLatin1String("above the stock"));
        const qint64 a = stockItem(QStringLiteral("A"), soldMeanwhile ? QStringLiteral("STO1=5") : stock);
        addRowOrFail(a, quantity, source, source == Store1 ? Pharmacy : Store1);
        if (soldMeanwhile)
            db::exec(QStringLiteral("UPDATE \"D\" SET \"STO1\" = 3, \"SUPSTO\" = 3, \"STODRU\" = 3, \"SUPPLY\" = 3 "
                                    "WHERE \"COD1\" = ?"),
                     {a});
        const TransferRegistration r = registerTransfer(header());
        QVERIFY(r.registered);
        QCOMPARE(r.number, 1);
        expectColumns(itemRow(a), itemAfter, "D");
        const QVariantMap saved = rowOf(QStringLiteral("SELECT * FROM \"M22\" WHERE \"NUMFA\" = ?"), {r.number});
        expectColumns(saved, savedRow, "M22");
        QCOMPARE(saved.value(QStringLiteral("ANTGAL")).toString(), source);
        QCOMPARE(saved.value(QStringLiteral("COD1")).toLongLong(), a);
    }

    // Three rows, the header, the number, and the working rows of the two operators.
    void threeRowSheet_data() { test::addEngineRows(); }
    void threeRowSheet()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockItem(QStringLiteral("A"), QStringLiteral("STO1=10 SUPDRU=1"));
        const qint64 b = stockItem(QStringLiteral("B"), QStringLiteral("STO1=20 SUPDRU=2 DR3=1"));
        const qint64 c = stockItem(QStringLiteral("C"), QStringLiteral("STO1=30"));
        db::exec(QStringLiteral("UPDATE \"MMMMM\" SET \"RPIMAR\" = 1000"));
        addRowOrFail(a, QStringLiteral("1"));
        addRowOrFail(b, QStringLiteral("2"));
        addRowOrFail(c, QStringLiteral("3"));
        addRowOrFail(a, QStringLiteral("7"), Store1, Pharmacy, LongerOp);

        TransferHeader h = header();
        h.remarks = QString(); // an empty box
        const TransferRegistration r = registerTransfer(h);
        QCOMPARE(r.number, 1001);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"RPIMAR\" FROM \"MMMMM\"")).toLongLong(), 1001);
        expectColumns(itemRow(a), QStringLiteral("STO1=9 SUPSTO=9 SUPDRU=2 STODRU=11 SUPPLY=11"), "D a");
        expectColumns(itemRow(b), QStringLiteral("STO1=18 SUPSTO=18 SUPDRU=4 STODRU=22 DRTOTA=1 SUPPLY=23"), "D b");
        expectColumns(itemRow(c), QStringLiteral("STO1=27 SUPSTO=27 SUPDRU=3 STODRU=30 SUPPLY=30"), "D c");

        const QVariantMap head = rowOf(QStringLiteral("SELECT * FROM \"M2\""));
        QCOMPARE(count("M2"), 1);
        QCOMPARE(head.value(QStringLiteral("NUMFA")).toLongLong(), 1001);
        QCOMPARE(head.value(QStringLiteral("SHOMAR")).toLongLong(), 1001);
        QCOMPARE(head.value(QStringLiteral("NUMFAM")).toString(), QStringLiteral("-"));
        QCOMPARE(head.value(QStringLiteral("NUMEOP")).toString(), Op);
        QCOMPARE(head.value(QStringLiteral("TARIKH")).toString(), QStringLiteral("1402/10/01"));
        QCOMPARE(head.value(QStringLiteral("TARIK1")).toString(), QStringLiteral("14021001"));
        QCOMPARE(head.value(QStringLiteral("SAAT")).toString(), QStringLiteral("10:20:30"));
        QVERIFY(!head.value(QStringLiteral("TOZIHT")).isNull());
        QCOMPARE(head.value(QStringLiteral("TOZIHT")).toString(), QString());

        QStringList radefs;
        QSqlQuery rows = db::exec(QStringLiteral("SELECT \"RADEF\", \"COD1\" FROM \"M22\" WHERE \"NUMFA\" = 1001 "
                                                 "ORDER BY \"RADEF\""));
        while (rows.next())
            radefs << QStringLiteral("%1:%2").arg(rows.value(0).toInt()).arg(rows.value(1).toLongLong());
        QCOMPARE(radefs, (QStringList{QStringLiteral("1:%1").arg(a), QStringLiteral("2:%1").arg(b),
                                      QStringLiteral("3:%1").arg(c)}));
        QCOMPARE(count("M", QStringLiteral("WHERE \"OPRATO\" = ?"), {Op}), 0);
        QCOMPARE(count("M", QStringLiteral("WHERE \"OPRATO\" = ?"), {LongerOp}), 1);

        // The next sheet takes the next number.
        addRowOrFail(a, QStringLiteral("1"));
        QCOMPARE(registerTransfer(header()).number, 1002);
    }

    // No working row: nothing is written and no number is taken.
    void noRowsTakesNoNumber()
    {
        DbFixture fixture;
        QVERIFY(!registerTransfer(header()).registered);
        QCOMPARE(count("M2"), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"RPIMAR\" FROM \"MMMMM\"")).toLongLong(), 0);
    }

    // A row that cannot be posted, or a failure midway, leaves every table as it was.
    void failureChangesNothing_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("fault");
        const QList<test::Engine> engines = test::DbFixture::postgresAvailable()
            ? QList<test::Engine>{test::Engine::SQLite, test::Engine::PostgreSQL}
            : QList<test::Engine>{test::Engine::SQLite};
        for (test::Engine engine : engines)
            for (const char *fault : {"item deleted", "between the passes"})
                QTest::addRow("%s %s", engine == test::Engine::SQLite ? "sqlite" : "pg", fault)
                    << int(engine) << QString::fromLatin1(fault);
    }
    void failureChangesNothing()
    {
        QFETCH(int, engine);
        QFETCH(QString, fault);
        DbFixture fixture{test::Engine(engine)};
        const qint64 a = stockItem(QStringLiteral("A"), QStringLiteral("STO1=10"));
        const qint64 b = stockItem(QStringLiteral("B"), QStringLiteral("STO1=10"));
        addRowOrFail(a, QStringLiteral("1"));
        addRowOrFail(b, QStringLiteral("2"));
        std::function<void()> hook;
        if (fault == QLatin1String("item deleted"))
            db::exec(QStringLiteral("DELETE FROM \"D\" WHERE \"COD1\" = ?"), {b});
        else
            hook = [] { throw db::DbError(QStringLiteral("injected")); };
        const QString before = state({a, b});
        try {
            registerTransfer(header(), hook);
            QFAIL("registered");
        } catch (const db::DbError &e) {
            if (fault == QLatin1String("item deleted"))
                QVERIFY2(e.persianMessage().contains(QString::number(b)), qPrintable(e.persianMessage()));
        }
        QCOMPARE(state({a, b}), before);
    }

    // Several workstations registering sheets on the same items at once.
    void workstationsAtOnce_data() { test::addEngineRows(); }
    void workstationsAtOnce()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockItem(QStringLiteral("A"), QStringLiteral("STO1=100 SUPDRU=100"));
        const qint64 b = stockItem(QStringLiteral("B"), QStringLiteral("STO1=100 SUPDRU=100"));
        const QList<int> codes =
            test::runChildren(QStringLiteral("register-transfers"),
                              fixture.childArguments() + QStringList{QString::number(a), QString::number(b)},
                              Workstations);
        QCOMPARE(codes, QList<int>(Workstations, 0));
        const int sheets = Workstations * SheetsEach;
        QCOMPARE(count("M2"), sheets);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(DISTINCT \"NUMFA\") FROM \"M2\"")).toInt(), sheets);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"RPIMAR\" FROM \"MMMMM\"")).toInt(), sheets);
        QCOMPARE(count("M22"), 2 * sheets);
        // Per workstation: two sheets move a 2 from store 1 and 1.5 b, two move b 2 back and a 1.5.
        const int half = sheets / 2;
        expectColumns(itemRow(a), QStringLiteral("STO1=%1 SUPDRU=%2 SUPSTO=%1 STODRU=200 SUPPLY=200")
                                      .arg(plainQuantity(Quantity::fromUnits(100) - Quantity::fromHundredths(350 * half)))
                                      .arg(plainQuantity(Quantity::fromUnits(100) + Quantity::fromHundredths(350 * half))),
                      "D a");
        expectColumns(itemRow(b), QStringLiteral("STO1=%1 SUPDRU=%2 STODRU=200 SUPPLY=200")
                                      .arg(plainQuantity(Quantity::fromUnits(100) + Quantity::fromHundredths(50 * half)))
                                      .arg(plainQuantity(Quantity::fromUnits(100) - Quantity::fromHundredths(50 * half))),
                      "D b");
        QCOMPARE(count("M"), 0);
    }

    // The sheet date's rule and its compact form.
    void sheetDates_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("compact");
        QTest::newRow("31st of the ninth") << "1402/09/31" << "1402/10/01" << "14021001";
        QTest::newRow("31st of the eighth") << "1402/08/31" << "1402/08/31" << "14020831";
        QTest::newRow("30th of the ninth") << "1402/09/30" << "1402/09/30" << "14020930";
    }
    void sheetDates()
    {
        QFETCH(QString, typed);
        QFETCH(QString, date);
        QFETCH(QString, compact);
        QCOMPARE(transferSheetDate(typed), date);
        QCOMPARE(transferCompactDate(transferSheetDate(typed)), compact);
    }

    // Row entry: the source's stock check, for every row and both sources, then the
    // quantity, duplicates and numbering.
    void sourceStockCheck_data()
    {
        QTest::addColumn<QString>("counters");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("refused");
        QTest::newRow("11 over 10") << "STO1=10" << "11" << s("انبار1") << true;
        QTest::newRow("10 of 10") << "STO1=10" << "10" << s("انبار1") << false;
        QTest::newRow("2.5 over 2.4") << "STO1=2.4" << "2.5" << s("انبار1") << true;
        QTest::newRow("2.4 of 2.4") << "STO1=2.4" << "2.4" << s("انبار1") << false;
        QTest::newRow("pharmacy 1010 over 159") << "STO1=5000 SUPDRU=159" << "1010" << s("داروخانه") << true;
        QTest::newRow("pharmacy 159 of 159") << "STO1=0 SUPDRU=159" << "159" << s("داروخانه") << false;
        QTest::newRow("nothing held") << "SUPDRU=0" << "1" << s("داروخانه") << true;
        QTest::newRow("empty quantity") << "STO1=1" << "" << s("انبار1") << false;
        QTest::newRow("not a number") << "STO1=1" << "1.2.3" << s("انبار1") << false;
        QTest::newRow("no location") << "STO1=1" << "5" << s("انبار9") << false;
    }
    void sourceStockCheck()
    {
        QFETCH(QString, counters);
        QFETCH(QString, quantity);
        QFETCH(QString, source);
        QFETCH(bool, refused);
        DbFixture fixture;
        const qint64 a = stockItem(QStringLiteral("A"), counters);
        const QString destination = source == s("داروخانه") ? s("انبار1") : s("داروخانه");
        QCOMPARE(exceedsSourceStock(entry(a, quantity, source, destination)), refused);
        TransferRowInput noItem = entry(a, quantity, source, destination);
        noItem.item.reset();
        QVERIFY(!exceedsSourceStock(noItem));
        // The add step makes the same check for every row, whichever way it comes, and adds
        // nothing it refuses; the message names the source and what it holds.
        if (refused) {
            QCOMPARE(addTransferRow(entry(a, quantity, source, destination)), AddRowOutcome::AboveSourceStock);
            QCOMPARE(count("M"), 0);
            QVERIFY(sourceStockMessage(entry(a, quantity, source, destination)).contains(source));
        }
    }

    void addRowOutcomes()
    {
        DbFixture fixture;
        const qint64 a = stockItem(QStringLiteral("A"), QStringLiteral("STO1=10 SUPDRU=1"));
        const auto outcome = [&](TransferRowInput in) { return addTransferRow(in); };
        TransferRowInput noManual = entry(a, QStringLiteral("1"));
        noManual.manualNumber.clear();
        QCOMPARE(outcome(noManual), AddRowOutcome::Incomplete);
        QCOMPARE(outcome(entry(a, QStringLiteral("1"), Store1, Store1)), AddRowOutcome::Incomplete);
        QCOMPARE(outcome(entry(a, QStringLiteral("1"), Store1, QString())), AddRowOutcome::Incomplete);
        QCOMPARE(outcome(entry(a, QString())), AddRowOutcome::Incomplete);
        for (const char *bad : {"1.2.3", "1 2", "1.234", " 1", "."})
            QCOMPARE(outcome(entry(a, QString::fromLatin1(bad))), AddRowOutcome::BadQuantity);
        QCOMPARE(count("M"), 0);

        QCOMPARE(outcome(entry(a, QStringLiteral("0"))), AddRowOutcome::Added);
        // The preview on the row: before the item as read, after both steps.
        const QVariantMap row = rowOf(QStringLiteral("SELECT * FROM \"M\""));
        QCOMPARE(row.value(QStringLiteral("RADEF")).toInt(), 1);
        QCOMPARE(row.value(QStringLiteral("OPRATO")).toString(), Op);
        expectColumns(row, QStringLiteral("STO1=10 SUPDRU=1 1STO1=10 1SUPDRU=1 NAMBER=0"), "M");
        QCOMPARE(outcome(entry(a, QStringLiteral("3"))), AddRowOutcome::Duplicate);
        // Another operator may have the same item on their own sheet.
        QCOMPARE(outcome(entry(a, QStringLiteral("3"), Store1, Pharmacy, LongerOp)), AddRowOutcome::Added);
        const QVariantMap other = rowOf(QStringLiteral("SELECT * FROM \"M\" WHERE \"OPRATO\" = ?"), {LongerOp});
        expectColumns(other, QStringLiteral("STO1=10 1STO1=7 1SUPDRU=4 1SUPSTO=7 1STODRU=11 1SUPPLY=11"), "M other");
    }

    // Item "12" beside item "123" of the same name, form and a dose beginning the same.
    void duplicateIsExact()
    {
        DbFixture fixture;
        const qint64 shortCode = 12;
        const qint64 longCode = 123;
        for (qint64 code : {longCode, shortCode})
            db::exec(QStringLiteral("INSERT INTO \"D\" (\"COD1\", \"NAME1\", \"FORM\", \"DOZ\", \"USABLE\") "
                                    "VALUES (?, 'SAME', 'TAB', ?, ?)"),
                     {code, code == longCode ? QStringLiteral("100MG") : QStringLiteral("10"), s("دارد")});
        db::exec(QStringLiteral("UPDATE \"D\" SET \"STO1\" = 10"));
        addRowOrFail(longCode, QStringLiteral("1"));
        QCOMPARE(addTransferRow(entry(shortCode, QStringLiteral("1"))), AddRowOutcome::Added);
        QCOMPARE(transferRowCount(Op), 2);
    }

    // Rows 1, 2, 3 with row 2 deleted and a new row added read 1, 2, 3, the new one last.
    void numbering()
    {
        DbFixture fixture;
        QList<qint64> items;
        for (const char *name : {"A", "B", "C", "D"})
            items << stockItem(QString::fromLatin1(name), QStringLiteral("STO1=10"));
        addRowOrFail(items[0], QStringLiteral("1"));
        addRowOrFail(items[1], QStringLiteral("1"));
        addRowOrFail(items[2], QStringLiteral("1"));
        addRowOrFail(items[0], QStringLiteral("1"), Store1, Pharmacy, LongerOp);
        const qint64 second = db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"M\" WHERE \"OPRATO\" = ? AND "
                                                        "\"RADEF\" = 2"),
                                         {Op})
                                  .toLongLong();
        deleteTransferRow(Op, second);
        addRowOrFail(items[3], QStringLiteral("1"));
        QStringList order;
        QSqlQuery q = transferRowsQuery(Op);
        while (q.next())
            order << QStringLiteral("%1:%2").arg(q.value(QStringLiteral("RADEF")).toInt())
                         .arg(q.value(QStringLiteral("NAME1")).toString());
        QCOMPARE(order, (QStringList{QStringLiteral("1:A"), QStringLiteral("2:C"), QStringLiteral("3:D")}));
        QCOMPARE(highestTransferRowNumber(Op), 3);
        deleteTransferRows(Op);
        QCOMPARE(transferRowCount(Op), 0);
        QCOMPARE(transferRowCount(LongerOp), 1);
    }
};

TARVAN_TEST(TransferLogicTest)

} // namespace transfer_logic_test
} // namespace

#include "transfer_logic_test.moc"
