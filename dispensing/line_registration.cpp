// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/line_registration.h"

#include "catalogue/item_reader.h"
#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/row_reader.h"
#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/stock_document_posting.h"
#include "db/tables.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "insurers/coverage_decision.h"

#include <QHash>
#include <QSet>

#include <array>
#include <cstring>

namespace tarvan::dispensing {

using namespace coverage_texts;
using catalogue::Item;
using catalogue::ItemView;

namespace {

// A chain of follow-ups longer than this is cut even without a repeated item.
constexpr int kMaxFollowUpDepth = 16;

const QString Zero = QStringLiteral("0");

bool isDuplicate(qint64 key, const Item &item, const QString &operatorKey)
{
    // Text columns compare without case like the stored data; written once for each engine.
    const auto statement = [](db::Dialect dialect) {
        return QStringLiteral("SELECT 1 FROM \"C\" WHERE \"COD1\" = ? AND %1 AND %2 AND %3 AND \"OPRATO\" = ?")
            .arg(db::equalsIgnoringCase(QStringLiteral("NAME1"), dialect),
                 db::equalsIgnoringCase(QStringLiteral("FORM"), dialect),
                 db::equalsIgnoringCase(QStringLiteral("DOZ"), dialect));
    };
    static const QString statements[] = {statement(db::Dialect::SQLite), statement(db::Dialect::PostgreSQL)};
    const QString &sql = statements[db::Database::dialect() == db::Dialect::PostgreSQL ? 1 : 0];
    return db::scalarCached(sql, {key, item.name1, item.form, item.doz, operatorKey}).isValid();
}

// Whether the open hand-off names a generic code an item can match: an item of that code
// takes the hand-off's dosage and (unless it is uninsured) its price.
bool handOffNamesGeneric(const LineRequest &r)
{
    return r.handOffShown && r.handOff && !r.handOff->genericCode.isEmpty()
        && !isExcludedGenericCode(r.handOff->genericCode);
}

bool handOffPricesApply(const LineRequest &r, const Item &item)
{
    // Only the handed-over item itself takes the insurer's price.
    return handOffNamesGeneric(r) && !NonInsuredConditionTexts.contains(item.articl)
        && item.cod5 == r.handOff->genericCode;
}

// The line's FORM1 when it is the handed-over item: the hand-off's dosage.
QString handOffDosage(const HandOffRow &h)
{
    return (h.dosage.isEmpty() ? Zero : h.dosage).left(50);
}

// The line's unit price (SALE) and price box (SALE1), as the hand-off's row sets them when
// it applies to the item.
struct LinePrices {
    Rials unitPrice;
    QVariant salePrice;
};

LinePrices plainPrices(const LineRequest &r)
{
    return {r.amounts.unitPrice, *r.salePrice};
}

LinePrices handOffPrices(const LineRequest &r)
{
    LinePrices prices = plainPrices(r);
    const HandOffRow &h = *r.handOff;
    if (h.status == Zero)
        prices.unitPrice = h.price.value_or(Rials());
    const bool approved = !(h.approvedCount && h.approvedCount->isZero());
    if (approved && !h.price.value_or(Rials()).isZero() && h.status != QLatin1String("1")
        && h.status != QLatin1String("2")) {
        prices.salePrice = *h.price;
        prices.unitPrice = *h.price;
    }
    return prices;
}

// The stock warning looks at the line: the return sale types are exempt unless the
// similar-drug button registers.
bool stockWarningApplies(const LineRequest &r)
{
    return r.stockWarningOption && (!r.saleType.startsWith(ReturnPrefix) || r.similarDrugButton);
}

// What a line needs before anything is written; without it the registration writes nothing.
bool lineComplete(const LineRequest &r)
{
    return r.quantity && !r.saleType.isEmpty() && r.salePrice && r.amounts.hasQuantity && r.amounts.registerEnabled;
}

// The quantity TAGHAZ keeps may be the insured cap, for an insured, named item only: whether
// the request itself allows it.
bool requestMayKeepCap(const LineRequest &r)
{
    return !UninsuredSaleTypes.contains(r.saleType) && r.quantity && r.insuredLimit && r.salePrice
        && r.amounts.hasQuantity && *r.quantity < *r.insuredLimit;
}

struct LastLine {
    qint64 primar = 0;
    QString articl;
    Quantity quantity;
};

std::optional<LastLine> lastLineOf(const QString &operatorKey, qint64 key)
{
    db::CachedQuery q = db::execCached(QStringLiteral("SELECT \"PRIMAR\", \"ARTICL\", \"NAMBER\" FROM \"C\" "
                                                      "WHERE \"OPRATO\" = ? AND \"COD1\" = ? "
                                                      "ORDER BY \"RADEF\" DESC, \"PRIMAR\" DESC"),
                                       {operatorKey, key});
    if (!q.next())
        return std::nullopt;
    return LastLine{q.value(0).toLongLong(), q.value(1).toString(),
                    Quantity::fromVariant(q.value(2)).value_or(Quantity())};
}

QString exceptionKharej(qint64 key, const QString &saleType)
{
    const QVariant v = db::scalarCached(
        QStringLiteral("SELECT \"KHAREJ\" FROM \"CKHARG\" WHERE \"COD1\" = ? AND \"NUMEBE\" = ?"), {key, saleType});
    return v.isValid() ? v.toString() : QString();
}

} // namespace

QString stockWarningTitle()
{
    return StockBecomesZero;
}

QString stockWarningAdvice()
{
    return StockIssuePurchase;
}

QString duplicateLineMessage()
{
    return AlreadyOnPrescription;
}

std::optional<Quantity> requestedQuantity(const LineRequest &r, const QString &itemCondition, const QString &itemName)
{
    if (requestMayKeepCap(r) && itemCondition != NonInsured && !itemName.isEmpty())
        return r.insuredLimit;
    return r.quantity;
}

namespace {

// 1 when the operator's lines (the one bound value) hold the numbers 1..n, each once, or
// there are none (PostgreSQL's RETURNING sees the lines as they were before the insert), else 0.
const QString &numberedOneToN()
{
    static const QString check = QStringLiteral(
        "(SELECT CASE WHEN COUNT(*) = COALESCE(MAX(\"RADEF\"), 0) AND COUNT(DISTINCT \"RADEF\") = COUNT(*) "
        "AND COALESCE(MIN(\"RADEF\"), 1) = 1 THEN 1 ELSE 0 END FROM \"C\" WHERE \"OPRATO\" = ?)");
    return check;
}

// Every column a line may carry, in the order its insert names them. Which of them a line
// carries tells its insert apart: each such set has its text written once.
constexpr const char *LineColumns[] = {
    "COD1",   "NAME1",  "NAME3",  "FORM",    "DOZ",     "FORM1",   "DOZ1",    "NAMBER",  "SALE",
    "SALTOT", "SATOTM", "NOEFRO", "GROHKA",  "SALE1",   "SALE1T",  "ARTICL",  "SAHMSA",  "SAHMBE",
    "AKHTEL", "SUPSTO", "SUPDRU", "STODRU",  "SUPPLY",  "DRTOTA",  "1SUPSTO", "1SUPDRU", "1STODRU",
    "1DRTOTA", "1SUPPLY", "MOSHAB", "TARKEB", "TAGHAZ", "OPRATO"};
constexpr int LineColumnCount = int(std::size(LineColumns));
static_assert(LineColumnCount <= 64, "the columns a line carries are told by the bits of one number");

// The values of the line's row by column, and its insert: the line's number is taken in the
// insert itself (after the operator's last one), which returns the line's key and number and
// whether the operator's lines are numbered 1..n.
class LineRow
{
public:
    void put(const char *column, const QVariant &value)
    {
        const int at = indexOf(column);
        m_values[std::size_t(at)] = value;
        m_carried |= quint64(1) << at;
        m_next = at + 1;
    }

