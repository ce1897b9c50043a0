// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The social-security window's prints and text log: the operator's print header (BPRIN1)
// with the lines the templates print, and the plain-text summary written into the shared
// text log (ANFOLANZA8). The fixed line "970095" is neither printed nor logged. No widgets.
#include "shell/report_request.h"

#include <QList>
#include <QString>

namespace tarvan::insurers {

// The prescription date as the window and the prints show it (yyyy/mm/dd), and as the
// service, the text log and the dispensing window take it (eight digits). Any other text
// is kept as it is.
QString shownPrescriptionDate(const QString &text);
QString prescriptionDateDigits(const QString &text);

// The three layouts and their templates.
enum class SocialPrint { PrescribingA5, PrescribingReceipt, DeliveryA4 };
QString socialPrintTemplate(SocialPrint print);

// The prescription's particulars as the window shows them.
struct SocialPrintHead {
    QString doctorSpecialty;  // EdocSpec
    QString patientFirstName; // EpatientFirstName
    QString patientLastName;  // EpatientLastName
    QString prescDate;        // EprescDate
    QString doctorId;         // dEocId
    QString nationalCode;     // the patient's national code
    QString doctorName;       // EdoctorFullName, printed only
};

// Replaces the operator's print header rows by one (other operators' rows untouched), in
// one transaction, and returns what the template prints: the header as table "BPRIN1" and
// the operator's lines. Throws db::DbError.
reporting::ReportData socialPrintData(const QString &operatorKey, const SocialPrintHead &head);

struct SocialLogHead {
    QString patientFirstName;
    QString patientLastName;
    QString nationalCode;
    QString prescDate;
    QString headId;     // EHeadEprscId
    QString doctorName; // EdoctorFullName
    QString doctorId;   // dEocId
    QString doctorSpecialty;
    QString centreName; // EcustName, "-" when empty
    QString comments;   // mcomments, "-" when empty
};
struct SocialLogLine {
    QString name;        // NAME1
    QString total;       // TotalNumber
    QString instruction; // DrugInstruction
};
// The summary as one text without line breaks, its parts joined by rules of 185 "-".
QString socialLogText(const SocialLogHead &head, const QList<SocialLogLine> &lines);

// Writes the summary of the operator's lines into the text log, only when the log already
// holds a row; true when a row was written. Throws db::DbError.
bool writeSocialLog(const QString &operatorKey, const SocialLogHead &head);

} // namespace tarvan::insurers
