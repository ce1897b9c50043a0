// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/line_amounts.h"

#include "db/quantity.h"
#include "insurers/coverage_decision.h"

namespace tarvan::dispensing {

using namespace coverage_texts;

namespace {

// Reading stops the line at the first value the rule needs and that is empty or no
// number; the message names the value's box and its text (empty for an empty box).
struct Needed {
    QString error;
    template<typename T>
    T operator()(const std::optional<T> &value, const QString &box)
    {
        if (!value)
            fail(box, QString());
        return value.value_or(T{});
    }
    template<typename T>
    T operator()(const ReadValue<T> &read, const QString &box)
    {
        if (!read.value)
            fail(box, read.unreadable);
        return read.value.value_or(T{});
    }

private:
    void fail(const QString &box, const QString &text)
    {
        if (error.isEmpty())
            error = notAFloatMessage(box, text);
    }
};

Rials times(Quantity quantity, Rials price)
{
    return quantity.times(price, Rounding::HalfEven).value_or(Rials());
}

// Ceil(percent x base / 100).
Rials percentOf(Quantity percent, Rials base)
{
    return base.percent(percent.hundredths(), Rounding::Ceiling).value_or(Rials());
}

bool emptyOrZero(const std::optional<Rials> &amount)
{
    return amount.value_or(Rials()).isZero();
}

bool handOffCommon(const LineAmountsInput &in)
{
    const HandOffRow &row = *in.handOff;
    return !row.genericCode.isEmpty() && row.genericCode != QLatin1String("0") && !emptyOrZero(row.price)
        && row.status != QLatin1String("1") && row.status != QLatin1String("2")
        && !NonInsuredConditionTexts.contains(in.itemCondition) && !isExcludedGenericCode(in.genericCode)
        && in.genericCode == row.genericCode;
}

} // namespace

bool isHealthServicesPlan(const QString &saleType)
{
    return HealthServicesPlans.contains(saleType) || saleType.endsWith(QLatin1Char('.'));
}

bool isSocialSecurityPlan(const QString &saleType)
{
    return SocialSecurityPlans.contains(saleType);
}

bool isExcludedGenericCode(const QString &genericCode)
{
    return genericCode == QLatin1String("01311") || genericCode == QLatin1String("66661");
}

LineAmounts computeLineAmounts(const LineAmountsInput &in)
{
    LineAmounts out;
    out.insurerBasisPrice = in.insurerBasisPrice;
    out.priceEdited = in.priceEdited;
    out.typedPercent = in.typedPercent;
    out.listPercent = in.listPercent;
    out.listSubsidy = in.listSubsidy;
    out.socialSubsidy = in.socialSubsidy;
    out.similarChoice = in.similarChoice;
    out.nonInsured = in.coverageState == NonInsured;
    if (!in.quantity)
        return out;
    out.hasQuantity = true;

    Needed need;
    const Quantity q = *in.quantity;
    const Rials unit = in.unitPrice.value_or(Rials());
    const Rials sale = in.salePrice.value_or(Rials());
    const Rials second = in.secondPrice.value_or(Rials());

    if (!UninsuredSaleTypes.contains(in.saleType) && in.coverageState != NonInsured) {
        Rials lineTotal = times(q, unit);
        Rials difference;
        Rials basis = times(q, in.insurerBasisPrice.value_or(sale));
        if (in.saleType.endsWith(QLatin1Char('*'))) {
            basis = times(q, std::min(second, sale));
        }
        difference = std::max(lineTotal - basis, Rials());
        Rials organisation = percentOf(need(in.organisationPercent, box_captions::OrganisationPercent), basis);
        Rials insured = basis - organisation;

        // The insurer's own figures of a handed-over line: the patient pays on top only
        // when the item's second price is above the insurer's price.
        auto takeFigures = [&](const InsurerFigures &figures) {
            organisation = need(figures.organisationShare, box_captions::OrganisationShare);
            insured = need(figures.insuredShare, box_captions::InsuredShare);
            basis = need(figures.lineTotal, box_captions::LineTotal);
            if (second <= in.handOff->price.value_or(Rials())) {
                difference = Rials();
            } else {
                lineTotal = times(q, second);
                difference = lineTotal - basis;
            }
        };
        // base := Round(q x (P - s)); the organisation takes the subsidy, rounded on its own,
        // and the percent of the rest.
        auto listShares = [&](Rials price, Rials subsidy, Quantity percent) {
            const Rials base = times(q, price - subsidy);
            const Rials c = percentOf(percent, base);
            organisation = times(q, subsidy) + c;
            insured = base - c;
            basis = times(q, price);
        };

        if (isHealthServicesPlan(in.saleType)) {
            if (in.handOffShown && in.handOff && in.handOffMarker == QLatin1String("K") && handOffCommon(in)
                && in.healthFigures) {
                out.listSubsidy = in.handOff->subsidy.isEmpty() ? AmountText(Rials()) : in.handOff->subsidy;
                takeFigures(*in.healthFigures);
            } else {
                if (out.listSubsidy.isEmpty())
                    out.listSubsidy = AmountText(Rials());
                std::optional<Rials> price = in.listPrice;
                if (out.priceEdited) {
                    price = in.salePrice;
                    out.priceEdited = false;
                }
                const Rials p = need(price, in.priceEdited ? box_captions::Price : box_captions::ListPrice);
                const Rials subsidy = need(out.listSubsidy, box_captions::ListSubsidy);
                listShares(p, subsidy, need(out.listPercent, box_captions::ListPercent));
            }
        } else if (isSocialSecurityPlan(in.saleType)) {
            bool done = false;
            const bool approved = !(in.handOff && in.handOff->approvedCount && in.handOff->approvedCount->isZero());
            if (in.handOffShown && in.handOff && in.handOffMarker == QLatin1String("T") && approved
                && handOffCommon(in) && in.socialFigures) {
                out.socialSubsidy = in.handOff->subsidy.isEmpty() ? AmountText(Rials()) : in.handOff->subsidy;
                if (!emptyOrZero(in.socialFigures->organisationShare)) {
                    takeFigures(*in.socialFigures);
                    done = true;
                }
            }
            if (!done) {
                if (out.socialSubsidy.isEmpty())
                    out.socialSubsidy = AmountText(Rials());
                out.priceEdited = false;
                if (out.typedPercent.isEmpty())
                    out.listPercent = in.socialPercent.isEmpty() ? NumberText(Quantity::fromUnits(70)) : in.socialPercent;
                out.typedPercent = {};
                const Rials p = need(in.salePrice, box_captions::Price);
                const Rials subsidy = need(out.socialSubsidy, box_captions::SocialSubsidy);
                listShares(p, subsidy, need(out.listPercent, box_captions::ExceptionPercent));
            }
        }
        if (!need.error.isEmpty()) {
            out.error = need.error;
            return out;
        }
        out.unitPrice = out.insurerBasisPrice.value_or(sale);
        out.lineTotal = basis;
        out.insurerBasisTotal = basis;
        out.priceDifference = difference;
        out.organisationShare = organisation;
        out.insuredShare = insured;
        out.insurerBasisPrice.reset();
    } else {
        // Non-insured line or a sale type without insurance: the higher price, no shares.
        const Rials price = sale <= unit ? unit : sale;
        out.unitPrice = price;
        out.lineTotal = times(q, price);
    }
    out.registerEnabled = true;

    if (in.similarShown) {
        if (in.coverageState == NonInsured) {
            out.similarChoice.clear();
        } else if (in.similarChoice == SimilarDrug) {
            out.similarAmount = out.lineTotal;
            out.priceDifference = Rials();
        }
    }
    return out;
}

} // namespace tarvan::dispensing
