// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/window_parts.h"
#include "dispensing/windows/window_handlers.h"
#include "shell/messages.h"
#include "dispensing/windows/lines/strip_texts.h"

#include "dispensing/windows/header/birth_date_part.h"
#include "dispensing/windows/browser/browser_filters_part.h"
#include "dispensing/windows/browser/browser_part.h"
#include "dispensing/windows/browser/browser_page.h"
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
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/header/dispensing_header.h"
#include "dispensing/windows/header/sale_type_picker.h"
#include "dispensing/windows/header/prescriber_part.h"
#include "dispensing/windows/header/day_row_part.h"
#include "dispensing/windows/links/eprescription_log_window.h"
#include "dispensing/windows/links/patient_register_window.h"
#include "dispensing/windows/lines/item_search_strip.h"
#include "dispensing/windows/lines/line_entry.h"
#include "dispensing/windows/lines/coverage_cap_dialog.h"
#include "dispensing/windows/lines/working_line_edits.h"
#include "dispensing/windows/lines/price_part.h"
#include "dispensing/windows/lines/item_settings_part.h"
#include "dispensing/windows/lines/cash_status_part.h"
#include "dispensing/windows/links/health_insurance_link.h"
#include "dispensing/windows/links/health_record_link.h"
#include "dispensing/windows/links/social_security_link.h"
#include "dispensing/windows/saving/prescription_saving.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include <QPushButton>

