// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/row_edits.h"

#include "catalogue/item_reader.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/stock_document_posting.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "dispensing/prescription_totals.h"

#include <QSqlQuery>

namespace tarvan::dispensing {

using namespace coverage_texts;

namespace {

const QString ZeroDigit = QStringLiteral("0");

QString columnText(const QSqlQuery &q, const char *column)
{
    const QVariant v = q.value(QString::fromLatin1(column));
    return v.isNull() ? QString() : v.toString();
}

WorkingLine lineFrom(const QSqlQuery &q)
{
    WorkingLine line;
    line.primar = q.value(0).toLongLong();
    line.lineNumber = q.value(1).toInt();
    line.itemKey = q.value(2).toLongLong();
    line.name = q.value(3).toString();
    line.quantity = Quantity::fromVariant(q.value(4)).value_or(Quantity());
    line.insurerPrice = storedRialsOrZero(q.value(5));
    line.lineTotal = storedRialsOrZero(q.value(6));
    return line;
}

const QString LineColumns = QStringLiteral(
    "SELECT \"PRIMAR\", \"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALE1\", \"SALTOT\" FROM \"C\" ");

// "2.5" rather than "2.50": quantities are written back in their shortest form.
QString shortest(Quantity q)
{
    QString text = q.toString();
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace

QList<WorkingLine> workingLinesOf(const QString &operatorKey)
{
    QList<WorkingLine> lines;
    QSqlQuery q = db::exec(LineColumns + QStringLiteral("WHERE \"OPRATO\" = ? ORDER BY \"RADEF\", \"PRIMAR\""),
                           {operatorKey});
    while (q.next())
        lines << lineFrom(q);
    return lines;
}

std::optional<WorkingLine> workingLineByNumber(const QString &operatorKey, int lineNumber)
{
    QSqlQuery q = db::exec(LineColumns + QStringLiteral("WHERE \"OPRATO\" = ? AND \"RADEF\" = ? ORDER BY \"PRIMAR\""),
                           {operatorKey, lineNumber});
    if (!q.next())
        return std::nullopt;
    return lineFrom(q);
}

std::optional<WorkingLine> workingLineByKey(qint64 primar)
{
    QSqlQuery q = db::exec(LineColumns + QStringLiteral("WHERE \"PRIMAR\" = ?"), {primar});
    if (!q.next())
        return std::nullopt;
    return lineFrom(q);
}

bool deleteWorkingLine(const QString &operatorKey, qint64 primar)
{
    db::Transaction tx;
    const int gone = db::exec(QStringLiteral("DELETE FROM \"C\" WHERE \"PRIMAR\" = ? AND \"OPRATO\" = ?"),
                              {primar, operatorKey})
                         .numRowsAffected();
    if (gone <= 0)
        return false;
    renumberWorkingLines(operatorKey);
    tx.commit();
    return true;
}

// ---- moving -------------------------------------------------------------------------

MoveResult moveLastLine(const QString &operatorKey, const QString &targetText)
{
    MoveResult result;
    db::Transaction tx;
    const QList<WorkingLine> lines = workingLinesOf(operatorKey);
    if (!lines.isEmpty())
        result.lastLineNumber = lines.last().lineNumber;
    const QString target = foldDigits(targetText.trimmed());
    if (target.isEmpty() || lines.isEmpty())
        return result;
    bool numeric = false;
    const int n = target.toInt(&numeric);
    if (!numeric) {
        result.outcome = MoveOutcome::InvalidTarget;
        result.message = notAnIntegerMessage(QStringLiteral(u"رديف"), targetText);
        return result;
    }
    if (result.lastLineNumber < n)
        return result;
    // The last line goes just before the line now numbered N (after every line numbered
    // below N), whatever the order in which the lines were entered.
    QList<WorkingLine> order = lines;
    const WorkingLine last = order.takeLast();
    qsizetype at = 0;
    while (at < order.size() && order.at(at).lineNumber < n)
        ++at;
    order.insert(at, last);
    int number = 0;
    for (const WorkingLine &line : std::as_const(order))
        db::exec(QStringLiteral("UPDATE \"C\" SET \"RADEF\" = ? WHERE \"PRIMAR\" = ?"), {++number, line.primar});
    tx.commit();
    result.outcome = MoveOutcome::Moved;
    return result;
}

bool moveTargetKeyAccepted(const QString &boxText, QChar key)
{
    if (boxText.isEmpty())
        return true;
    const ushort c = key.unicode();
    const QChar folded = foldDigits(QString(key)).at(0);
    return (folded >= QLatin1Char('0') && folded <= QLatin1Char('9')) || c == '.' || c == ' ' || c == 8
        || c == 13 || c == 27 || (c >= 16 && c <= 18);
}

// ---- quantity and price edit ------------------------------------------------------------

QuantityEditEntry readQuantityEdit(const QString &quantityText, const QString &priceText)
{
    QuantityEditEntry entry;
    const auto quantity = parseTypedQuantity(quantityText);
    if (!quantity || quantity->isNegative() || quantity->isZero()) {
        entry.message = QStringLiteral("تعداد جديد بايد عددي بزرگتر از صفر باشد، مانند 2 يا 2.5");
        return entry;
    }
    if (!priceText.trimmed().isEmpty()) {
        const auto price = parseTypedRials(priceText, Separators::Dropped);
        if (!price || price->isNegative()) {
            entry.message = QStringLiteral("قيمت بيمه جديد بايد مبلغي به ريال و بدون اعشار باشد");
            return entry;
        }
        entry.insurerPrice = *price;
    }
    entry.quantity = shortest(*quantity);
    entry.ok = true;
    return entry;
}

PreparedLine prepareLine(qint64 itemKey, std::optional<Quantity> quantity, std::optional<Rials> insurerPrice,
                         const LineContext &context)
{
    PreparedLine out;
    const std::optional<catalogue::Item> d = catalogue::readItem(itemKey, catalogue::ItemView::Line);
    if (!d)
        return out;
    out.itemFound = true;
    CoverageItem &item = out.item;
    item.key = QString::number(itemKey);
    item.name = d->name1;
    item.genericCode = d->cod5;
    item.condition = d->articl;
    item.group = d->grohka;
    item.salePrice = insurerPrice ? insurerPrice : d->sale1;
    item.secondPrice = d->sale;
    // The row edit reads the follow-up code where line entry reads its first mark.
    item.k1 = d->k;
    item.k2 = d->k2;
    item.k3 = d->k3;
    item.supdru = d->supdru.value_or(Quantity());
    item.stodru = d->stodru.value_or(Quantity());
    out.sixDigitCode = d->cod6;

    CoverageInput in;
    in.item = item;
    in.saleType = context.saleType;
    in.contractCode = context.contractCode;
    in.doctorGroup = context.doctorGroup;
    in.overrideLetter = context.overrideLetter;
    QString listSubsidy, listPercent;
    if (!item.genericCode.isEmpty()) {
        QSqlQuery aa = db::exec(QStringLiteral("SELECT \"SALTOT\", \"FORM\", \"DR1\", \"DR2\" FROM \"AA\" WHERE \"NAME3\" = ?"),
                                {item.genericCode});
        if (aa.next()) {
            in.priceList = PriceListRow{parseAmount(columnText(aa, "SALTOT")), columnText(aa, "FORM")};
            listPercent = columnText(aa, "DR1");
            listSubsidy = columnText(aa, "DR2");
        }
    }
    QSqlQuery ex = db::exec(QStringLiteral("SELECT \"KHAREJ\", \"SALE1\", \"TAKHAS\", \"PRODUC\" FROM \"CKHARG\" "
                                           "WHERE \"COD1\" = ? AND \"NUMEBE\" = ? ORDER BY \"PRIMAR\""),
                            {itemKey, context.saleType});
    if (ex.next())
        in.exception = CoverageException{columnText(ex, "KHAREJ"), parseAmount(columnText(ex, "SALE1")),
                                         columnText(ex, "TAKHAS"), readNumberText(columnText(ex, "PRODUC"))};
    QSqlQuery plan = db::exec(QStringLiteral("SELECT \"S\", \"S1\", \"PRDAHK\" FROM \"CNOEFR\" WHERE \"NOF\" = ? "
                                             "ORDER BY \"COD\""),
                              {context.saleType});
    if (plan.next())
        in.plan = PlanRow{parseTypedQuantity(columnText(plan, "S")), parseTypedQuantity(columnText(plan, "S1")),
                          columnText(plan, "PRDAHK")};

    out.decision = decideCoverage(in);
    if (!out.decision.error.isEmpty()) {
        out.error = out.decision.error;
        return out;
    }

    LineAmountsInput a;
    a.quantity = quantity;
    a.saleType = context.saleType;
    a.coverageState = out.decision.coverageState;
    a.unitPrice = out.decision.unitPrice;
    a.salePrice = item.salePrice;
    a.secondPrice = item.secondPrice;
    a.insurerBasisPrice = out.decision.insurerBasisPrice;
    a.organisationPercent = out.decision.organisationPercent;
    a.typedPercent = out.decision.typedPercent;
    a.itemCondition = item.condition;
    a.genericCode = item.genericCode;
    a.listPrice = in.priceList ? in.priceList->price : std::nullopt;
    a.listSubsidy = readAmountText(listSubsidy);
    a.listPercent = out.decision.typedPercentCopy ? NumberText(out.decision.typedPercentCopy) : readNumberText(listPercent);
    if (in.exception)
        a.socialPercent = in.exception->percent;
    const LineAmounts amounts = computeLineAmounts(a);
    if (!amounts.error.isEmpty()) {
        out.error = amounts.error;
        return out;
    }

    LineRequest &r = out.request;
    r.operatorKey = context.operatorKey;
    r.itemKey = itemKey;
    r.quantity = quantity;
    r.saleType = context.saleType;
    r.coverageState = out.decision.coverageState;
    r.salePrice = item.salePrice;
    r.amounts = amounts;
    r.repeatAllowed = item.k3;
    r.stockWarningOption = context.stockWarningOption;
    r.stockKeeping = context.stockKeeping;
    return out;
}

FinishingResult finishingChecks(const FinishingInput &in)
{
    FinishingResult result;
    if (in.familyName != Waste && (in.itemName != QLatin1String("-") || in.editMode)
        && !in.itemName.isEmpty() && in.insurerPrice.value_or(Rials()).isZero()) {
        result.action = FinishingAction::NoPrice;
        return result;
    }
    if (in.quantity && !UninsuredSaleTypes.mid(0, 3).contains(in.saleType)
        && in.compoundFlag != QLatin1String("T") && in.buttonFlag != QLatin1String("A")
        && in.repeatAllowed != QLatin1String("T") && !in.insuredLimit) {
        const QString text = !in.conditionText.isEmpty() ? in.conditionText : in.itemCondition;
        if (text != QLatin1String("-") && text != PlainConditionTexts.at(1) && text != NonInsured) {
            result.action = FinishingAction::AskCondition;
            result.promptText = text;
            return result;
        }
    }
    if (in.sixDigitCode == QLatin1String("7")) {
        result.action = FinishingAction::PressInsured;
        return result;
    }
    // A price below zero is never registered.
    if (in.quantity && in.insurerPrice && !in.insurerPrice->isNegative())
        result.action = FinishingAction::Register;
    return result;
}

RewriteResult rewriteWorkingLine(qint64 primar, const LineRequest &r, const TotalsRequest &totalsRequest)
{
    RewriteResult result;
    db::Transaction tx;
    const auto opened = workingLineByKey(primar);
    if (!opened) {
        result.outcome = RewriteOutcome::LineGone;
        return result;
    }
    result.lineNumber = opened->lineNumber;

    const std::optional<catalogue::Item> d = catalogue::readItem(r.itemKey, catalogue::ItemView::Line);
    const std::optional<Quantity> &quantity = r.quantity;
    if (!d || !quantity || r.saleType.isEmpty() || !r.salePrice || !r.amounts.hasQuantity
        || !r.amounts.registerEnabled) {
        result.outcome = RewriteOutcome::MissingValue;
        return result;
    }
    const QString name1 = d->name1;
    const QString condition = d->articl;

    const db::StockCounters counters = db::StockDocumentPosting().counters(r.itemKey);
    if (r.stockWarningOption && (!r.saleType.startsWith(ReturnPrefix) || r.similarDrugButton)) {
        // An empty pharmacy stock does not warn.
        if (d->supdru && *d->supdru < *quantity) {
            result.outcome = RewriteOutcome::StockWarning;
            result.message = StockBecomesZero;
            return result;
        }
    }

    const LineAmounts &a = r.amounts;
    QStringList sets;
    QVariantList values;
    auto put = [&](const char *column, const QVariant &value) {
        sets << db::quoted(QString::fromLatin1(column)) + QStringLiteral(" = ?");
        values << value;
    };
    put("COD1", r.itemKey);
    put("NAMBER", quantity->toSqlValue());
    put("NAME1", name1);
    put("NAME3", d->name3);
    put("FORM", d->form);
    put("DOZ", d->doz);
    if (r.handOffShown) {
        QString form1 = QStringLiteral(".");
        if (r.handOff && !r.handOff->genericCode.isEmpty() && r.handOff->genericCode == d->cod5)
            form1 = (r.handOff->dosage.isEmpty() ? ZeroDigit : r.handOff->dosage).left(50);
        put("FORM1", form1);
    }
    put("DOZ1", r.handOffShown ? r.trackingCode.left(50) : QStringLiteral("."));
    put("SALE", a.unitPrice);
    put("SALTOT", a.lineTotal);
    put("SATOTM", a.similarAmount);
    put("SALE1", *r.salePrice);
    if (r.handOffShown && r.handOff && r.handOff->status == ZeroDigit)
        put("SALE1", r.handOff->price.value_or(Rials()));
    put("SALE1T", a.insurerBasisTotal);
    if (!condition.isEmpty())
        put("ARTICL", r.coverageState);
    put("SAHMSA", a.organisationShare);
    put("SAHMBE", a.insuredShare);
    put("AKHTEL", a.priceDifference);

    // The stock before and after this line, from the item's counters as they are now.
    const char *before[] = {"SUPSTO", "SUPDRU", "STODRU", "SUPPLY", "DRTOTA"};
    for (const char *column : before)
        put(column, counters.value(QString::fromLatin1(column)).toSqlValue());
    if (r.stockKeeping) {
        putStockAfter(put, counters, *quantity, a.similarAmount > Rials());
    }
    // A similar-drug mark left from the line's earlier item goes with it.
    put("MOSHAB", r.coverageState != NonInsured && !a.similarAmount.isZero() ? SimilarDrug : QStringLiteral("-"));
    if (const auto requested = requestedQuantity(r, condition, name1))
        put("TAGHAZ", requested->toSqlValue());

    values << primar;
    db::exec(QStringLiteral("UPDATE \"C\" SET %1 WHERE \"PRIMAR\" = ?").arg(sets.join(QStringLiteral(", "))), values);
    tx.commit();
    result.outcome = RewriteOutcome::Rewritten;

    result.totals = totalsAfterLine(totalsRequest, r);
    if (const auto line = workingLineByKey(primar))
        result.lineNumber = line->lineNumber;
    return result;
}

// ---- electronic prescription figures -------------------------------------------------------

int setTrackingCode(const QString &operatorKey, const QString &code)
{
    if (code.isEmpty())
        return 0;
    db::Transaction tx;
    const int n = db::exec(QStringLiteral("UPDATE \"C\" SET \"DOZ1\" = ? WHERE \"OPRATO\" = ?"), {code.left(50), operatorKey})
                      .numRowsAffected();
    tx.commit();
    return n;
}

RowAmountsResult applyRowAmounts(const QString &operatorKey, int lineNumber, const RowAmountsEntry &entry)
{
    RowAmountsResult result;
    const auto total = parseTypedRials(entry.priceTotal, Separators::Dropped);
    if (!total) {
        result.message = notAnIntegerMessage(box_captions::LineTotal, entry.priceTotal);
        return result;
    }
    std::optional<Rials> patient, organisation;
    for (const auto &[text, value, box] :
         {std::tuple{&entry.patientPayment, &patient, &box_captions::InsuredShare},
          std::tuple{&entry.organisationPayment, &organisation, &box_captions::OrganisationShare}}) {
        if (text->trimmed().isEmpty())
            continue;
        *value = parseTypedRials(*text, Separators::Dropped);
        if (!*value) {
            result.message = notAnIntegerMessage(*box, *text);
            return result;
        }
    }

    db::Transaction tx;
    const auto line = workingLineByNumber(operatorKey, lineNumber);
    if (!line) {
        result.message = QStringLiteral("رديف انتخاب شده در نسخه نيست");
        return result;
    }
    if (line->quantity.isZero()) {
        result.message = QStringLiteral("تعداد اين رديف صفر است؛ قيمت واحد آن را نمي توان حساب کرد");
        return result;
    }
    const auto unit = total->scaled(100, line->quantity.hundredths(), Rounding::Ceiling);
    if (!unit) {
        result.message = notAnIntegerMessage(box_captions::LineTotal, entry.priceTotal);
        return result;
    }
    result.unitPrice = *unit;

    const std::optional<catalogue::Item> item = catalogue::readItem(line->itemKey, catalogue::ItemView::Prices);
    const Rials secondWhole = item ? item->sale.value_or(Rials()) : Rials();
    if (result.unitPrice >= secondWhole)
        result.priceDifference = Rials();
    else
        result.priceDifference = line->quantity.times(secondWhole, Rounding::HalfEven).value_or(Rials()) - *total;

    QStringList sets{QStringLiteral("\"SALTOT\" = ?"), QStringLiteral("\"SALE\" = ?"), QStringLiteral("\"AKHTEL\" = ?")};
    QVariantList values{*total, result.unitPrice, result.priceDifference};
    if (patient) {
        sets << QStringLiteral("\"SAHMBE\" = ?");
        values << *patient;
    }
    if (organisation) {
        sets << QStringLiteral("\"SAHMSA\" = ?");
        values << *organisation;
    }
    if (!entry.instruction.isEmpty()) {
        sets << QStringLiteral("\"FORM1\" = ?");
        values << entry.instruction.left(50);
    }
    if (!entry.subsidy.isEmpty()) {
        sets << QStringLiteral("\"ANTGAL\" = ?");
        values << entry.subsidy.left(100);
    }
    values << line->primar;
    db::exec(QStringLiteral("UPDATE \"C\" SET %1 WHERE \"PRIMAR\" = ?").arg(sets.join(QStringLiteral(", "))), values);
    tx.commit();
    result.applied = true;
    return result;
}

// ---- discount by percentage -------------------------------------------------------------------

PercentDiscount discountByPercent(const QString &discountText, const QString &percentText, DiscountKey key,
                                  Rials currentLineTotal, const QString &goodsTotalText)
{
    PercentDiscount out;
    out.discountText = discountText.isEmpty() ? ZeroDigit : discountText;
    const std::optional<int> percent = parseInt32(percentText);
    if (!percent) {
        out.error = notAnIntegerMessage(QStringLiteral(u"درصد تخفيف"), percentText);
        return out;
    }
    const int p = *percent;
    if (p > 100 || p < 0)
        return out;
    Rials base = currentLineTotal;
    if (key == DiscountKey::Esc) {
        const auto goods = goodsTotalText.trimmed().isEmpty() ? std::optional<Rials>(Rials()) : parseTypedRials(goodsTotalText, Separators::Dropped);
        if (!goods) {
            out.error = notAnIntegerMessage(QStringLiteral(u"جمع بهاکالا"), goodsTotalText);
            return out;
        }
        base = *goods;
    }
    const Rials part = base.scaled(p, 100, Rounding::HalfEven).value_or(Rials());
    if (key == DiscountKey::Enter) {
        const auto current = parseTypedRials(out.discountText, Separators::Dropped);
        if (!current) {
            out.error = notAnIntegerMessage(QStringLiteral(u"تخفيف"), out.discountText);
            return out;
        }
        out.discountText = (*current + part).toString();
    } else {
        out.discountText = part.toString();
    }
    out.applied = true;
    return out;
}

// ---- display -----------------------------------------------------------------------------------

std::optional<int> lineColour(const QString &saleType, const QString &articl, const QString &tarkeb,
                              const QString &moshab)
{
    // OTC, cosmetics without prescription and free prescriptions are drawn plain.
    if (UninsuredSaleTypes.mid(0, 3).contains(saleType))
        return std::nullopt;
    std::optional<int> colour;
    if (articl == NonInsured)
        colour = 170;
    if (tarkeb == QLatin1String("T"))
        colour = 8293905;
    if (tarkeb == QLatin1String("T") && articl == NonInsured)
        colour = 170;
    if (moshab != QLatin1String("-"))
        colour = 16744448;
    return colour;
}

LineFacts lineFacts(const QString &operatorKey, qint64 itemKey)
{
    LineFacts facts;
    if (const auto item = catalogue::readItem(itemKey, catalogue::ItemView::Codes))
        facts.genericCode = item->cod5;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"FORM1\", \"DOZ1\" FROM \"C\" WHERE \"OPRATO\" = ? AND \"COD1\" = ? "
                                          "ORDER BY \"PRIMAR\""),
                           {operatorKey, itemKey});
    if (q.next()) {
        facts.instruction = columnText(q, "FORM1");
        facts.trackingCode = columnText(q, "DOZ1");
    }
    return facts;
}

} // namespace tarvan::dispensing
