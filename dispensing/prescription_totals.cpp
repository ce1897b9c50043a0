// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/prescription_totals.h"

#include "db/database.h"
#include "db/item_vocabulary.h"
#include "db/row_reader.h"
#include "db/sale_type_names.h"
#include "db/statement_cache.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "insurers/coverage_decision.h"

#include <QSqlQuery>

namespace tarvan::dispensing {

namespace {

// Stored values of the sale types, payers, pharmacy kinds and goods groups.
const QString DrugGroup = items::groupDrug();
const QString OtcSale = saletypes::otc();
const QString FullReturnSale = saletypes::return100();
const QString PayerInsured = QStringLiteral(u"بيمه شده");
const QString PayerOrganisation = QStringLiteral(u"سازمان");
const QString PayerShared = QStringLiteral(u"مشترک");
const QString KindNormal = QStringLiteral(u"عادي");
const QString KindDayAndNight = QStringLiteral(u"شبانه روزي");

// Sale types without insurance: the patient pays the grand total.
bool isUninsuredSale(const QString &saleType)
{
    static const QStringList names = {
        OtcSale,
        saletypes::cosmeticWithoutPrescription(),
        saletypes::freePrescription(),
        saletypes::cosmeticWithPrescription(),
        FullReturnSale,
    };
    return names.contains(saleType);
}

// The fee rules read their amounts from the technical-fee settings; a value there that is
// no number is named by that page.
const QString FeeSettingsCaption = QStringLiteral(u"تنظيمات حق فني");

QString integerError(const QString &text, const QString &box = FeeSettingsCaption)
{
    return notAWholeNumberMessage(box, text);
}

QString decimalError(const QString &text)
{
    return notADecimalNumberMessage(FeeSettingsCaption, text);
}

// A stored decimal as an exact fraction numerator / 10^k; "." and "/" both separate the
// fraction, as the settings panel writes either.
struct Decimal {
    qint64 numerator = 0;
    qint64 denominator = 1;
};

std::optional<Decimal> parseDecimal(const QString &raw)
{
    const QString text = raw.trimmed();
    qsizetype i = 0;
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative || text.startsWith(QLatin1Char('+')))
        ++i;
    Decimal d;
    int digits = 0;
    bool fraction = false;
    bool any = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('.') || c == QLatin1Char('/')) {
            if (fraction)
                return std::nullopt;
            fraction = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        if (++digits > 18)
            return std::nullopt;
        any = true;
        d.numerator = d.numerator * 10 + (c.unicode() - '0');
        if (fraction)
            d.denominator *= 10;
    }
    if (!any)
        return std::nullopt;
    if (negative)
        d.numerator = -d.numerator;
    return d;
}

// amount < decimal, exactly.
bool lessThan(Rials amount, const Decimal &d)
{
    // For a whole amount, amount < x exactly when amount < ceil(x).
    const std::optional<qint64> ceiling = divideRounded(d.numerator, d.denominator, Rounding::Ceiling);
    return ceiling && amount < Rials(*ceiling);
}

QString blankWhenZero(Rials value)
{
    return value.isZero() ? QString() : value.toString();
}

// The one body of the five callers. Each step writes its fields at once, so a setting
// that stops the run leaves the earlier fields worked out.
class Computation
{
public:
    explicit Computation(const TotalsInput &input)
        : in(input), steps(stepsFor(input.caller))
    {
    }

    PrescriptionTotals run()
    {
        body();
        finishTexts();
        return out;
    }

private:
    const TotalsInput &in;
    const TotalsCallerSteps steps;
    PrescriptionTotals out;
    bool goodsSumAdjusted = false;

    bool fail(const QString &message)
    {
        out.error = message;
        return false;
    }

    bool settingNumber(const QString &text, qint64 &value)
    {
        const std::optional<qint64> v = parseWholeNumber(text);
        if (!v)
            return fail(integerError(text));
        value = *v;
        return true;
    }

    bool amount(const AmountText &setting, Rials &value)
    {
        if (!setting.value)
            return fail(integerError(setting.unreadable));
        value = *setting.value;
        return true;
    }

