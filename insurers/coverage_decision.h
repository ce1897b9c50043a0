// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a prescription line is charged, decided each time the quantity box is entered, and
// how the Enter key of that box routes the line. Both are functions of the values the
// window gathers (item row, plan row, price-list row, exception row, the line's fields);
// the window shows the results and asks the questions they name.
#include "platform/common_texts.h"
#include "platform/conversion_message.h"
#include "db/item_vocabulary.h"
#include "db/quantity.h"
#include "db/typed_number.h"
#include "db/sale_type_names.h"
#include "insurers/number_text.h"
#include "insurers/plan_names.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan::dispensing {

// The system's own texts and the sale-type groups, compared literally and in full.
namespace coverage_texts {
// Plan names live with the plans; the groups below are line entry's own.
namespace plan_names = insurers::plan_names;
inline const QString NonInsured = QStringLiteral(u"غيربيمه اي");
inline const QString NonInsuredSpaced = QStringLiteral(u"غير بيمه اي");
inline const QString NonInsuredTwoBlanks = QStringLiteral(u"غيربيمه  اي");
inline const QString RequestGoods = QStringLiteral(u"درخواست کالا"); // the reminder to request the item from the store
inline const QString PurchaseOrder = QStringLiteral(u"سفارش خريد"); // the reminder to order the item
inline const QString GroupDrug = items::groupDrug();
inline const QString GroupEquipment = items::groupEquipment();
inline const QString Midwife = QStringLiteral(u"مامايي");
inline const QString GeneralPractitioner = QStringLiteral(u"عمومي");
inline const QString Specialist = QStringLiteral(u"متخصص");
inline const QString Subspecialist = QStringLiteral(u"فوق تخصص");
inline const QString Waste = QStringLiteral(u"ضايعات"); // patient family name of a write-off
inline const QString SimilarDrug = QStringLiteral(u"مشابه دارد");
inline const QString ReturnPrefix = QStringLiteral(u"مرجو");
inline const QString SaleTypeMidwifeSocial = plan_names::SocialMidwife;
inline const QString SaleTypeSocialNormal = plan_names::SocialNormal;
inline const QStringList ArmedForcesPlans = {
    plan_names::ArmedForces,
    plan_names::ArmedForcesVeterans,
    plan_names::ArmedForcesConscripts,
};
inline const QStringList UninsuredSaleTypes = {
    saletypes::otc(),
    saletypes::cosmeticWithoutPrescription(),
    saletypes::freePrescription(),
    saletypes::cosmeticWithPrescription(),
};
// The health-services fund's plans that are priced by its list: the fund's own, the relief
// plans, and the universal cover.
inline const QStringList ServicesFundPlans = {
    plan_names::ServicesGovernment,
    plan_names::ServicesSelfEmployed,
    plan_names::ServicesOtherGroups,
    plan_names::ServicesRural,
    plan_names::ServicesGovernmentSpecial,
    plan_names::ServicesSelfEmployedSpecial,
    plan_names::ServicesOtherGroupsSpecial,
    plan_names::ServicesRuralSpecial,
};
inline const QStringList ReliefPlans = {
    plan_names::ReliefOrdinary,
    plan_names::ReliefSpecial,
};
inline const QStringList UniversalCoverPlans = {
    plan_names::ServicesIranians,
    plan_names::ServicesUniversalSpecial,
    plan_names::ServicesUniversal,
    plan_names::ServicesForeignNationals,
};
inline const QStringList PriceListPlans = ServicesFundPlans + ReliefPlans + UniversalCoverPlans;
// What a line charged non-insured under such a plan says when the list prices its item nowhere.
inline const QString NotOnServicesList = QStringLiteral(u"در فهرست خدمات درماني بيمه نيست");
inline const QStringList SocialSecurityPlans = {
    plan_names::SocialNormal,
    plan_names::SocialMidwife,
    plan_names::SocialSpecial,
    plan_names::SocialKidneyTransplant,
    plan_names::SocialMs,
    plan_names::SocialCancer,
};
inline const QStringList PriceCheckExemptPlans = UninsuredSaleTypes + SocialSecurityPlans
    + QStringList{plan_names::SocialApproved} + ServicesFundPlans
    + QStringList{plan_names::ArmedForces, plan_names::ArmedForcesVeterans} + ReliefPlans;
inline const QStringList ConditionTextPlans = {
    plan_names::SocialNormal,
    plan_names::SocialSpecial,
    plan_names::SocialKidneyTransplant,
    plan_names::SocialMs,
    plan_names::SocialCancer,
    plan_names::ArmedForces,
    plan_names::ArmedForcesVeterans,
};
inline const QStringList SpecialistTexts = {
    QStringLiteral(u"با تجويزمتخصص"),
    QStringLiteral(u"باتجويز متخصص"),
    QStringLiteral(u"با تجويز متخصص"),
    QStringLiteral(u"تجويز متخصص"),
    QStringLiteral(u"تجويز  متخصص"),
    QStringLiteral(u"باتجويزمتخصص"),
    QStringLiteral(u"تجويزمتخصص"),
    QStringLiteral(u"تجويزتوسط متخصص"),
};
inline const QStringList PlainItemConditions = {
    QStringLiteral(u"-"),
    QStringLiteral(u"به شرط توليد"),
    QStringLiteral(u"بشرطتوليد"),
    QStringLiteral(u"بشرط توليد"),
    QStringLiteral(u"غيربيمه اي"),
};
inline const QStringList PlainConditionTexts = {
    QStringLiteral(u"-"),
    QStringLiteral(u"به شرط توليد"),
    QStringLiteral(u"غيربيمه اي"),
    QStringLiteral(u"غير بيمه اي"),
};
inline const QStringList NoPromptSaleTypes = {
    saletypes::otc(),
    saletypes::return100(),
    saletypes::return30(),
};
inline const QStringList HealthServicesPlans = ServicesFundPlans + UniversalCoverPlans;
inline const QStringList CapPlans = ArmedForcesPlans + SocialSecurityPlans + HealthServicesPlans;
inline const QStringList NonInsuredConditionTexts = {
    QStringLiteral(u"غيربيمه اي"),
    QStringLiteral(u"غير بيمه اي"),
    QStringLiteral(u"غيربيمه  اي"),
};
inline const QString ConfirmCaption = QStringLiteral(u":تعهدبيمه"); // the insured-or-free question's caption
inline const QString ChargeInsured = QStringLiteral(u"بيمه اي حساب گردد"); // its insured button
inline const QString ChargeFree = QStringLiteral(u"آزادحساب گردد"); // its free button
inline const QString NoSalePrice = QStringLiteral(u"براي كالاي مورد نظر قيمت فروش ثبت نگرديده امكان ثبت نمي باشد."); // the no-price window's text
inline const QString StockBecomesZero = QStringLiteral(u"موجودي کالا صفر مي شود"); // TForm113
inline const QString StockIssuePurchase = QStringLiteral(u"ابتدا درقسمت فاکتور هاي خريد براي کالاي مورد نظرفاکتورخريد صادرکنيد"); // TForm113
inline const QString Continue = QStringLiteral(u"ادامه");
inline const QString &AlreadyOnPrescription = common_texts::ItemAlreadyListed; // TForm34
} // namespace coverage_texts

