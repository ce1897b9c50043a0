// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/sale_type.h"
#include "platform/common_texts.h"
#include "platform/conversion_message.h"

#include "db/typed_number.h"
#include "insurers/plan_editor.h"
#include "insurers/plan_names.h"

#include "db/database.h"
#include "db/sale_type_names.h"
#include "dispensing/working_lines.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace tarvan::dispensing {

namespace {

// Sale-type names are compared as whole texts.
const QStringList kCounterSale{saletypes::otc(), saletypes::cosmeticWithoutPrescription(), saletypes::return100()};
const QStringList kNonInsurer{saletypes::freePrescription(), saletypes::cosmeticWithPrescription(), saletypes::return30(), saletypes::return70(), saletypes::return80()};
const QString kFreePrescription = saletypes::freePrescription();
// Return types that get the non-insurer step and then the insurer step.
const QStringList kReturns{saletypes::return30(), saletypes::return70(), saletypes::return80()};
// Free-prescription and two return types send the focus to the patient name when the
// installation asks so.
const QStringList kSiteProfileToPatient{saletypes::freePrescription(), saletypes::return30(), saletypes::return70()};

namespace plans = insurers::plan_names;
const QStringList kSocialSecurity{plans::SocialNormal, plans::SocialMidwife, plans::SocialSpecial,
                                  plans::SocialKidneyTransplant, plans::SocialMs, plans::SocialCancer};
const QString &kSocialSecurityConfirmation = plans::SocialApproved;
const QStringList kMedicalServices{plans::ServicesGovernment, plans::ServicesSelfEmployed, plans::ServicesOtherGroups,
                                   plans::ServicesGovernmentSpecial, plans::ServicesSelfEmployedSpecial,
                                   plans::ServicesOtherGroupsSpecial, plans::ServicesUniversalSpecial,
                                   plans::ServicesRuralSpecial, plans::ServicesIranians, plans::ServicesUniversal,
                                   plans::ReliefOrdinary, plans::ServicesRural};
const QString kMedicalServicesConfirmation = QStringLiteral("خدمات نسخ الکترونيک");
const QStringList kArmedForces{plans::ArmedForces, plans::ArmedForcesVeterans};
const QString kArmedForcesConfirmation = QStringLiteral("تاييد مسلح");

const QString kMissingPlan = QStringLiteral("نوع فروش «%1» تعريف نشده است.");

const QString &kPlanHasCoverageRows = common_texts::RemovePlanExceptionsFirst;

const QString kSelectPlans = QStringLiteral(
    "SELECT \"NOF\", \"PRDAHK\", \"CODBET\", \"NUMEB\", \"CODAKH\" FROM \"CNOEFR\"");

SalePlan planOf(const QSqlQuery &query)
{
    SalePlan p;
    p.name = query.value(0).toString();
    p.payer = query.value(1).toString();
    p.contractCode = query.value(2).toString();
    p.claimFile = query.value(3).toString();
    p.optionalCode = query.value(4).isNull() ? QString() : query.value(4).toString();
    return p;
}

} // namespace

QList<SalePlan> salePlans()
{
    QList<SalePlan> out;
    QSqlQuery query = db::exec(kSelectPlans + QStringLiteral(" ORDER BY \"COD\""));
    while (query.next())
        out << planOf(query);
    return out;
}

std::optional<SalePlan> salePlanNamed(const QString &name)
{
    QSqlQuery query = db::exec(kSelectPlans + QStringLiteral(" WHERE \"NOF\" = ? ORDER BY \"COD\""), {name});
    if (!query.next())
        return std::nullopt;
    return planOf(query);
}

void SaleTypePicker::open()
{
    m_rows = salePlans();
}

bool SaleTypePicker::take(int index)
{
    if (index < 0 || index >= m_rows.size())
        return false;
    m_current = m_rows.at(index);
    m_rows.clear();
    return true;
}

int startNewPrescription(const QString &operatorKey)
{
    return deleteWorkingLines(operatorKey);
}

HeaderSteps headerSteps(const QString &saleType)
{
    HeaderSteps steps;
    steps.counterSale = kCounterSale.contains(saleType);
    steps.nonInsurer = kNonInsurer.contains(saleType);
    steps.insurer = !steps.counterSale && (!steps.nonInsurer || kReturns.contains(saleType));
    return steps;
}