    bool decimal(const QString &text, Decimal &value)
    {
        const std::optional<Decimal> v = parseDecimal(text);
        if (!v)
            return fail(decimalError(text));
        value = *v;
        return true;
    }

    bool isNight() const
    {
        return in.fees.drgsto == KindDayAndNight && in.nightOrHoliday;
    }

    void body()
    {
        // Sums of the operator's rows.
        out.hasLines = !in.lines.isEmpty();
        for (const TotalsLine &line : in.lines) {
            out.highestLineNumber = std::max(out.highestLineNumber.value_or(line.lineNumber), line.lineNumber);
            out.goodsSum += line.lineTotal;
            out.priceDifference += line.priceDifference;
            out.organisationShare += line.organisationShare;
            out.insuredShare += line.insuredShare;
            out.freePart += line.freePart;
        }
        out.discount = in.discount;
        out.fee = in.previousFee;

        // Fee base: the drug rows; an OTC sale leaves out compound rows, except for the
        // row-amounts editor's recomputation.
        const bool leaveOutCompound = in.plan.saleType == OtcSale && steps.otcBaseLeavesOutCompound;
        for (const TotalsLine &line : in.lines) {
            if (line.goodsGroup != DrugGroup)
                continue;
            if (leaveOutCompound && line.compound == QLatin1String("*"))
                continue;
            out.feeBase += line.lineTotal;
        }
        out.differencePlusGoods = out.priceDifference + out.goodsSum;

        // Fee mode; an empty B39 is mode 0.
        if (!in.fees.b39.trimmed().isEmpty() && !settingNumber(in.fees.b39, out.feeMode))
            return;

        if (!technicalFee())
            return;
        out.grandTotal = out.goodsSum + out.priceDifference + out.fee - out.discount;

        if (steps.otcFactorAndCap && (in.plan.saleType == OtcSale || in.plan.saleType == FullReturnSale)
            && out.feeMode == 0) {
            Decimal factor;
            if (!decimal(in.fees.cafotc, factor))
                return;
            const std::optional<Rials> fee = out.feeBase.scaled(factor.numerator, factor.denominator,
                                                                Rounding::HalfEven);
            if (!fee) {
                fail(decimalError(in.fees.cafotc));
                return;
            }
            out.fee = *fee;
            if (!in.otcCapLifted) {
                Rials cap;
                if (!amount(in.fees.otc, cap))
                    return;
                if (out.fee > cap)
                    out.fee = cap;
            }
            out.grandTotal = out.goodsSum + out.priceDifference + out.fee - out.discount;
        }

        if (!payerRule())
            return;

        out.sharesTotal = out.insuredShare + out.organisationShare;

        if (steps.clearWhenEmpty && !out.hasLines) {
            out.cleared = true;
            out.fee = Rials();
            out.priceDifference = Rials();
            out.discount = Rials();
        }
    }

