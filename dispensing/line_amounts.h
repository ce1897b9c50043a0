// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The amounts of the line being entered, worked out when the quantity box is left: line
// total, stored unit price, insurer-basis total, price difference, the organisation's and
// the insured person's shares and the similar-drug amount. Whole rials in 64 bits; each
// rounding is the one the rule names (nearest with halves to even, or ceiling).
#include "db/quantity.h"

#include <QString>
#include <optional>

namespace tarvan::dispensing {

// The current row of the operator's hand-off rows (PADRES).
struct HandOffRow {
    QString adres3;  // generic code
    QString adres4;  // approved count
    QString adres5;  // price
    QString adres7;  // "0" covered, "1"/"2" excluded
    QString adres8;  // dosage text
    QString adres10; // subsidy
};

struct HealthInsurerFigures { // CINTERNET row of the generic code and operator
    QString a9;        // organisation share
    QString contorol2; // insured share
    QString contorol1; // line total
};

struct SocialInsurerFigures { // taminc2 row of the generic code and operator
    QString drtota; // organisation share
    QString sahmbe; // insured share
    QString saltot; // line total
};

struct LineAmountsInput {
    std::optional<Quantity> quantity; // empty when no quantity is typed
    QString saleType;            // Edit47
    QString coverageState;       // Edit66
    QString unitPrice;           // Edit70 (D.SALE)
    std::optional<Rials> salePrice;   // D.SALE1, or the price box; none counts as 0
    std::optional<Rials> secondPrice; // D.SALE; none counts as 0
    QString priceBox;            // DBEdit64 (may hold the placeholder "1")
    QString insurerBasisPrice;   // Edit260
    QString organisationPercent; // Edit29
    QString typedPercent;        // Edit322
    QString priceEdited;         // Edit334
    QString itemCondition;       // DBEdit52
    QString genericCode;         // D.COD5
    QString listPrice;           // Edit348 (AA.SALTOT)
    QString listSubsidy;         // Label299 (AA.DR2)
    QString listPercent;         // Edit379 (AA.DR1 or the typed percent)
    QString socialSubsidy;       // Label303
    QString socialPercent;       // Edit351 (CKHARG.PRODUC)
    bool handOffShown = false;   // Panel73 with its rows open
    QString handOffMarker;       // Edit381: "K" health insurance, "T" social security
    std::optional<HandOffRow> handOff;
    std::optional<HealthInsurerFigures> healthFigures;
    std::optional<SocialInsurerFigures> socialFigures;
    bool similarShown = false;   // ComboBox8 visible
    QString similarChoice;       // ComboBox8
};

struct LineAmounts {
    bool hasQuantity = false;
    bool registerEnabled = false; // Button4 may register the line
    Rials lineTotal = 0;          // SALTOT
    Rials unitPrice = 0;          // SALE
    Rials insurerBasisTotal = 0;  // SALE1T
    Rials priceDifference = 0;    // AKHTEL
    Rials organisationShare = 0;  // SAHMSA
    Rials insuredShare = 0;       // SAHMBE
    Rials similarAmount = 0;      // SATOTM
    bool nonInsured = false;      // Edit366 "1"
    // Fields the computation consumes or rewrites.
    QString insurerBasisPrice;
    QString priceEdited;
    QString typedPercent;
    QString listPercent;
    QString listSubsidy;
    QString socialSubsidy;
    QString similarChoice;
    // A text that is no number (an empty list percent, for one) stops the computation;
    // the line is then not registered.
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