// Whether the plan prices its lines by the health-services list (its own plans, and a plan
// named with a final dot): an item the list does not price goes non-insured under it.
bool pricedByServicesList(const QString &saleType);

// The captions by which the conversion message names a box of the line strip, or a value
// the line's rules read from the price list, the plan or the insurer's answer.
namespace box_captions {
inline const QString Quantity = QStringLiteral(u"تعداد");
inline const QString Price = QStringLiteral(u"قيمت");
inline const QString SecondPrice = QStringLiteral(u"قيمت آزاد");
inline const QString UnitPrice = QStringLiteral(u"فروش واحد");
inline const QString LineTotal = QStringLiteral(u"جمع");
inline const QString InsuredLimit = QStringLiteral(u"سقف تعداد بيمه");
inline const QString TypedPercent = QStringLiteral(u"درصد");
inline const QString OrganisationPercent = QStringLiteral(u"درصد سازمان");
inline const QString ExceptionPercent = QStringLiteral(u"درصد سازمان در خارج از تعهد");
inline const QString ListPrice = QStringLiteral(u"قيمت فهرست خدمات درماني");
inline const QString ListSubsidy = QStringLiteral(u"يارانه فهرست خدمات درماني");
inline const QString ListPercent = QStringLiteral(u"درصد فهرست خدمات درماني");
inline const QString SocialSubsidy = QStringLiteral(u"سهم ارز");
inline const QString OrganisationShare = QStringLiteral(u"سهم سازمان");
inline const QString InsuredShare = QStringLiteral(u"سهم بيمه شده");
inline const QString Stock = QStringLiteral(u"موجودي داروخانه");
} // namespace box_captions