    bool technicalFee()
    {
        const FeeSettings &f = in.fees;
        const Rials base = out.feeBase;

        if (out.feeMode == 1) {
            qsizetype drugRows = 0;
            for (const TotalsLine &line : in.lines)
                drugRows += line.goodsGroup == DrugGroup ? 1 : 0;
            if (drugRows == 0)
                return true; // the fee keeps its previous value
            const bool otcColumns = in.plan.saleType == OtcSale
                                    || (steps.returnCountsAsOtc && in.plan.saleType == FullReturnSale);
            // Columns for one, two, three or more drug rows.
            static const int dayRx[] = {3, 6, 9}, dayOtc[] = {18, 21, 24};
            static const int nightRx[] = {12, 15, 33}, nightOtc[] = {27, 30, 36};
            const int *set = isNight() ? (otcColumns ? nightOtc : nightRx) : (otcColumns ? dayOtc : dayRx);
            const int column = set[std::min<qsizetype>(drugRows, 3) - 1];
            return amount(f.rowFees.value(column), out.fee);
        }

        const QString mainKind = in.pharmacyKind.isEmpty() ? f.drgsto : in.pharmacyKind;
        const auto same = [](const AmountText &a, const AmountText &b) {
            return a.value == b.value && a.unreadable.trimmed() == b.unreadable.trimmed();
        };
        const bool twoBands = (mainKind == KindNormal && same(f.meghda, f.dr1))
                              || (mainKind == KindDayAndNight && same(f.meghd1, f.dr2));
        const bool night = isNight();
        const FeeBand band = feeBandOf(f, night);

        Rials lower;
        if (!amount(band.threshold, lower))
            return false;
        if (base < lower) {
            // The fixed-or-percent choice always reads the day value.
            Rials dayLowerFee;
            if (!amount(f.kamtar, dayLowerFee))
                return false;
            Rials lowerFee = dayLowerFee;
            if (night && !amount(f.kamta1, lowerFee))
                return false;
            if (dayLowerFee > Rials(100)) {
                out.fee = lowerFee;
            } else {
                const std::optional<Rials> share = lowerFee.scaled(base.value(), 100, Rounding::HalfEven);
                if (!share)
                    return fail(integerError(shownText(night ? f.kamta1 : f.kamtar)));
                out.fee = *share;
            }
        } else if (twoBands) {
            if (!amount(band.atOrAbove, out.fee))
                return false;
        } else {
            Rials upper;
            if (!amount(night ? f.dr2 : f.dr1, upper))
                return false;
            if (base > upper) {
                if (!amount(band.atOrAbove, out.fee))
                    return false;
            } else {
                Rials middle;
                if (!amount(f.haght, middle))
                    return false;
                if (night)
                    middle += middle.scaled(15, 100, Rounding::HalfEven).value_or(Rials());
                out.fee = middle;
            }
        }

        // No-fee floor.
        if (out.feeMode == 0) {
            Decimal floor;
            if (!decimal(f.cahgfn, floor))
                return false;
            if (lessThan(base, floor))
                out.fee = Rials();
        }
        return true;
    }

    bool payerRule()
    {
        if (isUninsuredSale(in.plan.saleType)) {
            out.payableBeforeRounding = out.grandTotal;
            return true;
        }
        const QString &payer = in.plan.feePayer;
        if (payer != PayerInsured && payer != PayerOrganisation && payer != PayerShared)
            return true; // the fields keep their texts

        out.goodsSum -= out.freePart;
        goodsSumAdjusted = true;
        const Rials remainder = out.goodsSum - out.organisationShare - out.insuredShare;
        out.remainder = remainder;
        const Rials common = out.insuredShare + remainder + out.priceDifference - out.discount;

        if (payer == PayerInsured) {
            out.payableBeforeRounding = common + out.fee;
        } else if (payer == PayerOrganisation) {
            // The organisation pays the fee: the field shows its own fee, the patient pays none.
            if (!steps.organisationFeeOnlyInModeZero || out.feeMode == 0) {
                const FeeSettings &f = in.fees;
                Decimal boundary;
                if (!decimal(f.kamtaKhas1, boundary))
                    return false;
                if (!amount(lessThan(out.feeBase, boundary) ? f.kamtarKhas : f.beshtaKhas, out.fee))
                    return false;
            }
            out.payableBeforeRounding = common;
        } else {
            const std::optional<Rials> part = out.fee.scaled(in.plan.insuredPercent, 100, Rounding::HalfEven);
            if (!part)
                return fail(integerError(QString::number(in.plan.insuredPercent), QStringLiteral(u"درصد بيمه شده")));
            out.insuredFeePart = *part;
            out.payableBeforeRounding = common + *part;
        }
        out.grandTotal -= out.freePart;
        return true;
    }

