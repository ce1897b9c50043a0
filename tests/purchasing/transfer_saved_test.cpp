// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/schema.h"
#include "db/tables.h"
#include "purchasing/transfer_edit.h"
#include "purchasing/transfer_registration.h"
#include "purchasing/transfer_rows.h"
#include "purchasing/transfer_saved.h"
#include "purchasing_fixture.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QSqlRecord>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace transfer_saved_test {

using namespace tarvan;
using namespace tarvan::purchasing;
using tarvan::test::DbFixture;

const QString Op = QStringLiteral(u"احمدي علي");
const QString LongerOp = QStringLiteral(u"احمدي علیرضا");
const QString Store1 = QStringLiteral(u"انبار1");
const QString Pharmacy = QStringLiteral(u"داروخانه");

qint64 stockItem(const char *name, const char *sto1, const char *supdru)
{
    const Quantity s = *Quantity::parse(QString::fromLatin1(sto1));
    const Quantity p = *Quantity::parse(QString::fromLatin1(supdru));
    return test::lookupItem({{QStringLiteral("NAME1"), QString::fromLatin1(name)},
                             {QStringLiteral("STO1"), s.toSqlValue()},
                             {QStringLiteral("SUPDRU"), p.toSqlValue()},
                             {QStringLiteral("SUPSTO"), s.toSqlValue()},
                             {QStringLiteral("STODRU"), (s + p).toSqlValue()},
                             {QStringLiteral("SUPPLY"), (s + p).toSqlValue()}});
}

QString counters(qint64 code)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"STO1\", \"SUPSTO\", \"SUPDRU\", \"STODRU\", \"SUPPLY\" FROM \"D\" "
                                          "WHERE \"COD1\" = ?"),
                           {code});
    q.next();
    QStringList out;
    for (int i = 0; i < 5; ++i)
        out << plainQuantity(*Quantity::fromVariant(q.value(i)));
    return out.join(QLatin1Char(' '));
}

// A registered sheet of the given rows (code, quantity, from store 1 or not).
qint64 registerSheet(const QList<std::tuple<qint64, const char *, bool>> &rows, const QString &date = QStringLiteral("1402/10/01"))
{
    for (const auto &[code, quantity, fromStore] : rows) {
        QSqlQuery q = db::exec(QStringLiteral("SELECT * FROM \"D\" WHERE \"COD1\" = ?"), {code});
        q.next();
        TransferRowInput in{Op, QStringLiteral("-"), TransferItem::fromRecord(q.record()), QString::fromLatin1(quantity),
                            fromStore ? Store1 : Pharmacy, fromStore ? Pharmacy : Store1};
        if (addTransferRow(in) != AddRowOutcome::Added)
            qFatal("row not added");
    }
    TransferHeader h{Op, QStringLiteral("M-7"), date, transferCompactDate(date), QStringLiteral("09:08:07"),
                     QStringLiteral("note")};
    return registerTransfer(h).number;
}

void header(qint64 number, const char *date, const char *op, const char *manual, const char *edited = nullptr)
{
    const QString d = QString::fromLatin1(date);
    QStringList columns{QStringLiteral("NUMFA"), QStringLiteral("SHOMAR"), QStringLiteral("TARIKH"),
                        QStringLiteral("TARIK1"), QStringLiteral("SAAT"), QStringLiteral("NUMEOP"),
                        QStringLiteral("NUMFAM")};
    QVariantList values{number, number, d, transferCompactDate(d), QStringLiteral("10:00:00"), QString::fromUtf8(op),
                        QString::fromLatin1(manual)};
    if (edited) {
        columns << QStringLiteral("VRAISH");
        values << QString::fromUtf8(edited);
    }
    QStringList quotedColumns;
    for (const QString &c : columns)
        quotedColumns << db::quoted(c);
    db::exec(QStringLiteral("INSERT INTO \"M2\" (%1) VALUES (%2)")
                 .arg(quotedColumns.join(QStringLiteral(", ")), QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
             values);
}

QList<qint64> numbersOf(const Search &s)
{
    QList<qint64> out;
    QSqlQuery q = db::exec(s.sql, s.params);
    while (q.next())
        out << q.value(QStringLiteral("NUMFA")).toLongLong();
    std::sort(out.begin(), out.end());
    return out;
}

// The sheet's version as the list shows it.
qint64 listed(qint64 number)
{
    return sheetVersion().current(number).value_or(0);
}

int count(const char *table)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QString::fromLatin1(table))).toInt();
}

