// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/transfer_search.h"
#include "purchasing_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace transfer_search_test {

using namespace tarvan;
using namespace tarvan::purchasing;
using tarvan::test::DbFixture;

QStringList namesOf(const Search &s)
{
    if (s.kind != Search::Kind::Query)
        return {s.kind == Search::Kind::Keep ? QStringLiteral("(keep)") : QStringLiteral("(none)")};
    QStringList out;
    for (const QVariantMap &row : catalogue::rows(s))
        out << row.value(QStringLiteral("NAME1")).toString();
    out.sort();
    return out;
}

class TransferSearchTest : public QObject
{
    Q_OBJECT
private slots:
    // Which items a box finds, on a small item master.
    void search_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        const QList<test::Engine> engines = test::DbFixture::postgresAvailable()
            ? QList<test::Engine>{test::Engine::SQLite, test::Engine::PostgreSQL}
            : QList<test::Engine>{test::Engine::SQLite};
        for (test::Engine engine : engines) {
            const char *e = engine == test::Engine::SQLite ? "sqlite" : "pg";
            const auto row = [&](const char *name, const char *box, const char *text, QStringList found) {
                QTest::addRow("%s %s", e, name) << int(engine) << QString::fromLatin1(box) << QString::fromUtf8(text) << found;
            };
            row("13 digits in the name box", "name", "6260000000013", {"SCANNED"});
            row("4 characters as a barcode", "name", "4321", {"LABELLED"});
            row("4 characters then as a name", "name", "COUG", {"COUGH"});
            row("20 characters by their first 16", "name", "1234567890123456XXXX", {"SCANNED"});
            row("second name", "name", "abcdefgh", {"BRANDX"});
            row("optional code", "name", "qwertyuiopas", {"OPTIONAL"});
            row("not in use", "name", "AMOXO", {"(none)"});
            row("any letter case", "name", "amoxi", {"AMOXICILLIN 500", "Amoxiclav"});
            row("apostrophe", "name", "O'N", {"O'NEIL DROPS"});
            row("percent sign", "name", "%", {"(none)"});
            row("underscore in the form", "form", "X_", {"PLAIN"});
            row("barcode box 13", "barcode", "6260000000013", {"SCANNED"});
            row("barcode box 12 unknown", "barcode", "626000000001", {"(none)"});
            row("barcode box 4", "barcode", "4321", {"LABELLED"});
            row("barcode box 5", "barcode", "43210", {"(keep)"});
            row("barcode box 11", "barcode", "62600000000", {"(keep)"});
            row("barcode box 17", "barcode", "12345678901234567", {"(none)"});
            row("price", "sale1", "12000", {"AMOXICILLIN 500"});
            row("free price", "sale", "5000", {"COUGH"});
        }
    }
    void search()
    {
        QFETCH(int, engine);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        DbFixture fixture{test::Engine(engine)};
        test::insertLookupItems();
        LookupBoxes boxes;
        boxes.usable = QStringLiteral(u"دارد");
        Search s;
        if (box == QLatin1String("name")) {
            boxes.name1 = text;
            const TypeAheadResult r = transferTypeAhead(boxes);
            s = r.found ? r.search : Search::noRows();
        } else if (box == QLatin1String("form")) {
            boxes.form = text;
            s = transferBoxSearch(boxes, TransferBox::Form);
        } else if (box == QLatin1String("barcode")) {
            s = transferBarcodeSearch(text, boxes.usable);
        } else {
            s = transferBoxSearch(boxes, box == QLatin1String("sale1") ? TransferBox::Sale1 : TransferBox::Sale, text);
        }
        QCOMPARE(namesOf(s), found);
    }

    // The barcode test on the first eight characters.
    void digitTest()
    {
        QVERIFY(!looksLikeBarcode(QStringLiteral("abcdefghijkl")));
        QVERIFY(looksLikeBarcode(QStringLiteral("abc5efghijkl")));
        QVERIFY(!looksLikeBarcode(QStringLiteral("12345678901"))); // eleven characters
    }

    // The code box is exact while it is typed in; another box keeps it as a prefix.
    void codeBox_data() { test::addEngineRows(); }
    void codeBox()
    {
        DbFixture fixture(test::engineFromData());
        for (qint64 code : {12, 123, 15, 200})
            db::exec(QStringLiteral("INSERT INTO \"D\" (\"COD1\", \"NAME1\", \"FORM\", \"USABLE\") VALUES (?, ?, 'TAB', ?)"),
                     {code, QStringLiteral("C%1").arg(code), QStringLiteral(u"دارد")});
        LookupBoxes boxes;
        boxes.usable = QStringLiteral(u"دارد");
        boxes.cod1 = QStringLiteral("12");
        QCOMPARE(namesOf(transferBoxSearch(boxes, TransferBox::Cod1)), QStringList{QStringLiteral("C12")});
        boxes.cod1 = QStringLiteral("1");
        boxes.form = QStringLiteral("T");
        QCOMPARE(namesOf(transferBoxSearch(boxes, TransferBox::Form)),
                 (QStringList{QStringLiteral("C12"), QStringLiteral("C123"), QStringLiteral("C15")}));
    }
};

TARVAN_TEST(TransferSearchTest)

} // namespace transfer_search_test
} // namespace

#include "transfer_search_test.moc"
