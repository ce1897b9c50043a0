// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/transaction.h"
#include "purchasing/row_entry.h"
#include "purchasing_fixture.h"
#include "shell/session.h"
#include "test_registry.h"

#include <QSqlRecord>
#include <QHash>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace row_entry_test {

using namespace tarvan;
using namespace tarvan::purchasing;
using tarvan::test::DbFixture;

QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

RowInput typed(qint64 code, const QString &name1, const char *quantity, const char *unit, const char *sale = "")
{
    RowInput r;
    r.operatorKey = QStringLiteral("a b");
    r.code = code;
    r.name1 = name1;
    r.form = QStringLiteral("TAB");
    r.quantity = QString::fromLatin1(quantity);
    r.unitPrice = QString::fromLatin1(unit);
    r.total = QString::number(QString::fromLatin1(quantity).toLongLong() * QString::fromLatin1(unit).toLongLong());
    r.salePrice = QString::fromLatin1(sale);
    r.location = s("انبار1");
    r.supplier = s("پخش البرز");
    r.referenceNumber = QStringLiteral("X-1");
    return r;
}

int logRows()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"APRIN2\"")).toInt();
}

QStringList radefs(Family family, const QString &op)
{
    QStringList out;
    QSqlQuery q = workingRowsQuery(family, op);
    while (q.next())
        out << q.value(QStringLiteral("RADEF")).toString() + QLatin1Char(':') + q.value(QStringLiteral("NAMBER")).toString();
    return out;
}

