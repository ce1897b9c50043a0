// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/schema.h"
#include "db/tables.h"
#include "purchasing/transfer_edit.h"
#include "purchasing/transfer_registration.h"
#include "purchasing/transfer_rows.h"
#include "purchasing/transfer_saved.h"
#include "purchasing_fixture.h"
#include "test_registry.h"

#include <QSqlRecord>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace transfer_edit_test {

using namespace tarvan;
using namespace tarvan::purchasing;
using tarvan::test::DbFixture;

const QString Op = QStringLiteral(u"احمدي علي");
const QString Other = QStringLiteral(u"رضايي محمد");
const QString Today = QStringLiteral("1402/10/01");
const QString Store1 = QStringLiteral(u"انبار1");
const QString Pharmacy = QStringLiteral(u"داروخانه");

qint64 stockItem(const char *name, int sto1, int supdru)
{
    return test::lookupItem({{QStringLiteral("NAME1"), QString::fromLatin1(name)}, {QStringLiteral("STO1"), sto1},
                             {QStringLiteral("SUPDRU"), supdru}, {QStringLiteral("SUPSTO"), sto1},
                             {QStringLiteral("STODRU"), sto1 + supdru}, {QStringLiteral("SUPPLY"), sto1 + supdru}});
}

void addRow(qint64 code, const char *quantity, const QString &op = Op)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT * FROM \"D\" WHERE \"COD1\" = ?"), {code});
    q.next();
    TransferRowInput in{op, QStringLiteral("-"), TransferItem::fromRecord(q.record()), QString::fromLatin1(quantity),
                        Store1, Pharmacy};
    if (addTransferRow(in) != AddRowOutcome::Added)
        qFatal("row not added");
}

qint64 sheetOf(const QList<std::pair<qint64, const char *>> &rows)
{
    for (const auto &[code, quantity] : rows)
        addRow(code, quantity);
    return registerTransfer({Op, QStringLiteral("M-1"), Today, transferCompactDate(Today), QStringLiteral("08:00:00"),
                             QStringLiteral("old")})
        .number;
}

QString stock(qint64 code)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"STO1\", \"SUPSTO\", \"SUPDRU\", \"STODRU\", \"SUPPLY\" FROM \"D\" "
                                          "WHERE \"COD1\" = ?"),
                           {code});
    // An item deleted by the test has no counters to show.
    if (!q.next())
        return QStringLiteral("no item");
    QStringList out;
    for (int i = 0; i < 5; ++i)
        out << plainQuantity(*Quantity::fromVariant(q.value(i)));
    return out.join(QLatin1Char(' '));
}

EditedHeader edited(const QString &op = Op)
{
    return {op, QStringLiteral("M-1"), Op, QStringLiteral("08:00:00"), Today, QStringLiteral("old"),
            QStringLiteral("12:00:00"), QStringLiteral("1402/10/02")};
}

QVariantMap header()
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT * FROM \"M2\""));
    QVariantMap m;
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            m.insert(q.record().fieldName(i).toUpper(), q.value(i));
    return m;
}

int count(const char *table, const QString &op = {})
{
    if (op.isEmpty())
        return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QString::fromLatin1(table))).toInt();
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"OPRATO\" = ?").arg(QString::fromLatin1(table)), {op})
        .toInt();
}

QString everything(const QList<qint64> &codes)
{
    QStringList parts;
    for (const char *t : {"M", "MM", "M2", "M22"})
        parts << QString::number(count(t));
    parts << header().value(QStringLiteral("VRAISH")).toString();
    for (qint64 c : codes)
        parts << stock(c);
    return parts.join(QLatin1Char('|'));
}

