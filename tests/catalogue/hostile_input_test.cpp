// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/item_search.h"
#include "catalogue/price_lists.h"
#include "catalogue/side_panels.h"
#include "db/database.h"
#include "db_fixture.h"
#include "dispensing/item_strip_search.h"
#include "test_registry.h"

#include <QTest>
#include <functional>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace hostile_input_test {

using namespace tarvan;
using namespace tarvan::catalogue;
using tarvan::test::DbFixture;

using SearchOf = std::function<Search(const QString &)>;

Search fromSql(const std::function<QString(QVariantList *)> &make)
{
    QVariantList params;
    const QString sql = make(&params);
    return {Search::Kind::Query, sql, params};
}

// Every search a typed box feeds, each given the typed text in the box it searches with.
QList<std::pair<const char *, SearchOf>> everySearch()
{
    using namespace tarvan::dispensing;
    using tarvan::dispensing::StripBoxes; // the dispensing strip's own, not the catalogue's
    return {
        {"item list by name", [](const QString &t) { SearchBoxes b; b.name1 = t; return combinedSearch(b); }},
        {"item list by code prefix", [](const QString &t) { SearchBoxes b; b.cod1 = t; return combinedSearch(b); }},
        {"item list by generic code", [](const QString &t) { SearchBoxes b; return combinedSearch(b, &t); }},
        {"item code", [](const QString &t) { return codeSearch(t); }},
        {"optional code", [](const QString &t) { return optionalCodeSearch(t); }},
        {"exact generic code", [](const QString &t) { return exactSearch(ExactColumn::COD5, t); }},
        {"exact price", [](const QString &t) { return exactSearch(ExactColumn::SALE1, t); }},
        {"barcode", [](const QString &t) { return barcodeLookup(t).search; }},
        {"side panel rx code", [](const QString &t) { return itemsByRxCode(t); }},
        {"side panel name", [](const QString &t) { return itemsByNamePrefix(t); }},
        {"national list rx code", [](const QString &t) { return nationalListByRxCode(t); }},
        {"national list brand", [](const QString &t) { return nationalListByBrandPrefix(t); }},
        {"national list mark", [](const QString &t) { return nationalListByMark(t); }},
        {"producers", [](const QString &t) { return producersByPrefix(t); }},
        {"priced items", [](const QString &t) { return fromSql([&](QVariantList *p) { return pricedItemsSql(t, p); }); }},
        {"health services name", [](const QString &t) { return fromSql([&](QVariantList *p) { return healthServicesSql(t, {}, p); }); }},
        {"health services code", [](const QString &t) { return fromSql([&](QVariantList *p) { return healthServicesSql({}, t, p); }); }},
        {"strip trade name", [](const QString &t) { StripBoxes b; b.name1 = t; return fullStripSearch(b); }},
        {"strip name contained", [](const QString &t) { StripBoxes b; b.name1 = t; return fullStripSearch(b, NameMatch::Contains); }},
        {"strip form box", [](const QString &t) { StripBoxes b; b.form = t; return boxChangedSearch(StripBox::Form, b); }},
        {"strip code box", [](const QString &t) { StripBoxes b; b.cod1 = t; return boxChangedSearch(StripBox::Cod1, b); }},
        {"strip brand readings", [](const QString &t) { StripBoxes b; b.name1 = t; return brandNameSearch(b).search; }},
        {"strip barcode", [](const QString &t) { return stripBarcodeLookup(t, QString()).search; }},
        {"strip price", [](const QString &t) { return exactPriceSearch(PriceBox::Sale1, t, StripBoxes{}); }},
    };
}

QString withChars(std::initializer_list<QString> parts)
{
    QString out;
    for (const QString &p : parts)
        out += p;
    return out;
}

const QString Nul(QChar(0));

class HostileInputTest : public QObject
{
    Q_OBJECT
private slots:
    // A hostile text gives what its visible characters give, and never a database error.
    void typedTextReachesNoDatabaseRaw_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("visible");
        const QList<std::pair<const char *, std::pair<QString, QString>>> cases{
            {"lone NUL", {Nul, QString()}},
            {"NUL inside a name", {withChars({u"Amo"_qs, Nul, u"xi"_qs}), u"Amoxi"_qs}},
            {"NUL inside a code", {withChars({u"12"_qs, Nul, u"3"_qs}), u"123"_qs}},
            {"controls", {withChars({QString(QChar(1)), u"Cef"_qs, QString(QChar(0x1B)), QString(QChar(0x7F)), u"\t"_qs}), u"Cef"_qs}},
            {"lone high surrogate", {withChars({u"Amo"_qs, QString(QChar(0xD800))}), u"Amo"_qs}},
            {"lone low surrogate", {withChars({QString(QChar(0xDC00)), u"Cef"_qs}), u"Cef"_qs}},
            {"surrogates reversed", {withChars({QString(QChar(0xDC00)), QString(QChar(0xD800))}), QString()}},
            {"100,000 characters", {QString(100000, u'a'), QString(100, u'a')}},
            {"100,000 wildcards", {QString(100000, u'%'), QString(100, u'%')}},
            {"persian yeh around a NUL", {withChars({u"عل"_qs, Nul, u"ی"_qs}), u"علی"_qs}},
        };
        for (int engine : {0, 1}) {
            if (engine == 1 && !DbFixture::postgresAvailable())
                continue;
            for (const auto &[name, texts] : cases)
                QTest::addRow("%s %s", engine ? "postgresql" : "sqlite", name) << engine << texts.first << texts.second;
        }
    }
    void typedTextReachesNoDatabaseRaw()
    {
        QFETCH(int, engine);
        QFETCH(QString, typed);
        QFETCH(QString, visible);
        DbFixture fx(engine ? test::Engine::PostgreSQL : test::Engine::SQLite);
        const qint64 amoxicillin = test::insertItem(u"Amoxicillin"_qs);
        test::insertItem(u"Cefixime"_qs);
        test::insertItem(u"علي"_qs);
        db::exec(u"INSERT INTO \"AA\" (\"NAME3\", \"NAME1\", \"SALE\", \"SALTOT\") VALUES ('00123', 'Amoxicillin', 5, 5)"_qs);

        for (const auto &[name, search] : everySearch()) {
            try {
                const Search hostile = search(typed);
                const Search clean = search(visible);
                QVERIFY2(hostile.kind == clean.kind, name);
                QVERIFY2(rows(hostile) == rows(clean), name);
            } catch (const db::DbError &e) {
                QFAIL(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), e.driverText())));
            }
        }
        if (visible == u"Amoxi"_qs) {
            SearchBoxes b;
            b.name1 = typed;
            const auto found = rows(combinedSearch(b));
            QCOMPARE(found.size(), 1);
            QCOMPARE(found.first().value(u"COD1"_qs).toLongLong(), amoxicillin);
        }
    }
};

TARVAN_TEST(HostileInputTest)

} // namespace hostile_input_test
} // namespace

#include "hostile_input_test.moc"
