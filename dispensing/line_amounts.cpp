// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/line_amounts.h"

#include "db/quantity.h"
#include "dispensing/coverage_decision.h"

namespace tarvan::dispensing {

using namespace coverage_texts;

namespace {

const QString Zero = QStringLiteral("0");

bool emptyOrZero(const QString &text)
{
    return text.isEmpty() || text == Zero;
}

// Reading stops at the first text that is no number; the message names it.
struct Reader {
    QString error;
    Quantity operator()(const QString &text)
    {
        if (!error.isEmpty())
            return {};
        const auto value = readNumber(text);
        if (!value) {
            error = notAFloatMessage(text);
            return {};
        }
        return *value;
    }
};

Rials roundedProduct(Quantity a, Quantity b, Rounding rounding = Rounding::HalfEven)
{
    return mulDivRounded(a.hundredths(), b.hundredths(), 10000, rounding).value_or(0);
}

Rials whole(Quantity value)
{
    return divideRounded(value.hundredths(), 100, Rounding::HalfEven).value_or(0);
}

// Ceil(percent x base / 100).
Rials percentOf(Quantity percent, Rials base)
{
    return mulDivRounded(base, percent.hundredths(), 10000, Rounding::Ceiling).value_or(0);
}

bool handOffCommon(const LineAmountsInput &in)
{
    const HandOffRow &row = *in.handOff;
    return !emptyOrZero(row.adres3) && !emptyOrZero(row.adres5) && row.adres7 != QLatin1String("1")
        && row.adres7 != QLatin1String("2") && !NonInsuredConditionTexts.contains(in.itemCondition)
        && !isExcludedGenericCode(in.genericCode) && in.genericCode == row.adres3;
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

    Reader read;
    const Quantity q = *in.quantity;
    const Quantity unit = in.unitPrice.isEmpty() ? Quantity() : read(in.unitPrice);
    const Quantity sale = Quantity::fromUnits(in.salePrice.value_or(0));
    const Quantity second = Quantity::fromUnits(in.secondPrice.value_or(0));
    if (!read.error.isEmpty()) {
        out.error = read.error;
        return out;
    }

    if (!UninsuredSaleTypes.contains(in.saleType) && in.coverageState != NonInsured) {
        Rials lineTotal = roundedProduct(q, unit);
        Rials difference = 0;
        Rials basis = !in.insurerBasisPrice.isEmpty() ? roundedProduct(q, read(in.insurerBasisPrice))
                                                      : roundedProduct(q, sale);
        if (in.saleType.endsWith(QLatin1Char('*'))) {
            basis = roundedProduct(q, std::min(second, sale));
        }
        difference = std::max<Rials>(lineTotal - basis, 0);
        Rials organisation = percentOf(read(in.organisationPercent), basis);
        Rials insured = basis - organisation;

        // The insurer's own figures of a handed-over line: the patient pays on top only
        // when the item's second price is above the insurer's price.
        auto takeFigures = [&](const QString &org, const QString &ins, const QString &total) {
            organisation = whole(read(org));
            insured = whole(read(ins));
            basis = whole(read(total));
            if (second <= read(in.handOff->adres5)) {
                difference = 0;
            } else {
                lineTotal = roundedProduct(q, second);
                difference = lineTotal - basis;
            }
        };
        // base := Round(q x (P - s)); the organisation takes the subsidy, rounded on its own,
        // and the percent of the rest.
        auto listShares = [&](Quantity price, Quantity subsidy, Quantity percent) {
            const Rials base = roundedProduct(q, price - subsidy);
            const Rials c = percentOf(percent, base);
            organisation = roundedProduct(q, subsidy) + c;
            insured = base - c;
            basis = roundedProduct(q, price);
        };

        if (isHealthServicesPlan(in.saleType)) {
            if (in.handOffShown && in.handOff && in.handOffMarker == QLatin1String("K") && handOffCommon(in)
                && in.healthFigures) {
                out.listSubsidy = in.handOff->adres10.isEmpty() ? Zero : in.handOff->adres10;
                takeFigures(in.healthFigures->a9, in.healthFigures->contorol2, in.healthFigures->contorol1);
            } else {
                if (out.listSubsidy.isEmpty())
                    out.listSubsidy = Zero;
                QString price = in.listPrice;
                if (out.priceEdited == QLatin1String("1")) {
                    price = in.priceBox;
                    out.priceEdited.clear();
                }
                listShares(read(price), read(out.listSubsidy), read(out.listPercent));
            }
        } else if (isSocialSecurityPlan(in.saleType)) {
            bool done = false;
            if (in.handOffShown && in.handOff && in.handOffMarker == QLatin1String("T")
                && in.handOff->adres4 != Zero && handOffCommon(in) && in.socialFigures) {
                out.socialSubsidy = in.handOff->adres10.isEmpty() ? Zero : in.handOff->adres10;
                if (!emptyOrZero(in.socialFigures->drtota)) {
                    takeFigures(in.socialFigures->drtota, in.socialFigures->sahmbe, in.socialFigures->saltot);
                    done = true;
                }
            }
            if (!done) {
                if (out.socialSubsidy.isEmpty())
                    out.socialSubsidy = Zero;
                if (out.priceEdited == QLatin1String("1"))
                    out.priceEdited.clear();
                const QString percent = in.socialPercent.isEmpty() ? QStringLiteral("70") : in.socialPercent;
                if (out.typedPercent.isEmpty())
                    out.listPercent = percent;
                out.typedPercent.clear();
                listShares(read(in.priceBox), read(out.socialSubsidy), read(out.listPercent));
            }
        }
        if (!read.error.isEmpty()) {
            out.error = read.error;
            return out;
        }
        out.unitPrice = whole(!out.insurerBasisPrice.isEmpty() ? read(out.insurerBasisPrice) : sale);
        out.lineTotal = basis;
        out.insurerBasisTotal = basis;
        out.priceDifference = difference;
        out.organisationShare = organisation;
        out.insuredShare = insured;
        out.insurerBasisPrice.clear();
    } else {
        // Non-insured line or a sale type without insurance: the higher price, no shares.
        const Quantity price = sale <= unit ? unit : sale;
        out.unitPrice = whole(price);
        out.lineTotal = roundedProduct(q, price);
    }
    out.registerEnabled = true;

    if (in.similarShown) {
        if (in.coverageState == NonInsured) {
            out.similarChoice.clear();
        } else if (in.similarChoice == SimilarDrug) {
            out.similarAmount = out.lineTotal;
            out.priceDifference = 0;
        }
    }
    return out;
}

} // namespace tarvan::dispensing