HeaderLayout applySaleType(const QString &saleType, bool editMode, bool correctionMode, bool zeroInEditMode)
{
    const HeaderSteps steps = headerSteps(saleType);
    HeaderLayout h;
    if (steps.counterSale) {
        h.patientRowEnabled = true;
        h.stripsEnabled = true;
        h.serialCoverShown = true;
        h.doctorCoverShown = true;
    }
    if (steps.nonInsurer) {
        h.patientRowEnabled = true;
        h.doctorRowEnabled = true;
        if (!editMode || zeroInEditMode)
            h.serialAndPage = SerialAndPage::Zero;
        h.stripsEnabled = true;
        h.serialCoverShown = true;
        h.doctorCoverShown = false;
    }
    if (steps.insurer) {
        h.patientRowEnabled = true;
        h.doctorRowEnabled = true;
        h.serialRowEnabled = true;
        h.insuredButtonShown = true;
        h.serialCoverShown = false;
        h.doctorCoverShown = false;
        if (!correctionMode && !editMode)
            h.serialAndPage = SerialAndPage::Clear;
    }
    return h;
}

HeaderFocus headerFocus(const QString &saleType, ApplyTrigger trigger, const FocusOptions &o)
{
    const HeaderSteps steps = headerSteps(saleType);
    auto fullChain = [&o] {
        if (o.patientFirst)
            return HeaderFocus::PatientName;
        if (o.barcodePanelShown)
            return HeaderFocus::BarcodeBox;
        if (o.brandNameFirst)
            return HeaderFocus::BrandName;
        if (o.persianNameFirst)
            return HeaderFocus::PersianName;
        return HeaderFocus::CodeBox;
    };
    auto insurerFocus = [&o] {
        if (o.patientFirst)
            return HeaderFocus::PatientName;
        if (o.receptionTakeOver)
            return HeaderFocus::PageNumber;
        return HeaderFocus::Serial;
    };

    // The exit handler's placement: the last step that acts decides.
    HeaderFocus focus = fullChain();
    if (steps.nonInsurer && o.freeRxToPatient && saleType == kFreePrescription)
        focus = HeaderFocus::PatientName;
    if (steps.insurer)
        focus = insurerFocus();
    if (o.siteProfile && kSiteProfileToPatient.contains(saleType))
        focus = HeaderFocus::PatientName;

    if (trigger == ApplyTrigger::EnterKey && steps.nonInsurer && steps.insurer)
        focus = insurerFocus();
    return focus;
}

QString confirmationPlanName(const QString &saleType)
{
    QString name = saleType;
    if (kSocialSecurity.contains(name))
        name = kSocialSecurityConfirmation;
    if (kMedicalServices.contains(name))
        name = kMedicalServicesConfirmation;
    if (kArmedForces.contains(name))
        name = kArmedForcesConfirmation;
    return name;
}

ConfirmationResult confirmationPlan(const QString &saleType)
{
    ConfirmationResult result;
    const QString name = confirmationPlanName(saleType);
    if (name == saleType)
        return result;
    const std::optional<SalePlan> plan = salePlanNamed(name);
    if (!plan) {
        result.outcome = ConfirmationResult::Outcome::Missing;
        result.message = kMissingPlan.arg(name);
        return result;
    }
    result.outcome = ConfirmationResult::Outcome::Renamed;
    result.plan = *plan;
    return result;
}

PlanDeletion deleteSalePlan(const QString &codeText)
{
    PlanDeletion result;
    const std::optional<qint64> number = parseWholeNumber(codeText);
    if (!number) {
        result.outcome = PlanDeletion::Outcome::NotANumber;
        result.message = notAWholeNumberMessage(QStringLiteral(u"کد نوع فروش"), codeText);
        return result;
    }
    // The plan goes in one transaction with the check that no coverage row names it; the
    // plans the program ships with stay without a word.
    switch (insurers::deletePlan(*number).outcome) {
    case insurers::DeleteResult::Outcome::Deleted:
    case insurers::DeleteResult::Outcome::Missing:
        result.outcome = PlanDeletion::Outcome::Deleted;
        break;
    case insurers::DeleteResult::Outcome::HasCoverageRows:
        result.message = kPlanHasCoverageRows;
        break;
    case insurers::DeleteResult::Outcome::Kept:
        break;
    }
    return result;
}

} // namespace tarvan::dispensing