// The item as the decision reads it. A price is empty when the item has none; a counter
// that is empty or no number counts as 0.
struct CoverageItem {
    QString key;          // COD1; empty when no item is current
    QString name;         // NAME1
    QString genericCode;  // COD5
    QString condition;    // ARTICL
    QString group;        // GROHKA
    std::optional<Rials> salePrice;   // SALE1, or the price the line was given
    std::optional<Rials> secondPrice; // SALE
    QString k1, k2, k3;   // follow-up marks and repeat-allowed flag
    Quantity supdru, mindur, stodru, mintot; // stock counters and minimums
};

struct PriceListRow { // AA by generic code
    std::optional<Rials> price; // SALTOT
    QString form;               // the coverage condition
};

struct CoverageException { // CKHARG by item and plan
    QString kharej;
    std::optional<Rials> price; // SALE1
    QString takhas;
    NumberText percent;         // PRODUC, the organisation's percent kept as text
};

struct PlanRow { // CNOEFR by name
    std::optional<Quantity> organisationPercent; // S
    std::optional<Quantity> insuredPercent;      // S1
    QString feePayer;                            // PRDAHK
};

struct CoverageInput {
    CoverageItem item;
    QString saleType;
    QString contractCode;      // CNOEFR.CODBET of the chosen plan
    QString doctorGroup;       // the doctor's specialty group
    QString overrideLetter;    // "A" free button, "B" insured button, or empty
    bool priceEdited = false;  // the price box was entered
    NumberText typedPercent;   // organisation percent typed for the next line
    std::optional<PriceListRow> priceList;
    std::optional<CoverageException> exception;
    std::optional<PlanRow> plan;
    // Fields the decision writes only on some paths; they keep these values otherwise.
    std::optional<Rials> insurerBasisPrice;
    QString conditionText;
    QString noPriceFlag;
};

enum class Coverage {
    Insured,    // charged to the plan
    Free,       // the dispenser chose to charge it free (override letter "A")
    NonInsured, // outside the plan, or a sale type without insurance
};

struct CoverageDecision {
    bool itemCurrent = false;    // false: only the box colours change
    bool quantityReady = false;  // the decision reached the point where the box turns yellow
    std::optional<Rials> unitPrice;         // the line's sale unit price (SALE)
    QString coverageState;                  // the line's coverage state
    QString k1, k2, k3;                     // the item's marks K1 to K3 as the line keeps them
    std::optional<Rials> insurerBasisPrice; // the insurer-basis unit price
    QString conditionText;                  // the item's coverage condition text
    QString noPriceFlag;                    // set when the item has no sale price
    QString overrideLetter;                 // the dispenser's override letter afterwards
    std::optional<Quantity> typedPercent;   // the percent typed for the line, afterwards
    std::optional<Quantity> typedPercentCopy; // its copy the line amounts read (written only for a valid typed percent)
    std::optional<Quantity> organisationPercent; // the insurer's percentage
    std::optional<Quantity> insuredPercent;      // the patient's percentage
    QString feePayer;            // who pays the technical fee (written when the plan was read)
    bool feePayerWritten = false;
    bool showRequestGoods = false;   // show the request-from-store reminder
    bool showPurchaseOrder = false;  // show the purchase-order reminder
    bool exceptionFound = false;
    // The plan prices by its list and the list has no price for the item's generic code.
    bool notOnPriceList = false;
    Coverage coverage = Coverage::Insured;
    // A percent that does not read as a number stops the decision here; the fields above
    // hold what was written before.
    QString error;
};