    void finishTexts()
    {
        PrescriptionTotals::Texts &t = out.texts;
        const auto sumText = [this](Rials v) { return out.hasLines ? v.toString() : QString(); };
        t.highestLineNumber = out.highestLineNumber ? QString::number(*out.highestLineNumber) : QString();
        t.goodsSum = goodsSumAdjusted ? out.goodsSum.toString() : sumText(out.goodsSum);
        t.priceDifference = blankWhenZero(out.priceDifference);
        t.organisationShare = sumText(out.organisationShare);
        t.insuredShare = sumText(out.insuredShare);
        t.freePart = sumText(out.freePart);
        t.differencePlusGoods = out.differencePlusGoods.toString();
        t.feeBase = out.feeBase.toString();
        t.feeMode = QString::number(out.feeMode);
        t.fee = blankWhenZero(out.fee);
        t.discount = blankWhenZero(out.discount);
        t.grandTotal = out.grandTotal.toString();
        t.sharesTotal = out.sharesTotal.toString();
        if (out.remainder)
            t.remainder = blankWhenZero(*out.remainder);
        if (out.insuredFeePart)
            t.insuredFeePart = out.insuredFeePart->toString();
        if (out.payableBeforeRounding) {
            // Writing the payable rounds it and refreshes the display; emptying it when the
            // last row went leaves the display as it was.
            const QString rounded = roundPayableText(out.payableBeforeRounding->toString(), in.roundPayable);
            t.payableDisplay = payableDisplayText(rounded);
            out.payable = parseRials(rounded);
            t.payable = rounded;
        }
        // Without a line there is nothing to pay: the payable and its large display stay
        // empty, whatever fee the settings would give.
        if (out.cleared || !out.hasLines) {
            out.payable = Rials();
            t.payable = QString();
            t.payableDisplay = QString();
        }
    }
};

} // namespace

TotalsCallerSteps stepsFor(TotalsCaller caller)
{
    TotalsCallerSteps s;
    switch (caller) {
    case TotalsCaller::DiscountExit:
        s.discountGuard = s.hideEntryPanel = s.refreshHighestLineNumber = s.hideQuantityPanel = true;
        s.otcBaseLeavesOutCompound = s.otcFactorAndCap = true;
        s.ending = 'A';
        s.renumber = s.clearWhenEmpty = true;
        break;
    case TotalsCaller::DeleteRow:
        s.hideEntryPanel = s.deleteCurrentRow = s.refreshHighestLineNumber = s.hideQuantityPanel = true;
        s.otcBaseLeavesOutCompound = s.otcFactorAndCap = true;
        s.ending = 'B';
        s.renumber = s.clearWhenEmpty = true;
        break;
    case TotalsCaller::RegisterLine:
        s.hideQuantityPanel = s.otcBaseLeavesOutCompound = s.returnCountsAsOtc = s.otcFactorAndCap = true;
        s.organisationFeeOnlyInModeZero = true;
        s.ending = 'C';
        s.renumber = s.focusSearchStrip = true;
        break;
    case TotalsCaller::RowAmountsEdited:
        s.hideEntryPanel = s.refreshHighestLineNumber = true;
        s.ending = 'B';
        s.renumber = true; // ending B without clearing the totals
        break;
    case TotalsCaller::RowAmountsSecond:
        s.otcBaseLeavesOutCompound = s.returnCountsAsOtc = s.otcFactorAndCap = true;
        s.organisationFeeOnlyInModeZero = true;
        s.ending = 'D';
        s.focusSearchStrip = true;
        break;
    }
    return s;
}

PrescriptionTotals computePrescriptionTotals(const TotalsInput &input)
{
    return Computation(input).run();
}

QString roundPayableText(const QString &text, bool roundingOn)
{
    if (!roundingOn || text.size() < 3 || text.size() > 9)
        return text;
    const std::optional<Rials> value = parseRials(text);
    if (!value)
        return text;
    if (value->isNegative())
        return QStringLiteral("0");
    // Last three digits 1-249 down to 000, 250-749 to 500, 750-999 up to the next thousand.
    return value->roundedTo(Rials(500), Rounding::HalfUp).toString();
}

std::optional<QString> payableDisplayText(const QString &text)
{
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    const std::optional<Rials> value = parseRials(text);
    if (!value)
        return text;
    return formatRials(*value);
}