    const QString &statement() const
    {
        thread_local QHash<quint64, QString> texts;
        if (const auto found = texts.constFind(m_carried); found != texts.cend())
            return *found;
        QStringList columns{QStringLiteral("RADEF")};
        QStringList marks{QStringLiteral("(SELECT COALESCE(MAX(\"RADEF\"), 0) + 1 FROM \"C\" WHERE \"OPRATO\" = ?)")};
        for (int at = 0; at < LineColumnCount; ++at) {
            if (m_carried & (quint64(1) << at)) {
                columns << QString::fromLatin1(LineColumns[at]);
                marks << QStringLiteral("?");
            }
        }
        return *texts.insert(m_carried, db::insertStatement(QStringLiteral("C"), columns, marks)
                                            + QStringLiteral(" RETURNING \"PRIMAR\", \"RADEF\", ") + numberedOneToN());
    }

    // The bound values in the order of the statement's marks.
    QVariantList values(const QString &operatorKey) const
    {
        QVariantList out;
        out.reserve(LineColumnCount + 2);
        out << operatorKey;
        for (int at = 0; at < LineColumnCount; ++at)
            if (m_carried & (quint64(1) << at))
                out << m_values[std::size_t(at)];
        out << operatorKey;
        return out;
    }

private:
    // The columns come in the table's order: the search starts after the last one put.
    int indexOf(const char *column) const
    {
        for (int n = 0; n < LineColumnCount; ++n) {
            const int at = (m_next + n) % LineColumnCount;
            if (std::strcmp(LineColumns[at], column) == 0)
                return at;
        }
        throw db::DbError(QStringLiteral("no line column %1").arg(QLatin1String(column)));
    }

