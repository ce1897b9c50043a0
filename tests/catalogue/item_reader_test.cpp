// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/item_reader.h"

#include "data_fixture.h"
#include "db/database.h"
#include "db/statement_cache.h"
#include "db/stock_counters.h"
#include "db/tables.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace item_reader_test {

using namespace tarvan;
using namespace tarvan::catalogue;
using tarvan::test::DbFixture;

// An item with something stored in every column the views read, none of it the default.
qint64 fullItem()
{
    const qint64 code = test::insertItem(QStringLiteral("AMOXICILLIN"), QStringLiteral("CAP"), QStringLiteral("500MG"), 25000);
    test::setItem(code,
                  QStringLiteral("\"COD2\" = ?, \"COD5\" = ?, \"COD6\" = ?, \"NAME2\" = ?, \"NAME3\" = ?, \"GROHKA\" = ?, "
                                 "\"ARTICL\" = ?, \"USABLE\" = ?, \"SALE\" = ?, \"BUY\" = ?, \"K\" = ?, \"K1\" = ?, \"K2\" = ?, "
                                 "\"K3\" = ?, \"BARCOD9\" = ?, \"DOSEMARK\" = 1, \"MASRAF\" = 30, \"MINDUR\" = 2.5, "
                                 "\"MINTOT\" = 4, \"SUPDRU\" = 12.25, \"STO1\" = 3, \"STO2\" = 0, \"STO3\" = 1, \"DR2\" = 2, "
                                 "\"SUPSTO\" = 4, \"STODRU\" = 16.25, \"DRTOTA\" = 2, \"SUPPLY\" = 18.25, \"BARCOD2\" = ?"),
                  {QStringLiteral("X1"), QStringLiteral("12345"), QStringLiteral("123456"), QStringLiteral("AMOXICILLIN TRIHYDRATE"),
                   QStringLiteral("آموکسي سيلين"), QStringLiteral("دارو"), QStringLiteral("غيربيمه اي"), QStringLiteral("دارد"),
                   QStringLiteral("26000"), 20000, QStringLiteral("77"), QStringLiteral("*"), QStringLiteral("$"),
                   QStringLiteral("T"), QStringLiteral("*"), QStringLiteral("6260000000017")});
    return code;
}

class ItemReaderTest : public QObject
{
    Q_OBJECT
private slots:
    // Each view fills its own columns with their stored values, typed, and leaves the others
    // empty; one statement per read.
    void viewsReadTheirColumns_data() { test::addEngineRows(); }
    void viewsReadTheirColumns()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 code = fullItem();

        const quint64 before = db::statementsRun();
        const std::optional<Item> line = readItem(code, ItemView::Line);
        QCOMPARE(db::statementsRun() - before, quint64(1));
        QVERIFY(line);
        QCOMPARE(line->cod1, code);
        QCOMPARE(line->name1, QStringLiteral("AMOXICILLIN"));
        QCOMPARE(line->name3, QStringLiteral("آموکسي سيلين"));
        QCOMPARE(line->form, QStringLiteral("CAP"));
        QCOMPARE(line->doz, QStringLiteral("500MG"));
        QCOMPARE(line->grohka, QStringLiteral("دارو"));
        QCOMPARE(line->articl, QStringLiteral("غيربيمه اي"));
        QCOMPARE(line->sale1, std::optional<Rials>(25000));
        QCOMPARE(line->sale, std::optional<Rials>(26000));
        QCOMPARE(line->cod5, QStringLiteral("12345"));
        QCOMPARE(line->cod6, QStringLiteral("123456"));
        QCOMPARE(line->k, QStringLiteral("77"));
        QCOMPARE(line->k1, QStringLiteral("*"));
        QCOMPARE(line->k2, QStringLiteral("$"));
        QCOMPARE(line->k3, QStringLiteral("T"));
        QCOMPARE(line->barcod9, QStringLiteral("*"));
        QCOMPARE(line->masraf, std::optional(Quantity::fromUnits(30)));
        QCOMPARE(line->mindur, std::optional(Quantity::fromHundredths(250)));
        QCOMPARE(line->mintot, std::optional(Quantity::fromUnits(4)));
        QCOMPARE(line->sto3, std::optional(Quantity::fromUnits(1)));
        QCOMPARE(line->supdru, std::optional(Quantity::fromHundredths(1225)));
        QCOMPARE(line->supsto, std::optional(Quantity::fromUnits(4)));
        QCOMPARE(line->stodru, std::optional(Quantity::fromHundredths(1625)));
        QCOMPARE(line->drtota, std::optional(Quantity::fromUnits(2)));
        QCOMPARE(line->supply, std::optional(Quantity::fromHundredths(1825)));
        // Not in the line's view.
        QVERIFY(line->cod2.isEmpty());
        QVERIFY(!line->buy);
        QVERIFY(!line->sto1);
        QVERIFY(!line->dosemark);

        const std::optional<Item> codes = readItem(code, ItemView::Codes);
        QVERIFY(codes);
        QCOMPARE(codes->cod2, QStringLiteral("X1"));
        QCOMPARE(codes->cod5, QStringLiteral("12345"));
        QVERIFY(codes->dosemark);
        QVERIFY(!codes->sale1);
        QVERIFY(codes->articl.isEmpty());