QString removeThousandsSeparators(const QString &raw)
{
    const QString text = raw.trimmed();
    QList<int> commas; // 1-based positions
    switch (text.size()) {
    case 5: commas = {2}; break;
    case 6: commas = {3}; break;
    case 7: commas = {4}; break;
    case 9: commas = {2, 6}; break;
    case 10: commas = {3, 7}; break;
    case 11: commas = {4, 8}; break;
    default: return raw;
    }
    for (int position : commas)
        if (text.at(position - 1) != QLatin1Char(','))
            return raw;
    QString out = text;
    for (auto it = commas.crbegin(); it != commas.crend(); ++it)
        out.remove(*it - 1, 1);
    return out;
}

DiscountEntry discountOnExit(const QString &text)
{
    DiscountEntry entry;
    const QString value = text.isEmpty() ? QStringLiteral("0") : text;
    if (QString::compare(value, QStringLiteral("999999999")) > 0)
        return entry;
    const std::optional<Rials> amount = parseRials(value);
    if (!amount) {
        entry.error = integerError(value, QStringLiteral(u"تخفيف"));
        return entry;
    }
    entry.run = true;
    entry.discount = *amount;
    return entry;
}

// ---- Database side -----------------------------------------------------------------

namespace {

QList<TotalsLine> linesOf(const QString &operatorKey, const QSqlDatabase &db)
{
    db::RowReader q = db::readCached(QStringLiteral("SELECT \"RADEF\", \"SALTOT\", \"AKHTEL\", \"SAHMSA\", \"SAHMBE\", "
                                                    "\"SATOTM\", \"GROHKA\", \"TARKEB\" FROM \"C\" WHERE \"OPRATO\" = ? "
                                                    "ORDER BY \"RADEF\", \"PRIMAR\""),
                                     {operatorKey}, db);
    // An amount stored as a whole number is taken as one, without a value made for it.
    const auto amount = [&q](int column) {
        if (const std::optional<qint64> whole = q.integer(column))
            return Rials(*whole);
        return storedRialsOrZero(q.value(column));
    };
    QList<TotalsLine> lines;
    while (q.next()) {
        TotalsLine line;
        line.lineNumber = q.value(0).toInt();
        line.lineTotal = amount(1);
        line.priceDifference = amount(2);
        line.organisationShare = amount(3);
        line.insuredShare = amount(4);
        line.freePart = amount(5);
        line.goodsGroup = q.text(6);
        line.compound = q.text(7);
        lines << line;
    }
    return lines;
}

} // namespace

QList<TotalsLine> readWorkingLines(const QString &operatorKey)
{
    return linesOf(operatorKey, db::Database::connection());
}