CoverageDecision decideCoverage(const CoverageInput &input);

// The message for a text that does not read as a number, naming the box it stands in.
inline QString notAFloatMessage(const QString &box, const QString &text)
{
    return notADecimalNumberMessage(box, text);
}
inline QString notAnIntegerMessage(const QString &box, const QString &text)
{
    return notAWholeNumberMessage(box, text);
}

// A stock counter or minimum as a box or the item record holds it: empty text and text
// that is no number count as 0.
Quantity readCounter(const QString &text);
// An amount as a box shows it: empty when there is none.
QString amountText(std::optional<Rials> amount);
// A percent or quantity as a box shows it, in its shortest form ("30", "29.5"): empty when
// there is none.
QString numberText(std::optional<Quantity> number);
// The same readings that keep a text that is no number, and the texts a box shows for
// them again (an unreadable text as it was).
NumberText readNumberText(const QString &text);
AmountText readAmountText(const QString &text);
QString shownText(const NumberText &number);
QString shownText(const AmountText &amount);

// Whether the no-price window (TForm92) stops the line: an item is current and its sale
// price is "0" or empty.
bool needsNoPricePrompt(const QString &itemName, const QString &salePrice);

// ---- Enter in the quantity box --------------------------------------------------------

struct QuantityEnterInput {
    QString quantity;          // the quantity as typed
    QString priceBox;          // the item's first sale price as the strip shows it
    QString itemName;          // the current item's name
    QString itemCondition;     // the current item's coverage condition
    QString sixDigitCode;      // the current item's six-digit code (COD6)
    QString conditionText;     // the coverage condition text of the line
    QString noPriceFlag;       // set when the item has no sale price
    QString doctorGroup;       // the prescriber's group
    QString saleType;          // the sale type (insurance plan)
    QString familyName;        // the patient's family name
    bool editMode = false;     // a saved prescription is being edited
    QString buttonRegistering; // set while a button registers the line
    QString repeatAllowed;     // "T" when the item may be listed again
    QString insuredLimit;      // the insured-quantity limit
    QString freeMarkers[3];    // the three markers the saves keep with the prescription
    bool autoRegister = true;  // register or move on after a scan without a further key
};

enum class EnterAction {
    Nothing,           // empty box
    AskInsuredOrFree,  // show TForm33 with `promptText`
    ChargeFree,        // press the free button
    RegisterNow,       // enable, focus and press the register button
    PressInsured,      // press the insured button
    FocusRegister,     // enable and focus the register button (pressed when `pressRegister`)
    Stay,              // nothing more (the price stops it)
};

struct QuantityEnterResult {
    EnterAction action = EnterAction::Nothing;
    bool pressRegister = false;
    QString promptText;
    QString priceBox;          // "1" placed on a line without a price; never written to D
    QString conditionText;
    QString noPriceFlag;
    QString freeMarkers[3];
};

QuantityEnterResult routeQuantityEnter(const QuantityEnterInput &input);

// ---- Prescribing cap ------------------------------------------------------------------

struct CapCheckInput {
    QString saleType;
    QString insuredLimit;      // the insured-quantity limit; a set limit means the split is already chosen
    QString quantity;
    QString masraf;            // D.MASRAF
    QString sto3;              // D.STO3, the cap of the armed-forces plans
    bool handOffShown = false; // the electronic prescription's panel is open
    bool rowEditShown = false; // the row editor is open
};

struct PrescribingCapExceeded {
    Quantity requested;
    Quantity cap;
};

// The cap dialog (TForm112) is due when this gives a value. Quantities are compared as
// decimals, so "2.5" is checked like any other quantity; a text that is no number is not
// checked.
std::optional<PrescribingCapExceeded> checkPrescribingCap(const CapCheckInput &input);

} // namespace tarvan::dispensing
