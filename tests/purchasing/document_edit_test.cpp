// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/stock_document_posting.h"
#include "db/tables.h"
#include "purchasing/document_delete.h"
#include "purchasing/document_edit.h"
#include "purchasing/registration.h"
#include "purchasing_fixture.h"
#include "shell/audit_reports.h"
#include "shell/options.h"
#include "shell/session.h"
#include "test_registry.h"

#include <QSqlRecord>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace document_edit_test {

using namespace tarvan;
using namespace tarvan::purchasing;
using tarvan::test::DbFixture;

QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QString op()
{
    return Session::instance().operatorKey();
}

// An item with the given location counters and totals that agree with them.
qint64 stockItem(const char *name, const QVariantMap &columns)
{
    QVariantMap all = columns;
    all.insert(QStringLiteral("NAME1"), s(name));
    const qint64 code = test::lookupItem(all);
    db::exec(QStringLiteral("UPDATE \"D\" SET \"SUPSTO\" = COALESCE(\"STO1\", 0) + COALESCE(\"STO2\", 0) + COALESCE(\"STO3\", 0) "
                            "WHERE \"COD1\" = ?"),
             {code});
    db::exec(QStringLiteral("UPDATE \"D\" SET \"STODRU\" = \"SUPSTO\" + COALESCE(\"SUPDRU\", 0) WHERE \"COD1\" = ?"), {code});
    db::exec(QStringLiteral("UPDATE \"D\" SET \"SUPPLY\" = \"STODRU\" + COALESCE(\"DRTOTA\", 0) WHERE \"COD1\" = ?"), {code});
    return code;
}

struct Row {
    qint64 code;
    const char *quantity;
    const char *location;
    qint64 unit = 1000;
    QVariant sale = {};
    QVariant expiry = {};
};