    std::array<QVariant, LineColumnCount> m_values;
    quint64 m_carried = 0;
    int m_next = 0;
};

// The line written in its own transaction, without the totals that follow it.
PrescriptionTotals totalsAfterWriting(const TotalsRequest &request, const LineRequest &line);

// The line's insert that takes what it needs of the item from the item row itself: the
// item's names and group, its stock before and after the line, and the checks (the item
// exists, the stock warning, the repeated line), so that a registration reads nothing
// before it writes. The row is locked by no one: the stock snapshot is the line's record of
// the counters as the insert saw them, as a read just before it would have.
class ItemLineInsert
{
public:
    explicit ItemLineInsert(const LineRequest &r) : m_request(r) {}

    // A column of a bound value, or of an expression of the item row ("D") and bound marks.
    void value(const char *column, const QVariant &v) { expression(column, bound(), {v}); }
    void expression(const char *column, const QString &sql, const QVariantList &values = {})
    {
        m_columns << QLatin1StringView(column);
        m_expressions << sql;
        m_values << values;
    }
    // A condition the item row must meet for the line to be written.
    void require(const QString &sql, const QVariantList &values = {})
    {
        m_conditions << sql;
        m_conditionValues << values;
    }

    // The line's key, number, whether the operator's lines are numbered 1..n, and the item's
    // name; nothing when the item row is missing or a condition refused it.
    struct Written {
        qint64 primar = 0;
        int lineNumber = 0;
        bool numbered = false;
        QString itemName;
    };
    std::optional<Written> run(const QSqlDatabase &connection) const
    {
        QVariantList values;
        values.reserve(m_values.size() + m_conditionValues.size() + 3);
        values << m_request.operatorKey << m_values << m_request.itemKey << m_conditionValues
               << m_request.operatorKey;
        db::RowReader inserted = db::readCached(statement(), values, connection);
        if (!inserted.next())
            return std::nullopt;
        return Written{inserted.value(0).toLongLong(), inserted.value(1).toInt(), inserted.value(2).toInt() == 1,
                       inserted.value(3).toString()};
    }

private:
    static const QString &bound()
    {
        static const QString mark = QStringLiteral("?");
        return mark;
    }

    // The statement's text, written once per thread for each set of columns, expressions and
    // conditions (they hold no values, so there are only as many as the branches above
    // make); a line's worth of writing it cost more than the lookup.
    const QString &statement() const
    {
        QString key;
        key.reserve(4096);
        for (const QString &c : m_conditions) {
            key += c;
            key += QChar(u'\x1e');
        }
        for (qsizetype i = 0; i < m_columns.size(); ++i) {
            key += m_columns.at(i);
            key += QChar(u'\x1f');
            key += m_expressions.at(i);
            key += QChar(u'\x1e');
        }
        thread_local QHash<QString, QString> texts;
        if (const auto found = texts.constFind(key); found != texts.cend())
            return *found;
        QStringList columns{QStringLiteral("\"RADEF\"")};
        for (const QLatin1StringView c : m_columns)
            columns << db::quoted(QString(c));
        QString conditions;
        for (const QString &c : m_conditions)
            conditions += QStringLiteral(" AND ") + c;
        return *texts.insert(
            key, QStringLiteral("INSERT INTO \"C\" (%1) SELECT (SELECT COALESCE(MAX(\"RADEF\"), 0) + 1 FROM \"C\" "
                                "WHERE \"OPRATO\" = ?), %2 FROM \"D\" WHERE \"D\".\"COD1\" = ?%3 "
                                "RETURNING \"PRIMAR\", \"RADEF\", %4, \"NAME1\"")
                     .arg(columns.join(QStringLiteral(", ")), m_expressions.join(QStringLiteral(", ")), conditions,
                          numberedOneToN()));
    }