namespace tarvan::dispensing {

namespace {

// The buttons of the window's form that a task answers run the member their key runs.
void connectButtons(TForm29 *window)
{
    tarvan::dispensing::DispensingPages *ui = window->pages();
    const auto clicks = [](QAbstractButton *button, auto *part, auto member) {
        if (part)
            QObject::connect(button, &QAbstractButton::clicked, part, member);
    };
    auto *edits = window->part<WorkingLineEdits>();
    clicks(ui->Panel5->Button106, edits, &WorkingLineEdits::openQuantityEdit);
    clicks(ui->Panel61->Button107, edits, &WorkingLineEdits::closeQuantityEdit);
    clicks(ui->Panel61->Button114, edits, &WorkingLineEdits::registerMove);
    clicks(ui->Panel5->Button2, edits, &WorkingLineEdits::leaveWindow);
    clicks(ui->Panel5->Button6, edits, &WorkingLineEdits::enterDeletionMode);
    clicks(ui->Panel5->Button7, edits, &WorkingLineEdits::confirmDeletion);
    clicks(ui->Panel5->Button8, edits, &WorkingLineEdits::leaveDeletionMode);
    auto *saves = window->part<PrescriptionSaving>();
    clicks(ui->Panel5->Button3, saves, &PrescriptionSaving::saveNew);
    clicks(ui->Panel5->Button12, saves, &PrescriptionSaving::saveEdit);
    clicks(ui->Panel5->Button14, saves, &PrescriptionSaving::leaveSavedPrescription);
    auto *strip = window->part<ItemSearchStrip>();
    clicks(ui->Panel1->Button5, strip, &ItemSearchStrip::openBarcodePanel);
    clicks(ui->Panel1->Button17, strip, &ItemSearchStrip::closeBarcodePanel);
    auto *entry = window->part<LineEntry>();
    // The button empties the strips as F6 does, and says so when they are empty already.
    clicks(ui->Panel1->Button35, window->part<WindowHandlers>(), &WindowHandlers::clearStripsForSearch);
    // "آزاد" pressed with no quantity says what is missing (the free line's other callers
    // bring their quantity).
    if (entry)
        QObject::connect(ui->Panel1->Button73, &QAbstractButton::clicked, entry, [entry, ui] {
            if (ui->Panel3->MaskEdit3->text().isEmpty()) {
                Messages::tell(strip_texts::noQuantityTyped(), Messages::Icon::Warning);
                return;
            }
            entry->Button73Click();
        });
    clicks(ui->Panel3->Button97, entry, &LineEntry::Button97Click);
}

// The header reaches the insurers' links through its interfaces, and the quick-switch codes
// of the insurers' hand-offs open the insurer's window; the links bring up the hand-off panel.
void connectInsurerLinks(TForm29 *window)
{
    auto *healthInsurance = window->part<HealthInsuranceLink>();
    auto *socialSecurity = window->part<SocialSecurityLink>();
    if (auto *prescriber = window->part<PrescriberPart>())
        prescriber->setHealthInsurance(healthInsurance);
    if (auto *header = window->part<DispensingHeader>()) {
        header->setInsurerSteps(healthInsurance, socialSecurity);
        if (healthInsurance)
            QObject::connect(header, &DispensingHeader::healthInsuranceHandOff, healthInsurance,
                             &HealthInsuranceLink::Button126Click);
        if (socialSecurity)
            QObject::connect(header, &DispensingHeader::socialSecurityHandOff, socialSecurity,
                             &SocialSecurityLink::Button147Click);
    }
    if (auto *handOver = window->part<HandOverPart>()) {
        if (healthInsurance) {
            QObject::connect(healthInsurance, &HealthInsuranceLink::handOverToReload, handOver, &HandOverPart::reload);
            QObject::connect(healthInsurance, &HealthInsuranceLink::handOverToShow, handOver, &HandOverPart::showHandOver);
        }
        if (socialSecurity) {
            QObject::connect(socialSecurity, &SocialSecurityLink::handOverToReload, handOver, &HandOverPart::reload);
            QObject::connect(socialSecurity, &SocialSecurityLink::handOverToShow, handOver, &HandOverPart::showHandOver);
        }
    }
}

// The health-record link follows the register button of the line entry.
void connectHealthRecord(TForm29 *window)
{
    auto *link = window->part<HealthRecordLink>();
    auto *entry = window->part<LineEntry>();
    if (!link || !entry)
        return;
    QObject::connect(entry, &LineEntry::registerButtonEntered, link, &HealthRecordLink::registerButtonEntered);
    QObject::connect(entry, &LineEntry::registerButtonLeft, link, &HealthRecordLink::registerButtonLeft);
    QObject::connect(entry, &LineEntry::lineStored, link, &HealthRecordLink::lineStored);
    QObject::connect(entry, &LineEntry::lineWorkDone, link, &HealthRecordLink::showAgainAfterStoredLine);
}

// The browser page's review and edit ask the saves for the prescription; the saves hand the
// page back its prescription. Connected as soon as the browser is installed, so that the
// page takes back its list before the claims page hears of the return.
void connectBrowser(TForm29 *window)
{
    auto *saves = window->part<PrescriptionSaving>();
    if (!saves)
        return;
    BrowserPage *page = window->pages()->Panel8;
    // The lines grid shows the loaded lines through the row edits, which work on its rows.
    const auto showLines = [window] {
        if (auto *rows = window->part<WorkingLineEdits>())
            rows->reloadLines();
    };
    QObject::connect(page, &BrowserPage::reviewRequested, saves, [saves, showLines](qint64 number) {
        if (saves->loadForReview(number))
            showLines();
    });
    QObject::connect(page, &BrowserPage::editRequested, saves, [saves, showLines](qint64 number) {
        if (saves->loadForEdit(number))
            showLines();
    });
    QObject::connect(saves, &PrescriptionSaving::backToBrowser, page, &BrowserPage::returnFromPrescription);
    if (auto *tools = window->part<BrowserTools>())
        QObject::connect(tools, &BrowserTools::savedPrescriptionToLeave, saves,
                         &PrescriptionSaving::leaveSavedPrescription);
}

// The header's buttons that open a window of the links: the patient register and the
// e-prescription log.
void connectHeaderWindows(TForm29 *window)
{
    if (auto *birthDate = window->part<BirthDatePart>()) {
        QObject::connect(birthDate, &BirthDatePart::patientRegisterAsked, window,
                         [](const RegistryHeader &header) { Form138()->openFromPrescription(header); });
        birthDate->setRegistration([](const QString &serial, const QString &date, const QString &firstName,
                                      const QString &familyName) {
            return Form138()->registerFromBirthDate(serial, date, firstName, familyName);
        });
    }
    if (auto *dayRow = window->part<DayRowPart>())
        QObject::connect(dayRow, &DayRowPart::ePrescriptionLogAsked, window, [] { Form153()->showAndRefresh(); });
}

// The working lines' own steps that another lines part carries out.
void connectLines(TForm29 *window)
{
    auto *entry = window->part<LineEntry>();
    auto *edits = window->part<WorkingLineEdits>();
    const auto checkCap = [window](qint64 line) { Form36()->checkAfterLine(window, line); };
    if (entry)
        QObject::connect(entry, &LineEntry::lineRegistered, window, checkCap);
    if (edits)
        QObject::connect(edits, &WorkingLineEdits::lineRewritten, window, checkCap);
    if (entry && edits)
        QObject::connect(edits, &WorkingLineEdits::itemStripToEmpty, entry, &LineEntry::Button35Click);
}

} // namespace

void installWindowParts(TForm29 *window)
{
    installItemSearchStrip(window);
    installSaleTypePicker(window);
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
    connectBrowser(window);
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
    if (auto *print = window->part<PrintPanelPart>())
        print->setCardApprovals(window->part<PrescriptionSaving>());
    connectButtons(window);
    connectInsurerLinks(window);
    connectHealthRecord(window);
    connectLines(window);
    connectHeaderWindows(window);
}

} // namespace tarvan::dispensing
