// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/coverage_decision.h"

#include "db/text_fold.h"
#include "insurers/midwife_formulary.h"

namespace tarvan::dispensing {

using namespace coverage_texts;

namespace {

const QString Insured = QStringLiteral("-");
const QString Zero = QStringLiteral("0");
const QString One = QStringLiteral("1");

bool isDotPlan(const QString &saleType)
{
    return !saleType.isEmpty() && saleType.endsWith(QLatin1Char('.'));
}

bool emptyOrZero(const QString &text)
{
    return text.isEmpty() || text == Zero;
}

bool emptyOrZero(const std::optional<Rials> &amount)
{
    return amount.value_or(Rials()).isZero();
}

// "30" for 30, "29.5" for 29.50: the shortest decimal text.
QString shortest(Quantity q)
{
    QString text = q.toString();
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

enum class Writer { Item, Other, LetterFree };

struct State {
    QString value;
    Writer writer = Writer::Item;
    void set(const QString &v, Writer w = Writer::Other)
    {
        value = v;
        writer = w;
    }
};

void contractCodeRule(State &state, const CoverageInput &in)
{
    if ((in.item.group == GroupDrug || in.item.group == GroupEquipment)
        && in.contractCode == QLatin1String("1818"))
        state.set(Insured);
    if (in.contractCode == QLatin1String("1515"))
        state.set(NonInsured);
}

void overrideLetterRule(State &state, const QString &letter)
{
    if (letter == QLatin1String("A"))
        state.set(NonInsured, Writer::LetterFree);
    else if (letter == QLatin1String("B"))
        state.set(Insured);
}

} // namespace

Quantity readCounter(const QString &text)
{
    // Empty reads as 0; a text that is no number also gives nothing to warn of.
    return parseTypedQuantity(text).value_or(Quantity());
}

QString amountText(std::optional<Rials> amount)
{
    return amount ? amount->toString() : QString();
}

QString numberText(std::optional<Quantity> number)
{
    return number ? shortest(*number) : QString();
}

NumberText readNumberText(const QString &text)
{
    const auto value = parseTypedQuantity(text);
    if (!value && !text.trimmed().isEmpty())
        return NumberText::unreadableText(text);
    return NumberText(value);
}

AmountText readAmountText(const QString &text)
{
    const auto value = parseAmount(text);
    if (!value && !text.trimmed().isEmpty())
        return AmountText::unreadableText(text);
    return AmountText(value);
}

QString shownText(const NumberText &number)
{
    return number.value ? numberText(number.value) : number.unreadable;
}

QString shownText(const AmountText &amount)
{
    return amount.value ? amountText(amount.value) : amount.unreadable;
}

bool needsNoPricePrompt(const QString &itemName, const QString &salePrice)
{
    return !itemName.isEmpty() && emptyOrZero(salePrice.trimmed());
}

bool pricedByServicesList(const QString &saleType)
{
    return coverage_texts::PriceListPlans.contains(saleType) || isDotPlan(saleType);
}

CoverageDecision decideCoverage(const CoverageInput &in)
{
    CoverageDecision out;
    out.insurerBasisPrice = in.insurerBasisPrice;
    out.conditionText = in.conditionText;
    out.noPriceFlag = in.noPriceFlag;
    out.overrideLetter = in.overrideLetter;
    out.typedPercent = in.typedPercent.value;
    if (in.item.key.isEmpty())
        return out;
    out.itemCurrent = true;

    const CoverageItem &item = in.item;
    out.unitPrice = item.secondPrice;
    out.k1 = item.k1;
    out.k2 = item.k2;
    out.k3 = item.k3;
    State state;
    state.value = item.condition;

    auto finish = [&]() -> CoverageDecision & {
        out.coverageState = state.value;
        if (UninsuredSaleTypes.contains(in.saleType))
            out.coverage = Coverage::NonInsured;
        else if (state.value == NonInsured)
            out.coverage = state.writer == Writer::LetterFree ? Coverage::Free : Coverage::NonInsured;
        else
            out.coverage = Coverage::Insured;
        return out;
    };

    contractCodeRule(state, in);

    bool midwifeFinal = false;
    if (in.doctorGroup == Midwife) {
        const MidwifeList list = midwifeListFor(in.saleType);
        if (onMidwifeList(list, item.genericCode)) {
            state.set(Insured);
        } else {
            state.set(NonInsured);
            midwifeFinal = list != MidwifeList::A;
        }
    }

    bool exceptionRow = false;
    if (!midwifeFinal) {
        contractCodeRule(state, in);
        overrideLetterRule(state, out.overrideLetter);

        const bool dotPlan = isDotPlan(in.saleType);
        if (pricedByServicesList(in.saleType)) {
            const bool listed = in.priceList && !emptyOrZero(in.priceList->price);
            if (listed) {
                state.set(Insured);
                if (in.priceEdited) {
                    out.insurerBasisPrice = item.salePrice;
                } else {
                    out.insurerBasisPrice = in.priceList->price;
                    out.conditionText = in.priceList->form;
                }
            } else {
                state.set(NonInsured);
                out.notOnPriceList = true;
                out.insurerBasisPrice = in.priceEdited ? item.salePrice
                                                       : (in.priceList ? in.priceList->price : std::nullopt);
                out.conditionText = NonInsured;
                out.noPriceFlag = One;
            }
        }

        contractCodeRule(state, in);
        overrideLetterRule(state, out.overrideLetter);

        const bool exempt = PriceCheckExemptPlans.contains(in.saleType) || state.value == NonInsured
            || UniversalCoverPlans.contains(in.saleType) || dotPlan;
        if (!exempt) {
            if (item.salePrice.value_or(Rials()) < item.secondPrice.value_or(Rials()))
                out.insurerBasisPrice = item.secondPrice;
            overrideLetterRule(state, out.overrideLetter);
        }

        if (in.exception) {
            exceptionRow = true;
            out.exceptionFound = true;
            state.set(in.exception->kharej);
            overrideLetterRule(state, out.overrideLetter);
            out.overrideLetter.clear();
            if (!emptyOrZero(in.exception->price))
                out.insurerBasisPrice = in.priceEdited ? item.salePrice : in.exception->price;
            out.conditionText = in.exception->takhas;
        } else if (ConditionTextPlans.contains(in.saleType)) {
            out.conditionText = item.condition;
        }

        out.quantityReady = true;
        out.showRequestGoods = item.supdru < item.mindur;
        out.showPurchaseOrder = item.stodru < item.mintot;
    }

    // Shares.
    if (UninsuredSaleTypes.contains(in.saleType) || state.value == NonInsured) {
        out.organisationPercent = Quantity();
        out.insuredPercent = Quantity();
        return finish();
    }
    out.organisationPercent = in.plan ? in.plan->organisationPercent : std::nullopt;
    out.insuredPercent = in.plan ? in.plan->insuredPercent : std::nullopt;
    out.feePayer = in.plan ? in.plan->feePayer : QString();
    out.feePayerWritten = true;

    const Quantity hundred = Quantity::fromUnits(100);
    if (!in.typedPercent.unreadable.isEmpty()) {
        out.error = notAFloatMessage(box_captions::TypedPercent, in.typedPercent.unreadable);
        return finish();
    }
    if (out.typedPercent && (*out.typedPercent > hundred || out.typedPercent->isNegative()))
        out.typedPercent.reset();
    if (out.typedPercent) {
        out.typedPercentCopy = out.typedPercent;
        out.organisationPercent = out.typedPercent;
        out.insuredPercent = hundred - *out.typedPercent;
    }
    if (exceptionRow) {
        std::optional<Quantity> p = out.typedPercent;
        if (!p) {
            if (!in.exception->percent.unreadable.isEmpty()) {
                out.error = notAFloatMessage(box_captions::ExceptionPercent, in.exception->percent.unreadable);
                return finish();
            }
            p = in.exception->percent.value.value_or(hundred);
        }
        // A percent must lie between 0 and 100.99; a negative one would give the insured
        // person more than the whole.
        if (*p < Quantity::fromUnits(101) && !p->isNegative()) {
            out.organisationPercent = p;
            out.insuredPercent = hundred - *p;
        }
    }
    return finish();
}

QuantityEnterResult routeQuantityEnter(const QuantityEnterInput &in)
{
    QuantityEnterResult r;
    r.priceBox = in.priceBox;
    r.conditionText = in.conditionText;
    r.noPriceFlag = in.noPriceFlag;
    for (int i = 0; i < 3; ++i)
        r.freeMarkers[i] = in.freeMarkers[i];
    if (in.quantity.isEmpty())
        return r;

    auto markFree = [&] {
        for (QString &marker : r.freeMarkers)
            if (marker.isEmpty()) {
                marker = One;
                break;
            }
    };
    const bool general = in.doctorGroup == GeneralPractitioner;
    const bool specialist = in.doctorGroup == Specialist || in.doctorGroup == Subspecialist;

    // A line without a price gets "1" in its price box so that it can be registered; the
    // item itself keeps its price.
    if (in.familyName != Waste && (in.itemName != Insured || in.editMode) && emptyOrZero(r.priceBox))
        r.priceBox = One;

    bool toFinish = in.saleType == UninsuredSaleTypes.value(0) || in.saleType == UninsuredSaleTypes.value(1)
        || in.saleType == UninsuredSaleTypes.value(2) || in.buttonRegistering == QLatin1String("A")
        || in.repeatAllowed == QLatin1String("T") || !in.insuredLimit.isEmpty();

    if (!toFinish) {
        if (r.conditionText.isEmpty()) {
            const QString &condition = in.itemCondition;
            if (PlainItemConditions.contains(condition)) {
            } else if (general && SpecialistTexts.contains(condition)) {
                markFree();
                r.action = EnterAction::ChargeFree;
                return r;
            } else if (specialist && SpecialistTexts.contains(condition)) {
                r.action = EnterAction::RegisterNow;
                return r;
            } else if (NoPromptSaleTypes.contains(in.saleType)) {
            } else {
                r.action = EnterAction::AskInsuredOrFree;
                r.promptText = condition;
                return r;
            }
        } else {
            const QString text = r.conditionText;
            if (PlainConditionTexts.contains(text) || !r.noPriceFlag.isEmpty()) {
            } else if (general && SpecialistTexts.contains(text)) {
                markFree();
                r.noPriceFlag.clear();
                r.conditionText.clear();
                r.action = EnterAction::ChargeFree;
                return r;
            } else if (specialist && SpecialistTexts.contains(text)) {
                r.conditionText.clear();
                r.noPriceFlag.clear();
                r.action = EnterAction::RegisterNow;
                return r;
            } else if (NoPromptSaleTypes.contains(in.saleType)) {
            } else {
                r.promptText = text;
                r.noPriceFlag.clear();
                r.conditionText.clear();
                r.action = EnterAction::AskInsuredOrFree;
                return r;
            }
        }
    }

    // The no-price prompt.
    if (!PlainConditionTexts.contains(r.conditionText) && r.noPriceFlag == One) {
        const QString text = r.conditionText;
        if (general && SpecialistTexts.contains(text)) {
            markFree();
            r.action = EnterAction::ChargeFree;
            return r;
        }
        if (specialist && SpecialistTexts.contains(text)) {
            r.noPriceFlag.clear();
            r.action = EnterAction::RegisterNow;
            return r;
        }
        if (!NoPromptSaleTypes.contains(in.saleType)) {
            r.promptText = text;
            r.noPriceFlag.clear();
            r.action = EnterAction::AskInsuredOrFree;
            return r;
        }
    }

    r.noPriceFlag.clear();
    if (in.sixDigitCode == QLatin1String("7")) {
        r.action = EnterAction::PressInsured;
        return r;
    }
    if (r.priceBox.compare(Zero) >= 0) {
        r.action = EnterAction::FocusRegister;
        r.pressRegister = in.autoRegister;
    } else {
        r.action = EnterAction::Stay;
    }
    return r;
}

std::optional<PrescribingCapExceeded> checkPrescribingCap(const CapCheckInput &in)
{
    if (in.quantity.isEmpty() || !CapPlans.contains(in.saleType) || !in.insuredLimit.isEmpty())
        return std::nullopt;
    const QString capText = ArmedForcesPlans.contains(in.saleType) ? in.sto3 : in.masraf;
    const auto cap = capText.isEmpty() ? std::optional<Quantity>(Quantity()) : parseTypedQuantity(capText);
    const auto quantity = parseTypedQuantity(in.quantity);
    if (!cap || !quantity || cap->isZero() || in.handOffShown || in.rowEditShown)
        return std::nullopt;
    if (*cap < *quantity)
        return PrescribingCapExceeded{*quantity, *cap};
    return std::nullopt;
}

} // namespace tarvan::dispensing
