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

bool handOffPricesApply(const LineRequest &r, const Item &item)
{
    // Only the handed-over item itself takes the insurer's price.
    return r.handOffShown && r.handOff && !NonInsuredConditionTexts.contains(item.articl)
        && !isExcludedGenericCode(item.cod5) && !r.handOff->genericCode.isEmpty()
        && item.cod5 == r.handOff->genericCode;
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
    if (!UninsuredSaleTypes.contains(r.saleType) && itemCondition != NonInsured && r.quantity && r.insuredLimit
        && r.salePrice && r.amounts.hasQuantity && !itemName.isEmpty() && *r.quantity < *r.insuredLimit)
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

    const std::optional<Item> found = catalogue::readItem(r.itemKey, ItemView::Line);
    const Item item = found.value_or(Item{});
    result.itemName = item.name1;
    const std::optional<Quantity> &quantity = r.quantity;

    // Stock warning; the return sale types are exempt unless the similar-drug button registers.
    if (r.stockWarningOption && (!r.saleType.startsWith(ReturnPrefix) || r.similarDrugButton) && found) {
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

    if (!found || !quantity || r.saleType.isEmpty() || !r.salePrice || !r.amounts.hasQuantity
        || !r.amounts.registerEnabled) {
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
    if (r.handOffShown) {
        QString form1 = QStringLiteral(".");
        if (r.handOff && !r.handOff->genericCode.isEmpty() && !isExcludedGenericCode(item.cod5)
            && item.cod5 == r.handOff->genericCode)
            form1 = (r.handOff->dosage.isEmpty() ? Zero : r.handOff->dosage).left(50);
        put("FORM1", form1);
    }
    put("DOZ1", r.handOffShown ? r.trackingCode.left(50) : QStringLiteral("."));
    put("NAMBER", quantity->toSqlValue());

    Rials unitPrice = a.unitPrice;
    QVariant salePrice = *r.salePrice;
    if (handOffPricesApply(r, item)) {
        const HandOffRow &h = *r.handOff;
        if (h.status == Zero)
            unitPrice = h.price.value_or(Rials());
        const bool approved = !(h.approvedCount && h.approvedCount->isZero());
        if (approved && !h.price.value_or(Rials()).isZero() && h.status != QLatin1String("1")
            && h.status != QLatin1String("2")) {
            salePrice = *h.price;
            unitPrice = *h.price;
        }
    }
    put("SALE", unitPrice);
    put("SALTOT", a.lineTotal);
    put("SATOTM", a.similarAmount);
    put("NOEFRO", r.saleType);
    if (!item.grohka.isEmpty())
        put("GROHKA", item.grohka);
    if (salePrice.isValid())
        put("SALE1", salePrice);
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
    // numbered 1..n: only when they are not (a line replaced, lines deleted in between)
    // are they numbered again and the line's number read afresh. The check holds with or
    // without the new line counted, as it comes after the greatest number.
    bool numbered = false;
    {
        db::RowReader inserted = db::readCached(row.statement(), row.values(r.operatorKey), connection);
        if (!inserted.next())
            throw db::DbError(QStringLiteral("insert returned no key"));
        result.primar = inserted.value(0).toLongLong();
        result.lineNumber = inserted.value(1).toInt();
        numbered = inserted.value(2).toInt() == 1;
    }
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
