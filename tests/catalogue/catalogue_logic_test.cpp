// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue_texts.h"
#include "catalogue/item_card.h"
#include "catalogue/item_reader.h"
#include "catalogue/item_entry.h"
#include "catalogue/item_search.h"
#include "catalogue/value_lists.h"
#include "db/database.h"
#include "db/quantity.h"
#include "db_fixture.h"
#include "shell/session.h"
#include "test_registry.h"

#include <QSet>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace catalogue_logic_test {

using namespace tarvan;
using namespace tarvan::catalogue;
using tarvan::test::DbFixture;

QList<qint64> codes(const Search &search)
{
    QList<qint64> out;
    for (const QVariantMap &row : rows(search))
        out << row.value(QStringLiteral("COD1")).toLongLong();
    return out;
}

QString drug()
{
    return groups().at(0);
}

NewItem completeItem(const QString &name)
{
    NewItem item;
    item.name1 = name;
    item.grohka = drug();
    item.articl = commitmentConditions().at(2);
    return item;
}

qint64 count(const QString &sql, const QVariantList &params = {})
{
    return db::scalar(sql, params).toLongLong();
}

class CatalogueLogicTest : public QObject
{
    Q_OBJECT
private slots:
    void valueLists()
    {
        QCOMPARE(commitmentConditions().size(), 31);
        // The boxes offer the same values with the ordinary condition first.
        QCOMPARE(commitmentChoices().first(), QStringLiteral("-"));
        QCOMPARE(QSet<QString>(commitmentChoices().cbegin(), commitmentChoices().cend()),
                 QSet<QString>(commitmentConditions().cbegin(), commitmentConditions().cend()));
        QCOMPARE(commitmentChoices().size(), 31);
        const QString joined = commitmentConditions().at(25);
        QCOMPARE(joined.count(QChar(0x200D)), 5);
        QVERIFY(joined.contains(QString(QChar(0x0698)) + QChar(0x200D)));
        QVERIFY(joined.endsWith(QString(QChar(0x0649)) + QString(4, QChar(0x200D))));
        QCOMPARE(latinForms().size(), 39);
        QCOMPARE(entryLatinForms().at(13), QStringLiteral("NASAL ONIT"));
        QCOMPARE(latinForms().at(13), QStringLiteral("NASAL OINT"));
        QCOMPARE(persianForms().size(), 39);
    }

    void combinedSearch_data() { test::addEngineRows(); }
    void combinedSearch()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 aspirin = test::insertItem(QStringLiteral("Aspirin"), QStringLiteral("TAB"), QStringLiteral("100MG"));
        const qint64 amox = test::insertItem(QStringLiteral("AMOXICILLIN"), QStringLiteral("CAP"), QStringLiteral("500MG"));
        const qint64 percent = test::insertItem(QStringLiteral("Z%B_C"));
        const qint64 plain = test::insertItem(QStringLiteral("ZXBYC"));
        // An empty searched column must not hide the item from searches on other columns.
        db::exec(QStringLiteral("UPDATE \"D\" SET \"NAME2\" = '', \"PRODUC\" = '' WHERE \"COD1\" = ?"), {amox});

        SearchBoxes boxes;
        boxes.name1 = QStringLiteral("a");
        QCOMPARE(codes(catalogue::combinedSearch(boxes)), (QList<qint64>{amox, aspirin}));
        boxes.name1 = QStringLiteral("am");
        QCOMPARE(codes(catalogue::combinedSearch(boxes)), QList<qint64>{amox});
        boxes.form = QStringLiteral("tab");
        QCOMPARE(codes(catalogue::combinedSearch(boxes)), QList<qint64>{});
        boxes = {};
        boxes.name1 = QStringLiteral("z%");
        QCOMPARE(codes(catalogue::combinedSearch(boxes)), QList<qint64>{percent});
        boxes.name1 = QStringLiteral("Z%B_");
        QCOMPARE(codes(catalogue::combinedSearch(boxes)), QList<qint64>{percent});
        boxes = {};
        boxes.doz = QStringLiteral("500");
        boxes.grohka = drug();
        QCOMPARE(codes(catalogue::combinedSearch(boxes)), QList<qint64>{amox});