    const LineRequest &m_request;
    QList<QLatin1StringView> m_columns;
    QStringList m_expressions;
    QVariantList m_values;
    QStringList m_conditions;
    QVariantList m_conditionValues;
};

// A counter of the item row as a quantity of two decimals, an empty one as 0.
QString itemCounter(const char *column)
{
    return QStringLiteral("ROUND(COALESCE(\"D\".%1, 0), 2)").arg(db::quoted(QString::fromLatin1(column)));
}

// The texts of the line's stock columns, written once: every line names them.
struct StockTexts {
    QString before[5];  // ROUND of SUPSTO, SUPDRU, STODRU, SUPPLY, DRTOTA
    QString stores, pharmacy, subPharmacies, pharmacyAfter, storesAndPharmacyAfter, allAfter;
};
const StockTexts &stockTexts()
{
    static const StockTexts texts = [] {
        StockTexts t;
        int i = 0;
        for (const char *column : {"SUPSTO", "SUPDRU", "STODRU", "SUPPLY", "DRTOTA"})
            t.before[i++] = QStringLiteral("ROUND(\"D\".%1, 2)").arg(db::quoted(QString::fromLatin1(column)));
        t.pharmacy = itemCounter("SUPDRU");
        t.stores = itemCounter("SUPSTO");
        t.subPharmacies = itemCounter("DRTOTA");
        const QString after = QStringLiteral("ROUND(%1 - CAST(? AS NUMERIC), 2)");
        t.pharmacyAfter = after.arg(t.pharmacy);
        t.storesAndPharmacyAfter = after.arg(t.stores + QStringLiteral(" + ") + t.pharmacy);
        t.allAfter = after.arg(t.subPharmacies + QStringLiteral(" + ") + t.stores + QStringLiteral(" + ") + t.pharmacy);
        return t;
    }();
    return texts;
}

// The repeated-line check: no line of the operator's names the item with its name, form and
// dose (on PostgreSQL without case, as SQLite's columns compare).
const QString &repeatedLineCheck(db::Dialect dialect)
{
    const auto text = [](db::Dialect d) {
        const auto same = [d](const char *column) {
            const QString line = QStringLiteral("\"L\".\"%1\"").arg(QLatin1String(column));
            const QString item = QStringLiteral("\"D\".\"%1\"").arg(QLatin1String(column));
            return d == db::Dialect::PostgreSQL ? QStringLiteral("lower(%1) = lower(%2)").arg(line, item)
                                                : QStringLiteral("%1 = %2").arg(line, item);
        };
        return QStringLiteral("(\"D\".\"NAME1\" = '-' OR NOT EXISTS (SELECT 1 FROM \"C\" AS \"L\" WHERE "
                              "\"L\".\"COD1\" = ? AND %1 AND %2 AND %3 AND \"L\".\"OPRATO\" = ?))")
            .arg(same("NAME1"), same("FORM"), same("DOZ"));
    };
    static const QString server = text(db::Dialect::PostgreSQL);
    static const QString file = text(db::Dialect::SQLite);
    return dialect == db::Dialect::PostgreSQL ? server : file;
}

// The handed-over item's price unless the item is uninsured (the generic code, the
// uninsured conditions, then the two prices).
const QString &handOffPriceText()
{
    static const QString text = [] {
        QString uninsured;
        for (qsizetype i = 0; i < NonInsuredConditionTexts.size(); ++i)
            uninsured += uninsured.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        return QStringLiteral("CASE WHEN \"D\".\"COD5\" = ? AND \"D\".\"ARTICL\" NOT IN (%1) "
                              "THEN CAST(? AS BIGINT) ELSE CAST(? AS BIGINT) END")
            .arg(uninsured);
    }();
    return text;
}

// The line of a complete request, written by one insert from the item row (see
// ItemLineInsert); nothing when the item is missing or a check refuses the line.
std::optional<ItemLineInsert::Written> insertFromItemRow(const LineRequest &r, const QSqlDatabase &connection)
{
    const db::Dialect dialect = db::Database::dialect();
    const LineAmounts &a = r.amounts;
    const Quantity quantity = *r.quantity;
    ItemLineInsert row(r);

    // The checks, in the order the full path makes them: the stock warning (an empty
    // pharmacy stock never warns), then the repeated line.
    if (stockWarningApplies(r))
        row.require(QStringLiteral("COALESCE(ROUND(\"D\".\"SUPDRU\", 2), 1000000) >= CAST(? AS NUMERIC)"),
                    {quantity.toSqlValue()});
    if (r.repeatAllowed != QLatin1String("T"))
        row.require(repeatedLineCheck(dialect), {r.itemKey, r.operatorKey});

    row.value("COD1", r.itemKey);
    row.expression("NAME1", QStringLiteral("\"D\".\"NAME1\""));
    row.expression("NAME3", QStringLiteral("\"D\".\"NAME3\""));
    row.expression("FORM", QStringLiteral("\"D\".\"FORM\""));
    row.expression("DOZ", QStringLiteral("\"D\".\"DOZ\""));
    const bool handOffItem = handOffNamesGeneric(r);
    if (r.handOffShown) {
        if (handOffItem)
            row.expression("FORM1", QStringLiteral("CASE WHEN \"D\".\"COD5\" = ? THEN ? ELSE '.' END"),
                           {r.handOff->genericCode, handOffDosage(*r.handOff)});
        else
            row.value("FORM1", QStringLiteral("."));
    }
    row.value("DOZ1", r.handOffShown ? r.trackingCode.left(50) : QStringLiteral("."));
    row.value("NAMBER", quantity.toSqlValue());

    const LinePrices plain = plainPrices(r);
    const LinePrices handedOff = handOffItem ? handOffPrices(r) : plain;
    if (handedOff.unitPrice != plain.unitPrice || handedOff.salePrice != plain.salePrice) {
        // The handed-over item's prices, unless the item is uninsured.
        QVariantList values{r.handOff->genericCode};
        for (const QString &text : NonInsuredConditionTexts)
            values << text;
        const QString &price = handOffPriceText();
        row.expression("SALE", price, values + QVariantList{handedOff.unitPrice, plain.unitPrice});
        row.expression("SALE1", price, values + QVariantList{handedOff.salePrice, plain.salePrice});
    } else {
        row.value("SALE", plain.unitPrice);
        row.value("SALE1", plain.salePrice);
    }
    row.value("SALTOT", a.lineTotal);
    row.value("SATOTM", a.similarAmount);
    row.value("NOEFRO", r.saleType);
    // An empty group is not written; an empty insurance condition leaves the line's empty.
    row.expression("GROHKA", QStringLiteral("NULLIF(\"D\".\"GROHKA\", '')"));
    row.value("SALE1T", a.insurerBasisTotal);
    row.expression("ARTICL", QStringLiteral("CASE WHEN \"D\".\"ARTICL\" <> '' THEN ? END"), {r.coverageState});
    row.value("SAHMSA", a.organisationShare);
    row.value("SAHMBE", a.insuredShare);
    row.value("AKHTEL", a.priceDifference);

    // The item's stock before and after the line, from the counters themselves.
    const StockTexts &stock = stockTexts();
    {
        int i = 0;
        for (const char *column : {"SUPSTO", "SUPDRU", "STODRU", "SUPPLY", "DRTOTA"})
            row.expression(column, stock.before[i++]);
    }
    if (r.stockKeeping) {
        if (a.similarAmount > Rials()) {
            // A similar drug takes nothing from the stock.
            row.expression("1SUPDRU", stock.pharmacy);
        } else {
            const QVariantList taken{quantity.toSqlValue()};
            row.expression("1SUPSTO", stock.stores);
            row.expression("1SUPDRU", stock.pharmacyAfter, taken);
            row.expression("1STODRU", stock.storesAndPharmacyAfter, taken);
            row.expression("1DRTOTA", stock.subPharmacies);
            row.expression("1SUPPLY", stock.allAfter, taken);
        }
    }
    if (r.coverageState != NonInsured && !a.similarAmount.isZero())
        row.value("MOSHAB", SimilarDrug);
    row.expression("TARKEB", QStringLiteral("CASE WHEN \"D\".\"BARCOD9\" = '*' THEN '*' ELSE '-' END"));
    if (requestMayKeepCap(r))
        row.expression("TAGHAZ",
                       QStringLiteral("CASE WHEN \"D\".\"ARTICL\" <> ? AND \"D\".\"NAME1\" <> '' "
                                      "THEN CAST(? AS NUMERIC) ELSE CAST(? AS NUMERIC) END"),
                       {NonInsured, r.insuredLimit->toSqlValue(), quantity.toSqlValue()});
    else
        row.value("TAGHAZ", quantity.toSqlValue());
    row.value("OPRATO", r.operatorKey);
    return row.run(connection);
}

// Writes the line; with `totals`, the prescription's totals with it are worked out in the
// same transaction, so that they are read from the state the line was written into.
RegistrationResult writeLine(const LineRequest &r, const TotalsRequest *totals = nullptr)
{
    RegistrationResult result;
    result.nonInsured = r.amounts.nonInsured;
    const QSqlDatabase connection = db::Database::connection();
    db::Transaction tx(connection);
    if (r.replacesLine)
        db::execCached(QStringLiteral("DELETE FROM \"C\" WHERE \"PRIMAR\" = ?"), {*r.replacesLine}, connection);

    // Only when the lines are not numbered 1..n (a line replaced, lines deleted in between)
    // are they numbered again and the line's number read afresh. The check holds with or
    // without the new line counted, as it comes after the greatest number.
    const auto written = [&](qint64 primar, int lineNumber, bool numbered) {
        result.primar = primar;
        result.lineNumber = lineNumber;
        if (!numbered) {
            renumberWorkingLines(r.operatorKey);
            result.lineNumber = db::scalarCached(QStringLiteral("SELECT \"RADEF\" FROM \"C\" WHERE \"PRIMAR\" = ?"),
                                                 {result.primar})
                                    .toInt();
        }
        if (totals)
            result.totals = totalsAfterWriting(*totals, r);
        tx.commit();
        result.outcome = RegistrationOutcome::Registered;
        return result;
    };

    // A complete request is written straight from the item row; only when that writes
    // nothing (no such item, or a check refuses it) is the item read, to say which.
    if (lineComplete(r)) {
        if (const auto line = insertFromItemRow(r, connection)) {
            result.itemName = line->itemName;
            return written(line->primar, line->lineNumber, line->numbered);
        }
    }

    const std::optional<Item> found = catalogue::readItem(r.itemKey, ItemView::Line);
    const Item item = found.value_or(Item{});
    result.itemName = item.name1;
    const std::optional<Quantity> &quantity = r.quantity;

    if (stockWarningApplies(r) && found) {
        if (!quantity) {
            result.outcome = RegistrationOutcome::InvalidNumber;
            result.message = notAnIntegerMessage(box_captions::Quantity, QString());
            return result;
        }
        // An empty pharmacy stock does not warn; the line's snapshot keeps it empty.
        const Quantity stock = item.supdru.value_or(Quantity::fromUnits(1000000));
        if (stock < *quantity) {
            result.outcome = RegistrationOutcome::StockWarning;
            result.message = stockWarningTitle();
            return result;
        }
    }

    if (found && r.repeatAllowed != QLatin1String("T") && item.name1 != QLatin1String("-")
        && isDuplicate(r.itemKey, item, r.operatorKey)) {
        result.outcome = RegistrationOutcome::Duplicate;
        result.message = duplicateLineMessage();
        return result;
    }

    if (!found || !lineComplete(r)) {
        // Nothing written; a line this one was to replace stays (the guard rolls back).
        result.outcome = RegistrationOutcome::MissingValue;
        return result;
    }

    const LineAmounts &a = r.amounts;
    LineRow row;
    const auto put = [&row](const char *column, const QVariant &value) { row.put(column, value); };
    put("COD1", r.itemKey);
    put("NAME1", item.name1);
    put("NAME3", item.name3);
    put("FORM", item.form);
    put("DOZ", item.doz);
    if (r.handOffShown)
        put("FORM1", handOffNamesGeneric(r) && item.cod5 == r.handOff->genericCode ? handOffDosage(*r.handOff)
                                                                                      : QStringLiteral("."));
    put("DOZ1", r.handOffShown ? r.trackingCode.left(50) : QStringLiteral("."));
    put("NAMBER", quantity->toSqlValue());

    const LinePrices prices = handOffPricesApply(r, item) ? handOffPrices(r) : plainPrices(r);
    put("SALE", prices.unitPrice);
    put("SALTOT", a.lineTotal);
    put("SATOTM", a.similarAmount);
    put("NOEFRO", r.saleType);
    if (!item.grohka.isEmpty())
        put("GROHKA", item.grohka);
    if (prices.salePrice.isValid())
        put("SALE1", prices.salePrice);
    put("SALE1T", a.insurerBasisTotal);
    if (!item.articl.isEmpty())
        put("ARTICL", r.coverageState);
    put("SAHMSA", a.organisationShare);
    put("SAHMBE", a.insuredShare);
    put("AKHTEL", a.priceDifference);

    // The item's stock before and after the line, from the counters themselves; a counter
    // never written stays empty in the snapshot.
    const std::pair<const char *, const std::optional<Quantity> *> before[] = {
        {"SUPSTO", &item.supsto}, {"SUPDRU", &item.supdru}, {"STODRU", &item.stodru},
        {"SUPPLY", &item.supply}, {"DRTOTA", &item.drtota}};
    for (const auto &[column, value] : before)
        if (*value)
            put(column, (*value)->toSqlValue());
    if (r.stockKeeping) {
        // The counters the item row was read with, in this transaction: no second read, and
        // taken as the quantities they are (an empty counter is 0).
        db::StockCounters counters;
        for (int i = 0; i < db::CounterCount; ++i)
            counters.set(db::Counter(i), item.counter(db::Counter(i)).value_or(Quantity()));
        putStockAfter(put, counters, *quantity, a.similarAmount > Rials());
    }
    if (r.coverageState != NonInsured && !a.similarAmount.isZero())
        put("MOSHAB", SimilarDrug);
    if (item.barcod9 == QLatin1String("*"))
        put("TARKEB", QStringLiteral("*"));
    if (const auto requested = requestedQuantity(r, item.articl, item.name1))
        put("TAGHAZ", requested->toSqlValue());
    put("OPRATO", r.operatorKey);

    // The insert returns the line's key and number, and whether the operator's lines are
    // numbered 1..n.
    qint64 primar = 0;
    int lineNumber = 0;
    bool numbered = false;
    {
        db::RowReader inserted = db::readCached(row.statement(), row.values(r.operatorKey), connection);
        if (!inserted.next())
            throw db::DbError(QStringLiteral("insert returned no key"));
        primar = inserted.value(0).toLongLong();
        lineNumber = inserted.value(1).toInt();
        numbered = inserted.value(2).toInt() == 1;
    }
    return written(primar, lineNumber, numbered);
}

// The totals once the lines are written; the writing numbered them already.
PrescriptionTotals totalsAfterWriting(const TotalsRequest &request, const LineRequest &line)
{
    TotalsRequest numbered = request;
    numbered.linesNumbered = true;
    return totalsAfterLine(numbered, line);
}

} // namespace

RegistrationResult registerLine(const LineRequest &r, const TotalsRequest &totalsRequest)
{
    return writeLine(r, &totalsRequest);
}

QList<RegistrationResult> registerWithFollowUps(const LineRequest &main, const TotalsRequest &totals,
                                                const LinePreparer &prepare)
{
    QList<RegistrationResult> results;
    RegistrationResult first = writeLine(main);
    results << first;
    if (first.outcome != RegistrationOutcome::Registered)
        return results;
    // The totals are worked out once, after the last line written, and go with its result.
    const LineRequest *lastWritten = &main;
    qsizetype lastWrittenAt = 0;
    std::optional<LineRequest> lastRequest;
    const auto written = [&](const LineRequest &request) {
        lastRequest = request;
        lastWritten = &*lastRequest;
        lastWrittenAt = results.size() - 1;
    };
    const auto withTotals = [&] {
        results[lastWrittenAt].totals = totalsAfterWriting(totals, *lastWritten);
        return results;
    };

    Quantity lastQuantity = main.quantity.value_or(Quantity());
    bool lastNonInsured = first.nonInsured;
    const Item mainItem = catalogue::readItem(main.itemKey, ItemView::Line).value_or(Item{});

    if (main.excessQuantity && prepare) {
        const Quantity excess = *main.excessQuantity;
        if (auto request = prepare(AddedLine{main.itemKey, excess, true, true})) {
            request->coverageState = NonInsured;
            request->repeatAllowed = QStringLiteral("T");
            request->excessQuantity.reset();
            const RegistrationResult r = writeLine(*request);
            results << r;
            if (r.outcome == RegistrationOutcome::Registered) {
                written(*request);
                lastQuantity = excess;
                lastNonInsured = r.nonInsured;
            }
        }
    }

    if (main.suppressFollowUp || !prepare)
        return withTotals();

    QSet<qint64> chain{main.itemKey};
    QString followCode = mainItem.k;
    Quantity followQuantity = mainItem.k2 == QLatin1String("$") ? lastQuantity + lastQuantity : lastQuantity;

    for (int depth = 0; depth < kMaxFollowUpDepth && !followCode.trimmed().isEmpty(); ++depth) {
        const std::optional<qint64> code = parseWholeNumber(followCode);
        if (!code || chain.contains(*code))
            break;
        const qint64 key = *code;
        chain.insert(key);
        const std::optional<Item> item = catalogue::readItem(key, ItemView::Line);
        if (!item)
            break;
        Quantity quantity = item->k2 == QLatin1String("$") ? followQuantity + followQuantity : followQuantity;
        const QString exception = exceptionKharej(key, main.saleType);
        const QString x = exception.isNull() ? item->articl : exception;

        auto request = prepare(AddedLine{key, quantity, lastNonInsured, false});
        if (!request)
            break;
        if (lastNonInsured)
            request->coverageState = NonInsured;

        // Merge with the last earlier line of the item when both carry the same kind of
        // coverage; its quantity is always added.
        if (const auto earlier = lastLineOf(main.operatorKey, key)) {
            const bool merge = (earlier->articl == QLatin1String("-") && x != NonInsured
                                && request->coverageState != NonInsured)
                || (earlier->articl != QLatin1String("-") && x == NonInsured);
            if (merge) {
                quantity += earlier->quantity;
                const QString state = request->coverageState;
                request = prepare(AddedLine{key, quantity, lastNonInsured, false});
                if (!request)
                    break;
                request->coverageState = state;
                request->replacesLine = earlier->primar;
            }
        }
        const RegistrationResult r = writeLine(*request);
        results << r;
        if (r.outcome != RegistrationOutcome::Registered)
            break;
        written(*request);
        lastNonInsured = r.nonInsured;
        followCode = item->k;
        followQuantity = quantity;
        // The next follow-up takes this line's quantity, doubled by this item's "$".
        if (item->k2 == QLatin1String("$"))
            followQuantity = quantity + quantity;
    }
    return withTotals();
}

QString payableToTens(const QString &payable)
{
    const bool negative = payable.startsWith(QLatin1Char('-'));
    const QString digits = negative ? payable.mid(1) : payable;
    bool whole = !digits.isEmpty();
    for (const QChar c : digits)
        whole = whole && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!whole || digits.size() > 8)
        return payable;
    const int last = digits.back().digitValue();
    QString rounded;
    if (digits.size() == 1)
        rounded = last > 5 ? QStringLiteral("10") : Zero;
    else if (last > 5)
        rounded = QString::number(digits.chopped(1).toLongLong() + 1) + Zero;
    else
        rounded = digits.chopped(1) + Zero;
    if (negative && rounded.toLongLong() != 0)
        rounded.prepend(QLatin1Char('-'));
    return rounded;
}