int deleteOneSheet(const QStringList &args)
{
    try {
        test::connectChild(args);
        deleteSavedTransfer(args.at(2).toLongLong(), args.at(3).toLongLong(), {QStringLiteral("WS"), QStringLiteral("1402/10/02"),
                                                      QStringLiteral("11:00:00"), QStringLiteral("14021002")});
        db::Database::close();
        return 0;
    } catch (const db::DbError &e) {
        return e.persianMessage().contains(QStringLiteral(u"حذف شده")) ? 4 : 1;
    }
}
TARVAN_CHILD("delete-transfer", deleteOneSheet)

class TransferSavedTest : public QObject
{
    Q_OBJECT
private slots:
    void filters_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QStringList>("boxes"); // from, to, date, time, operator, manual, number, edit
        QTest::addColumn<QList<qint64>>("expected");
        const QList<test::Engine> engines = test::DbFixture::postgresAvailable()
            ? QList<test::Engine>{test::Engine::SQLite, test::Engine::PostgreSQL}
            : QList<test::Engine>{test::Engine::SQLite};
        const QString edited = QStringLiteral(u"ويرايش");
        const QString unedited = QStringLiteral(u"عدم ويرايش");
        for (test::Engine engine : engines) {
            const char *e = engine == test::Engine::SQLite ? "sqlite" : "pg";
            const auto row = [&](const char *name, QStringList boxes, QList<qint64> expected) {
                while (boxes.size() < 8)
                    boxes << QString();
                QTest::addRow("%s %s", e, name) << int(engine) << boxes << expected;
            };
            row("everything", {}, {100, 101, 102, 200, 201});
            row("first month", {QStringLiteral("14020101"), QStringLiteral("14020131")}, {100, 101});
            row("one bound alone", {QStringLiteral("14020101")}, {100, 101, 102, 200, 201});
            row("first nine months", {{}, {}, QStringLiteral("1402/0")}, {100, 101, 102, 200});
            row("edited", {{}, {}, {}, {}, {}, {}, {}, edited}, {101});
            row("unedited", {{}, {}, {}, {}, {}, {}, {}, unedited}, {100, 102, 200, 201});
            row("operator", {{}, {}, {}, {}, QStringLiteral(u"رضا")}, {102, 200});
            row("number prefix", {{}, {}, {}, {}, {}, {}, QStringLiteral("10")}, {100, 101, 102});
            row("manual number with %", {{}, {}, {}, {}, {}, QStringLiteral("5%")}, {201});
        }
    }
    void filters()
    {
        QFETCH(int, engine);
        QFETCH(QStringList, boxes);
        QFETCH(QList<qint64>, expected);
        DbFixture fixture{test::Engine(engine)};
        header(100, "1402/01/05", "علي", "1");
        header(101, "1402/01/31", "علي", "2", "ويرايش");
        header(102, "1402/02/01", "رضا", "3");
        header(200, "1402/09/30", "رضايي", "4");
        header(201, "1402/10/01", "علي", "5%");
        const SavedSheetFilter f{boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], boxes[5], boxes[6], boxes[7]};
        QCOMPARE(numbersOf(savedSheetsSearch(f)), expected);
    }

    // The review copies the rows with their numbers; back removes them, another's stay.
    void reviewAndBack()
    {
        DbFixture fixture;
        const qint64 a = stockItem("A", "10", "0");
        const qint64 b = stockItem("B", "10", "0");
        const qint64 c = stockItem("C", "10", "0");
        const qint64 sheet = registerSheet({{a, "1", true}, {b, "2", true}, {c, "3", true}});
        const QString before = counters(a) + counters(b) + counters(c);
        db::exec(QStringLiteral("INSERT INTO \"MM\" (\"OPRATO\", \"RADEF\") VALUES (?, 1)"), {LongerOp});
        QCOMPARE(copySheetForReview(sheet, Op), 3);
        QCOMPARE(copySheetForReview(sheet, LongerOp), 3);
        QStringList rows;
        QSqlQuery q = transferRowsQuery(Op);
        while (q.next())
            rows << QStringLiteral("%1:%2").arg(q.value(QStringLiteral("RADEF")).toInt()).arg(q.value(QStringLiteral("NAME1")).toString());
        QCOMPARE(rows, (QStringList{QStringLiteral("1:A"), QStringLiteral("2:B"), QStringLiteral("3:C")}));
        QCOMPARE(counters(a) + counters(b) + counters(c), before);
        dropWorkingAndEditRows(Op);
        QCOMPARE(transferRowCount(Op), 0);
        QCOMPARE(transferRowCount(LongerOp), 3);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"MM\"")).toInt(), 1);
    }

    void deleteRule_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<QString>("jobCode");
        QTest::addColumn<bool>("today");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("ticked, clerk, yesterday") << true << "2" << false << false;
        QTest::newRow("ticked, clerk, today") << true << "2" << true << true;
        QTest::newRow("ticked, manager, yesterday") << true << "1" << false << true;
        QTest::newRow("not ticked, clerk, yesterday") << false << "2" << false << true;
    }
    void deleteRule()
    {
        QFETCH(bool, option);
        QFETCH(QString, jobCode);
        QFETCH(bool, today);
        QFETCH(bool, allowed);
        QCOMPARE(mayDeleteSheet(option, jobCode, today ? QStringLiteral("1402/10/02") : QStringLiteral("1402/10/01"),
                                QStringLiteral("1402/10/02")),
                 allowed);
    }

    // A row moved 5 from store 1 to the pharmacy, deleted after the pharmacy's stock changed.
    void deleteReverses_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("pharmacyNow");
        QTest::addColumn<QString>("expected");
        const QList<test::Engine> engines = test::DbFixture::postgresAvailable()
            ? QList<test::Engine>{test::Engine::SQLite, test::Engine::PostgreSQL}
            : QList<test::Engine>{test::Engine::SQLite};
        for (test::Engine engine : engines) {
            const char *e = engine == test::Engine::SQLite ? "sqlite" : "pg";
            QTest::addRow("%s pharmacy 7", e) << int(engine) << "7" << "25 25 2 27 27";
            QTest::addRow("%s pharmacy 1", e) << int(engine) << "1" << "25 25 -4 21 21";
        }
    }
    void deleteReverses()
    {
        QFETCH(int, engine);
        QFETCH(QString, pharmacyNow);
        QFETCH(QString, expected);
        DbFixture fixture{test::Engine(engine)};
        const qint64 a = stockItem("A", "25", "0");
        const qint64 sheet = registerSheet({{a, "5", true}});
        QCOMPARE(counters(a), QStringLiteral("20 20 5 25 25"));
        // The pharmacy's stock moves by other documents meanwhile.
        db::exec(QStringLiteral("UPDATE \"D\" SET \"SUPDRU\" = ?, \"STODRU\" = 20 + ?, \"SUPPLY\" = 20 + ? WHERE \"COD1\" = ?"),
                 {pharmacyNow, pharmacyNow.toInt(), pharmacyNow.toInt(), a});
        deleteSavedTransfer(sheet, listed(sheet), {QStringLiteral(u"رضايي محمد"), QStringLiteral("1402/10/02"), QStringLiteral("11:12:13"),
                                    QStringLiteral("14021002")});
        QCOMPARE(counters(a), expected);
        QCOMPARE(count("M2"), 0);
        QCOMPARE(count("M22"), 0);
        QSqlQuery z = db::exec(QStringLiteral("SELECT * FROM \"ZM2\""));
        QVERIFY(z.next());
        const QSqlRecord r = z.record();
        const auto v = [&](const char *c) { return z.value(r.indexOf(QString::fromLatin1(c))); };
        QCOMPARE(v("NUMFAM").toString(), QStringLiteral("M-7"));
        QCOMPARE(v("SHOMAR").toLongLong(), sheet);
        QCOMPARE(v("NUMEOP").toString(), Op);
        QCOMPARE(v("SAAT").toString(), QStringLiteral("09:08:07"));
        QCOMPARE(v("TARIKH").toString(), QStringLiteral("1402/10/01"));
        QCOMPARE(v("TARIK1").toString(), QStringLiteral("14021002"));
        QCOMPARE(v("TOZIHT").toString(), QStringLiteral("note"));
        QCOMPARE(v("OPRATO").toString(), QStringLiteral(u"رضايي محمد"));
        QCOMPARE(v("SAATV").toString(), QStringLiteral("11:12:13"));
        QCOMPARE(v("TARIKV").toString(), QStringLiteral("1402/10/02"));
        QVERIFY(r.indexOf(QStringLiteral("NUMFA")) < 0);
        QVERIFY(!z.next());
        z.finish();
        // The number is not given again.
        const qint64 b = stockItem("B", "1", "0");
        QCOMPARE(registerSheet({{b, "1", true}}), sheet + 1);
    }

    // A sheet without rows is archived and deleted; a sheet deleted already changes nothing.
    void deleteEmptyAndGone()
    {
        DbFixture fixture;
        header(7, "1402/10/01", "علي", "1");
        const DeletionStamp stamp{Op, QStringLiteral("1402/10/02"), QStringLiteral("11:00:00"), QString()};
        deleteSavedTransfer(7, listed(7), stamp);
        QCOMPARE(count("M2"), 0);
        QCOMPARE(count("ZM2"), 1);
        QVERIFY(db::scalar(QStringLiteral("SELECT \"TARIK1\" FROM \"ZM2\"")).isNull());
        try {
            deleteSavedTransfer(7, listed(7), stamp);
            QFAIL("deleted twice");
        } catch (const db::DbError &e) {
            QVERIFY(e.persianMessage().contains(QStringLiteral(u"حذف شده")));
        }
        QCOMPARE(count("ZM2"), 1);
    }

    // A sheet whose item left D: nothing changes, the message names the code.
    void deleteWithMissingItem()
    {
        DbFixture fixture;
        const qint64 a = stockItem("A", "10", "0");
        const qint64 b = stockItem("B", "10", "0");
        const qint64 sheet = registerSheet({{a, "1", true}, {b, "1", true}});
        db::exec(QStringLiteral("DELETE FROM \"D\" WHERE \"COD1\" = ?"), {b});
        const QString before = counters(a);
        try {
            deleteSavedTransfer(sheet, listed(sheet), {Op, QStringLiteral("1402/10/02"), QStringLiteral("11:00:00"), QString()});
            QFAIL("deleted");
        } catch (const db::DbError &e) {
            QVERIFY(e.persianMessage().contains(QString::number(b)));
        }
        QCOMPARE(counters(a), before);
        QCOMPARE(count("M2"), 1);
        QCOMPARE(count("M22"), 2);
        QCOMPARE(count("ZM2"), 0);
    }

    // Two workstations deleting the same sheet at once: the stock comes back once.
    void deleteAtOnce_data() { test::addEngineRows(); }
    void deleteAtOnce()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockItem("A", "25", "0");
        const qint64 sheet = registerSheet({{a, "5", true}});
        QList<int> codes = test::runChildren(QStringLiteral("delete-transfer"),
                                             fixture.childArguments() + QStringList{QString::number(sheet), QString::number(listed(sheet))}, 3);
        std::sort(codes.begin(), codes.end());
        QCOMPARE(codes, (QList<int>{0, 4, 4}));
        QCOMPARE(counters(a), QStringLiteral("25 25 0 25 25"));
        QCOMPARE(count("ZM2"), 1);
    }
};

TARVAN_TEST(TransferSavedTest)

} // namespace transfer_saved_test
} // namespace

#include "transfer_saved_test.moc"
