// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the clinic windows reach one another. A window asks here for what it needs of another
// (open it, bring it back, read its receptionist); the program's assembly hands every way
// over once, at start-up (installOpeners), so that no clinic window needs another's global
// or header. A way not handed over yet fails loudly (std::bad_function_call).
#include "clinic/admission_fees.h"
#include "shell/messages.h"
#include "shell/report_request.h"

#include <QString>
#include <functional>

class QObject;
class TForm97;

// What the reception hands over when it opens the triage.
struct TriageCaller {
    QString callDate;        // the reception's working date
    QString personnelNumber; // booklet number
    QString firstName;
    QString lastName;
    QString relation;
    QString age;
    QString operatorName; // the receptionist
};

// The call the triage's search panel opens the follow-up for.
struct FollowUpCall {
    qint64 key = 0;        // PRIMAR of the call
    qint64 callNumber = 0; // SHOMARH
    QString patient;       // family name, a blank, first name
    QString action;        // the call's AGHDAM
    QString followUpNumber; // the search panel's follow-up number
    QString doctor;        // the reception's receptionist box
};

namespace tarvan::clinic {

struct ClinicLinks {
    // The reception: its date, clock and receptionist as its boxes show them now; the
    // person of a personnel number looked up there, the reception in front; the reception
    // brought to the front when it is on screen (false: it is not).
    std::function<ChangeStamp()> receptionStamp;
    std::function<void(const QString &personnelNumber)> findInReception;
    std::function<bool()> backToReception;
    // Opened by the reception: the referral letters (given the reception, which they read
    // and enable again on leaving) and the triage, for a manager or not.
    std::function<void(TForm97 *reception)> openReferrals;
    std::function<void(const TriageCaller &caller, bool manager)> openTriage;
    // The triage: brought to the front; a message said there once it has the keyboard; its
    // current call read again; the follow-up of a call opened.
    std::function<void()> backToTriage;
    std::function<void(const QString &text, Messages::Icon icon)> tellAtTriage;
    std::function<void()> refreshTriageCall;
    std::function<void(const FollowUpCall &call)> openFollowUp;
    // The triage's report window: a report shown, the window shown without one, and what
    // runs (for as long as `context` lives) each time it is closed.
    std::function<void(const reporting::ReportRequest &, const reporting::ReportData &)> showTriageReport;
    std::function<void()> showTriageWindowWithoutReport;
    std::function<void(QObject *context, std::function<void()> closed)> whenTriageReportClosed;
    // The service counter: its browser of prescriptions opened for the counter's person; its
    // operator; its admissions panel hidden; the counter brought to the front when it is on
    // screen (false: it is not).
    std::function<void(const QString &group, const QString &booklet, const QString &firstName,
                       const QString &familyName)>
        openServiceBrowser;
    std::function<QString()> counterOperator;
    std::function<void()> hideCounterAdmissions;
    std::function<bool()> backToCounter;
    // The delete questions of the referral letters and of the browser: true on "بله".
    std::function<bool()> askDeleteReferral;
    std::function<bool()> askDeletePrescription;
    // The main report viewer; false when it refused the report.
    std::function<bool(const reporting::ReportRequest &, const reporting::ReportData &)> showReport;
};

// Set once by the assembly; every clinic window reads the same ways.
void setLinks(ClinicLinks links);
const ClinicLinks &links();

} // namespace tarvan::clinic