QString previousPlusCurrent(const QString &previousSale, const QString &payable)
{
    // The previous sale is shown with thousands separators.
    const Rials sum = parseTypedRials(previousSale, Separators::Dropped).value_or(Rials())
                      + parseRials(payable.trimmed()).value_or(Rials());
    const qint64 digits = (sum.isNegative() ? -sum : sum).toString().size();
    return digits >= 4 && digits <= 8 ? formatRials(sum) : sum.toString();
}

void putStockAfter(const std::function<void(const char *, const QVariant &)> &put, const db::StockCounters &counters,
                   const Quantity &quantity, bool similarDrug)
{
    const Quantity pharmacy = counters.value(db::Counter::SUPDRU);
    if (similarDrug) {
        put("1SUPDRU", pharmacy.toSqlValue());
        return;
    }
    const Quantity stores = counters.value(db::Counter::SUPSTO);
    const Quantity subPharmacies = counters.value(db::Counter::DRTOTA);
    const Quantity afterPharmacy = pharmacy - quantity;
    put("1SUPSTO", stores.toSqlValue());
    put("1SUPDRU", afterPharmacy.toSqlValue());
    put("1STODRU", (stores + afterPharmacy).toSqlValue());
    put("1DRTOTA", subPharmacies.toSqlValue());
    put("1SUPPLY", (subPharmacies + stores + afterPharmacy).toSqlValue());
}

PrescriptionTotals totalsAfterLine(const TotalsRequest &request, const LineRequest &line)
{
    TotalsRequest totals = request;
    totals.caller = TotalsCaller::RegisterLine;
    totals.operatorKey = line.operatorKey;
    if (totals.saleType.isEmpty())
        totals.saleType = line.saleType;
    return recalcPrescriptionTotals(totals);
}

} // namespace tarvan::dispensing
