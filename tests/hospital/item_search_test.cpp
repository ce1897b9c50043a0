// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/item_search_rules.h"
#include "test_registry.h"

#include <QTest>

#include <algorithm>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace item_search_test {

using namespace tarvan;
using namespace tarvan::hospital;
using tarvan::test::DbFixture;

// The codes a search lists, in code order; nullopt when the search keeps the list as it was.
std::optional<QList<qint64>> found(const catalogue::Search &search)
{
    if (search.kind == catalogue::Search::Kind::Keep)
        return std::nullopt;
    QList<qint64> out;
    for (const QVariantMap &row : catalogue::rows(search))
        out << row.value(QStringLiteral("COD1")).toLongLong();
    std::sort(out.begin(), out.end());
    return out;
}

qint64 item(qint64 code, const QString &name, const QString &cod2 = QStringLiteral("-"))
{
    const qint64 made = test::insertItem(name);
    db::exec(QStringLiteral("UPDATE \"D\" SET \"COD1\" = ?, \"COD2\" = ? WHERE \"COD1\" = ?"), {code, cod2, made});
    return code;
}

class HospitalItemSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void searchBoxes_data() { test::addEngineRows(); }
    // One item master, every case of the search row against it.
    void searchBoxes()
    {
        DbFixture fixture(test::engineFromData());
        item(12, QStringLiteral("Amoxicillin"), QStringLiteral("X1"));
        item(120, QStringLiteral("12 Hour Cream"), QStringLiteral("X12"));
        item(1200, QStringLiteral("120 Tabs"));
        item(31, QStringLiteral("100% Alcohol"));
        item(32, QStringLiteral("100X Alcohol"));
        item(33, QStringLiteral("B_12"));
        item(34, QStringLiteral("BX12"));
        item(35, QStringLiteral("O'Neil drops"));
        db::exec(QStringLiteral("UPDATE \"D\" SET \"NAME3\" = ? WHERE \"COD1\" = 31"), {QStringLiteral(u"الکل")});

        struct Case {
            const char *what;
            HospitalSearchBoxes boxes;
            SearchBox changed;
            QList<qint64> codes;
        };
        const auto boxes = [](QString cod1, QString name1, QString cod2 = {}, QString name3 = {}) {
            HospitalSearchBoxes b;
            b.cod1 = cod1;
            b.name1 = name1;
            b.cod2 = cod2;
            b.name3 = name3;
            return b;
        };
        const QList<Case> cases{
            {"a code typed finds that item alone", boxes("12", {}), SearchBox::Cod1, {12}},
            {"the same digits as a name are a prefix", boxes({}, "12"), SearchBox::Name1, {120, 1200}},
            {"another box typed into turns the code into a prefix", boxes("12", {}), SearchBox::Name1, {12, 120, 1200}},
            {"a code and a name narrow each other", boxes("12", "1"), SearchBox::Name1, {120, 1200}},
            {"Persian digits in the code box", boxes(QStringLiteral(u"۱۲"), {}), SearchBox::Cod1, {12}},
            {"letters where a code is asked find nothing", boxes("12a", {}), SearchBox::Cod1, {}},
            {"an emptied code box places no condition", boxes({}, "B"), SearchBox::Cod1, {33, 34}},
            {"Latin names whatever their case", boxes({}, "aMOX"), SearchBox::Name1, {12}},
            {"a percent sign is a character", boxes({}, "100%"), SearchBox::Name1, {31}},
            {"an underscore is a character", boxes({}, "B_"), SearchBox::Name1, {33}},
            {"an apostrophe is a character", boxes({}, "O'N"), SearchBox::Name1, {35}},
            {"the optional code typed matches whole", boxes({}, {}, "x1"), SearchBox::Cod2, {12}},
            {"the optional code is a prefix after another box", boxes({}, {}, "X1"), SearchBox::Name1, {12, 120}},
            {"the Persian name typed with the Persian yeh", boxes({}, {}, {}, QStringLiteral(u"الک")), SearchBox::Name3, {31}},
        };
        for (const Case &c : cases) {
            const auto codes = found(hospitalItemSearch(c.boxes, c.changed));
            QVERIFY2(codes.has_value(), c.what);
            QVERIFY2(*codes == c.codes, c.what);
        }
        // Every box empty lists the whole master.
        QCOMPARE(found(hospitalItemSearch({}, SearchBox::Name1))->size(), 8);
    }

    void barcodes_data() { test::addEngineRows(); }
    void barcodes()
    {
        DbFixture fixture(test::engineFromData());
        const QString pack = QStringLiteral("6260000000017");
        const qint64 inSecond = item(41, QStringLiteral("SECOND"));
        const qint64 inFirst = item(42, QStringLiteral("FIRST"));
        const qint64 inTenth = item(43, QStringLiteral("TENTH"));
        const qint64 label = item(44, QStringLiteral("LABEL"));
        const qint64 unused = item(45, QStringLiteral("UNUSED"));
        db::exec(QStringLiteral("UPDATE \"D\" SET \"BARCOD2\" = ? WHERE \"COD1\" = ?"), {pack, inSecond});
        db::exec(QStringLiteral("UPDATE \"D\" SET \"BARCOD1\" = ? WHERE \"COD1\" = ?"), {pack, inFirst});
        db::exec(QStringLiteral("UPDATE \"D\" SET \"BARCOD10\" = '6269999999991' WHERE \"COD1\" = ?"), {inTenth});
        db::exec(QStringLiteral("UPDATE \"D\" SET \"BARCOD8\" = '7788' WHERE \"COD1\" = ?"), {label});
        db::exec(QStringLiteral("UPDATE \"D\" SET \"BARCOD9\" = '5550000000001', \"USABLE\" = '' WHERE \"COD1\" = ?"),
                 {unused});

        struct Case {
            const char *what;
            QString typed;
            std::optional<QList<qint64>> codes;
        };
        const QList<Case> cases{
            {"the first column holding the code wins", pack, QList<qint64>{inFirst}},
            {"an item in use is found in the tenth column", QStringLiteral("6269999999991"), QList<qint64>{inTenth}},
            {"a label of four characters", QStringLiteral("7788"), QList<qint64>{label}},
            {"an item not in use is found as well", QStringLiteral("5550000000001"), QList<qint64>{unused}},
            {"five characters change nothing", QStringLiteral("62600"), std::nullopt},
            {"eleven characters change nothing", QStringLiteral("62600000000"), std::nullopt},
            {"a code no column holds lists nothing", QStringLiteral("626000000009"), QList<qint64>{}},
            {"an apostrophe is part of the code", QStringLiteral("6260'0000001"), QList<qint64>{}},
        };
        for (const Case &c : cases)
            QVERIFY2(found(hospitalBarcodeLookup(c.typed, QString()).search) == c.codes, c.what);
        // An in-use filter is a prefix of the mark.
        QCOMPARE(found(hospitalBarcodeLookup(QStringLiteral("6269999999991"), QStringLiteral(u"دا")).search),
                 QList<qint64>{inTenth});
        QCOMPARE(found(hospitalBarcodeLookup(QStringLiteral("5550000000001"), QStringLiteral(u"دا")).search),
                 QList<qint64>{});
    }
};

TARVAN_TEST(HospitalItemSearchTest)

} // namespace item_search_test
} // namespace

#include "item_search_test.moc"
