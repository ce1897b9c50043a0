// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/item_strip_search.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/number_prefix.h"
#include "db/prefix_range.h"
#include "db/schema.h"
#include "db/text_fold.h"

#include <limits>

namespace tarvan::dispensing {

namespace {

constexpr int kLongTextLength = 12;
constexpr int kShortCodeLength = 4;

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isWholeNumber(const QString &text)
{
    if (text.isEmpty() || text.size() > 18)
        return false;
    for (QChar c : text) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

// How a strip statement orders its rows.
enum class Order {
    None,         // as the engine gives them: an exact code or a handful of rows
    ByCode,       // the computer code
    GroupAndName, // group first, then trade name, both without case; the code breaks ties
};

// The boxes as searched: a box that holds only what the fold removes (controls, halves of
// surrogate pairs) counts as empty, and none is longer than a search takes.
StripBoxes cleaned(StripBoxes boxes)
{
    for (QString *text : {&boxes.cod1, &boxes.name1, &boxes.form, &boxes.doz, &boxes.name2, &boxes.name3,
                          &boxes.code, &boxes.usable, &boxes.group})
        *text = searchText(*text);
    return boxes;
}

// Collects "column test" parts and their bound values; empty texts are left out since an
// empty box passes every item (the searched columns are never NULL).
struct Filter {
    QStringList tests;
    QVariantList params;
    bool byCodeRanges = false;
    bool byPrefix = false; // some test is a typed prefix, which decides the plan
    bool byOtherThanName = false; // a typed test other than the trade name's prefix

    void prefix(const char *column, const QString &typed)
    {
        const QString text = foldInput(searchText(typed));
        if (text.isEmpty())
            return;
        const db::PrefixRange range = db::prefixTest(QStringLiteral("D"), QLatin1String(column), text);
        tests << range.sql;
        params << range.params;
        byPrefix = true;
        byOtherThanName = byOtherThanName || qstrcmp(column, "NAME1") != 0;
    }
    void contains(const char *column, const QString &typed)
    {
        const QString text = foldInput(searchText(typed));
        if (text.isEmpty())
            return;
        tests << db::startsWithIgnoringCase(QLatin1String(column));
        params << QString(QLatin1Char('%') + db::prefixPattern(text));
        byPrefix = byOtherThanName = true;
    }
    void numberPrefix(const char *column, const QString &typed)
    {
        const QString text = foldDigits(searchText(typed.trimmed()));
        if (text.isEmpty())
            return;
        if (qstrcmp(column, "COD1") == 0) {
            // The item code is whole, so its prefix is a set of index ranges.
            const db::NumberPrefixTest test = db::numberPrefixTest(QStringLiteral("COD1"), text);
            tests << test.sql;
            params << test.params;
            byCodeRanges = byOtherThanName = true;
            return;
        }
        tests << db::numberStartsWith(QLatin1String(column));
        params << db::prefixPattern(text);
    }
    void equalText(const char *column, const QString &typed)
    {
        tests << db::equalsIgnoringCase(QLatin1String(column));
        params << foldInput(searchText(typed));
    }
    // The in-use and group filters every strip statement carries. The window keeps the same
    // in-use value all day, so it leaves the plan to the typed boxes: a plan kept for it
    // serves every page.
    void stripFilters(const StripBoxes &boxes)
    {
        const bool typedPrefix = byPrefix;
        const bool typedOther = byOtherThanName;
        prefix("USABLE", boxes.usable);
        byPrefix = typedPrefix;
        byOtherThanName = typedOther;
        prefix("GROHKA", boxes.group);
    }
    Search search(Order order = Order::None) const
    {
        const QString where = tests.isEmpty() ? QStringLiteral("1 = 1") : tests.join(QStringLiteral(" AND "));
        const QString select = QStringLiteral("SELECT %1 FROM \"D\" WHERE ").arg(catalogue::selectListOf(catalogue::ItemView::Listing));
        switch (order) {
        case Order::None:
            return {Search::Kind::Query, select + where, params, {}, byPrefix};
        case Order::ByCode:
            return {Search::Kind::Query, select + where + QStringLiteral(" ORDER BY \"COD1\""), params, {}, byPrefix};
        case Order::GroupAndName:
            break;
        }
        if (db::Database::dialect() == db::Dialect::PostgreSQL)
            return groupByGroupOnPostgres(where);
        // SQLite walks its (group, name) index one group after the other, each group from
        // the name's range on, once statistics tell it that the groups are few (see
        // db::refreshPlannerStatistics).
        QString byGroupAndName = QStringLiteral(" ORDER BY \"GROHKA\", \"NAME1\", \"COD1\"");
        if (byCodeRanges)
            byGroupAndName = db::sortedAfterReading(byGroupAndName);
        return {Search::Kind::Query, select + where + byGroupAndName, params, {}, byOtherThanName};
    }

    // PostgreSQL cannot walk an index one leading value after another, so the groups are
    // found first (one index probe each, they are few) and each group's matches are read
    // from its own range of the (group, name) index, at most as many as the page needs;
    // since the groups come in order, a page that the first group fills never reads the
    // second.
    Search groupByGroupOnPostgres(const QString &where) const
    {
        const QString group = QStringLiteral("lower(\"GROHKA\")");
        const QString sql =
            QStringLiteral("WITH RECURSIVE \"G\"(\"V\") AS ("
                           "SELECT (SELECT %1 FROM \"D\" ORDER BY %1 USING ~<~ LIMIT 1) "
                           "UNION ALL SELECT (SELECT %1 FROM \"D\" WHERE %1 ~>~ \"G\".\"V\" ORDER BY %1 USING ~<~ LIMIT 1) "
                           "FROM \"G\" WHERE \"G\".\"V\" IS NOT NULL) "
                           "SELECT \"I\".* FROM (SELECT \"V\" FROM \"G\" WHERE \"V\" IS NOT NULL ORDER BY \"V\" USING ~<~) AS \"S\" "
                           "CROSS JOIN LATERAL (SELECT %2 FROM \"D\" WHERE %1 = \"S\".\"V\" AND %3 "
                           "ORDER BY lower(\"NAME1\") USING ~<~, \"COD1\" LIMIT ?) AS \"I\" "
                           "ORDER BY \"S\".\"V\" USING ~<~, lower(\"I\".\"NAME1\") USING ~<~, \"I\".\"COD1\"")
                .arg(group, catalogue::selectListOf(catalogue::ItemView::Listing), where);
        QVariantList all = params;
        all << std::numeric_limits<qint64>::max();
        // The trade name's prefix alone is a range of each group's (group, name) index, the
        // order the rows come in, whatever is typed: its plan may be kept. Another box's test
        // makes the plan depend on what each matches.
        return {Search::Kind::Query, sql, all, {int(all.size()) - 1}, byOtherThanName};
    }
};

// The other boxes of the full strip around the trade-name test.
void otherBoxes(Filter &f, const StripBoxes &boxes)
{
    f.prefix("FORM", boxes.form);
    f.prefix("DOZ", boxes.doz);
    f.prefix("NAME2", boxes.name2);
    f.prefix("NAME3", boxes.name3);
}

// The generic-name reading: the brand-name text tested against NAME2; the generic and
// Persian name boxes take no part.
Search genericNameSearch(const StripBoxes &boxes)
{
    Filter f;
    f.prefix("FORM", boxes.form);
    f.prefix("NAME2", boxes.name1);
    f.prefix("DOZ", boxes.doz);
    f.numberPrefix("COD1", boxes.cod1);
    f.prefix("COD2", boxes.code);
    f.stripFilters(boxes);
    return f.search(Order::GroupAndName);
}

StripBarcodeResult lookUpBarcode(const QString &code, const QString &usable)
{
    const QString inUse = foldInput(searchText(usable));
    return {catalogue::barcodeSearch(code, &inUse, catalogue::ItemView::Listing), code};
}

} // namespace

QString stripGroupFilter(bool cosmeticsOnly)
{
    return cosmeticsOnly ? QStringLiteral("لوازم آرايشي-بهداشتي") : QString();
}

Search fullStripSearch(const StripBoxes &boxes, NameMatch nameMatch)
{
    Filter f;
    f.prefix("FORM", boxes.form);
    if (nameMatch == NameMatch::Contains)
        f.contains("NAME1", boxes.name1);
    else
        f.prefix("NAME1", boxes.name1);
    f.prefix("DOZ", boxes.doz);
    f.prefix("NAME2", boxes.name2);
    f.prefix("NAME3", boxes.name3);
    f.numberPrefix("COD1", boxes.cod1);
    f.prefix("COD2", boxes.code);
    f.stripFilters(boxes);
    return f.search(Order::GroupAndName);
}

Search boxChangedSearch(StripBox box, const StripBoxes &typed)
{
    const StripBoxes boxes = cleaned(typed);
    switch (box) {
    case StripBox::Cod1: {
        if (boxes.cod1.isEmpty())
            return Search::keep();
        // The computer code is compared whole: 12 never finds 120.
        const QString code = foldDigits(searchText(boxes.cod1.trimmed()));
        if (!isWholeNumber(code))
            return Search::noRows();
        Filter f;
        f.tests << QStringLiteral("\"COD1\" = ?");
        f.params << code.toLongLong();
        f.prefix("NAME1", boxes.name1);
        otherBoxes(f, boxes);
        f.prefix("COD2", boxes.code);
        f.stripFilters(boxes);
        return f.search();
    }
    case StripBox::Form:
    case StripBox::Doz:
    case StripBox::Name2:
    case StripBox::Name3: {
        const QString &text = box == StripBox::Form ? boxes.form
                              : box == StripBox::Doz ? boxes.doz
                              : box == StripBox::Name2 ? boxes.name2
                                                       : boxes.name3;
        if (text.isEmpty())
            return Search::keep();
        return fullStripSearch(boxes);
    }
    case StripBox::Code: {
        if (boxes.code.isEmpty())
            return Search::keep();
        const QString code = foldDigits(searchText(boxes.code));
        Filter f;
        if (code.size() >= 5 && isDigit(code.at(4))) {
            // A digit in fifth place marks a generic code; the other boxes take no part.
            f.prefix("COD5", code);
            f.stripFilters(boxes);
            return f.search();
        }
        f.prefix("FORM", boxes.form);
        f.prefix("NAME1", boxes.name1);
        f.prefix("DOZ", boxes.doz);
        f.prefix("NAME2", boxes.name2);
        f.prefix("NAME3", boxes.name3);
        f.numberPrefix("COD1", boxes.cod1);
        f.equalText("COD2", code);
        f.stripFilters(boxes);
        return f.search();
    }
    }
    return Search::keep();
}

Search exactPriceSearch(PriceBox box, const QString &typedPrice, const StripBoxes &typed)
{
    const StripBoxes boxes = cleaned(typed);
    const QString price = searchText(typedPrice);
    if (price.isEmpty())
        return Search::keep();
    const QString digits = foldDigits(price.trimmed());
    if (!isWholeNumber(digits))
        return Search::noRows();
    Filter f;
    f.stripFilters(boxes);
    if (box == PriceBox::Sale1) {
        f.tests << QStringLiteral("\"SALE1\" = ?");
        f.params << digits.toLongLong();
    } else {
        // The second price is kept as text.
        f.tests << QStringLiteral("\"SALE\" = ?");
        f.params << digits;
    }
    return f.search(Order::ByCode);
}

BrandNameResult brandNameSearch(const StripBoxes &typed, const FirstPage &firstPage)
{
    const StripBoxes boxes = cleaned(typed);
    BrandNameResult result;
    if (boxes.name1.isEmpty())
        return result;

    auto tryReading = [&](Reading reading, const Search &search) {
        if (!firstPage(search))
            return false;
        result.search = search;
        result.reading = reading;
        result.found = true;
        return true;
    };

    if (tryReading(Reading::TradeName, fullStripSearch(boxes)))
        return result;

    Filter optional;
    optional.equalText("COD2", foldDigits(searchText(boxes.name1)));
    optional.stripFilters(boxes);
    if (tryReading(Reading::OptionalCode, optional.search(Order::GroupAndName)))
        return result;

    const QString s = catalogue::cutBarcode(foldDigits(searchText(boxes.name1)));
    if (s.size() >= 2 && !isDigit(s.at(0)) && isDigit(s.at(1))) {
        // A letter then digits: the initial of the trade name and the beginning of its price.
        Filter f;
        f.prefix("NAME1", s.left(1));
        f.numberPrefix("SALE1", s.mid(1, 7));
        f.stripFilters(boxes);
        if (tryReading(Reading::InitialAndPrice, f.search(Order::GroupAndName)))
            return result;
    }

    bool eightDigits = s.size() >= kLongTextLength;
    for (int i = 0; eightDigits && i < 8; ++i)
        eightDigits = isDigit(s.at(i));
    const QString whole = foldDigits(searchText(boxes.name1));
    if (eightDigits || whole.size() == kShortCodeLength) {
        const StripBarcodeResult hit = lookUpBarcode(eightDigits ? s : whole, boxes.usable);
        result.barcode = hit.code;
        if (tryReading(eightDigits ? Reading::Barcode : Reading::ShortBarcode, hit.search))
            return result;
    }

    result.search = genericNameSearch(boxes);
    result.reading = Reading::GenericName;
    result.found = firstPage(result.search);
    return result;
}

StripBarcodeResult stripBarcodeLookup(const QString &typed, const QString &usable)
{
    const QString code = catalogue::cutBarcode(foldDigits(searchText(typed.trimmed())));
    if (code.size() < kLongTextLength && code.size() != kShortCodeLength) {
        StripBarcodeResult keep;
        keep.code = code;
        return keep;
    }
    return lookUpBarcode(code, usable);
}

QString stripBarcodeMissMessage(const QString &code, const QString &usable)
{
    const QList<QVariantMap> found = catalogue::rows(catalogue::barcodeSearch(code, nullptr, catalogue::ItemView::Listing));
    if (found.isEmpty())
        return catalogue::barcodeNotFoundMessage(code);
    return QStringLiteral(u"کالاي «%1» بارکد «%2» را دارد، اما «مورد مصرف» آن «%3» نيست و در نسخه نمي آيد؛ آن را در کارت کالا (F10) درست کنيد.")
        .arg(found.first().value(QStringLiteral("NAME1")).toString(), code, usable);
}

} // namespace tarvan::dispensing
