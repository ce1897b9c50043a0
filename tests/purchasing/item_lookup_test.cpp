// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/item_search.h"
#include "purchasing/item_lookup.h"
#include "purchasing_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace item_lookup_test {

using namespace tarvan;
using namespace tarvan::purchasing;
using tarvan::test::DbFixture;

QStringList names(const Search &search)
{
    QStringList out;
    for (const QVariantMap &row : catalogue::rows(search))
        out << row.value(QStringLiteral("NAME1")).toString();
    return out;
}

LookupBoxes inUse()
{
    LookupBoxes b;
    b.usable = QStringLiteral("دارد");
    return b;
}

class ItemLookupTest : public QObject
{
    Q_OBJECT
private slots:
    void barcodeTest_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("barcode");
        QTest::newRow("twelve letters") << "abcdefghijkl" << false;
        QTest::newRow("letters and nines") << "a9bc9defghij" << false;
        QTest::newRow("a 1 in the fifth place") << "a9bc1defghij" << true;
        QTest::newRow("nine then zero") << "a90cxdefghij" << true;
        QTest::newRow("first character a digit") << "8bcdefghijkl" << true;
        QTest::newRow("ninth character does not count") << "abcdefgh1jkl" << false;
        QTest::newRow("eighth character a digit") << "abcdefg1ijkl" << true;
        QTest::newRow("eleven digits") << "62600000000" << false;
        QTest::newRow("thirteen digits") << "6260000000013" << true;
    }
    void barcodeTest()
    {
        QFETCH(QString, text);
        QFETCH(bool, barcode);
        QCOMPARE(looksLikeBarcode(text), barcode);
    }

    // Each statement on a fixture item master, on both engines.
    void statements_data() { test::addEngineRows(); }
    void statements()
    {
        DbFixture fixture(test::engineFromData());
        const test::LookupItems items = test::insertLookupItems();
        const auto s = [](const char *t) { return QString::fromUtf8(t); };

        LookupBoxes b = inUse();
        b.name1 = s("amox");
        // In use only, by group and name, without case.
        QCOMPARE(names(boxSearch(b, CodeBox::None, true)), (QStringList{s("Amoxiclav"), s("AMOXICILLIN 500")}));
        b.form = s("ca");
        QCOMPARE(names(boxSearch(b, CodeBox::None, true)), QStringList{s("AMOXICILLIN 500")});

        // An exact code, a form prefix whatever the other columns hold.
        b = inUse();
        b.cod1 = QString::number(items.syrup);
        QCOMPARE(names(boxSearch(b, CodeBox::Cod1, false)), QStringList{s("COUGH")});
        b.cod1 = QString::number(items.syrup).left(1) + s("x");
        QVERIFY(names(boxSearch(b, CodeBox::Cod1, false)).isEmpty());
        b = inUse();
        b.form = s("sy");
        QCOMPARE(names(boxSearch(b, CodeBox::None, false)), QStringList{s("COUGH")});
        // The code prefix works on the numeric column.
        b = inUse();
        b.cod1 = QString::number(items.generic);
        QVERIFY(names(boxSearch(b, CodeBox::None, false)).contains(s("BRANDX")));
        b = inUse();
        b.cod2 = s("qwertyuiopas");
        QCOMPARE(names(boxSearch(b, CodeBox::Cod2, false)), QStringList{s("OPTIONAL")});
        b.cod2 = s("qwerty");
        QVERIFY(names(boxSearch(b, CodeBox::Cod2, false)).isEmpty());

        // Typed quotes and wildcards are only text.
        b = inUse();
        b.name1 = s("o'n");
        QCOMPARE(names(boxSearch(b, CodeBox::None, true)), QStringList{s("O'NEIL DROPS")});
        b.name1 = s("%");
        QVERIFY(names(boxSearch(b, CodeBox::None, true)).isEmpty());
        b = inUse();
        b.form = s("X_");
        QCOMPARE(names(boxSearch(b, CodeBox::None, true)), QStringList{s("PLAIN")});
        b.form = s("XZ");
        QVERIFY(names(boxSearch(b, CodeBox::None, true)).isEmpty());
        b.form = s("_");
        QVERIFY(names(boxSearch(b, CodeBox::None, true)).isEmpty());

        // The price boxes.
        QCOMPARE(names(priceSearch(PriceColumn::Sale1, s("12000"), s("دارد"))), QStringList{s("AMOXICILLIN 500")});
        QVERIFY(names(priceSearch(PriceColumn::Sale1, s("12o00"), s("دارد"))).isEmpty());
        QCOMPARE(names(priceSearch(PriceColumn::Sale, s("5000"), s("دارد"))), QStringList{s("COUGH")});

        // The catalogue list of "add a product": codes beginning with the current one.
        QVERIFY(names(catalogueListFor(items.syrup, s("دارد"))).contains(s("COUGH")));
    }

    // The trade-name box's search and the barcode box, case by case, on both engines.
    void typeAheadAndBarcodeBox_data() { test::addEngineRows(); }
    void typeAheadAndBarcodeBox()
    {
        DbFixture fixture(test::engineFromData());
        test::insertLookupItems();
        const auto s = [](const char *t) { return QString::fromUtf8(t); };
        struct Case {
            const char *typed;
            QStringList found;
            bool barcode;
        };
        const QList<Case> cases{
            {"amox", {s("Amoxiclav"), s("AMOXICILLIN 500")}, false},
            {"6260000000013", {s("SCANNED")}, true},   // only in BARCOD3
            {"abcdefghijkl", {s("BRANDX")}, false},    // not a barcode: NAME1, then NAME2 prefix
            {"qwertyuiopas", {s("OPTIONAL")}, false},  // then the exact COD2
            {"4321", {s("LABELLED")}, true},           // four characters: our own labels
            {"6260000000077", {}, false},              // a barcode nobody carries, then nothing
        };
        for (const Case &c : cases) {
            LookupBoxes b = inUse();
            b.name1 = QString::fromUtf8(c.typed);
            const TypeAheadResult r = typeAheadSearch(b);
            QVERIFY2(r.barcode == c.barcode, c.typed);
            QVERIFY2(r.found == !c.found.isEmpty(), c.typed);
            if (r.found)
                QCOMPARE(names(r.search), c.found);
        }

        // The barcode box: a 20-character scan cut to 16, four characters searched, seven ignored.
        BarcodeBoxResult r = barcodeBoxSearch(s("12345678901234567890"), s("دارد"));
        QCOMPARE(r.text, s("1234567890123456"));
        QVERIFY(r.searched && r.found);
        QCOMPARE(names(r.search), QStringList{s("SCANNED")});
        r = barcodeBoxSearch(s("4321"), s("دارد"));
        QVERIFY(r.found);
        r = barcodeBoxSearch(s("1234567"), s("دارد"));
        QVERIFY(!r.searched);
        r = barcodeBoxSearch(s("626000000001"), s("دارد"));
        QVERIFY(r.searched && !r.found);
        QCOMPARE(r.search.kind, Search::Kind::NoRows);
        // The in-use filter is an exact match for barcodes.
        QVERIFY(!barcodeBoxSearch(s("6260000000013"), s("دار")).found);
    }
};

TARVAN_TEST(ItemLookupTest)

} // namespace item_lookup_test
} // namespace

#include "item_lookup_test.moc"
