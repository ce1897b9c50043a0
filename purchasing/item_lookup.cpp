// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/item_lookup.h"

#include "db/dialect.h"
#include "db/schema.h"
#include "db/typed_number.h"

namespace tarvan::purchasing {

namespace {

constexpr int kBarcodeColumns = 7;

// The statements' columns are never NULL (the item master fills them with "-"), so an
// empty prefix box is simply left out: it would match every row anyway.
void addPrefix(QStringList &conditions, QVariantList &params, const QString &column, const QString &text)
{
    if (text.isEmpty())
        return;
    conditions << db::startsWithIgnoringCase(column);
    params << db::prefixPattern(text);
}

QString orderByGroupAndName()
{
    return QStringLiteral(" ORDER BY %1, %2, %3")
        .arg(db::quoted(QStringLiteral("GROHKA")), db::quoted(QStringLiteral("NAME1")), db::quoted(QStringLiteral("COD1")));
}

Search query(const QStringList &conditions, const QVariantList &params, bool ordered = false)
{
    QString sql = QStringLiteral("SELECT * FROM \"D\"");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += ordered ? orderByGroupAndName() : QStringLiteral(" ORDER BY \"COD1\"");
    return {Search::Kind::Query, sql, params};
}

} // namespace

Search boxSearch(const LookupBoxes &boxes, CodeBox equal, bool ordered)
{
    QStringList conditions;
    QVariantList params;
    addPrefix(conditions, params, QStringLiteral("FORM"), boxes.form);
    addPrefix(conditions, params, QStringLiteral("NAME1"), boxes.name1);
    addPrefix(conditions, params, QStringLiteral("DOZ"), boxes.doz);
    addPrefix(conditions, params, QStringLiteral("NAME2"), boxes.name2);
    addPrefix(conditions, params, QStringLiteral("NAME3"), boxes.name3);
    if (equal == CodeBox::Cod1) {
        // A code that is not a number equals no item's code.
        if (!allDigits(boxes.cod1))
            return Search::noRows();
        conditions << QStringLiteral("\"COD1\" = ?");
        params << boxes.cod1.toLongLong();
    } else if (!boxes.cod1.isEmpty()) {
        conditions << db::numberStartsWith(QStringLiteral("COD1"));
        params << db::prefixPattern(boxes.cod1);
    }
    if (equal == CodeBox::Cod2) {
        conditions << QStringLiteral("\"COD2\" = ?");
        params << boxes.cod2;
    } else {
        addPrefix(conditions, params, QStringLiteral("COD2"), boxes.cod2);
    }
    addPrefix(conditions, params, QStringLiteral("USABLE"), boxes.usable);
    return query(conditions, params, ordered);
}

Search priceSearch(PriceColumn column, const QString &price, const QString &usable)
{
    QStringList conditions;
    QVariantList params;
    if (column == PriceColumn::Sale1) {
        if (!allDigits(price))
            return Search::noRows();
        conditions << QStringLiteral("\"SALE1\" = ?");
        params << price.toLongLong();
    } else {
        conditions << QStringLiteral("\"SALE\" = ?");
        params << price;
    }
    addPrefix(conditions, params, QStringLiteral("USABLE"), usable);
    return query(conditions, params);
}

Search barcodeSearch(int column, const QString &code, const QString &usable)
{
    const QString barcode = db::quoted(QStringLiteral("BARCOD%1").arg(column));
    return query({QStringLiteral("%1 = ?").arg(barcode), QStringLiteral("\"USABLE\" = ?")}, {code, usable});
}

bool looksLikeBarcode(const QString &typed)
{
    const QString t = typed.left(catalogue::kBarcodeLength);
    if (t.size() < 12)
        return false;
    const auto in = [](QChar c, char from, char to) { return c >= QLatin1Char(from) && c <= QLatin1Char(to); };
    if (in(t.at(0), '0', '8'))
        return true;
    for (int i = 1; i <= 6; ++i)
        if (in(t.at(i), '1', '8'))
            return true;
    if (in(t.at(7), '1', '9'))
        return true;
    for (int i = 0; i < 7; ++i)
        if (t.at(i) == QLatin1Char('9') && t.at(i + 1) == QLatin1Char('0'))
            return true;
    return false;
}

Search sevenBarcodeSearch(const QString &code, const QString &usable)
{
    for (int column = 1; column <= kBarcodeColumns; ++column) {
        Search s = barcodeSearch(column, code, usable);
        if (hasRows(s))
            return s;
    }
    return Search::noRows();
}

TypeAheadResult typeAheadSearch(const LookupBoxes &boxes)
{
    const QString t = boxes.name1.left(catalogue::kBarcodeLength);
    if (looksLikeBarcode(t)) {
        Search s = sevenBarcodeSearch(t, boxes.usable);
        if (s.kind == Search::Kind::Query)
            return {s, true, true};
    }
    if (boxes.name1.size() == 4) {
        Search s = sevenBarcodeSearch(boxes.name1, boxes.usable);
        if (s.kind == Search::Kind::Query)
            return {s, true, true};
    }
    Search byName = boxSearch(boxes, CodeBox::None, true);
    if (hasRows(byName))
        return {byName, true, false};

    QStringList conditions;
    QVariantList params;
    addPrefix(conditions, params, QStringLiteral("NAME2"), boxes.name1);
    addPrefix(conditions, params, QStringLiteral("USABLE"), boxes.usable);
    Search byName2 = query(conditions, params);
    if (hasRows(byName2))
        return {byName2, true, false};

    conditions.clear();
    params.clear();
    conditions << QStringLiteral("\"COD2\" = ?");
    params << boxes.name1;
    addPrefix(conditions, params, QStringLiteral("USABLE"), boxes.usable);
    Search byCod2 = query(conditions, params);
    if (hasRows(byCod2))
        return {byCod2, true, false};
    return {byCod2, false, false};
}

BarcodeBoxResult barcodeBoxSearch(const QString &typed, const QString &usable)
{
    BarcodeBoxResult r;
    r.text = typed.size() >= catalogue::kBarcodeLength ? typed.left(catalogue::kBarcodeLength) : typed;
    const int n = r.text.size();
    if (!((n >= 12 && n <= catalogue::kBarcodeLength) || n == 4))
        return r;
    r.searched = true;
    r.search = sevenBarcodeSearch(r.text, usable);
    r.found = r.search.kind == Search::Kind::Query;
    return r;
}

Search catalogueListFor(qint64 currentCode, const QString &usable)
{
    QStringList conditions{db::numberStartsWith(QStringLiteral("COD1"))};
    QVariantList params{db::prefixPattern(QString::number(currentCode))};
    addPrefix(conditions, params, QStringLiteral("USABLE"), usable);
    return query(conditions, params, true);
}

} // namespace tarvan::purchasing
