// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/openers.h"

#include "cashdesk/windows/card_payment_window.h"
#include "cashdesk/windows/cash_box_window.h"
#include "cashdesk/windows/finance_window.h"
#include "catalogue/windows/catalogue_window.h"
#include "catalogue/windows/sales_analysis_window.h"
#include "clinic/windows/clinic_links.h"
#include "clinic/windows/doctor_desk_window.h"
#include "clinic/windows/equipment_window.h"
#include "clinic/windows/reception_window.h"
#include "clinic/windows/referral_window.h"
#include "clinic/windows/service_admissions_part.h"
#include "clinic/windows/service_browser_window.h"
#include "clinic/windows/service_counter_window.h"
#include "clinic/windows/told_when_active.h"
#include "clinic/windows/triage_followup_window.h"
#include "clinic/windows/triage_report_window.h"
#include "clinic/windows/triage_search_part.h"
#include "clinic/windows/triage_window.h"
#include "clinic/windows/waiting_room_monitor.h"
#include "dispensing/windows/claims/claim_transfer_window.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/links/outpatient_opener.h"
#include "hospital/windows/hospital_window.h"
#include "purchasing/windows/purchase_window.h"
#include "purchasing/windows/return_window.h"
#include "purchasing/windows/transfer_window.h"
#include "reporting/windows/main_report_window.h"
#include "reporting/windows/prescription_report_window.h"
#include "shell/session.h"
#include "shell/windows/attendance_window.h"
#include "shell/windows/backup_window.h"
#include "shell/windows/cashier_screen_window.h"
#include "shell/windows/management_window.h"
#include "shell/windows/phone_book_window.h"
#include "shell/windows/update_window.h"
#include "shell/windows/window_fit.h"

