// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/item_strip_search.h"

#include "db/database.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace item_strip_search_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using tarvan::test::DbFixture;

const QString InUse = QStringLiteral("دارد");
const QString Cosmetics = QStringLiteral("لوازم آرايشي-بهداشتي");

// Names of the items a search shows, in its order.
QStringList names(const Search &search)
{
    QStringList out;
    for (const QVariantMap &row : catalogue::rows(search))
        out << row.value(QStringLiteral("NAME1")).toString();
    return out;
}

StripBoxes boxes(const QString &name1 = {})
{
    StripBoxes b;
    b.name1 = name1;
    b.usable = InUse;
    return b;
}

// A small item master that every reading of the brand-name search can hit.
void seedItems()
{
    const qint64 amox = test::insertItem(QStringLiteral("AMOX"), QStringLiteral("CAP"), QStringLiteral("500"), 25000);
    test::setItem(amox, QStringLiteral("\"NAME2\" = ?, \"COD2\" = ?"), {QStringLiteral("AMOXICILLIN"), QStringLiteral("X1")});
    const qint64 aspirin = test::insertItem(QStringLiteral("ASPIRIN"), QStringLiteral("TAB"), QStringLiteral("100"), 2500);
    test::setItem(aspirin, QStringLiteral("\"NAME2\" = ?, \"BARCOD3\" = ?, \"COD2\" = ?"),
                  {QStringLiteral("ACETYLSALICYLIC"), QStringLiteral("6260001234567"), QStringLiteral("A250")});
    const qint64 zinc = test::insertItem(QStringLiteral("ZINC"), QStringLiteral("TAB"), QStringLiteral("50"), 7000);
    test::setItem(zinc, QStringLiteral("\"NAME2\" = ?, \"BARCOD1\" = ?"), {QStringLiteral("ZINC SULFATE"), QStringLiteral("9876")});
    const qint64 cream = test::insertItem(QStringLiteral("ACNE CREAM"), QStringLiteral("CRM"), QStringLiteral("-"), 90000);
    test::setItem(cream, QStringLiteral("\"GROHKA\" = ?, \"NAME2\" = ?, \"BARCOD7\" = ?"),
                  {Cosmetics, QStringLiteral("BENZOYL"), QStringLiteral("1234567890123456")});
    const qint64 old = test::insertItem(QStringLiteral("AMOX OLD"), QStringLiteral("CAP"), QStringLiteral("250"), 25000);
    test::setItem(old, QStringLiteral("\"USABLE\" = ?, \"BARCOD2\" = ?"), {QStringLiteral("ندارد"), QStringLiteral("5555")});
}

class ItemStripSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void brandNameReadings_data()
    {
        QTest::addColumn<test::Engine>("engine");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("reading");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("barcodeColumn");
        const QList<test::Engine> engines = DbFixture::postgresAvailable()
                                                ? QList<test::Engine>{test::Engine::SQLite, test::Engine::PostgreSQL}
                                                : QList<test::Engine>{test::Engine::SQLite};
        struct Case { const char *tag; QString typed; Reading reading; QStringList shown; int column; };
        const QList<Case> cases{
            // A trade-name prefix wins over every later reading, ordered by group then name.
            {"trade name", QStringLiteral("a"), Reading::TradeName,
             {QStringLiteral("AMOX"), QStringLiteral("ASPIRIN"), QStringLiteral("ACNE CREAM")}, 0},
            // No trade name starts with A250, but it is an optional code.
            {"optional code", QStringLiteral("A250"), Reading::OptionalCode, {QStringLiteral("ASPIRIN")}, 0},
            // A then a price beginning: initial of the name and start of SALE1.
            {"initial and price", QStringLiteral("A2500"), Reading::InitialAndPrice,
             {QStringLiteral("AMOX"), QStringLiteral("ASPIRIN")}, 0},
            {"initial and price narrow", QStringLiteral("A25000"), Reading::InitialAndPrice, {QStringLiteral("AMOX")}, 0},
            {"barcode", QStringLiteral("6260001234567"), Reading::Barcode, {QStringLiteral("ASPIRIN")}, 3},
            // Longer than 16: only the first 16 characters are looked up.
            {"barcode cut to 16", QStringLiteral("1234567890123456789"), Reading::Barcode,
             {QStringLiteral("ACNE CREAM")}, 7},
            {"short barcode", QStringLiteral("9876"), Reading::ShortBarcode, {QStringLiteral("ZINC")}, 1},
            // The item that holds 5555 is not in use.
            {"short barcode not in use", QStringLiteral("5555"), Reading::GenericName, {}, 0},
            {"generic name", QStringLiteral("acetyl"), Reading::GenericName, {QStringLiteral("ASPIRIN")}, 0},
            {"nothing", QStringLiteral("QQQ"), Reading::GenericName, {}, 0},
            // Twelve characters but not eight leading digits: no barcode look-up.
            {"not a barcode", QStringLiteral("1234567X9012"), Reading::GenericName, {}, 0},
            {"empty", QString(), Reading::None, {}, 0},
        };
        for (test::Engine engine : engines) {
            for (const Case &c : cases) {
                QTest::addRow("%s %s", engine == test::Engine::SQLite ? "sqlite" : "postgres", c.tag)
                    << engine << c.typed << int(c.reading) << c.shown << c.column;
            }
        }
    }
    void brandNameReadings()
    {
        QFETCH(test::Engine, engine);
        QFETCH(QString, typed);
        QFETCH(int, reading);
        QFETCH(QStringList, shown);
        QFETCH(int, barcodeColumn);
        DbFixture fixture(engine);
        seedItems();
        const BrandNameResult result = brandNameSearch(boxes(typed));
        QCOMPARE(int(result.reading), reading);
        QCOMPARE(result.found, !shown.isEmpty());
        QCOMPARE(names(result.search), shown);
        QCOMPARE(result.keepsGridHeight(), barcodeColumn > 0);
    }

    void barcodeLengthsAndCut_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("shown");
        const int lookUp = int(Search::Kind::Query);
        const int keep = int(Search::Kind::Keep);
        QTest::newRow("13 digits") << QStringLiteral("6260001234567") << lookUp << QStringLiteral("6260001234567")
                                   << QStringList{QStringLiteral("ASPIRIN")};
        QTest::newRow("cut to 16") << QStringLiteral("12345678901234567890") << lookUp
                                   << QStringLiteral("1234567890123456") << QStringList{QStringLiteral("ACNE CREAM")};
        QTest::newRow("four") << QStringLiteral("9876") << lookUp << QStringLiteral("9876") << QStringList{QStringLiteral("ZINC")};
        QTest::newRow("four not in use") << QStringLiteral("5555") << lookUp << QStringLiteral("5555") << QStringList{};
        QTest::newRow("unknown 12") << QStringLiteral("111111111111") << lookUp << QStringLiteral("111111111111")
                                    << QStringList{};
        QTest::newRow("five keeps") << QStringLiteral("98765") << keep << QStringLiteral("98765") << QStringList{};
        QTest::newRow("eleven keeps") << QStringLiteral("62600012345") << keep << QStringLiteral("62600012345")
                                      << QStringList{};
        QTest::newRow("persian digits") << QStringLiteral("۹۸۷۶") << lookUp << QStringLiteral("9876")
                                        << QStringList{QStringLiteral("ZINC")};
    }
    void barcodeLengthsAndCut()
    {
        QFETCH(QString, typed);
        QFETCH(int, kind);
        QFETCH(QString, code);
        QFETCH(QStringList, shown);
        DbFixture fixture;
        seedItems();
        const StripBarcodeResult r = stripBarcodeLookup(typed, InUse);
        QCOMPARE(int(r.search.kind), kind);
        QCOMPARE(r.code, code);
        QCOMPARE(names(r.search), shown);
    }

    // The first column that holds the code among the items in use gives the items: an item
    // out of use that holds it in an earlier column does not hide them.
    void barcodeColumnOrderAmongItemsInUse_data() { test::addEngineRows(); }
    void barcodeColumnOrderAmongItemsInUse()
    {
        DbFixture fixture(test::engineFromData());
        seedItems();
        const QString code = QStringLiteral("6260009999999");
        const qint64 second = test::insertItem(QStringLiteral("SECOND"));
        const qint64 fourth = test::insertItem(QStringLiteral("FOURTH"));
        const qint64 out = test::insertItem(QStringLiteral("OUT OF USE"));
        test::setItem(second, QStringLiteral("\"BARCOD2\" = ?"), {code});
        test::setItem(fourth, QStringLiteral("\"BARCOD4\" = ?"), {code});
        test::setItem(out, QStringLiteral("\"BARCOD1\" = ?, \"USABLE\" = ?"), {code, QStringLiteral("ندارد")});
        QCOMPARE(names(stripBarcodeLookup(code, InUse).search), QStringList{QStringLiteral("SECOND")});
        test::setItem(second, QStringLiteral("\"USABLE\" = ?"), {QStringLiteral("ندارد")});
        QCOMPARE(names(stripBarcodeLookup(code, InUse).search), QStringList{QStringLiteral("FOURTH")});
        const BrandNameResult typed = brandNameSearch(boxes(code));
        QCOMPARE(int(typed.reading), int(Reading::Barcode));
        QCOMPARE(names(typed.search), QStringList{QStringLiteral("FOURTH")});
    }

    // A scan that finds nothing says why: no item carries the code, or the item that carries
    // it is kept out of the strip by its in-use value, which the message names with the item.
    void scanMissSaysWhy_data() { test::addEngineRows(); }
    void scanMissSaysWhy()
    {
        DbFixture fixture(test::engineFromData());
        seedItems();
        QCOMPARE(stripBarcodeMissMessage(QStringLiteral("6260000000000"), InUse),
                 catalogue::barcodeNotFoundMessage(QStringLiteral("6260000000000")));
        QVERIFY(names(stripBarcodeLookup(QStringLiteral("5555"), InUse).search).isEmpty());
        const QString outOfUse = stripBarcodeMissMessage(QStringLiteral("5555"), InUse);
        QVERIFY2(outOfUse.contains(QStringLiteral("AMOX OLD")) && outOfUse.contains(QStringLiteral("5555"))
                     && outOfUse.contains(InUse),
                 qPrintable(outOfUse));
    }

    void boxSearches_data()
    {
        test::addEngineRows();
    }
    void boxSearches()
    {
        DbFixture fixture(test::engineFromData());
        seedItems();
        const qint64 a = test::insertItem(QStringLiteral("CODE12"));
        const qint64 b = test::insertItem(QStringLiteral("CODE120"));
        test::setItem(a, QStringLiteral("\"COD5\" = ?, \"COD2\" = ?"), {QStringLiteral("45678901"), QStringLiteral("4567")});
        test::setItem(b, QStringLiteral("\"COD5\" = ?, \"COD2\" = ?"), {QStringLiteral("AB456"), QStringLiteral("45678")});

        // The computer code is compared whole.
        StripBoxes s = boxes();
        s.cod1 = QString::number(a);
        QCOMPARE(names(boxChangedSearch(StripBox::Cod1, s)), QStringList{QStringLiteral("CODE12")});
        s.cod1 = QStringLiteral("x1");
        QCOMPARE(boxChangedSearch(StripBox::Cod1, s).kind, Search::Kind::NoRows);

        // Four characters: the optional code, equal; five with a digit fifth: generic code prefix.
        s = boxes();
        s.code = QStringLiteral("4567");
        QCOMPARE(names(boxChangedSearch(StripBox::Code, s)), QStringList{QStringLiteral("CODE12")});
        s.code = QStringLiteral("45678");
        QCOMPARE(names(boxChangedSearch(StripBox::Code, s)), QStringList{QStringLiteral("CODE12")});
        s.code = QStringLiteral("AB456");
        QCOMPARE(names(boxChangedSearch(StripBox::Code, s)), QStringList{QStringLiteral("CODE120")});
        s.code = QStringLiteral("ab45");
        QCOMPARE(names(boxChangedSearch(StripBox::Code, s)), QStringList{});

        // An emptied box leaves the list as it was.
        QCOMPARE(boxChangedSearch(StripBox::Form, boxes()).kind, Search::Kind::Keep);
        QCOMPARE(boxChangedSearch(StripBox::Code, boxes()).kind, Search::Kind::Keep);

        // Boxes combine as prefixes.
        s = boxes();
        s.form = QStringLiteral("ta");
        s.name2 = QStringLiteral("zinc");
        QCOMPARE(names(boxChangedSearch(StripBox::Form, s)), QStringList{QStringLiteral("ZINC")});
    }

    void containsSearchEscapes_data() { test::addEngineRows(); }
    void containsSearchEscapes()
    {
        DbFixture fixture(test::engineFromData());
        test::insertItem(QStringLiteral("VITAMIN C"));
        test::insertItem(QStringLiteral("MULTI VITAMIN"));
        test::insertItem(QStringLiteral("GEL 100%"));
        test::insertItem(QStringLiteral("GEL 1000"));
        test::insertItem(QStringLiteral("A_B"));
        test::insertItem(QStringLiteral("AXB"));
        QCOMPARE(names(fullStripSearch(boxes(QStringLiteral("vitamin")), NameMatch::Contains)),
                 (QStringList{QStringLiteral("MULTI VITAMIN"), QStringLiteral("VITAMIN C")}));
        QCOMPARE(names(fullStripSearch(boxes(QStringLiteral("vitamin")))), QStringList{QStringLiteral("VITAMIN C")});
        QCOMPARE(names(fullStripSearch(boxes(QStringLiteral("100%")), NameMatch::Contains)),
                 QStringList{QStringLiteral("GEL 100%")});
        QCOMPARE(names(fullStripSearch(boxes(QStringLiteral("A_")))), QStringList{QStringLiteral("A_B")});
        // A quote is just a character.
        QCOMPARE(names(fullStripSearch(boxes(QStringLiteral("O'")))), QStringList{});
    }

    void inUseAndGroupFilters_data() { test::addEngineRows(); }
    void inUseAndGroupFilters()
    {
        DbFixture fixture(test::engineFromData());
        seedItems();
        StripBoxes s = boxes(QStringLiteral("A"));
        // Not-in-use items never show while the in-use filter holds "دارد".
        QVERIFY(!names(fullStripSearch(s)).contains(QStringLiteral("AMOX OLD")));
        s.usable.clear();
        QVERIFY(names(fullStripSearch(s)).contains(QStringLiteral("AMOX OLD")));

        s = boxes(QStringLiteral("A"));
        s.group = stripGroupFilter(true);
        QCOMPARE(s.group, Cosmetics);
        QCOMPARE(names(brandNameSearch(s).search), QStringList{QStringLiteral("ACNE CREAM")});
        s.name1 = QStringLiteral("6260001234567");
        // The barcode look-up carries the in-use filter only.
        QCOMPARE(brandNameSearch(s).reading, Reading::Barcode);
        s.name1.clear();
        s.form = QStringLiteral("TAB");
        QCOMPARE(names(boxChangedSearch(StripBox::Form, s)), QStringList{});
        QCOMPARE(stripGroupFilter(false), QString());
    }
};

TARVAN_TEST(ItemStripSearchTest)

} // namespace item_strip_search_test
} // namespace

#include "item_strip_search_test.moc"
