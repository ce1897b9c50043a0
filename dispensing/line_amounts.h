// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The amounts of the line being entered, worked out when the quantity box is left: line
// total, stored unit price, insurer-basis total, price difference, the organisation's and
// the insured person's shares and the similar-drug amount. Whole rials in 64 bits; each
// rounding is the one the rule names (nearest with halves to even, or ceiling).
#include "db/quantity.h"
#include "insurers/number_text.h"

#include <QString>
#include <optional>

namespace tarvan::dispensing {

// The current row of the operator's hand-off rows (PADRES).
struct HandOffRow {
    QString genericCode;                  // ADRES3
    std::optional<Quantity> approvedCount; // ADRES4
    std::optional<Rials> price;           // ADRES5
    QString status;                       // ADRES7: "0" covered, "1"/"2" excluded
    QString dosage;                       // ADRES8
    AmountText subsidy;                   // ADRES10, stored as text
};

// What an insurer answered for a handed-over line: the health insurer's row (CINTERNET
// a9, CONTOROL2, CONTOROL1) or the social-security row (taminc2 DRTOTA, SAHMBE, SALTOT)
// of the generic code and operator.
struct InsurerFigures {
    std::optional<Rials> organisationShare;
    std::optional<Rials> insuredShare;
    std::optional<Rials> lineTotal;
};

// Prices are whole rials and percents carry two decimals. A value that is none was left
// empty; where the rule needs it, the line stops with the conversion message for an empty
// text, as the boxes always did. The percents and subsidies that the price list and the
// exception rows store as text keep a text that is no number, which stops the line with
// the message naming it when the rule needs the value.
struct LineAmountsInput {
    std::optional<Quantity> quantity; // empty when no quantity is typed
    QString saleType;            // the sale type (plan name)
    QString coverageState;       // the line's coverage state
    std::optional<Rials> unitPrice;   // the stored unit price (D.SALE); none counts as 0
    // The price box (D.SALE1, or the price the line was given; it may hold the
    // placeholder 1). None counts as 0 where the item's price is compared, and stops the
    // list shares that are worked out from the box.
    std::optional<Rials> salePrice;
    std::optional<Rials> secondPrice; // D.SALE; none counts as 0
    std::optional<Rials> insurerBasisPrice;       // the insurer's basis price of the line
    std::optional<Quantity> organisationPercent;  // the organisation's percent of the plan
    NumberText typedPercent;                      // a percent typed for the line
    bool priceEdited = false;                     // the price box was entered
    QString itemCondition;       // the item's condition (D)
    QString genericCode;         // D.COD5
    std::optional<Rials> listPrice;        // the price-list price (AA.SALTOT)
    AmountText listSubsidy;                // the price-list subsidy (AA.DR2); empty counts as 0
    NumberText listPercent;                // AA.DR1 or the typed percent
    AmountText socialSubsidy;              // the social-security subsidy; empty counts as 0
    NumberText socialPercent;              // CKHARG.PRODUC; empty counts as 70
    bool handOffShown = false;   // the hand-off rows are open
    QString handOffMarker;       // "K" health insurance, "T" social security
    std::optional<HandOffRow> handOff;
    std::optional<InsurerFigures> healthFigures;
    std::optional<InsurerFigures> socialFigures;
    bool similarShown = false;   // the similar-drug choice is offered
    QString similarChoice;       // the similar-drug choice
};

struct LineAmounts {
    bool hasQuantity = false;
    bool registerEnabled = false; // the line may be registered
    Rials lineTotal;          // SALTOT
    Rials unitPrice;          // SALE
    Rials insurerBasisTotal;  // SALE1T
    Rials priceDifference;    // AKHTEL
    Rials organisationShare;  // SAHMSA
    Rials insuredShare;       // SAHMBE
    Rials similarAmount;      // SATOTM
    bool nonInsured = false;      // the line is not insured
    // Fields the computation consumes or rewrites.
    std::optional<Rials> insurerBasisPrice;
    bool priceEdited = false;
    NumberText typedPercent;
    NumberText listPercent;
    AmountText listSubsidy;
    AmountText socialSubsidy;
    QString similarChoice;
    // A value the rule needs that is empty or no number (an empty list percent, for one)
    // stops the computation; the line is then not registered.
    QString error;
};

LineAmounts computeLineAmounts(const LineAmountsInput &input);

// Whether a plan is of the health-services family (dot plans included) or of social
// security; both take their shares from their own lists.
bool isHealthServicesPlan(const QString &saleType);
bool isSocialSecurityPlan(const QString &saleType);

// Hand-off figures never apply to these generic codes.
bool isExcludedGenericCode(const QString &genericCode);

} // namespace tarvan::dispensing
