// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/window_parts.h"

#include "dispensing/windows/header/birth_date_part.h"
#include "dispensing/windows/browser/browser_filters_part.h"
#include "dispensing/windows/browser/browser_part.h"
#include "dispensing/windows/claims/claim_extras.h"
#include "dispensing/windows/claims/claims_page.h"
#include "dispensing/windows/saving/discount_box.h"
#include "dispensing/windows/header/eligibility_part.h"
#include "dispensing/windows/saving/handover_part.h"
#include "dispensing/windows/browser/monthly_chart_part.h"
#include "dispensing/windows/saving/print_panel_part.h"
#include "dispensing/windows/links/reception_part.h"
#include "dispensing/windows/browser/reports_page_part.h"
#include "dispensing/windows/lines/template_part.h"
#include "dispensing/windows/claims/coverage_exceptions_page.h"

namespace tarvan::dispensing {

void installWindowParts(TForm29 *window)
{
    installItemSearchStrip(window);
    installDispensingHeader(window);
    installLineEntry(window);
    installPrescriptionSaving(window);
    installWorkingLineEdits(window);
    installPriceChanges(window);
    installItemSettings(window);
    installCashStatus(window);
    installDiscountBox(window);
    installTemplatePart(window);
    installBrowserPart(window);
    installBrowserTools(window);
    installMonthlyChart(window);
    installReportsPagePart(window);
    installClaimsPage(window);
    installClaimExtras(window);
    installBirthDatePart(window);
    installReceptionPart(window);
    installEligibilityPart(window);
    insurers::installCoverageExceptionsPage(window);
    installEPrescriptionParts(window);
    installPrintPanel(window);
}

} // namespace tarvan::dispensing