namespace {

const int RowFeeColumns[] = {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36};

// The settings tables each hold one row that matters, their first; a missing row reads as
// empty texts. They are read together in one statement, each as a joined single-row
// subquery, with the sale type's plan row when it is asked for.
struct SettingsTable {
    const char *table;
    QStringList columns;
};

// Built once: every registered line reads the settings. readSettings takes the columns in
// this order.
const QList<SettingsTable> &settingsTables()
{
    static const QList<SettingsTable> tables = [] {
        QStringList byRows;
        for (int n : RowFeeColumns)
            byRows << QStringLiteral("B%1").arg(n);
        byRows << QStringLiteral("B39");
        return QList<SettingsTable>{
            {"CHAGHF",
             {QStringLiteral("MEGHDA"), QStringLiteral("KAMTAR"), QStringLiteral("BESHTA"), QStringLiteral("1MEGHD"),
              QStringLiteral("1KAMTA"), QStringLiteral("1BESHT"), QStringLiteral("KAMTARKHAS"), QStringLiteral("BESHTAKHAS"),
              QStringLiteral("1KAMTAKHAS"), QStringLiteral("HAGHT"), QStringLiteral("CAHGFN"), QStringLiteral("CAFOTC"),
              QStringLiteral("OTC"), QStringLiteral("DRGSTO")}},
            {"insurers_AAA", {QStringLiteral("DR1"), QStringLiteral("DR2")}},
            {"BARCOD1", byRows},
        };
    }();
    return tables;
}

const QStringList PlanColumns{QStringLiteral("PRDAHK"), QStringLiteral("S1")};

QString settingsStatement(bool withPlan, bool sqlite)
{
    QStringList selected;
    QStringList joins;
    int n = 0;
    // `table` and the choice of its row (`rest`: a condition and an order, or nothing).
    // SQLite would copy a joined subquery into a table of its own at every run; there the
    // row is joined by its rowid instead, the table's first row being its least rowid.
    auto join = [&](const QStringList &columns, const QString &table, const QString &rest) {
        const QString alias = QStringLiteral("T%1").arg(n++);
        QStringList quotedColumns;
        for (const QString &c : columns) {
            quotedColumns << db::quoted(c);
            selected << alias + QLatin1Char('.') + db::quoted(c);
        }
        if (!sqlite)
            joins << QStringLiteral(" LEFT JOIN (SELECT %1 FROM %2%3 LIMIT 1) AS %4 ON 1 = 1")
                         .arg(quotedColumns.join(QStringLiteral(", ")), table, rest, alias);
        else if (rest.isEmpty())
            joins << QStringLiteral(" LEFT JOIN %1 AS %2 ON %2.rowid = (SELECT MIN(rowid) FROM %1)").arg(table, alias);
        else
            joins << QStringLiteral(" LEFT JOIN %1 AS %2 ON %2.rowid = (SELECT rowid FROM %1%3 LIMIT 1)")
                         .arg(table, alias, rest);
    };
    for (const SettingsTable &t : settingsTables())
        join(t.columns, db::quoted(QLatin1String(t.table)), QString());
    if (withPlan)
        join(PlanColumns, QStringLiteral("\"CNOEFR\""), QStringLiteral(" WHERE \"NOF\" = ? ORDER BY \"COD\""));
    return QStringLiteral("SELECT %1 FROM (SELECT 1 AS \"K\") AS \"ONE\"%2")
        .arg(selected.join(QStringLiteral(", ")), joins.join(QString()));
}

const QString &settingsSql(bool withPlan, const QSqlDatabase &db)
{
    static const QString statements[] = {settingsStatement(false, false), settingsStatement(true, false),
                                         settingsStatement(false, true), settingsStatement(true, true)};
    const bool sqlite = db::Database::dialectOf(db) == db::Dialect::SQLite;
    return statements[(sqlite ? 2 : 0) + (withPlan ? 1 : 0)];
}

// One more than the greatest amount of TypedAmountMaxDigits digits.
constexpr qint64 MaxTypedAmount = [] {
    qint64 n = 1;
    for (int d = 0; d < TypedAmountMaxDigits; ++d)
        n *= 10;
    return n;
}();

struct Settings {
    FeeSettings fees;
    TotalsPlan plan;
};

Settings readSettings(const std::optional<QString> &planSaleType,
                      const QSqlDatabase &db = db::Database::connection())
{
    db::RowReader q = db::readCached(settingsSql(planSaleType.has_value(), db),
                                     planSaleType ? QVariantList{*planSaleType} : QVariantList{}, db);
    const bool found = q.next();
    // The columns come in the order settingsTables() lists them, and are taken in that order.
    int i = 0;
    const auto next = [&] {
        const int at = i++;
        return found && !q.isNull(at) ? q.text(at) : QString();
    };
    // A whole number stored as one is the amount its text would read as, without the text.
    const auto nextAmount = [&] {
        if (found) {
            const std::optional<qint64> n = q.integer(i);
            if (n && *n > -MaxTypedAmount && *n < MaxTypedAmount) {
                ++i;
                return AmountText(Rials(*n));
            }
        }
        return feeAmountOf(next());
    };
    Settings s;
    FeeSettings &f = s.fees;
    for (AmountText *amount : {&f.meghda, &f.kamtar, &f.beshta, &f.meghd1, &f.kamta1, &f.besht1, &f.kamtarKhas,
                               &f.beshtaKhas})
        *amount = nextAmount();
    f.kamtaKhas1 = next();
    f.haght = nextAmount();
    f.cahgfn = next();
    f.cafotc = next();
    f.otc = nextAmount();
    f.drgsto = next();
    f.dr1 = nextAmount();
    f.dr2 = nextAmount();
    for (int n : RowFeeColumns)
        f.rowFees.insert(n, nextAmount());
    f.b39 = next();
    if (planSaleType) {
        s.plan.saleType = *planSaleType;
        s.plan.feePayer = found ? q.value(i).toString() : QString();
        s.plan.insuredPercent = found ? q.value(i + 1).toLongLong() : 0;
    }
    return s;
}

} // namespace