class TransferEditTest : public QObject
{
    Q_OBJECT
private slots:
    // Loading: only a sheet of today, no stock moves, one set of rows however often.
    void load()
    {
        DbFixture fixture;
        const qint64 a = stockItem("A", 20, 3);
        const qint64 sheet = sheetOf({{a, "5"}});
        const QString before = stock(a);
        QVERIFY(!loadSheetForEdit(sheet, Op, Today, QStringLiteral("1402/10/02")).loaded);
        QCOMPARE(count("M"), 0);
        const SheetEditLoad l = loadSheetForEdit(sheet, Op, Today, Today);
        QVERIFY(l.loaded);
        QCOMPARE(l.source, Store1);
        QCOMPARE(l.destination, Pharmacy);
        dropWorkingAndEditRows(Op); // back
        QVERIFY(loadSheetForEdit(sheet, Op, Today, Today).loaded);
        QVERIFY(loadSheetForEdit(sheet, Op, Today, Today).loaded);
        QCOMPARE(count("M", Op), 1);
        QCOMPARE(count("MM", Op), 1);
        QCOMPARE(stock(a), before);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"RADEF\" FROM \"MM\"")).toInt(), 1);
    }

    // A sheet whose item left D is not loaded; the message names the code.
    void loadMissingItem()
    {
        DbFixture fixture;
        const qint64 a = stockItem("A", 20, 3);
        const qint64 b = stockItem("B", 20, 3);
        const qint64 sheet = sheetOf({{a, "1"}, {b, "1"}});
        db::exec(QStringLiteral("DELETE FROM \"D\" WHERE \"COD1\" = ?"), {b});
        try {
            loadSheetForEdit(sheet, Op, Today, Today);
            QFAIL("loaded");
        } catch (const db::DbError &e) {
            QVERIFY(e.persianMessage().contains(QString::number(b)));
        }
        QCOMPARE(count("M"), 0);
        QCOMPARE(count("MM"), 0);
    }

    // Saved at once: the counters stay, the marks and the worked example's fresh values.
    void saveUnchanged_data() { test::addEngineRows(); }
    void saveUnchanged()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockItem("A", 20, 3);
        const qint64 sheet = sheetOf({{a, "5"}});
        QCOMPARE(stock(a), QStringLiteral("15 15 8 23 23"));
        const qint64 loaded = loadSheetForEdit(sheet, Op, Today, Today).version;
        QVERIFY(saveEditedSheet(sheet, loaded, edited()));
        QCOMPARE(stock(a), QStringLiteral("15 15 8 23 23"));
        const QVariantMap h = header();
        QCOMPARE(h.value(QStringLiteral("NUMFA")).toLongLong(), sheet);
        QCOMPARE(h.value(QStringLiteral("VRAISH")).toString(), QStringLiteral(u"ويرايش"));
        QCOMPARE(h.value(QStringLiteral("NUMEOV")).toString(), Op);
        QCOMPARE(h.value(QStringLiteral("SAATV")).toString(), QStringLiteral("12:00:00"));
        QCOMPARE(h.value(QStringLiteral("TARIKV")).toString(), QStringLiteral("1402/10/02"));
        QSqlQuery r = db::exec(QStringLiteral("SELECT \"STO1\", \"SUPDRU\", \"1STO1\", \"1SUPDRU\", \"RADEF\" FROM \"M22\""));
        QVERIFY(r.next());
        QCOMPARE(plainQuantity(*Quantity::fromVariant(r.value(0))), QStringLiteral("20"));
        QCOMPARE(plainQuantity(*Quantity::fromVariant(r.value(1))), QStringLiteral("8"));
        QCOMPARE(plainQuantity(*Quantity::fromVariant(r.value(2))), QStringLiteral("15"));
        QCOMPARE(plainQuantity(*Quantity::fromVariant(r.value(3))), QStringLiteral("8"));
        QCOMPARE(r.value(4).toInt(), 1);
        r.finish();
        QCOMPARE(count("M", Op) + count("MM", Op), 0);

        // A second edit shows the second edit's marks.
        const qint64 again = loadSheetForEdit(sheet, Other, Today, Today).version;
        QCOMPARE(again, loaded + 1);
        EditedHeader second = edited(Other);
        second.savedTime = QStringLiteral("13:00:00");
        QVERIFY(saveEditedSheet(sheet, again, second));
        QCOMPARE(header().value(QStringLiteral("NUMEOV")).toString(), Other);
        QCOMPARE(header().value(QStringLiteral("SAATV")).toString(), QStringLiteral("13:00:00"));
    }

    // A removed row gives its stock back; an added row moves as registering would and comes
    // last; typed header values are saved.
    void removeAndAdd()
    {
        DbFixture fixture;
        const qint64 a = stockItem("A", 20, 0);
        const qint64 b = stockItem("B", 20, 0);
        const qint64 c = stockItem("C", 20, 0);
        const qint64 sheet = sheetOf({{a, "1"}, {b, "2"}});
        const qint64 loaded = loadSheetForEdit(sheet, Op, Today, Today).version;
        const qint64 second = db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"M\" WHERE \"RADEF\" = 2")).toLongLong();
        deleteTransferRow(Op, second);
        addRow(c, "3");
        EditedHeader h = edited();
        h.manualNumber = QStringLiteral("M-9");
        h.registeredBy = QStringLiteral(u"كريمي");
        h.time = QStringLiteral("07:07:07");
        h.date = QStringLiteral("1402/09/30");
        h.remarks = QString();
        QVERIFY(saveEditedSheet(sheet, loaded, h));
        QCOMPARE(stock(a), QStringLiteral("19 19 1 20 20"));
        QCOMPARE(stock(b), QStringLiteral("20 20 0 20 20"));
        QCOMPARE(stock(c), QStringLiteral("17 17 3 20 20"));
        QStringList rows;
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"RADEF\", \"COD1\" FROM \"M22\" ORDER BY \"RADEF\""));
        while (q.next())
            rows << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toLongLong());
        QCOMPARE(rows, (QStringList{QStringLiteral("1:%1").arg(a), QStringLiteral("2:%1").arg(c)}));
        const QVariantMap saved = header();
        QCOMPARE(saved.value(QStringLiteral("NUMFAM")).toString(), QStringLiteral("M-9"));
        QCOMPARE(saved.value(QStringLiteral("NUMEOP")).toString(), QStringLiteral(u"كريمي"));
        QCOMPARE(saved.value(QStringLiteral("SAAT")).toString(), QStringLiteral("07:07:07"));
        QCOMPARE(saved.value(QStringLiteral("TARIKH")).toString(), QStringLiteral("1402/09/30"));
        QCOMPARE(saved.value(QStringLiteral("TARIK1")).toString(), QStringLiteral("14020930"));
        QVERIFY(!saved.value(QStringLiteral("TOZIHT")).isNull());
    }

    // What the save refuses, each time with every table unchanged.
    void refused_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("fault");
        const QList<test::Engine> engines = test::DbFixture::postgresAvailable()
            ? QList<test::Engine>{test::Engine::SQLite, test::Engine::PostgreSQL}
            : QList<test::Engine>{test::Engine::SQLite};
        for (test::Engine engine : engines)
            for (const char *fault : {"no such day", "not yyyy/mm/dd", "deleted elsewhere", "edited elsewhere",
                                      "added item deleted", "no rows"})
                QTest::addRow("%s %s", engine == test::Engine::SQLite ? "sqlite" : "pg", fault)
                    << int(engine) << QString::fromLatin1(fault);
    }
    void refused()
    {
        QFETCH(int, engine);
        QFETCH(QString, fault);
        DbFixture fixture{test::Engine(engine)};
        const qint64 a = stockItem("A", 20, 0);
        const qint64 b = stockItem("B", 20, 0);
        const qint64 sheet = sheetOf({{a, "1"}});
        const qint64 loaded = loadSheetForEdit(sheet, Op, Today, Today).version;
        addRow(b, "2");
        EditedHeader h = edited();
        if (fault == QLatin1String("no such day"))
            h.date = QStringLiteral("1402/09/31");
        else if (fault == QLatin1String("not yyyy/mm/dd"))
            h.date = QStringLiteral("1402/7/5");
        else if (fault == QLatin1String("deleted elsewhere"))
            deleteSavedTransfer(sheet, loaded, {Other, Today, QStringLiteral("09:00:00"), {}});
        else if (fault == QLatin1String("added item deleted"))
            db::exec(QStringLiteral("DELETE FROM \"D\" WHERE \"COD1\" = ?"), {b});
        else if (fault == QLatin1String("no rows"))
            deleteTransferRows(Op);
        else {
            const qint64 theirs = loadSheetForEdit(sheet, Other, Today, Today).version;
            db::exec(QStringLiteral("UPDATE \"M\" SET \"NAMBER\" = 4 WHERE \"OPRATO\" = ?"), {Other});
            QVERIFY(saveEditedSheet(sheet, theirs, edited(Other)));
        }
        const QString before = everything({a, b});
        if (fault == QLatin1String("no rows")) {
            QVERIFY(!saveEditedSheet(sheet, loaded, h));
        } else {
            try {
                saveEditedSheet(sheet, loaded, h);
                QFAIL("saved");
            } catch (const db::DbError &e) {
                if (fault.endsWith(QLatin1String("elsewhere")))
                    QVERIFY(e.persianMessage().contains(QStringLiteral(u"ايستگاه ديگري")));
            }
        }
        QCOMPARE(everything({a, b}), before);
    }
};

TARVAN_TEST(TransferEditTest)

} // namespace transfer_edit_test
} // namespace

#include "transfer_edit_test.moc"