void addWorking(Family family, int radef, const Row &r)
{
    const QString table = family == Family::Purchase ? QStringLiteral("\"FA\"") : QStringLiteral("\"BA\"");
    const qint64 total = r.unit * QString::fromLatin1(r.quantity).toLongLong();
    if (family == Family::Purchase)
        db::exec(QStringLiteral("INSERT INTO \"FA\" (\"OPRATO\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"ANTGAL\", "
                                "\"BUYUNI\", \"BUYTOT\", \"SALEUNI\", \"DATAAN\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {op(), radef, r.code, QStringLiteral("ITEM"), QString::fromLatin1(r.quantity), s(r.location), r.unit,
                  total, r.sale, r.expiry});
    else
        db::exec(QStringLiteral("INSERT INTO %1 (\"OPRATO\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"ANTGAL\", "
                                "\"BUYUNI\", \"BUYTOT\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                     .arg(table),
                 {op(), radef, r.code, QStringLiteral("ITEM"), QString::fromLatin1(r.quantity), s(r.location), r.unit,
                  total});
}

DocumentBoxes registrationBoxes(Family family, const QString &grand)
{
    DocumentBoxes b;
    b.operatorKey = op();
    b.supplier = family == Family::Purchase ? s("پخش البرز") : QString();
    b.referenceNumber = QStringLiteral("X-1");
    b.date = QStringLiteral("1404/01/05");
    b.date8 = QStringLiteral("14040105");
    b.time = QStringLiteral("10:20:30");
    b.referenceDate = family == Family::Return ? QStringLiteral("1403/12/01") : QString();
    b.goods = grand;
    b.grand = grand;
    return b;
}

// Registers the rows as one document; returns its header key.
qint64 registerRows(Family family, const QList<Row> &rows)
{
    qint64 total = 0;
    for (int i = 0; i < rows.size(); ++i) {
        addWorking(family, i + 1, rows.at(i));
        total += rows.at(i).unit * QString::fromLatin1(rows.at(i).quantity).toLongLong();
    }
    const Registration r = registerDocument(family, registrationBoxes(family, QString::number(total)));
    if (family == Family::Purchase)
        return r.number;
    return db::scalar(QStringLiteral("SELECT \"NUMFA\" FROM \"BA2\" WHERE \"SHOMAR\" = ?"), {r.number}).toLongLong();
}

EditBoxes editBoxes(const QString &grand)
{
    EditBoxes b;
    b.operatorKey = op();
    b.clock = QStringLiteral("11:00:00");
    b.today = QStringLiteral("1404/02/01");
    b.supplier = s("پخش البرز");
    b.referenceNumber = QStringLiteral("X-1");
    b.goods = grand;
    b.grand = grand;
    return b;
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

QList<QVariantMap> rowsOf(const QString &sql, const QVariantList &params = {})
{
    QSqlQuery q = db::exec(sql, params);
    QList<QVariantMap> list;
    while (q.next()) {
        QVariantMap m;
        for (int i = 0; i < q.record().count(); ++i)
            m.insert(q.record().fieldName(i).toUpper(), q.value(i));
        list << m;
    }
    return list;
}

double counter(qint64 code, const char *column)
{
    return db::scalar(QStringLiteral("SELECT \"%1\" FROM \"D\" WHERE \"COD1\" = ?").arg(QString::fromLatin1(column)),
                      {code})
        .toDouble();
}

// Every table an edit, a deletion or a refusal may touch, as text.
QString state(const QList<qint64> &codes)
{
    QStringList parts;
    for (const char *t : {"FA", "FAA", "BA", "BAA", "FA2", "FA2-2", "BA2", "BA2-2", "ZFA2", "ZBA2"}) {
        QStringList rows;
        for (const QVariantMap &r : rowsOf(QStringLiteral("SELECT * FROM \"%1\"").arg(QString::fromLatin1(t)))) {
            QStringList cells;
            for (auto it = r.constBegin(); it != r.constEnd(); ++it)
                cells << it.key() + QLatin1Char('=') + it.value().toString();
            rows << cells.join(QLatin1Char(','));
        }
        rows.sort();
        parts << QString::fromLatin1(t) + QLatin1Char(':') + rows.join(QLatin1Char(';'));
    }
    for (const QVariantMap &r : rowsOf(QStringLiteral("SELECT * FROM \"HESAAB\" ORDER BY \"PRIMAR\"")))
        parts << r.value(QStringLiteral("JAMTOT")).toString() + QLatin1Char('/') + r.value(QStringLiteral("BESTAN")).toString()
                     + QLatin1Char('/') + r.value(QStringLiteral("BEDHKR")).toString();
    for (qint64 code : codes) {
        const QVariantMap d = rowOf(QStringLiteral("SELECT * FROM \"D\" WHERE \"COD1\" = ?"), {code});
        for (const QString &c : db::stockCounterColumns())
            parts << QString::number(d.value(c).toDouble());
        for (const char *c : {"BUY", "SALE1", "DATAAN"})
            parts << d.value(QString::fromLatin1(c)).toString();
    }
    return parts.join(QLatin1Char('|'));
}

void signIn(const char *jobCode)
{
    Session::instance().signIn(QStringLiteral("7"), s("احمدي"), s("علي"), QStringLiteral("ali"),
                               QString::fromLatin1(jobCode));
}

// The header's version as a list or an edit load reads it (0 when it is gone).
qint64 listed(Family family, qint64 numfa)
{
    return headerVersion(family).current(numfa).value_or(0);
}

void setWorking(Family family, int radef, const char *column, const QVariant &value)
{
    db::exec(QStringLiteral("UPDATE %1 SET \"%2\" = ? WHERE \"OPRATO\" = ? AND \"RADEF\" = ?")
                 .arg(db::quoted(workingTable(family)), QString::fromLatin1(column)),
             {value, op(), radef});
}

class DocumentEditTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { signIn("1"); }

    void rightToChange_data()
    {
        QTest::addColumn<bool>("managementOnly");
        QTest::addColumn<QString>("jobCode");
        QTest::addColumn<bool>("today");
        QTest::addColumn<bool>("allowed");
        for (bool ticked : {true, false})
            for (const char *job : {"1", "25", "2", "3"})
                for (bool today : {true, false}) {
                    const bool manager = QByteArray(job) == "1" || QByteArray(job) == "25";
                    QTest::addRow("%s job %s %s", ticked ? "ticked" : "open", job, today ? "today" : "yesterday")
                        << ticked << QString::fromLatin1(job) << today << (!ticked || manager || today);
                }
    }
    // The rule as the edit load and the deletion apply it, from the stored option and the
    // signed-in user: a refusal writes nothing.
    void rightToChange()
    {
        QFETCH(bool, managementOnly);
        QFETCH(QString, jobCode);
        QFETCH(bool, today);
        QFETCH(bool, allowed);
        DbFixture fixture;
        Session::instance().signIn(QStringLiteral("7"), s("احمدي"), s("علي"), QStringLiteral("ali"), jobCode);
        Options::instance().set(QStringLiteral("APRIN1"), QStringLiteral("NK"), managementOnly);
        const QString date = today ? Session::instance().persianDate() : QStringLiteral("1300/01/01");
        const qint64 a = stockItem("A", {{s("STO1"), 5}});
        const qint64 purchase = registerRows(Family::Purchase, {{a, "2", "انبار1"}});
        const qint64 ret = registerRows(Family::Return, {{a, "1", "داروخانه"}});
        db::exec(QStringLiteral("UPDATE \"FA2\" SET \"TARIKH\" = ?"), {date});
        db::exec(QStringLiteral("UPDATE \"BA2\" SET \"TARIKH\" = ?"), {date});
        const QString before = state({a});
        const DocumentEditLoad load = loadForEdit(Family::Purchase, purchase, op());
        QCOMPARE(load.loaded, allowed);
        if (allowed)
            abandonEdit(Family::Purchase, op());
        QCOMPARE(state({a}), before);
        const DocumentEditLoad returnLoad = loadForEdit(Family::Return, ret, op());
        QCOMPARE(returnLoad.loaded, allowed);
        if (allowed)
            abandonEdit(Family::Return, op());
        QCOMPARE(state({a}), before);

        DeletionStamps stamps{op(), s("علي احمدي"), QStringLiteral("1404/02/01"), QStringLiteral("12:00:00")};
        QCOMPARE(deleteDocument(Family::Purchase, purchase, listed(Family::Purchase, purchase), stamps) == Deletion::Deleted, allowed);
        QCOMPARE(deleteDocument(Family::Return, ret, listed(Family::Return, ret), stamps) == Deletion::Deleted, allowed);
        if (!allowed)
            QCOMPARE(state({a}), before);
        else
            QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"FA2\"")).toInt()
                         + db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"BA2\"")).toInt(),
                     0);
    }

    void loadingRestoresRowsAndSnapshots_data() { test::addEngineRows(); }
    void loadingRestoresRowsAndSnapshots()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockItem("A", {{s("STO1"), 15}});
        const qint64 b = stockItem("B", {});
        const qint64 number = registerRows(Family::Purchase, {{a, "10", "انبار1"}, {b, "1", "داروخانه"}, {b, "2", "انبار2"}});
        db::exec(QStringLiteral("UPDATE \"FA2-2\" SET \"RADEF\" = 5 WHERE \"RADEF\" = 3"));
        QCOMPARE(counter(a, "STO1"), 25.0);
        // A window closed in edit mode left its copy behind.
        db::exec(QStringLiteral("INSERT INTO \"FAA\" (\"OPRATO\", \"RADEF\", \"COD1\", \"NAMBER\") VALUES (?, 9, ?, 99)"),
                 {op(), b});
        const QString savedBefore = state({a, b}).section(QLatin1Char('|'), 4);

        QVERIFY(loadForEdit(Family::Purchase, number, op()).loaded);
        const QList<QVariantMap> working =
            rowsOf(QStringLiteral("SELECT * FROM \"FA\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\""), {op()});
        QCOMPARE(working.size(), 3);
        QCOMPARE(working[0].value("RADEF").toInt(), 1);
        QCOMPARE(working[1].value("RADEF").toInt(), 2);
        QCOMPARE(working[2].value("RADEF").toInt(), 5);
        QCOMPARE(working[0].value("STO1").toDouble(), 25.0);
        QCOMPARE(working[0].value("1STO1").toDouble(), 15.0);
        QCOMPARE(working[0].value("1SUPPLY").toDouble(), 15.0);
        QCOMPARE(counter(a, "STO1"), 25.0);
        const QList<QVariantMap> copy =
            rowsOf(QStringLiteral("SELECT * FROM \"FAA\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\""), {op()});
        QCOMPARE(copy.size(), 3);
        QCOMPARE(copy[2].value("RADEF").toInt(), 5);
        QCOMPARE(copy[0].value("1STO1").toDouble(), 15.0);

        // Abandoning the edit leaves every saved table and counter as it was.
        abandonEdit(Family::Purchase, op());
        QCOMPARE(state({a, b}).section(QLatin1Char('|'), 4), savedBefore);
        QCOMPARE(workingRowCount(Family::Purchase, op()), 0);
    }

    void savingPurchaseEdits_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QVariantMap>("deltas"); // "A.STO1" -> change of the item's counter
        const auto row = [](const char *name, int engine, const char *change, const QVariantMap &d) {
            QTest::newRow(name) << engine << QString::fromLatin1(change) << d;
        };
        QList<int> engines{int(test::Engine::SQLite)};
        if (DbFixture::postgresAvailable())
            engines << int(test::Engine::PostgreSQL);
        for (int e : engines) {
            const char *n = e == int(test::Engine::SQLite) ? "sqlite" : "postgresql";
            row(qPrintable(QStringLiteral("%1 unchanged").arg(QString::fromLatin1(n))), e, "none",
                {{"A.STO1", 0}, {"A.SUPPLY", 0}, {"B.STO2", 0}});
            row(qPrintable(QStringLiteral("%1 raised 10 to 12").arg(QString::fromLatin1(n))), e, "raise",
                {{"A.STO1", 2}, {"A.SUPSTO", 2}, {"A.STODRU", 2}, {"A.SUPPLY", 2}});
            row(qPrintable(QStringLiteral("%1 moved 5 to the pharmacy").arg(QString::fromLatin1(n))), e, "move",
                {{"A.STO1", -5}, {"A.SUPDRU", 5}, {"A.STODRU", 0}, {"A.SUPPLY", 0}});
            row(qPrintable(QStringLiteral("%1 row deleted and row added").arg(QString::fromLatin1(n))), e, "swap",
                {{"A.STO1", -10}, {"A.SUPPLY", -10}, {"B.SUPDRU", 7}, {"B.STO2", 0}});
        }
    }
    // One purchase of A 10 at store 1 and of B 3 and 4 at store 2, edited and saved.
    void savingPurchaseEdits()
    {
        QFETCH(int, engine);
        QFETCH(QString, change);
        QFETCH(QVariantMap, deltas);
        DbFixture fixture{test::Engine(engine)};
        const qint64 a = stockItem("A", {{s("STO1"), 15}, {s("BUY"), 500}});
        const qint64 b = stockItem("B", {{s("STO2"), 1}});
        const qint64 number = registerRows(Family::Purchase, {{a, "10", "انبار1", 1000, 1500, s("14050101")},
                                                              {b, "3", "انبار2", 200},
                                                              {b, "4", "انبار2", 200}});
        const QVariantMap header = rowOf(QStringLiteral("SELECT * FROM \"FA2\""));
        QMap<QString, double> before;
        for (auto it = deltas.constBegin(); it != deltas.constEnd(); ++it)
            before[it.key()] = counter(it.key().startsWith(QLatin1Char('A')) ? a : b, qPrintable(it.key().mid(2)));

        QVERIFY(loadForEdit(Family::Purchase, number, op()).loaded);
        if (change == QLatin1String("raise")) {
            setWorking(Family::Purchase, 1, "NAMBER", QStringLiteral("12"));
        } else if (change == QLatin1String("move")) {
            setWorking(Family::Purchase, 1, "NAMBER", QStringLiteral("5"));
            setWorking(Family::Purchase, 1, "ANTGAL", s("داروخانه"));
            addWorking(Family::Purchase, 4, {a, "5", "انبار1"});
        } else if (change == QLatin1String("swap")) {
            db::exec(QStringLiteral("DELETE FROM \"FA\" WHERE \"RADEF\" = 1"));
            addWorking(Family::Purchase, 4, {b, "7", "داروخانه"});
        }
        const EditSave saved = saveEdit(Family::Purchase, number, listed(Family::Purchase, number), editBoxes(QStringLiteral("9000")));
        QVERIFY(saved.saved);
        QCOMPARE(saved.numfa, number);
        for (auto it = deltas.constBegin(); it != deltas.constEnd(); ++it) {
            const double now = counter(it.key().startsWith(QLatin1Char('A')) ? a : b, qPrintable(it.key().mid(2)));
            QVERIFY2(now == before.value(it.key()) + it.value().toDouble(), qPrintable(it.key()));
        }

        // The header: fixed columns as registered, the edit stamps and the new amounts.
        const QVariantMap h = rowOf(QStringLiteral("SELECT * FROM \"FA2\""));
        for (const char *c : {"NUMFA", "SHOMAR", "NUMEOP", "TARIKH", "TARIK1", "SAAT", "NUMFAM", "NUMEFR", "STOCKMOVED"})
            QCOMPARE(h.value(c).toString(), header.value(c).toString());
        QCOMPARE(h.value("VRAISH").toString(), s("ويرايش"));
        QCOMPARE(h.value("NUMEOV").toString(), op());
        QCOMPARE(h.value("SAATV").toString(), QStringLiteral("11:00:00"));
        QCOMPARE(h.value("TARIKV").toString(), QStringLiteral("1404/02/01"));
        QCOMPARE(h.value("JAMTOT").toLongLong(), qint64(9000));
        QCOMPARE(h.value("TAKHFI").toLongLong(), qint64(0));
        const QVariantMap ledger = rowOf(QStringLiteral("SELECT * FROM \"HESAAB\""));
        QCOMPARE(ledger.value("JAMTOT").toLongLong(), qint64(9000));
        QCOMPARE(ledger.value("BESTAN").toLongLong(), qint64(9000));

        const QList<QVariantMap> rows = rowsOf(QStringLiteral("SELECT * FROM \"FA2-2\" ORDER BY \"RADEF\""));
        QCOMPARE(rows.size(), change == QLatin1String("move") ? 4 : 3);
        for (const QVariantMap &r : rows) {
            QCOMPARE(r.value("NUMFA").toLongLong(), number);
            QCOMPARE(r.value("SAAT").toString(), QStringLiteral("10:20:30"));
            QCOMPARE(r.value("TARIKH").toString(), QStringLiteral("1404/01/05"));
            QCOMPARE(r.value("NUMEFR").toString(), s("پخش البرز"));
        }
        QCOMPARE(workingRowCount(Family::Purchase, op()), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"FAA\"")).toInt(), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"FFFFF\"")).toLongLong(), number);
    }

    void savingPurchaseDetails_data() { test::addEngineRows(); }
    void savingPurchaseDetails()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockItem("A", {{s("STO1"), 15}, {s("BUY"), 500}, {s("DATAAN"), s("14000101")}});
        const qint64 number = registerRows(Family::Purchase, {{a, "10", "انبار1", 1000}});
        QCOMPARE(counter(a, "BUY"), 1000.0);

        // A price of 0 leaves the item's price; an empty expiry marks the item's and stays
        // empty on the saved row. The supplier changes on header and rows, not in the ledger.
        QVERIFY(loadForEdit(Family::Purchase, number, op()).loaded);
        setWorking(Family::Purchase, 1, "BUYUNI", 0);
        setWorking(Family::Purchase, 1, "DATAAN", QString());
        setWorking(Family::Purchase, 1, "NAMBER", QStringLiteral("12"));
        EditBoxes boxes = editBoxes(QStringLiteral("100"));
        boxes.supplier = s("داروپخش");
        QVERIFY(saveEdit(Family::Purchase, number, listed(Family::Purchase, number), boxes).saved);
        QCOMPARE(counter(a, "BUY"), 1000.0);
        QCOMPARE(rowOf(QStringLiteral("SELECT \"DATAAN\" FROM \"D\" WHERE \"COD1\" = ?"), {a}).value("DATAAN").toString(),
                 QStringLiteral("00000000"));
        QCOMPARE(rowOf(QStringLiteral("SELECT \"DATAAN\" FROM \"FA2-2\"")).value("DATAAN").toString(), QString());
        QCOMPARE(rowOf(QStringLiteral("SELECT \"NUMEFR\" FROM \"FA2\"")).value("NUMEFR").toString(), s("داروپخش"));
        QCOMPARE(rowOf(QStringLiteral("SELECT \"NUMEFR\" FROM \"FA2-2\"")).value("NUMEFR").toString(), s("داروپخش"));
        QCOMPARE(rowOf(QStringLiteral("SELECT \"NUMEFR\" FROM \"HESAAB\"")).value("NUMEFR").toString(), s("پخش البرز"));
        QCOMPARE(counter(a, "STO1"), 27.0);

        // Edited a second time, raised again: the stock moves by the difference again.
        QVERIFY(loadForEdit(Family::Purchase, number, op()).loaded);
        setWorking(Family::Purchase, 1, "NAMBER", QStringLiteral("13"));
        QVERIFY(saveEdit(Family::Purchase, number, listed(Family::Purchase, number), editBoxes(QStringLiteral("200"))).saved);
        QCOMPARE(counter(a, "STO1"), 28.0);
        QCOMPARE(counter(a, "SUPPLY"), 28.0);

        // A settled ledger row keeps its amounts; the document is still saved.
        db::exec(QStringLiteral("UPDATE \"HESAAB\" SET \"SABT\" = ?"), {s("ثبت گرديد")});
        QVERIFY(loadForEdit(Family::Purchase, number, op()).loaded);
        QVERIFY(saveEdit(Family::Purchase, number, listed(Family::Purchase, number), editBoxes(QStringLiteral("300"))).saved);
        QCOMPARE(rowOf(QStringLiteral("SELECT \"JAMTOT\" FROM \"HESAAB\"")).value("JAMTOT").toLongLong(), qint64(200));
        QCOMPARE(rowOf(QStringLiteral("SELECT \"JAMTOT\" FROM \"FA2\"")).value("JAMTOT").toLongLong(), qint64(300));

        // No working row: nothing is written.
        const QString before = state({a});
        QVERIFY(!saveEdit(Family::Purchase, number, listed(Family::Purchase, number), editBoxes(QStringLiteral("1"))).saved);
        QCOMPARE(state({a}), before);
    }

    void savingReturnEdits_data() { test::addEngineRows(); }
    void savingReturnEdits()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockItem("A", {{s("SUPDRU"), 25}});
        const qint64 key = registerRows(Family::Return, {{a, "5", "داروخانه", 700}});
        QCOMPARE(counter(a, "SUPDRU"), 20.0);
        const QVariantMap header = rowOf(QStringLiteral("SELECT * FROM \"BA2\""));

        QVERIFY(loadForEdit(Family::Return, key, op()).loaded);
        EditBoxes boxes = editBoxes(QStringLiteral("3500"));
        boxes.supplier = s("ديگري"); // a return's supplier is fixed: the box is ignored
        const EditSave saved = saveEdit(Family::Return, key, listed(Family::Return, key), boxes);
        QVERIFY(saved.saved);
        QVERIFY(saved.numfa != key);
        QCOMPARE(counter(a, "SUPDRU"), 20.0);
        const QVariantMap h = rowOf(QStringLiteral("SELECT * FROM \"BA2\""));
        QCOMPARE(h.value("NUMFA").toLongLong(), saved.numfa);
        for (const char *c : {"SHOMAR", "TARIKM", "NUMEFR", "NUMFAM", "TARIKH", "SAAT", "NUMEOP"})
            QCOMPARE(h.value(c).toString(), header.value(c).toString());
        QCOMPARE(h.value("VRAISH").toString(), s("ويرايش"));
        QVERIFY(!h.value("TOZIHT").isNull());
        const QVariantMap row = rowOf(QStringLiteral("SELECT * FROM \"BA2-2\""));
        QCOMPARE(row.value("NUMFA").toLongLong(), saved.numfa);
        QCOMPARE(row.value("SUPDRU").toDouble(), 20.0);
        QCOMPARE(row.value("1SUPDRU").toDouble(), 15.0);
        const QVariantMap ledger = rowOf(QStringLiteral("SELECT * FROM \"HESAAB\""));
        QCOMPARE(ledger.value("BEDHKR").toLongLong(), qint64(3500));
        QVERIFY(ledger.value("BESTAN").isNull());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"BAA\"")).toInt(), 0);
    }

    void ledgerRowOfItsOwnDocument_data() { test::addEngineRows(); }
    void ledgerRowOfItsOwnDocument()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockItem("A", {{s("STO1"), 50}, {s("SUPDRU"), 50}});
        db::exec(QStringLiteral("UPDATE \"FFFFF\" SET \"PRIMAR\" = 999"));
        const qint64 purchase = registerRows(Family::Purchase, {{a, "1", "انبار1", 100}});
        const qint64 ret = registerRows(Family::Return, {{a, "1", "داروخانه", 100}});
        QCOMPARE(purchase, qint64(1000));
        QCOMPARE(rowOf(QStringLiteral("SELECT \"SHOMAR\" FROM \"BA2\"")).value("SHOMAR").toLongLong(), qint64(1000));
        const auto amounts = [] {
            QStringList list;
            for (const QVariantMap &r : rowsOf(QStringLiteral("SELECT * FROM \"HESAAB\" ORDER BY \"PRIMAR\"")))
                list << r.value("JAMTOT").toString();
            return list.join(QLatin1Char(','));
        };
        QVERIFY(loadForEdit(Family::Purchase, purchase, op()).loaded);
        QVERIFY(saveEdit(Family::Purchase, purchase, listed(Family::Purchase, purchase), editBoxes(QStringLiteral("111"))).saved);
        QCOMPARE(amounts(), QStringLiteral("111,100"));
        QVERIFY(loadForEdit(Family::Return, ret, op()).loaded);
        QVERIFY(saveEdit(Family::Return, ret, listed(Family::Return, ret), editBoxes(QStringLiteral("222"))).saved);
        QCOMPARE(amounts(), QStringLiteral("111,222"));

        // Return 1001 deleted, a new return takes 1001 again: only its own row changes.
        const qint64 second = registerRows(Family::Return, {{a, "1", "داروخانه", 100}});
        DeletionStamps stamps{op(), s("علي احمدي"), QStringLiteral("1404/02/01"), QStringLiteral("12:00:00")};
        QVERIFY(deleteDocument(Family::Return, second, listed(Family::Return, second), stamps) == Deletion::Deleted);
        const qint64 third = registerRows(Family::Return, {{a, "1", "داروخانه", 100}});
        QCOMPARE(rowOf(QStringLiteral("SELECT \"SHOMAR\" FROM \"BA2\" WHERE \"NUMFA\" = ?"), {third}).value("SHOMAR").toLongLong(),
                 qint64(1001));
        QVERIFY(loadForEdit(Family::Return, third, op()).loaded);
        QVERIFY(saveEdit(Family::Return, third, listed(Family::Return, third), editBoxes(QStringLiteral("333"))).saved);
        QCOMPARE(amounts(), QStringLiteral("111,222,100,333"));
    }

    void failuresLeaveEverything_data() { test::addEngineRows(); }
    void failuresLeaveEverything()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockItem("A", {{s("STO1"), 15}});
        const qint64 number = registerRows(Family::Purchase, {{a, "10", "انبار1"}});
        const qint64 ret = registerRows(Family::Return, {{a, "2", "داروخانه"}});
        QVERIFY(loadForEdit(Family::Purchase, number, op()).loaded);
        setWorking(Family::Purchase, 1, "NAMBER", QStringLiteral("12"));
        const QString before = state({a});
        const auto fail = [] { throw db::DbError(QStringLiteral("injected")); };
        QVERIFY_THROWS_EXCEPTION(db::DbError, saveEdit(Family::Purchase, number, listed(Family::Purchase, number), editBoxes(QStringLiteral("1")), fail));
        QCOMPARE(state({a}), before);
        DeletionStamps stamps{op(), s("علي احمدي"), QStringLiteral("1404/02/01"), QStringLiteral("12:00:00")};
        QVERIFY_THROWS_EXCEPTION(db::DbError, deleteDocument(Family::Return, ret, listed(Family::Return, ret), stamps, fail));
        QCOMPARE(state({a}), before);

        // Deleted by another workstation before the save: refused, the edit kept.
        db::Database::open(fixture.settings(), QStringLiteral("other"));
        db::exec(QStringLiteral("DELETE FROM \"FA2\""), {}, db::Database::connection(QStringLiteral("other")));
        db::Database::close(QStringLiteral("other"));
        const QString withoutHeader = state({a});
        try {
            saveEdit(Family::Purchase, number, listed(Family::Purchase, number), editBoxes(QStringLiteral("1")));
            QFAIL("saved an edit of a deleted document");
        } catch (const db::DbError &e) {
            QVERIFY(e.persianMessage().contains(s("حذف")));
        }
        QCOMPARE(state({a}), withoutHeader);
        QCOMPARE(workingRowCount(Family::Purchase, op()), 1);
        QVERIFY_THROWS_EXCEPTION(db::DbError, deleteDocument(Family::Purchase, number, listed(Family::Purchase, number), stamps));
        QCOMPARE(state({a}), withoutHeader);
    }

    void deletion_data() { test::addEngineRows(); }
    void deletion()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockItem("A", {{s("STO1"), 15}, {s("SUPDRU"), 10}, {s("BUY"), 500}, {s("SALE1"), 900},
                                          {s("DATAAN"), s("14000101")}, {s("ARTICL"), s("غيربيمه اي")}});
        const qint64 number = registerRows(Family::Purchase, {{a, "10", "انبار1", 1000, 1500, s("14050101")}});
        const qint64 ret = registerRows(Family::Return, {{a, "2", "داروخانه"}});
        const QVariantMap header = rowOf(QStringLiteral("SELECT * FROM \"FA2\""));
        QMap<QString, double> before;
        for (const char *c : {"STO1", "SUPSTO", "STODRU", "SUPPLY", "SUPDRU"})
            before[QString::fromLatin1(c)] = counter(a, c);
        // Rows of this operator's last visit are cleared with the deletion.
        addWorking(Family::Purchase, 1, {a, "1", "انبار1"});

        DeletionStamps stamps{op(), s("علي احمدي"), QStringLiteral("1404/02/01"), QStringLiteral("12:00:00")};
        QVERIFY(deleteDocument(Family::Purchase, number, listed(Family::Purchase, number), stamps) == Deletion::Deleted);
        for (const char *c : {"STO1", "SUPSTO", "STODRU", "SUPPLY"})
            QCOMPARE(counter(a, c), before.value(QString::fromLatin1(c)) - 10);
        const QVariantMap d = rowOf(QStringLiteral("SELECT * FROM \"D\" WHERE \"COD1\" = ?"), {a});
        QCOMPARE(d.value("BUY").toLongLong(), qint64(1000));
        QCOMPARE(d.value("SALE1").toLongLong(), qint64(1500));
        QCOMPARE(d.value("DATAAN").toString(), QStringLiteral("14050101"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"FA2\"")).toInt(), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"FA2-2\"")).toInt(), 0);
        QCOMPARE(workingRowCount(Family::Purchase, op()), 0);
        const QVariantMap z = rowOf(QStringLiteral("SELECT * FROM \"ZFA2\""));
        for (const char *c : {"NUMFAM", "SHOMAR", "NUMEFR", "NUMEOP", "SAAT", "TARIKH", "JAMBAH", "JAMTOT"})
            QCOMPARE(z.value(c).toString(), header.value(c).toString());
        QVERIFY(z.value("TOZIHT").isNull());
        QCOMPARE(z.value("TAKHFI").toLongLong(), qint64(0));
        QCOMPARE(z.value("TARIK1").toString(), QStringLiteral("14040201"));
        QCOMPARE(z.value("OPRATO").toString(), s("علي احمدي"));
        QCOMPARE(z.value("SAATV").toString(), QStringLiteral("12:00:00"));
        QCOMPARE(z.value("TARIKV").toString(), QStringLiteral("1404/02/01"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"HESAAB\" WHERE \"NOEFAC\" = ?"), {s("خريد")}).toInt(), 1);
        // The management window's audit of deleted purchases lists it, also from a database
        // in a schema of its own on PostgreSQL.
        {
            const QList<QVariantMap> audit = auditRows(QStringLiteral("D"));
            QCOMPARE(audit.size(), 1);
            QCOMPARE(audit[0].value(QStringLiteral("OPRATO")).toString(), s("علي احمدي"));
        }

        // The return's goods come back; the latest return's number is taken again.
        const double pharmacy = counter(a, "SUPDRU"), stodru = counter(a, "STODRU"), supply = counter(a, "SUPPLY");
        QVERIFY(deleteDocument(Family::Return, ret, listed(Family::Return, ret), stamps) == Deletion::Deleted);
        QCOMPARE(counter(a, "SUPDRU"), pharmacy + 2);
        QCOMPARE(counter(a, "STODRU"), stodru + 2);
        QCOMPARE(counter(a, "SUPPLY"), supply + 2);
        QCOMPARE(rowOf(QStringLiteral("SELECT \"SHOMAR\" FROM \"ZBA2\"")).value("SHOMAR").toLongLong(), qint64(1000));
        const qint64 next = registerRows(Family::Return, {{a, "1", "داروخانه"}});
        QCOMPARE(rowOf(QStringLiteral("SELECT \"SHOMAR\" FROM \"BA2\" WHERE \"NUMFA\" = ?"), {next}).value("SHOMAR").toLongLong(),
                 qint64(1000));
    }

    void importedInvoiceMovesNoStock_data() { test::addEngineRows(); }
    void importedInvoiceMovesNoStock()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockItem("A", {{s("STO1"), 15}, {s("BUY"), 500}});
        db::exec(QStringLiteral("INSERT INTO \"FA2\" (\"NUMFA\", \"SHOMAR\", \"TARIKH\", \"SAAT\") VALUES (70, 70, ?, ?)"),
                 {QStringLiteral("1404/01/05"), QStringLiteral("09:00:00")});
        for (const auto &[radef, code] : {std::pair<int, qint64>{1, a}, std::pair<int, qint64>{2, 987654}})
            db::exec(QStringLiteral("INSERT INTO \"FA2-2\" (\"NUMFA\", \"RADEF\", \"COD1\", \"NAMBER\", \"ANTGAL\", "
                                    "\"BUYUNI\") VALUES (70, ?, ?, 4, ?, 900)"),
                     {radef, code, s("انبار1")});
        const QString counters = state({a}).section(QLatin1Char('|'), -(db::stockCounterColumns().size() + 3));
        QVERIFY(loadForEdit(Family::Purchase, 70, op()).loaded);
        QVERIFY(rowOf(QStringLiteral("SELECT \"STO1\" FROM \"FA\" WHERE \"RADEF\" = 2")).value("STO1").isNull());
        setWorking(Family::Purchase, 1, "NAMBER", QStringLiteral("6"));
        QVERIFY(saveEdit(Family::Purchase, 70, listed(Family::Purchase, 70), editBoxes(QStringLiteral("5400"))).saved);
        QCOMPARE(rowOf(QStringLiteral("SELECT \"STOCKMOVED\" FROM \"FA2\"")).value("STOCKMOVED").toInt(), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"FA2-2\"")).toInt(), 2);
        DeletionStamps stamps{op(), s("علي احمدي"), QStringLiteral("1404/02/01"), QStringLiteral("12:00:00")};
        QVERIFY(deleteDocument(Family::Purchase, 70, listed(Family::Purchase, 70), stamps) == Deletion::Deleted);
        QCOMPARE(state({a}).section(QLatin1Char('|'), -(db::stockCounterColumns().size() + 3)), counters);
    }
};

TARVAN_TEST(DocumentEditTest)

} // namespace document_edit_test
} // namespace

#include "document_edit_test.moc"