AmountText feeAmountOf(const QString &stored)
{
    if (const std::optional<Rials> value = parseTypedRials(stored))
        return AmountText(*value);
    return AmountText::unreadableText(stored);
}

FeeBand feeBandOf(const FeeSettings &f, bool night)
{
    return night ? FeeBand{f.meghd1, f.kamta1, f.besht1} : FeeBand{f.meghda, f.kamtar, f.beshta};
}

FeeSettings readFeeSettings()
{
    return readSettings(std::nullopt).fees;
}

TotalsPlan readPlan(const QString &saleType)
{
    TotalsPlan plan;
    plan.saleType = saleType;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"PRDAHK\", \"S1\" FROM \"CNOEFR\" WHERE \"NOF\" = ? "
                                          "ORDER BY \"COD\" LIMIT 1"),
                           {saleType});
    if (q.next()) {
        plan.feePayer = q.value(0).toString();
        plan.insuredPercent = q.value(1).toLongLong();
    }
    return plan;
}

void renumberWorkingLines(const QString &operatorKey)
{
    // One statement whatever the number of lines: each line's number is its place in the
    // order of number and key among the operator's lines, all places worked out before any
    // line is written (SQLite's correlated sub-selects would see the lines already
    // renumbered). Lines without a number come first on SQLite and last on PostgreSQL, as
    // each engine orders NULL; lines already in place are not written.
    const auto statement = [](bool onServer) {
        return QStringLiteral("UPDATE \"C\" SET \"RADEF\" = \"R\".\"N\" FROM (SELECT \"PRIMAR\" AS \"P\", "
                              "ROW_NUMBER() OVER (ORDER BY COALESCE(\"RADEF\", %1), \"PRIMAR\") AS \"N\" "
                              "FROM \"C\" WHERE \"OPRATO\" = ?) AS \"R\" "
                              "WHERE \"C\".\"PRIMAR\" = \"R\".\"P\" AND \"C\".\"RADEF\" %2 \"R\".\"N\"")
            .arg(onServer ? QStringLiteral("2147483647") : QStringLiteral("-2147483648"),
                 onServer ? QStringLiteral("IS DISTINCT FROM") : QStringLiteral("IS NOT"));
    };
    static const QString statements[] = {statement(false), statement(true)};
    db::writeCached(statements[db::Database::dialect() == db::Dialect::PostgreSQL ? 1 : 0], {operatorKey});
}

PrescriptionTotals recalcPrescriptionTotals(const TotalsRequest &request)
{
    const QSqlDatabase db = db::Database::connection();
    TotalsInput input;
    input.caller = request.caller;
    input.lines = linesOf(request.operatorKey, db);
    // The fee settings and the plan come in one statement.
    Settings settings = readSettings(request.plan ? std::nullopt : std::optional<QString>(request.saleType), db);
    input.plan = request.plan ? *request.plan : settings.plan;
    input.fees = std::move(settings.fees);
    input.pharmacyKind = request.pharmacyKind;
    input.nightOrHoliday = request.nightOrHoliday;
    input.otcCapLifted = request.otcCapLifted;
    input.discount = request.discount;
    input.previousFee = request.previousFee;
    input.roundPayable = request.roundPayable;

    PrescriptionTotals totals = computePrescriptionTotals(input);
    if (totals.error.isEmpty() && stepsFor(request.caller).renumber && !request.linesNumbered)
        renumberWorkingLines(request.operatorKey);
    return totals;
}

} // namespace tarvan::dispensing