class RowEntryTest : public QObject
{
    Q_OBJECT
private slots:
    // A row that cannot be added says which box holds it back, the first one in the order a
    // person fills the strip; a complete row gives no reason.
    void incompleteRowNamesItsBox_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("reason");
        QTest::newRow("complete") << QString() << QString();
        QTest::newRow("no item") << QStringLiteral("code") << s("رديف اضافه نشد: کالايي انتخاب نشده است.");
        QTest::newRow("no quantity") << QStringLiteral("quantity") << s("رديف اضافه نشد: «تعداد» خالي است.");
        QTest::newRow("unreadable quantity") << QStringLiteral("quantity=2x") << s("رديف اضافه نشد: «تعداد» عدد نيست.");
        QTest::newRow("zero quantity") << QStringLiteral("quantity=0") << s("رديف اضافه نشد: «تعداد» بايد بيشتر از صفر باشد.");
        QTest::newRow("zero with decimals") << QStringLiteral("quantity=0.00") << s("رديف اضافه نشد: «تعداد» بايد بيشتر از صفر باشد.");
        QTest::newRow("a fraction is a quantity") << QStringLiteral("quantity=0.5") << QString();
        QTest::newRow("no unit price") << QStringLiteral("unitPrice") << s("رديف اضافه نشد: «بهاءخريدواحد» خالي است.");
        QTest::newRow("no total") << QStringLiteral("total") << s("رديف اضافه نشد: «بهاءخريدکل» خالي است.");
        QTest::newRow("no location") << QStringLiteral("location") << s("رديف اضافه نشد: «محل کالا» خالي است.");
        QTest::newRow("no supplier") << QStringLiteral("supplier") << s("رديف اضافه نشد: «نام فروشنده» خالي است.");
        QTest::newRow("no reference") << QStringLiteral("referenceNumber") << s("رديف اضافه نشد: «شماره فاکتور مرجع» خالي است.");
    }
    void incompleteRowNamesItsBox()
    {
        QFETCH(QString, field);
        QFETCH(QString, reason);
        RowInput row = typed(7, QStringLiteral("ITEM"), "10", "1000");
        const QHash<QString, QString *> boxes{
            {QStringLiteral("quantity"), &row.quantity},   {QStringLiteral("unitPrice"), &row.unitPrice},
            {QStringLiteral("total"), &row.total},         {QStringLiteral("location"), &row.location},
            {QStringLiteral("supplier"), &row.supplier},   {QStringLiteral("referenceNumber"), &row.referenceNumber}};
        const QString name = field.section(QLatin1Char('='), 0, 0);
        if (name == QLatin1String("code"))
            row.code = 0;
        else if (QString *box = boxes.value(name))
            *box = field.section(QLatin1Char('='), 1);
        QCOMPARE(rowIncompleteReason(row), reason);
    }

    void init()
    {
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("Family"), QStringLiteral("First"),
                                   QStringLiteral("fn"), QStringLiteral("1"));
    }

    void addsCompleteRowsOnlyAndCatchesDuplicates_data() { test::addEngineRows(); }
    void addsCompleteRowsOnlyAndCatchesDuplicates()
    {
        DbFixture fixture(test::engineFromData());
        const QString name = QStringLiteral("O'NEIL DROPS");
        const qint64 code = test::lookupItem({{s("NAME1"), name}, {s("FORM"), s("TAB")}, {s("ARTICL"), s("غيربيمه اي")},
                                              {s("SALE1"), 1500}});

        RowInput incomplete = typed(code, name, "10", "1000", "1600");
        incomplete.referenceNumber.clear();
        QCOMPARE(addWorkingRow(Family::Purchase, incomplete).outcome, AddOutcome::Incomplete);
        QCOMPARE(workingRowCount(Family::Purchase, QStringLiteral("a b")), 0);
        QCOMPARE(logRows(), 0);

        const AddedRow first = addWorkingRow(Family::Purchase, typed(code, name, "10", "1000", "1600"));
        QCOMPARE(first.outcome, AddOutcome::Added);
        QCOMPARE(first.radef, 1);
        QCOMPARE(logRows(), 1);
        // The apostrophe is data, not SQL: the same item again is a duplicate and logs nothing.
        QCOMPARE(addWorkingRow(Family::Purchase, typed(code, name, "5", "1000", "1700")).outcome, AddOutcome::Duplicate);
        QCOMPARE(workingRowCount(Family::Purchase, QStringLiteral("a b")), 1);
        QCOMPARE(logRows(), 1);
        // At price 0 (a bonus) it is let through.
        QCOMPARE(addWorkingRow(Family::Purchase, typed(code, name, "2", "0")).outcome, AddOutcome::Added);
        // Another operator's key that only begins the same is another operator.
        RowInput other = typed(code, name, "3", "1000");
        other.operatorKey = QStringLiteral("a bc");
        QCOMPARE(addWorkingRow(Family::Purchase, other).radef, 1);
        QCOMPARE(radefs(Family::Purchase, QStringLiteral("a b")), (QStringList{s("1:10"), s("2:2")}));

        // The row's snapshot: before and after the row at its location.
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"STO1\", \"1STO1\", \"1SUPPLY\", \"SUPPLY\", \"SALEUNI\", \"BUYTOT\" "
                                              "FROM \"FA\" WHERE \"OPRATO\" = 'a b' AND \"RADEF\" = 1"));
        QVERIFY(q.next());
        QCOMPARE(q.value(1).toDouble(), q.value(0).toDouble() + 10);
        QCOMPARE(q.value(2).toDouble(), q.value(3).toDouble() + 10);
        QCOMPARE(q.value(4).toLongLong(), qint64(1600));
        QCOMPARE(q.value(5).toLongLong(), qint64(10000));
    }

    void renumbersAfterAGap_data() { test::addEngineRows(); }
    void renumbersAfterAGap()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = test::lookupItem({{s("NAME1"), s("A")}, {s("FORM"), s("TAB")}});
        const qint64 b = test::lookupItem({{s("NAME1"), s("B")}, {s("FORM"), s("TAB")}});
        const qint64 c = test::lookupItem({{s("NAME1"), s("C")}, {s("FORM"), s("TAB")}});
        for (auto [code, name] : {std::pair{a, "A"}, std::pair{b, "B"}, std::pair{c, "C"}})
            QCOMPARE(addWorkingRow(Family::Return, typed(code, QString::fromLatin1(name), name[0] == 'A' ? "1" : name[0] == 'B' ? "2" : "3", "1000")).outcome,
                     AddOutcome::Added);
        db::exec(QStringLiteral("DELETE FROM \"BA\" WHERE \"RADEF\" = 2"));
        const qint64 d = test::lookupItem({{s("NAME1"), s("D")}, {s("FORM"), s("TAB")}});
        QCOMPARE(addWorkingRow(Family::Return, typed(d, QStringLiteral("D"), "4", "1000")).radef, 3);
        QCOMPARE(radefs(Family::Return, QStringLiteral("a b")), (QStringList{s("1:1"), s("2:3"), s("3:4")}));
        // A return takes the goods away in its snapshot.
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"STO1\", \"1STO1\" FROM \"BA\" WHERE \"RADEF\" = 3"));
        QVERIFY(q.next());
        QCOMPARE(q.value(1).toDouble(), q.value(0).toDouble() - 4);
    }

    // The price log gets a row only for a price the registration will write.
    void priceLogOfAddedRows_data()
    {
        test::addEngineRows();
    }
    void priceLogOfAddedRows()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 free = test::lookupItem({{s("NAME1"), s("FREE")}, {s("FORM"), s("TAB")},
                                              {s("ARTICL"), s("غيربيمه  اي")}, {s("SALE1"), 1500}});
        const qint64 insured = test::lookupItem({{s("NAME1"), s("INS")}, {s("FORM"), s("TAB")},
                                                 {s("ARTICL"), s("بيمه")}, {s("SALE1"), 1500}});
        QCOMPARE(addWorkingRow(Family::Purchase, typed(free, QStringLiteral("FREE"), "1", "1000", "9999")).outcome,
                 AddOutcome::Added);
        QSqlQuery log = db::exec(QStringLiteral("SELECT \"NARMAF\", \"NUMBAK\", \"TNOSKH\", \"JANEBE\", \"MARJOO\", "
                                                "\"TARIKH\", \"OPRATO\" FROM \"APRIN2\""));
        QVERIFY(log.next());
        QCOMPARE(log.value(0).toString(), QString::number(free));
        QCOMPARE(log.value(1).toString(), QStringLiteral("FREE"));
        QCOMPARE(log.value(2).toString(), s("قيمت اول"));
        QCOMPARE(log.value(3).toString(), QStringLiteral("9999"));
        QCOMPARE(log.value(4).toString(), QStringLiteral("1500"));
        QCOMPARE(log.value(5).toString(), s("ثبت فاکتور خريد"));
        QVERIFY(!log.next());

        const AddedRow ins = addWorkingRow(Family::Purchase, typed(insured, QStringLiteral("INS"), "1", "1000", "9999"));
        QCOMPARE(ins.salePrice, QStringLiteral("1500"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"SALEUNI\" FROM \"FA\" WHERE \"COD1\" = ?"), {insured}).toLongLong(),
                 qint64(1500));
        // Unchanged price and no price write nothing either.
        const qint64 same = test::lookupItem({{s("NAME1"), s("SAME")}, {s("ARTICL"), s("غيربيمه اي")}, {s("SALE1"), 1500}});
        addWorkingRow(Family::Purchase, typed(same, QStringLiteral("SAME"), "1", "1000", "1500"));
        QCOMPARE(logRows(), 1);
    }

    void itemCardPriceBoxes_data() { test::addEngineRows(); }
    void itemCardPriceBoxes()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 code = test::lookupItem({{s("NAME1"), s("CARD")}, {s("SALE1"), 1500}, {s("SALE"), s("1400")}});
        QVERIFY(!setItemPrice(code, ItemPrice::Approved, QStringLiteral("1500"), QStringLiteral("1500")));
        QCOMPARE(logRows(), 0);
        QVERIFY(setItemPrice(code, ItemPrice::Approved, QStringLiteral("1500"), QStringLiteral("16 00")).has_value());
        QCOMPARE(logRows(), 0);

        // Another workstation moves the stock meanwhile: the box writes only its column.
        db::exec(QStringLiteral("UPDATE \"D\" SET \"STO1\" = 7, \"SUPSTO\" = 7 WHERE \"COD1\" = ?"), {code});
        QVERIFY(!setItemPrice(code, ItemPrice::Approved, QStringLiteral("1500"), QStringLiteral("1600")));
        QVERIFY(!setItemPrice(code, ItemPrice::Second, QStringLiteral("1400"), QStringLiteral("1450")));
        QSqlQuery d = db::exec(QStringLiteral("SELECT \"SALE1\", \"SALE\", \"STO1\" FROM \"D\" WHERE \"COD1\" = ?"), {code});
        QVERIFY(d.next());
        QCOMPARE(d.value(0).toLongLong(), qint64(1600));
        QCOMPARE(d.value(1).toString(), QStringLiteral("1450"));
        QCOMPARE(d.value(2).toDouble(), 7.0);
        QSqlQuery log = db::exec(QStringLiteral("SELECT \"TNOSKH\", \"JANEBE\", \"MARJOO\", \"TARIKH\" FROM \"APRIN2\" "
                                                "ORDER BY \"TNOSKH\""));
        QVERIFY(log.next());
        QCOMPARE(log.value(0).toString(), s("قيمت اول"));
        QCOMPARE(log.value(1).toString(), QStringLiteral("1500"));
        QCOMPARE(log.value(2).toString(), QStringLiteral("1600"));
        QCOMPARE(log.value(3).toString(), s("فاکتور خريد"));
        QVERIFY(log.next());
        QCOMPARE(log.value(0).toString(), s("قيمت دوم"));
    }
};

TARVAN_TEST(RowEntryTest)

} // namespace row_entry_test
} // namespace

#include "row_entry_test.moc"
