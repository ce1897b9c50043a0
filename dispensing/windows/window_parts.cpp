// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/window_parts.h"

#include "dispensing/windows/birth_date_part.h"
#include "dispensing/windows/browser_filters_part.h"
#include "dispensing/windows/browser_part.h"
#include "dispensing/windows/claim_extras.h"
#include "dispensing/windows/claims_page.h"
#include "dispensing/windows/discount_box.h"
#include "dispensing/windows/eligibility_part.h"
#include "dispensing/windows/handover_part.h"
#include "dispensing/windows/monthly_chart_part.h"
#include "dispensing/windows/print_panel_part.h"
#include "dispensing/windows/reception_part.h"
#include "dispensing/windows/reports_page_part.h"
#include "dispensing/windows/template_part.h"
#include "dispensing/windows/coverage_exceptions_page.h"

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
