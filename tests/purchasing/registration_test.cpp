// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/stock_document_posting.h"
#include "db/tables.h"
#include "db/transaction.h"
#include "purchasing/registration.h"
#include "purchasing_fixture.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QSqlRecord>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace registration_test {

using namespace tarvan;
using namespace tarvan::purchasing;
using tarvan::test::DbFixture;

const QString Op = QStringLiteral("a b");
const QString OtherOp = QStringLiteral("a bc");

QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

void addRow(Family family, const QString &op, int radef, qint64 code, const char *quantity, const char *location,
            const QVariant &unit, const QVariant &sale = {}, const QVariant &expiry = {})
{
    const QString table = family == Family::Purchase ? QStringLiteral("\"FA\"") : QStringLiteral("\"BA\"");
    const qint64 total = unit.isNull() ? 0 : unit.toLongLong() * QString::fromLatin1(quantity).toLongLong();
    if (family == Family::Purchase)
        db::exec(QStringLiteral("INSERT INTO \"FA\" (\"OPRATO\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"ANTGAL\", "
                                "\"BUYUNI\", \"BUYTOT\", \"SALEUNI\", \"DATAAN\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {op, radef, code, QStringLiteral("ITEM"), QString::fromLatin1(quantity), s(location), unit, total,
                  sale, expiry});
    else
        db::exec(QStringLiteral("INSERT INTO %1 (\"OPRATO\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"ANTGAL\", "
                                "\"BUYUNI\", \"BUYTOT\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                     .arg(table),
                 {op, radef, code, QStringLiteral("ITEM"), QString::fromLatin1(quantity), s(location), unit, total});
}

QVariantMap rowOf(const QString &sql, const QVariantList &params)
{
    QSqlQuery q = db::exec(sql, params);
    QVariantMap m;
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            m.insert(q.record().fieldName(i).toUpper(), q.value(i));
    return m;
}

QVariantMap item(qint64 code)
{
    return rowOf(QStringLiteral("SELECT * FROM \"D\" WHERE \"COD1\" = ?"), {code});
}

double counter(qint64 code, const char *location)
{
    const auto loc = db::locationFromLineName(s(location));
    return db::StockDocumentPosting().counters(code).value(db::counterColumn(*loc)).toString().toDouble();
}

int count(const char *table)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QString::fromLatin1(table))).toInt();
}

DocumentBoxes boxes(const char *goods, const char *grand)
{
    DocumentBoxes b;
    b.operatorKey = Op;
    b.supplier = s("پخش البرز");
    b.referenceNumber = QStringLiteral("X-1");
    b.date = QStringLiteral("1404/01/05");
    b.date8 = QStringLiteral("14040105");
    b.time = QStringLiteral("10:20:30");
    b.goods = QString::fromLatin1(goods);
    b.grand = QString::fromLatin1(grand);
    return b;
}

// Everything a registration may touch, to compare before and after a failed one.
QString state(const QList<qint64> &codes)
{
    QStringList parts;
    for (const char *t : {"FA", "BA", "FA2", "FA2-2", "BA2", "BA2-2", "HESAAB"})
        parts << QString::number(count(t));
    parts << db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"FFFFF\"")).toString();
    for (qint64 code : codes) {
        const QVariantMap d = item(code);
        for (const char *c : {"STO1", "STO2", "SUPDRU", "SUPPLY", "BUY", "SALE1", "DATAAN"})
            parts << d.value(QString::fromLatin1(c)).toString();
    }
    return parts.join(QLatin1Char('|'));
}

constexpr int Workstations = 4;
constexpr int DocumentsEach = 5;