        // The computer code is matched by its leading digits.
        db::exec(QStringLiteral("UPDATE \"D\" SET \"COD1\" = 1234 WHERE \"COD1\" = ?"), {plain});
        boxes = {};
        boxes.cod1 = QStringLiteral("12");
        QCOMPARE(codes(catalogue::combinedSearch(boxes)), QList<qint64>{1234});
        boxes.cod1 = QString::fromUtf16(u"۱۲۳"); // Persian digits
        QCOMPARE(codes(catalogue::combinedSearch(boxes)), QList<qint64>{1234});
        const QString cod5 = QStringLiteral("99");
        boxes = {};
        QCOMPARE(codes(catalogue::combinedSearch(boxes, &cod5)), QList<qint64>{});

        // Persian yeh typed is found as the stored Arabic yeh.
        db::exec(QStringLiteral("UPDATE \"D\" SET \"NAME3\" = ? WHERE \"COD1\" = ?"),
                 {QString::fromUtf16(u"سيب"), aspirin});
        boxes = {};
        boxes.name3 = QString::fromUtf16(u"سی");
        QCOMPARE(codes(catalogue::combinedSearch(boxes)), QList<qint64>{aspirin});
    }

    void exactAndCodeSearches_data() { test::addEngineRows(); }
    void exactAndCodeSearches()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = test::insertItem(QStringLiteral("B"), QStringLiteral("TAB"), QStringLiteral("1"), 12000);
        const qint64 b = test::insertItem(QStringLiteral("A"), QStringLiteral("TAB"), QStringLiteral("1"), 12000);
        db::exec(QStringLiteral("UPDATE \"D\" SET \"COD5\" = '12345', \"COD2\" = 'X1' WHERE \"COD1\" = ?"), {a});
        QCOMPARE(codes(exactSearch(ExactColumn::SALE1, QStringLiteral("12000"))), (QList<qint64>{b, a}));
        QCOMPARE(exactSearch(ExactColumn::SALE1, QStringLiteral("12 000")).kind, Search::Kind::NoRows);
        QCOMPARE(exactSearch(ExactColumn::SALE1, QString()).kind, Search::Kind::NoRows);
        QCOMPARE(codes(exactSearch(ExactColumn::COD5, QStringLiteral("12345"))), QList<qint64>{a});
        QCOMPARE(codes(exactSearch(ExactColumn::COD5, QStringLiteral("1234"))), QList<qint64>{});
        QCOMPARE(codes(codeSearch(QString::number(b))), QList<qint64>{b});
        QCOMPARE(codeSearch(QString()).kind, Search::Kind::NoRows);
        QCOMPARE(codeSearch(QStringLiteral("1' OR '1'='1")).kind, Search::Kind::NoRows);
        QCOMPARE(codes(optionalCodeSearch(QStringLiteral("x"))), QList<qint64>{a});
        QCOMPARE(optionalCodeSearch(QString()).kind, Search::Kind::Keep);
    }

    void barcodeOrder_data() { test::addEngineRows(); }
    void barcodeOrder()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 second = test::insertItem(QStringLiteral("SECOND"));
        const qint64 first = test::insertItem(QStringLiteral("FIRST"));
        const qint64 seventh = test::insertItem(QStringLiteral("SEVENTH"));
        const QString code = QStringLiteral("6260001234567890");
        db::exec(QStringLiteral("UPDATE \"D\" SET \"BARCOD2\" = ? WHERE \"COD1\" = ?"), {code, second});
        db::exec(QStringLiteral("UPDATE \"D\" SET \"BARCOD1\" = ? WHERE \"COD1\" = ?"), {code, first});
        db::exec(QStringLiteral("UPDATE \"D\" SET \"BARCOD7\" = '1234' WHERE \"COD1\" = ?"), {seventh});

        // A scanned code of 20 characters is cut to its first 16.
        BarcodeResult r = barcodeLookup(code + QStringLiteral("9999"));
        QCOMPARE(r.code, code);
        QCOMPARE(codes(r.search), QList<qint64>{first});
        db::exec(QStringLiteral("UPDATE \"D\" SET \"BARCOD1\" = NULL WHERE \"COD1\" = ?"), {first});
        r = barcodeLookup(code);
        QCOMPARE(codes(r.search), QList<qint64>{second});
        // An item that holds the code in two columns is listed once.
        db::exec(QStringLiteral("UPDATE \"D\" SET \"BARCOD5\" = ? WHERE \"COD1\" = ?"), {code, second});
        QCOMPARE(codes(barcodeLookup(code).search), QList<qint64>{second});
        r = barcodeLookup(QStringLiteral("1234"));
        QCOMPARE(codes(r.search), QList<qint64>{seventh});
        QCOMPARE(barcodeLookup(QStringLiteral("12345")).search.kind, Search::Kind::Keep);
        QCOMPARE(barcodeLookup(QString()).search.kind, Search::Kind::Keep);
        QCOMPARE(codes(barcodeLookup(QStringLiteral("999999999999")).search), QList<qint64>{});
    }

    void newItemDefaults_data() { test::addEngineRows(); }
    void newItemDefaults()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 before = test::insertItem(QStringLiteral("OLD"));
        NewItem item = completeItem(QStringLiteral("PARACETAMOL"));
        item.barcodes = {QStringLiteral("12345678901234567890")};
        item.mintot = QStringLiteral("9");
        item.cod5 = QString::fromUtf16(u"۱۲");
        const EntryResult r = registerNewItem(item);
        QCOMPARE(r.status, EntryResult::Status::Saved);
        QVERIFY(r.code > before);
        const QVariantMap row = readItemRow(r.code);
        QCOMPARE(row.value(QStringLiteral("BARCOD1")).toString(), QStringLiteral("1234567890123456"));
        QCOMPARE(Quantity::fromVariant(row.value(QStringLiteral("MINTOT")))->toDisplayString(), QStringLiteral("9"));
        QCOMPARE(Quantity::fromVariant(row.value(QStringLiteral("MINDUR")))->toDisplayString(), QStringLiteral("1"));
        QCOMPARE(Quantity::fromVariant(row.value(QStringLiteral("MASRAF")))->toDisplayString(), QStringLiteral("100000"));
        QCOMPARE(row.value(QStringLiteral("DATAAN")).toString(), QStringLiteral("0"));
        QCOMPARE(row.value(QStringLiteral("COD5")).toString(), QStringLiteral("12"));
        QCOMPARE(row.value(QStringLiteral("COD2")).toString(), QStringLiteral("-"));
        // An item entered with empty boxes is still found by the combined search.
        SearchBoxes boxes;
        boxes.name1 = QStringLiteral("para");
        QCOMPARE(codes(catalogue::combinedSearch(boxes)), QList<qint64>{r.code});
    }

    void newItemRefusals_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sale1");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("missing");
        const QString g = groups().at(1);
        const QString c = commitmentConditions().at(0);
        using S = EntryResult::Status;
        QTest::newRow("no group") << QString() << c << "X" << "" << int(S::Incomplete) << int(EntryField::Group);
        QTest::newRow("typed group") << "abc" << c << "X" << "" << int(S::Incomplete) << int(EntryField::Group);
        QTest::newRow("no condition") << g << QString() << "X" << "" << int(S::Incomplete) << int(EntryField::Condition);
        QTest::newRow("no name") << g << c << "" << "" << int(S::Incomplete) << int(EntryField::Name);
        QTest::newRow("dash name") << g << c << "-" << "" << int(S::Incomplete) << int(EntryField::Name);
        QTest::newRow("price with blank") << g << c << "X" << "12 5" << int(S::Refused) << int(EntryField::None);
        QTest::newRow("complete") << g << c << "X" << "125" << int(S::Saved) << int(EntryField::None);
    }
    void newItemRefusals()
    {
        DbFixture fixture;
        QFETCH(QString, group);
        QFETCH(QString, condition);
        QFETCH(QString, name);
        QFETCH(QString, sale1);
        QFETCH(int, status);
        QFETCH(int, missing);
        NewItem item;
        item.grohka = group;
        item.articl = condition;
        item.name1 = name;
        item.sale1 = sale1;
        const EntryResult r = registerNewItem(item);
        QCOMPARE(int(r.status), status);
        QCOMPARE(int(r.missing), missing);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"D\"")), status == int(EntryResult::Status::Saved) ? 1 : 0);
        if (r.status == EntryResult::Status::Refused) {
            QCOMPARE(r.message, texts::invalidNumber());
            QCOMPARE(r.badColumn, QStringLiteral("SALE1"));
        }
    }

    void duplicateCheck_data() { test::addEngineRows(); }
    void duplicateCheck()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 existing = test::insertItem(QStringLiteral("IBUPROFEN"), QStringLiteral("TAB"), QStringLiteral("400MG"));
        NewItem item = completeItem(QStringLiteral("ibuprofen"));
        item.form = QStringLiteral("tab");
        item.doz = QStringLiteral("400mg");
        EntryResult r = registerNewItem(item);
        QCOMPARE(r.status, EntryResult::Status::Duplicate);
        QCOMPARE(r.code, existing);
        QCOMPARE(r.message, texts::duplicateItem());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"D\"")), 1);
        item.doz = QStringLiteral("200MG");
        QCOMPARE(registerNewItem(item).status, EntryResult::Status::Saved);
        // Empty form and dose count as the absent value they are stored as.
        NewItem bare = completeItem(QStringLiteral("BARE"));
        QCOMPARE(registerNewItem(bare).status, EntryResult::Status::Saved);
        QCOMPARE(registerNewItem(bare).status, EntryResult::Status::Duplicate);
        // A quote in a name is only text.
        NewItem quote = completeItem(QStringLiteral("O'NEIL"));
        QCOMPARE(registerNewItem(quote).status, EntryResult::Status::Saved);
        QCOMPARE(registerNewItem(quote).status, EntryResult::Status::Duplicate);
    }

    void cardSaveAndPriceLog_data() { test::addEngineRows(); }
    void cardSaveAndPriceLog()
    {
        DbFixture fixture(test::engineFromData());
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("Family"), QStringLiteral("First"),
                                   QStringLiteral("u"), QStringLiteral("1"));
        const qint64 code = test::insertItem(QStringLiteral("CETIRIZINE"), QStringLiteral("TAB"), QStringLiteral("10MG"), 12000);
        const QString logCount = QStringLiteral("SELECT COUNT(*) FROM \"APRIN2\"");

        CardSave save{code, {{QStringLiteral("SALE1"), QStringLiteral("12500")},
                             {QStringLiteral("BARCOD1"), QStringLiteral("12345678901234567890")}},
                      QStringLiteral("K-7")};
        SaveResult r = saveItem(save);
        QVERIFY(r.saved);
        QCOMPARE(r.priceRows, 1);
        QVariantMap row = readItemRow(code);
        QCOMPARE(row.value(QStringLiteral("SALE1")).toLongLong(), 12500);
        QCOMPARE(row.value(QStringLiteral("BARCOD1")).toString(), QStringLiteral("1234567890123456"));
        QCOMPARE(row.value(QStringLiteral("COD2")).toString(), QStringLiteral("K-7"));
        QSqlQuery log = db::exec(QStringLiteral("SELECT \"NARMAF\", \"NUMBAK\", \"TNOSKH\", \"JANEBE\", \"MARJOO\", "
                                                "\"TARIKH\", \"TARIH2\", \"OPRATO\" FROM \"APRIN2\""));
        QVERIFY(log.next());
        QCOMPARE(log.value(0).toString(), QString::number(code));
        QCOMPARE(log.value(1).toString(), QStringLiteral("CETIRIZINE"));
        QCOMPARE(log.value(2).toString(), texts::firstPrice());
        QCOMPARE(log.value(3).toString(), QStringLiteral("12000"));
        QCOMPARE(log.value(4).toString(), QStringLiteral("12500"));
        QCOMPARE(log.value(5).toString(), texts::cataloguePriceSource());
        QCOMPARE(log.value(6).toString(), Session::instance().persianDate());
        QCOMPARE(log.value(7).toString(), QStringLiteral("Family First"));

        // Saving the same price again writes nothing; both prices changed write two rows.
        QCOMPARE(saveItem(save).priceRows, 0);
        save.values = {{QStringLiteral("SALE1"), QStringLiteral("13000")}, {QStringLiteral("SALE"), QStringLiteral("")}};
        db::exec(QStringLiteral("UPDATE \"D\" SET \"SALE\" = '500' WHERE \"COD1\" = ?"), {code});
        QCOMPARE(saveItem(save).priceRows, 2);
        QCOMPARE(count(logCount), 3);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"APRIN2\" WHERE \"TNOSKH\" = ? AND \"MARJOO\" = '0'"),
                       {texts::secondPrice()}), 1);

        // A refused save changes neither the item nor the log.
        save.values = {{QStringLiteral("SALE1"), QStringLiteral("14000")}, {QStringLiteral("MINTOT"), QStringLiteral("1x")}};
        r = saveItem(save);
        QVERIFY(!r.saved);
        QCOMPARE(r.badColumn, QStringLiteral("MINTOT"));
        QCOMPARE(readItemRow(code).value(QStringLiteral("SALE1")).toLongLong(), 13000);
        QCOMPARE(count(logCount), 3);
    }

    void failedSaveLeavesNoLogRow()
    {
        DbFixture fixture;
        const qint64 code = test::insertItem(QStringLiteral("X"), QStringLiteral("TAB"), QStringLiteral("1"), 100);
        // The log row is written after the price; a failing log insert must take the price back.
        db::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON \"APRIN2\" BEGIN SELECT RAISE(ABORT, 'no'); END"));
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 saveItem(CardSave{code, {{QStringLiteral("SALE1"), QStringLiteral("200")}}, {}}));
        QCOMPARE(readItemRow(code).value(QStringLiteral("SALE1")).toLongLong(), 100);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"APRIN2\"")), 0);
    }

    void deleteRefusals_data() { test::addEngineRows(); }
    void deleteRefusals()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 free = test::insertItem(QStringLiteral("FREE"));
        const qint64 stocked = test::insertItem(QStringLiteral("STOCKED"));
        const qint64 inDocument = test::insertItem(QStringLiteral("INDOC"));
        db::exec(QStringLiteral("UPDATE \"D\" SET \"DR3\" = 0.5 WHERE \"COD1\" = ?"), {stocked});
        db::exec(QStringLiteral("INSERT INTO \"C\" (\"COD1\", \"OPRATO\") VALUES (?, 'x')"), {inDocument});

        DeleteCheck c = deleteItem(stocked);
        QVERIFY(!c.allowed);
        QCOMPARE(c.message, texts::deleteHasStock());
        c = deleteItem(inDocument);
        QVERIFY(!c.allowed);
        QCOMPARE(c.message, texts::deleteHasDocuments());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"D\"")), 3);
        setOutOfUse(stocked);
        QCOMPARE(readItemRow(stocked).value(QStringLiteral("USABLE")).toString(), texts::outOfUse());
        QVERIFY(deleteItem(free).allowed);
        QVERIFY(readItemRow(free).isEmpty());
    }
};

TARVAN_TEST(CatalogueLogicTest)

} // namespace catalogue_logic_test
} // namespace

#include "catalogue_logic_test.moc"