namespace tarvan::windows {

namespace {

// The clinic windows reach one another only through these.
void installClinicLinks()
{
    clinic::ClinicLinks links;
    links.receptionStamp = [] { return Form97()->stamp(); };
    links.findInReception = [](const QString &personnelNumber) {
        Form97()->takePersonnelNumber(personnelNumber);
        bringToFront(Form97());
    };
    links.backToReception = [] {
        if (!Form97()->isVisible())
            return false;
        bringToFront(Form97());
        return true;
    };
    links.openReferrals = [](TForm97 *reception) { Form104()->openFromReception(reception); };
    links.openTriage = [](const TriageCaller &caller, bool manager) { Form117()->openFromReception(caller, manager); };
    links.backToTriage = [] { bringToFront(Form117()); };
    links.tellAtTriage = [](const QString &text, Messages::Icon icon) { clinic::tellWhenActive(Form117(), text, icon); };
    links.refreshTriageCall = [] { Form117()->searchPart()->refreshCurrentCall(); };
    links.openFollowUp = [](const FollowUpCall &call) { Form119()->openFromCall(call); };
    links.showTriageReport = [](const reporting::ReportRequest &request, const reporting::ReportData &data) {
        Form118()->showRequest(request, data);
    };
    links.showTriageWindowWithoutReport = [] { Form118()->showWithoutReport(); };
    links.whenTriageReportClosed = [](QObject *context, std::function<void()> closed) {
        QObject::connect(Form118(), &TForm118::closed, context, std::move(closed));
    };
    links.openServiceBrowser = [](const QString &group, const QString &booklet, const QString &firstName,
                                  const QString &familyName) {
        Form100()->openFromCounter(group, booklet, firstName, familyName);
    };
    links.counterOperator = [] { return Form98()->operatorKey(); };
    links.hideCounterAdmissions = [] { Form98()->admissionsPart()->showPanel(false); };
    links.backToCounter = [] {
        if (!Form98()->isVisible())
            return false;
        bringToFront(Form98());
        return true;
    };
    links.askDeleteReferral = [] { return Form105()->ask(); };
    links.askDeletePrescription = [] { return Form101()->ask(); };
    links.showReport = [](const reporting::ReportRequest &request, const reporting::ReportData &data) {
        return Form70()->showRequest(request, data);
    };
    clinic::setLinks(std::move(links));
}

} // namespace

void installOpeners()
{
    installClinicLinks();
    setWorkGroupCounterTarget([](const QString &code) { Form98()->setWorkGroupCode(code); });
    setReportShower([](const reporting::ReportRequest &request, const reporting::ReportData &data) {
        return Form69()->showRequest(request, data);
    });
    TForm29::setCardTerminalVisible(&posInterfaceShown);
    // Every opener ends with its window in front and active, so the keys go to it.
    setOpener(QStringLiteral("StaticText6"), [] { // F1
        dispensing::openOutpatientDispensing();
        bringToFront(Form29());
    });
    setOpener(QStringLiteral("StaticText4"), [] { Form54()->openFromMain(); bringToFront(Form54()); });  // F7
    setOpener(QStringLiteral("StaticText8"), [] { Form50()->openFromMain(); bringToFront(Form50()); });  // F8
    setOpener(QStringLiteral("StaticText10"), [] { Form52()->openFromMain(); bringToFront(Form52()); }); // F11
    setOpener(QStringLiteral("Label25"), [] { Form141()->openFromMain(); bringToFront(Form141()); });     // attendance
    setOpener(QStringLiteral("Label22"), [] { Form130()->openFromMain(); bringToFront(Form130()); });     // online update
    // F6: the cashier's screen in cashier mode; the cash box joins with its own window.
    setOpener(QStringLiteral("StaticText9"), [] {
        if (Session::instance().cashierMode()) {
            Form133()->openFromMain();
            bringToFront(Form133());
        } else {
            Form53()->openFromMain();
        }
    });
    setOpener(QStringLiteral("StaticText13"), [] { Form38()->openFromMain(); bringToFront(Form38()); }); // F9
    setOpener(QStringLiteral("StaticText1"), [] { Form2()->openFromMain(); bringToFront(Form2()); });  // F10
    setOpener(QStringLiteral("StaticText7"), [] { Form126()->openFromMain(); bringToFront(Form126()); }); // F2
    setOpener(QStringLiteral("StaticText2"), [] { Form5()->openFromMain(); });  // F3
    setOpener(QStringLiteral("StaticText3"), [] { Form19()->openFromMain(); }); // F4
    setOpener(QStringLiteral("StaticText5"), [] { Form15()->openFromMain(); }); // F5
    setOpener(QStringLiteral("StaticText11"), [] { Form71()->openFromMain(); bringToFront(Form71()); }); // F12
    // Prescription exchange with the clinic's Paradox tables; the main window runs it in site mode only.
    setOpener(QStringLiteral("Button16"), [] {
        dispensing::Form93()->open(nullptr);
        bringToFront(dispensing::Form93());
    });

    setOpener(QStringLiteral("Button12"), [] { Form97()->openFromMain(); }); // the clinic reception
    setOpener(QStringLiteral("Button23"), [] { Form114()->openFromMain(); }); // the equipment register
    setOpener(QStringLiteral("Button20"), [] { Form110()->openFromMain(); }); // the doctor's desk
    setOpener(QStringLiteral("Button22"), [] { Form111()->openFromMain(); }); // the waiting-room monitor

    // The work-group buttons: the service counter on today's admissions of the member's
    // group (the main window has looked the member up and set the group's code). The
    // dentist button shows the counter only when the group has admissions.
    for (const char *entry : {"Button14", "Button25", "Button26", "Button27", "Button28"}) {
        const bool showFirst = qstrcmp(entry, "Button14") != 0;
        setOpener(QString::fromLatin1(entry), [showFirst] { Form98()->openForDepartment(showFirst); });
    }

    // Each work window adds its opener here when it is built, e.g.
    //   setOpener(QStringLiteral("StaticText6"), [] { openOutpatientDispensing(); });   // F1, TForm29
    // F1  StaticText6  outpatient dispensing TForm29 (deletes the operator's rows of C first)
    // F2  StaticText7  stock control TForm126
    // F3  StaticText2  purchase invoices TForm5 (rows of fa)
    // F4  StaticText3  returns to suppliers TForm19 (rows of Ba)
    // F5  StaticText5  stock transfers TForm15 (rows of M)
    // F6  StaticText9  cash box TForm53, or the cashier's screen TForm133 in cashier mode
    // F7  StaticText4  management TForm54
    // F8  StaticText8  backup TForm50
    // F9  StaticText13 hospital dispensing TForm38
    // F10 StaticText1  item card TForm2
    // F11 StaticText10 phone book TForm52
    // F12 StaticText11 supplier ledger TForm71
    // Label22 update TForm130; Label25 attendance TForm141
    // Button16 TForm93, Button20 TForm110, Button22 TForm111, Button23 TForm114,
    // Button14 and Button25..Button28 the service counter TForm98 (given its doctor code).
}

} // namespace tarvan::windows