// One workstation: registers purchases and returns of the same item in turn.
int registerDocuments(const QStringList &args)
{
    try {
        test::connectChild(args);
        const qint64 code = args.at(2).toLongLong();
        const QString key = QStringLiteral("WS %1").arg(QCoreApplication::applicationPid());
        for (int i = 0; i < DocumentsEach; ++i) {
            for (Family family : {Family::Purchase, Family::Return}) {
                addRow(family, key, 1, code, family == Family::Purchase ? "3" : "1", "انبار1", 1000);
                DocumentBoxes b = boxes("3000", "3000");
                b.operatorKey = key;
                if (!registerDocument(family, b).registered)
                    return 2;
            }
        }
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("registration failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("register-documents", registerDocuments)

class RegistrationTest : public QObject
{
    Q_OBJECT
private slots:
    void purchaseColumnByColumn_data() { test::addEngineRows(); }
    void purchaseColumnByColumn()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = test::lookupItem({{s("NAME1"), s("A")}, {s("ARTICL"), s("غيربيمه اي")}, {s("BUY"), 700},
                                           {s("SALE1"), 1500}, {s("DATAAN"), s("14000101")}});
        const qint64 b = test::lookupItem({{s("NAME1"), s("B")}, {s("ARTICL"), s("بيمه")}, {s("BUY"), 800},
                                           {s("SALE1"), 1500}});
        db::exec(QStringLiteral("UPDATE \"FFFFF\" SET \"PRIMAR\" = 5"));
        // Imported invoices: one takes the next number, one lies far ahead.
        db::exec(QStringLiteral("INSERT INTO \"FA2\" (\"NUMFA\", \"SHOMAR\") VALUES (6, 6), (100, 100)"));

        addRow(Family::Purchase, Op, 1, a, "10", "انبار1", 1000, 1150, s("14050101"));
        addRow(Family::Purchase, Op, 2, a, "2", "داروخانه", 0, 0); // bonus row: no expiry, price 0
        addRow(Family::Purchase, Op, 3, b, "1", "داروخانه", 900, 1500); // insured: SALEUNI copied at entry
        addRow(Family::Purchase, OtherOp, 1, a, "9", "داروخانه", 1000);
        // The insured item's price changed after its row was added.
        db::exec(QStringLiteral("UPDATE \"D\" SET \"SALE1\" = 1600 WHERE \"COD1\" = ?"), {b});
        const double store1 = counter(a, "انبار1"), pharmacy = counter(a, "داروخانه");

        const Registration r = registerDocument(Family::Purchase, boxes("10900", "10900"));
        QVERIFY(r.registered);
        QCOMPARE(r.number, qint64(7));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"FFFFF\"")).toLongLong(), qint64(7));

        const QVariantMap h = rowOf(QStringLiteral("SELECT * FROM \"FA2\" WHERE \"NUMFA\" = 7"), {});
        QCOMPARE(h.value("SHOMAR").toLongLong(), qint64(7));
        QCOMPARE(h.value("NUMFAM").toString(), QStringLiteral("X-1"));
        QCOMPARE(h.value("NUMEFR").toString(), s("پخش البرز"));
        QCOMPARE(h.value("NUMEOP").toString(), Op);
        QCOMPARE(h.value("TARIKH").toString(), QStringLiteral("1404/01/05"));
        QCOMPARE(h.value("TARIK1").toString(), QStringLiteral("14040105"));
        QCOMPARE(h.value("SAAT").toString(), QStringLiteral("10:20:30"));
        QCOMPARE(h.value("JAMBAH").toLongLong(), qint64(10900));
        QCOMPARE(h.value("JAMTOT").toLongLong(), qint64(10900));
        for (const char *c : {"TAKHFI", "AVAREZ", "KHDAMA"}) {
            QVERIFY2(!h.value(c).isNull(), c);
            QCOMPARE(h.value(c).toLongLong(), qint64(0));
        }
        QVERIFY(h.value("TOZIHT").isNull());
        QCOMPARE(h.value("STOCKMOVED").toInt(), 1);
        // The imported headers were left as they were.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"FA2\" WHERE \"STOCKMOVED\" = 1")).toInt(), 1);

        // Stock: both rows of item A arrived, the other operator's row did not move anything.
        QCOMPARE(counter(a, "انبار1"), store1 + 10);
        QCOMPARE(counter(a, "داروخانه"), pharmacy + 2);
        const QVariantMap da = item(a);
        QCOMPARE(da.value("DATAAN").toString(), QStringLiteral("14050101")); // the bonus row kept it
        QCOMPARE(da.value("BUY").toLongLong(), qint64(1000));               // "0" left it
        QCOMPARE(da.value("SALE1").toLongLong(), qint64(1150));             // not 0 from the bonus row
        const QVariantMap db_ = item(b);
        QCOMPARE(db_.value("DATAAN").toString(), QStringLiteral("00000000"));
        QCOMPARE(db_.value("BUY").toLongLong(), qint64(900));
        QCOMPARE(db_.value("SALE1").toLongLong(), qint64(1600)); // the stale copy is not written back

        // Saved rows, in row order, with snapshots chained through the same item.
        QSqlQuery rows = db::exec(QStringLiteral("SELECT * FROM \"FA2-2\" WHERE \"NUMFA\" = 7 ORDER BY \"RADEF\""));
        QList<QVariantMap> saved;
        while (rows.next()) {
            QVariantMap m;
            for (int i = 0; i < rows.record().count(); ++i)
                m.insert(rows.record().fieldName(i).toUpper(), rows.value(i));
            saved << m;
        }
        QCOMPARE(saved.size(), 3);
        QCOMPARE(saved[0].value("DATAAN").toString(), QStringLiteral("14050101"));
        QCOMPARE(saved[1].value("DATAAN").toString(), QStringLiteral("00000000"));
        QCOMPARE(saved[2].value("DATAAN").toString(), QStringLiteral("00000000"));
        QCOMPARE(saved[0].value("BUYTOT").toLongLong(), qint64(10000));
        QCOMPARE(saved[1].value("BUYTOT").toLongLong(), qint64(0));
        QCOMPARE(saved[2].value("SALEUNI").toLongLong(), qint64(1500));
        QCOMPARE(saved[0].value("ANTGAL").toString(), s("انبار1"));
        QCOMPARE(saved[0].value("NUMEFR").toString(), s("پخش البرز"));
        QCOMPARE(saved[0].value("TARIKH").toString(), QStringLiteral("1404/01/05"));
        QCOMPARE(saved[0].value("SAAT").toString(), QStringLiteral("10:20:30"));
        for (const QString &c : db::stockCounterColumns()) {
            QCOMPARE(saved[1].value(c).toDouble(), saved[0].value(QStringLiteral("1") + c).toDouble());
        }
        QCOMPARE(saved[1].value("1SUPPLY").toDouble(), saved[0].value("1SUPPLY").toDouble() + 2);

        const QVariantMap ledger = rowOf(QStringLiteral("SELECT * FROM \"HESAAB\""), {});
        QCOMPARE(ledger.value("NOEFAC").toString(), s("خريد"));
        QCOMPARE(ledger.value("SABT").toString(), s("بلاتکليف"));
        QCOMPARE(ledger.value("BESTAN").toLongLong(), qint64(10900));
        QCOMPARE(ledger.value("JAMTOT").toLongLong(), qint64(10900));
        QVERIFY(ledger.value("BEDHKR").isNull());
        QCOMPARE(ledger.value("SHOMAR").toLongLong(), qint64(7));
        QCOMPARE(ledger.value("NUMEOP").toString(), Op);
        QCOMPARE(ledger.value("NUMFAM").toString(), QStringLiteral("X-1"));

        QCOMPARE(workingRowCount(Family::Purchase, Op), 0);
        QCOMPARE(workingRowCount(Family::Purchase, OtherOp), 1);

        // The next invoice goes on from the counter.
        addRow(Family::Purchase, Op, 1, b, "1", "داروخانه", 900);
        QCOMPARE(registerDocument(Family::Purchase, boxes("900", "900")).number, qint64(8));
    }

    void returnsNumberFromTheGreatest_data() { test::addEngineRows(); }
    void returnsNumberFromTheGreatest()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = test::lookupItem({{s("NAME1"), s("A")}, {s("ARTICL"), s("غيربيمه اي")}, {s("BUY"), 700},
                                           {s("SALE1"), 1500}, {s("DATAAN"), s("14000101")}});
        const double pharmacy = counter(a, "داروخانه");
        addRow(Family::Return, Op, 1, a, "5", "داروخانه", 700);
        DocumentBoxes b = boxes("3500", "3500");
        b.supplier.clear();
        b.referenceDate = QStringLiteral("1403/12/01");
        const Registration first = registerDocument(Family::Return, b);
        QCOMPARE(first.number, qint64(1000));
        QCOMPARE(counter(a, "داروخانه"), pharmacy - 5); // below zero is allowed
        QVERIFY(pharmacy - 5 < 0);
        const QVariantMap d = item(a);
        QCOMPARE(d.value("BUY").toLongLong(), qint64(700));
        QCOMPARE(d.value("SALE1").toLongLong(), qint64(1500));
        QCOMPARE(d.value("DATAAN").toString(), QStringLiteral("14000101"));

        const QVariantMap h = rowOf(QStringLiteral("SELECT * FROM \"BA2\" WHERE \"SHOMAR\" = 1000"), {});
        QCOMPARE(h.value("NUMEFR").toString(), QStringLiteral("0"));
        QCOMPARE(h.value("TARIKM").toString(), QStringLiteral("1403/12/01"));
        const QVariantMap row = rowOf(QStringLiteral("SELECT * FROM \"BA2-2\""), {});
        QCOMPARE(row.value("NUMFA").toLongLong(), h.value("NUMFA").toLongLong());
        QVERIFY(row.value("DATAAN").isNull()); // a return row keeps its expiry as it was
        QCOMPARE(row.value("1STO1").toDouble() + row.value("1STO2").toDouble() + row.value("1STO3").toDouble(),
                 row.value("1SUPSTO").toDouble());
        const QVariantMap ledger = rowOf(QStringLiteral("SELECT * FROM \"HESAAB\""), {});
        QCOMPARE(ledger.value("NOEFAC").toString(), s("برگشت ازخريد"));
        QCOMPARE(ledger.value("BEDHKR").toLongLong(), qint64(3500));
        QVERIFY(ledger.value("BESTAN").isNull());
        QVERIFY(ledger.value("NUMEOP").isNull());
        QCOMPARE(ledger.value("SABT").toString(), s("بلاتکليف"));

        db::exec(QStringLiteral("INSERT INTO \"BA2\" (\"SHOMAR\") VALUES (1041)"));
        addRow(Family::Return, Op, 1, a, "1", "داروخانه", 700);
        QCOMPARE(registerDocument(Family::Return, boxes("700", "700")).number, qint64(1042));
    }

    // A purchase number passes over every number imported invoices hold, a run of them
    // included, and the counter stays at the number given.
    void purchaseNumberPassesTakenRuns_data() { test::addEngineRows(); }
    void purchaseNumberPassesTakenRuns()
    {
        DbFixture fixture(test::engineFromData());
        struct Case {
            const char *name;
            QList<qint64> taken, drawn;
        };
        const Case cases[] = {
            {"none taken", {}, {6, 7, 8}},
            {"next taken", {6}, {7, 8, 9}},
            {"run then gap", {6, 7, 8, 10, 11}, {9, 12, 13}},
            {"below and far ahead", {3, 5, 100}, {6, 7, 8}},
        };
        // An invoice header holding the number.
        const auto takeNumber = [](qint64 n) {
            test::insertRow(QStringLiteral("FA2"), {{QStringLiteral("NUMFA"), n}, {QStringLiteral("SHOMAR"), n}});
        };
        for (const Case &c : cases) {
            db::exec(QStringLiteral("DELETE FROM \"FA2\""));
            db::exec(QStringLiteral("UPDATE \"FFFFF\" SET \"PRIMAR\" = 5"));
            for (qint64 n : c.taken)
                takeNumber(n);
            QList<qint64> got;
            for (qsizetype i = 0; i < c.drawn.size(); ++i) {
                db::Transaction tx;
                db::StockDocumentPosting posting;
                got << drawDocumentNumber(Family::Purchase, posting);
                takeNumber(got.last());
                tx.commit();
            }
            QVERIFY2(got == c.drawn, c.name);
            QCOMPARE(db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"FFFFF\"")).toLongLong(), c.drawn.last());
        }
    }

    // Nothing to register draws no number and writes nothing; a failure after the stock
    // walk leaves every table as it was, the operator's rows included.
    void nothingOrEverything_data() { test::addEngineRows(); }
    void nothingOrEverything()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = test::lookupItem({{s("NAME1"), s("A")}, {s("ARTICL"), s("غيربيمه اي")}, {s("BUY"), 700},
                                           {s("SALE1"), 1500}});
        const QString empty = state({a});
        QVERIFY(!registerDocument(Family::Purchase, boxes("", "")).registered);
        QCOMPARE(state({a}), empty);

        for (Family family : {Family::Purchase, Family::Return}) {
            addRow(family, Op, 1, a, "3", "انبار1", 1000, 1200, s("14050101"));
            const QString before = state({a});
            QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                     registerDocument(family, boxes("3000", "3000"),
                                                      [] { throw std::runtime_error("injected"); }));
            QCOMPARE(state({a}), before);
            // A footer box that holds no whole number stops it the same way.
            QVERIFY_THROWS_EXCEPTION(db::DbError, registerDocument(family, boxes("3000", "30 00")));
            QCOMPARE(state({a}), before);
            deleteWorkingRows(family, Op);
        }
    }

    // Several workstations at once: no number repeats, no stock move is lost.
    void workstationsAtOnce_data() { test::addEngineRows(); }
    void workstationsAtOnce()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = test::lookupItem({{s("NAME1"), s("A")}});
        const double store1 = counter(a, "انبار1");
        const QList<int> codes = test::runChildren(QStringLiteral("register-documents"),
                                                   fixture.childArguments() + QStringList{QString::number(a)},
                                                   Workstations);
        QCOMPARE(codes, QList<int>(Workstations, 0));
        const int each = Workstations * DocumentsEach;
        QCOMPARE(count("FA2"), each);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(DISTINCT \"NUMFA\") FROM \"FA2\"")).toInt(), each);
        QCOMPARE(db::scalar(QStringLiteral("SELECT MAX(\"NUMFA\") FROM \"FA2\"")).toInt(), each);
        QCOMPARE(count("BA2"), each);
        QCOMPARE(db::scalar(QStringLiteral("SELECT MAX(\"SHOMAR\") FROM \"BA2\"")).toInt(), 999 + each);
        QCOMPARE(count("FA2-2") + count("BA2-2"), 2 * each);
        QCOMPARE(count("HESAAB"), 2 * each);
        QCOMPARE(count("FA") + count("BA"), 0);
        QCOMPARE(counter(a, "انبار1"), store1 + 2 * each);
    }
};

TARVAN_TEST(RegistrationTest)

} // namespace registration_test
} // namespace

#include "registration_test.moc"
