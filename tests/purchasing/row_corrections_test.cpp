// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/row_corrections.h"
#include "purchasing_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace row_corrections_test {

using namespace tarvan;
using namespace tarvan::purchasing;
using tarvan::test::DbFixture;

const QString Op = QStringLiteral("a b");
const QString OtherOp = QStringLiteral("a bc");

QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

void addRow(Family family, const QString &op, int radef, qint64 code, const char *name, int quantity, qint64 unit)
{
    db::exec(QStringLiteral("INSERT INTO %1 (\"OPRATO\", \"RADEF\", \"COD1\", \"NAME1\", \"FORM\", \"DOZ\", \"NAMBER\", "
                            "\"ANTGAL\", \"BUYUNI\", \"BUYTOT\") VALUES (?, ?, ?, ?, 'TAB', '10MG', ?, ?, ?, ?)")
                 .arg(db::quoted(workingTable(family))),
             {op, radef, code, QString::fromLatin1(name), quantity, s("انبار1"), unit, unit * quantity});
}

// "RADEF:NAME1:NAMBER:BUYTOT:ANTGAL" of the operator's rows in order.
QString rows(Family family, const QString &op)
{
    QStringList out;
    QSqlQuery q = workingRowsQuery(family, op);
    while (q.next())
        out << QStringLiteral("%1:%2:%3:%4:%5")
                   .arg(q.value(QStringLiteral("RADEF")).toString(), q.value(QStringLiteral("NAME1")).toString(),
                        QString::number(q.value(QStringLiteral("NAMBER")).toDouble()),
                        q.value(QStringLiteral("BUYTOT")).toString(), q.value(QStringLiteral("ANTGAL")).toString());
    return out.join(QLatin1Char(' '));
}

RowInput typed(qint64 code, const char *name, const char *quantity, const char *unit, const char *location)
{
    RowInput r;
    r.operatorKey = Op;
    r.code = code;
    r.name1 = QString::fromLatin1(name);
    r.form = QStringLiteral("TAB");
    r.doz = QStringLiteral("10MG");
    r.quantity = QString::fromLatin1(quantity);
    r.unitPrice = QString::fromLatin1(unit);
    r.total = QString::number(QString::fromLatin1(quantity).toLongLong() * QString::fromLatin1(unit).toLongLong());
    r.location = s(location);
    r.supplier = QStringLiteral("S");
    r.referenceNumber = QStringLiteral("R");
    return r;
}

class RowCorrectionsTest : public QObject
{
    Q_OBJECT
private slots:
    void deletingRenumbersOwnRowsOnly_data() { test::addEngineRows(); }
    void deletingRenumbersOwnRowsOnly()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = test::insertItem(QStringLiteral("A"));
        for (int i = 1; i <= 3; ++i)
            addRow(Family::Purchase, Op, i, a, "A", i, 100);
        addRow(Family::Purchase, OtherOp, 2, a, "A", 9, 100);
        addRow(Family::Return, Op, 2, a, "A", 9, 100);
        QCOMPARE(deleteWorkingRow(Family::Purchase, Op, 2), 2);
        QCOMPARE(rows(Family::Purchase, Op), s("1:A:1:100:انبار1 2:A:3:300:انبار1"));
        QCOMPARE(rows(Family::Purchase, OtherOp), s("2:A:9:900:انبار1"));
        QCOMPARE(rows(Family::Return, Op), s("2:A:9:900:انبار1"));
        QCOMPARE(deleteWorkingRow(Family::Purchase, Op, 7), 2); // no such row
        QCOMPARE(deleteWorkingRow(Family::Purchase, Op, 1), 1);
        QCOMPARE(deleteWorkingRow(Family::Purchase, Op, 1), 0);
    }

    void rewritingKeepsPlace_data() { test::addEngineRows(); }
    void rewritingKeepsPlace()
    {
        DbFixture fixture(test::engineFromData());
        QList<qint64> codes;
        for (const char *name : {"A", "B", "C", "D", "E"})
            codes << test::insertItem(QString::fromLatin1(name));
        for (int i = 0; i < 5; ++i)
            addRow(Family::Purchase, Op, i + 1, codes[i], i == 2 ? "C" : "X", 10, 1250);
        // Row 3 from 10 to 4: same number and place, the goods total down by 7500.
        const AddedRow changed = replaceWorkingRow(Family::Purchase, typed(codes[2], "C", "4", "1250", "انبار1"), 3);
        QCOMPARE(int(changed.outcome), int(AddOutcome::Added));
        QCOMPARE(changed.radef, 3);
        QVERIFY(rows(Family::Purchase, Op).contains(s("3:C:4:5000:انبار1")));
        QCOMPARE(workingGoodsTotal(Family::Purchase, Op).toLongLong(), qint64(5 * 12500 - 7500));

        // A second row of an item already listed at a price: refused, the old row kept.
        const QString before = rows(Family::Purchase, Op);
        const AddedRow duplicate = replaceWorkingRow(Family::Purchase, typed(codes[0], "X", "2", "100", "انبار1"), 3);
        QCOMPARE(int(duplicate.outcome), int(AddOutcome::Duplicate));
        QCOMPARE(rows(Family::Purchase, Op), before);
        // An incomplete row: refused silently, the old row kept.
        QCOMPARE(int(replaceWorkingRow(Family::Purchase, typed(codes[2], "C", "", "1250", "انبار1"), 3).outcome),
                 int(AddOutcome::Incomplete));
        QCOMPARE(rows(Family::Purchase, Op), before);

        // A row move: the typed row takes row 2's number and place.
        const qint64 f = test::insertItem(QStringLiteral("F"));
        QCOMPARE(int(replaceWorkingRow(Family::Purchase, typed(f, "F", "1", "50", "داروخانه"), 2).outcome),
                 int(AddOutcome::Added));
        QVERIFY(rows(Family::Purchase, Op).startsWith(s("1:X:10:12500:انبار1 2:F:1:50:داروخانه 3:C:4:5000:انبار1")));
        QCOMPARE(rows(Family::Purchase, Op).count(QLatin1Char(' ')), 4);
    }

    void packageSize_data() { test::addEngineRows(); }
    void packageSize()
    {
        DbFixture fixture(test::engineFromData());
        QString error;
        QCOMPARE(packageQuantity(QStringLiteral("3"), QStringLiteral("12"), &error), std::optional<qint64>(36));
        for (const auto &[a, b] : {std::pair<const char *, const char *>{"3", "x"}, {"", "12"}, {"2.5", "2"}}) {
            error.clear();
            QVERIFY(!packageQuantity(QString::fromLatin1(a), QString::fromLatin1(b), &error));
            QVERIFY(!error.isEmpty());
        }
        const qint64 a = test::lookupItem({{s("NAME1"), s("A")}, {s("STO1"), 5}, {s("K2"), s("6")}});
        // Another workstation moves the item's stock; writing K2 touches only K2.
        db::exec(QStringLiteral("UPDATE \"D\" SET \"STO1\" = 9 WHERE \"COD1\" = ?"), {a});
        QVERIFY(!setPackageSize(a, QStringLiteral("12")));
        QVERIFY(setPackageSize(a, QStringLiteral("x")));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"K2\" FROM \"D\" WHERE \"COD1\" = ?"), {a}).toString(),
                 QStringLiteral("12"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"STO1\" FROM \"D\" WHERE \"COD1\" = ?"), {a}).toDouble(), 9.0);
    }
};

TARVAN_TEST(RowCorrectionsTest)

} // namespace row_corrections_test
} // namespace

#include "row_corrections_test.moc"
