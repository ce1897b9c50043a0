// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "health_insurance_check_lines.h"
#include "insurers/health_insurance_products.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_insurance_products_test {

using namespace tarvan;
using namespace tarvan::insurers;
using namespace tarvan::health_insurance;
using tarvan::test::DbFixture;

const QString Operator = QStringLiteral("a b");

QVariant column(qint64 key, const char *name)
{
    return test::healthLineColumn(key, name);
}

IrcProduct product(int n)
{
    IrcProduct p;
    p.fullName = QStringLiteral("NAME%1").arg(n);
    p.shape = QStringLiteral("FORM%1").arg(n);
    p.nationalNumber = QStringLiteral("IRC%1").arg(n);
    return p;
}

QList<IrcProduct> products(int count)
{
    QList<IrcProduct> list;
    for (int i = 1; i <= count; ++i)
        list << product(i);
    return list;
}

ProductRow row(const QString &irc, const QString &price)
{
    ProductRow p;
    p.fullName = QStringLiteral("AMOXICILLIN 500");
    p.shape = QStringLiteral("C");
    p.price = price;
    p.nationalNumber = irc;
    return p;
}

// What the product tools write into the operator's lines, and the line editor's tables.
class HealthInsuranceProductsTest : public QObject
{
    Q_OBJECT

private slots:
    void frequencyWords_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("word"); // empty: outside the table
        QTest::newRow("TDS") << QStringLiteral("TDS Three times a day") << QStringLiteral("Three times a day");
        QTest::newRow("BID") << QStringLiteral("BID Twice a day") << QStringLiteral("Twice a day");
        QTest::newRow("two hours") << QStringLiteral(u"هر2ساعت") << QStringLiteral("Every two hours");
        QTest::newRow("as needed") << QStringLiteral(u"درصورت نياز") << QStringLiteral("As needed");
        QTest::newRow("trailing blank") << QStringLiteral(u"هر2ساعت ") << QString();
        QTest::newRow("outside") << QStringLiteral("after meals") << QString();
    }
    void frequencyWords()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, word);
        QCOMPARE(frequencyWord(chosen).value_or(QString()), word);
    }

    void amountLists_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("S") << "S" << 13 << "0.5 ml" << "30 ml";
        QTest::newRow("T") << "T" << 12 << "1" << "6";
        QTest::newRow("C") << "C" << 12 << "1" << "6";
        QTest::newRow("R") << "R" << 4 << "1 puff" << "4 puff";
        QTest::newRow("O") << "O" << 4 << "1 time" << "4 time";
        QTest::newRow("I") << "I" << 116 << "5 units" << "120 units";
        QTest::newRow("G") << "G" << 30 << "1 drop" << "30 drop";
        QTest::newRow("Z") << "Z" << 0 << "" << "";
        QTest::newRow("none") << "" << 0 << "" << "";
    }
    void amountLists()
    {
        QFETCH(QString, letter);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const QStringList items = amountItems(letter);
        QCOMPARE(items.size(), count);
        QCOMPARE(items.value(0), first);
        QCOMPARE(items.isEmpty() ? QString() : items.last(), last);
    }

    void ancillaryChoice()
    {
        QCOMPARE(ancillaryProduct(QStringLiteral("66661"), products(6)).irc, QStringLiteral("IRC1"));
        const AncillaryProduct water = ancillaryProduct(QStringLiteral("01311"), products(6));
        QCOMPARE((QStringList{water.name, water.shape, water.irc}),
                 (QStringList{QStringLiteral("NAME6"), QStringLiteral("FORM6"), QStringLiteral("IRC6")}));
        for (const AncillaryProduct &empty : {ancillaryProduct(QStringLiteral("01311"), products(5)),
                                              ancillaryProduct(QStringLiteral("66661"), {}),
                                              ancillaryProduct(QStringLiteral("12345"), products(6))})
            QVERIFY(empty.name.isEmpty() && empty.shape.isEmpty() && empty.irc.isEmpty());
    }

    void counts()
    {
        QCOMPARE(typedCount(QStringLiteral("2"))->toString(), QStringLiteral("2.00"));
        QCOMPARE(typedCount(QStringLiteral(u"۳"))->toString(), QStringLiteral("3.00"));
        QCOMPARE(typedCount(QStringLiteral("1.5"))->toString(), QStringLiteral("1.50"));
        for (const char *bad : {"", "2a", "two", "1,5"})
            QVERIFY2(!typedCount(QString::fromLatin1(bad)), bad);
    }

    void brandChoice_data() { test::addEngineRows(); }
    void brandChoice()
    {
        DbFixture fixture(test::engineFromData());
        const QList<ProductRow> list{row(QStringLiteral("A"), QStringLiteral("100")),
                                     row(QStringLiteral("B"), QStringLiteral("250"))};
        QCOMPARE(brandStartRow(list, QStringLiteral("B")), 1);
        QCOMPARE(brandStartRow(list, QStringLiteral("Z")), 0);
        QCOMPARE(brandStartRow({}, QStringLiteral("Z")), -1);

        db::exec(QStringLiteral("INSERT INTO \"D\" (\"COD1\", \"COD5\", \"NAME1\", \"SALE1\", \"SALE\") VALUES "
                                "(7, 'G1', 'SEVEN', 1200, '1500'), (3, 'G1', 'THREE', 900, '1000'), "
                                "(5, 'G2', 'OTHER', 1, '1')"));
        const QList<PharmacyItem> items = pharmacyItemsOf(QStringLiteral("G1"));
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.first().name, QStringLiteral("THREE"));
        QCOMPARE(items.last().genericCode, QStringLiteral("G1"));
        QCOMPARE(items.last().insurancePrice, Rials(1200));
        QCOMPARE(items.last().freePrice, Rials(1500));

        const qint64 key = test::addHealthLine(Operator, {{QStringLiteral("a2"), QStringLiteral("A")},
                                                          {QStringLiteral("SALE"), 100}, {QStringLiteral("SALE1"), 100},
                                                          {QStringLiteral("a7"), 0}});
        const qint64 theirs = test::addHealthLine(QStringLiteral("a bc"), {{QStringLiteral("a2"), QStringLiteral("A")}});
        QVERIFY(writeChosenProduct(Operator, key, list.at(1)).isEmpty());
        QCOMPARE(column(key, "a2").toString(), QStringLiteral("B"));
        QCOMPARE(column(key, "SALE1").toInt(), 250);
        QCOMPARE(column(key, "SALE").toInt(), 250);
        QVERIFY(writeChosenProduct(Operator, theirs, list.at(1)).isEmpty());
        QCOMPARE(column(theirs, "a2").toString(), QStringLiteral("A"));
        // A price that is no number writes nothing.
        QVERIFY(!writeChosenProduct(Operator, key, row(QStringLiteral("C"), QStringLiteral("12x"))).isEmpty());
        QCOMPARE(column(key, "a2").toString(), QStringLiteral("B"));
    }

    void transfer_data() { test::addEngineRows(); }
    void transfer()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 key = transferProduct(Operator, row(QStringLiteral("IRC9"), QStringLiteral("4500")),
                                           QStringLiteral("G9"), Quantity::fromUnits(2), nullptr);
        QVERIFY(key > 0);
        const QList<std::pair<const char *, QString>> texts{
            {"NAME1", "AMOXICILLIN 500"}, {"OPRATO", "a b"}, {"COD5", "G9"}, {"a2", "IRC9"},
            {"a1", "C"},                  {"a8", "N"},       {"a12", "true"}};
        for (const auto &[name, value] : texts)
            QVERIFY2(column(key, name).toString() == value, name);
        const QList<std::pair<const char *, double>> numbers{
            {"COD1", 1},      {"RADEF", 1},     {"NAMBER", 2},   {"a7", 0},        {"SALEINTERNET", 2}, {"SALE", 4500},
            {"SALE1", 0},     {"TEDADROZE", 1}, {"TEDADJAM", 1}, {"CONTOROL3", 0}, {"b1", 0}};
        for (const auto &[name, value] : numbers)
            QVERIFY2(!column(key, name).isNull() && column(key, name).toDouble() == value, name);
        QString refusal;
        QCOMPARE(transferProduct(Operator, row(QStringLiteral("X"), QStringLiteral("")), QStringLiteral("G9"),
                                 Quantity::fromUnits(1), &refusal),
                 0);
        QVERIFY(!refusal.isEmpty());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"CINTERNET\"")).toInt(), 1);
    }

    void ancillaryLine_data() { test::addEngineRows(); }
    void ancillaryLine()
    {
        DbFixture fixture(test::engineFromData());
        const AncillaryLine line{QStringLiteral("01311"),
                                 {QStringLiteral("WATER 5ML"), QStringLiteral("S"), QStringLiteral("IRC6")},
                                 Quantity::fromUnits(3), QStringLiteral("Twice a day"), 2};
        const qint64 key = insertAncillaryLine(Operator, line);
        QCOMPARE(column(key, "COD5").toString(), QStringLiteral("01311"));
        QCOMPARE(column(key, "NAME1").toString(), QStringLiteral("WATER 5ML"));
        QCOMPARE(column(key, "NAMBER").toDouble(), 3.0);
        QCOMPARE(column(key, "SALEINTERNET").toDouble(), 3.0);
        QCOMPARE(column(key, "a1").toString(), QStringLiteral("S"));
        QCOMPARE(column(key, "a2").toString(), QStringLiteral("IRC6"));
        QCOMPARE(column(key, "a12").toString(), QStringLiteral("true"));
        QCOMPARE(column(key, "b5").toString(), QStringLiteral("Twice a day"));
        QCOMPARE(column(key, "TEDADROZE").toDouble(), 2.0);
        QCOMPARE(column(key, "OPRATO").toString(), Operator);
        QCOMPARE(column(key, "b1").toInt(), 0);
    }
};

TARVAN_TEST(HealthInsuranceProductsTest)

} // namespace health_insurance_products_test
} // namespace

#include "health_insurance_products_test.moc"