        const std::optional<Item> prices = readItem(code, ItemView::Prices);
        QVERIFY(prices);
        QCOMPARE(prices->buy, std::optional<Rials>(20000));
        QCOMPARE(prices->sale, std::optional<Rials>(26000));
        QVERIFY(!prices->supdru);

        // Every counter by name, in the table's order, and nothing for other names.
        const std::optional<Item> stock = readItem(code, ItemView::Stock);
        QVERIFY(stock);
        QCOMPARE(stock->usable, QStringLiteral("دارد"));
        QList<qint64> hundredths;
        for (const QString &column : db::stockCounterColumns())
            hundredths << stock->counter(column).value_or(Quantity::fromUnits(-1)).hundredths();
        QCOMPARE(hundredths, (QList<qint64>{1225, 300, 0, 100, 0, 200, 0, 0, 0, 0, 0, 400, 1625, 200, 1825}));
        QVERIFY(!stock->counter(QStringLiteral("SALE1")));

        QVERIFY(!readItem(code + 1000, ItemView::Line));
        QVERIFY(itemExists(code));
        QVERIFY(!itemExists(code + 1000));
    }

    // The second price is kept as text: what was typed into it over the years reads as whole
    // rials or as nothing, never as a wrong amount; a price never written reads as nothing.
    void storedTextsAsNumbers_data()
    {
        QTest::addColumn<test::Engine>("engine");
        QTest::addColumn<QString>("sale");
        QTest::addColumn<qint64>("rials"); // -1: nothing
        const QList<test::Engine> engines = DbFixture::postgresAvailable()
                                                ? QList<test::Engine>{test::Engine::SQLite, test::Engine::PostgreSQL}
                                                : QList<test::Engine>{test::Engine::SQLite};
        const struct {
            const char *tag;
            const char16_t *sale;
            qint64 rials;
        } cases[] = {
            {"whole", u"12500", 12500},
            {"blanks around", u" 12500 ", 12500},
            {"Persian digits", u"۱۲۵۰۰", 12500},
            {"half rounds to even, down", u"1000.5", 1000},
            {"half rounds to even, up", u"1001.5", 1002},
            {"slash as the decimal point", u"1000/25", 1000},
            {"empty", u"", -1},
            {"not a number", u"-", -1},
            {"separators", u"12,500", -1},
        };
        for (test::Engine engine : engines)
            for (const auto &c : cases)
                QTest::addRow("%s %s", engine == test::Engine::SQLite ? "sqlite" : "postgres", c.tag)
                    << engine << QString::fromUtf16(c.sale) << c.rials;
    }
    void storedTextsAsNumbers()
    {
        QFETCH(test::Engine, engine);
        QFETCH(QString, sale);
        QFETCH(qint64, rials);
        DbFixture fixture(engine);
        const qint64 code = test::insertItem(QStringLiteral("ITEM"));
        test::setItem(code, QStringLiteral("\"SALE\" = ?, \"SALE1\" = NULL"), {sale});
        const std::optional<Item> item = readItem(code, ItemView::Line);
        QVERIFY(item);
        QCOMPARE(item->sale, rials < 0 ? std::nullopt : std::optional<Rials>(rials));
        QVERIFY(!item->sale1);
        QCOMPARE(shownNumber(item->sale1), QString());
    }

    // A barcode's items come typed as a read by code would give them, from the first column
    // that holds the code, among the items in use when asked.
    void barcodeItemsAsTyped_data() { test::addEngineRows(); }
    void barcodeItemsAsTyped()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 full = fullItem(); // 6260000000017 in BARCOD2
        const qint64 first = test::insertItem(QStringLiteral("FIRST COLUMN"));
        test::setItem(first, QStringLiteral("\"BARCOD1\" = ?, \"USABLE\" = ?"),
                      {QStringLiteral("6260000000017"), QStringLiteral("ندارد")});
        const qint64 other = test::insertItem(QStringLiteral("SECOND COLUMN TOO"));
        test::setItem(other, QStringLiteral("\"BARCOD2\" = ?, \"USABLE\" = ?"),
                      {QStringLiteral("6260000000017"), QStringLiteral("دارد")});

        const auto codes = [](const QList<Item> &items) {
            QList<qint64> out;
            for (const Item &i : items)
                out << i.cod1;
            return out;
        };
        // BARCOD1 holds it, so only that column's item, whatever later columns hold.
        QCOMPARE(codes(itemsByBarcode(QStringLiteral("6260000000017"), ItemView::Line)), QList<qint64>{first});
        // Among the items in use the first column that holds it is BARCOD2, with two items.
        const QString inUse = QStringLiteral("دارد");
        const QList<Item> found = itemsByBarcode(QStringLiteral("6260000000017"), ItemView::Line, &inUse);
        QCOMPARE(codes(found), (QList<qint64>{full, other}));
        const std::optional<Item> byCode = readItem(full, ItemView::Line);
        QCOMPARE(found.first().name3, byCode->name3);
        QCOMPARE(found.first().sale, byCode->sale);
        QCOMPARE(found.first().supply, byCode->supply);
        QCOMPARE(found.first().barcod9, byCode->barcod9);
        QVERIFY(itemsByBarcode(QStringLiteral("9990000000000"), ItemView::Line, &inUse).isEmpty());
    }
};

TARVAN_TEST(ItemReaderTest)

} // namespace item_reader_test
} // namespace

#include "item_reader_test.moc"
