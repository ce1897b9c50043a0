// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the health-insurance window does with the operator's lines without calling the
// service: the rural-plan check, which marks the lines the pharmacy's coverage exceptions
// exclude for the rural plan of level one; the plain-text record of the prescription
// appended to the e-prescription text log; and the data of the two prescription prints
// (the operator's print header in BPRIN1 and the lines). No widgets. Every statement keys
// the lines by the operator key compared for equality; functions that touch the database
// throw db::DbError.
#include "insurers/prescription_reports.h"
#include "shell/report_request.h"

#include <QList>
#include <QString>

namespace tarvan::insurers {

// The item group of drugs and the name of the rural plan of level one, as the check
// compares them (prefixes).
QString drugGroupText();
QString ruralPlanText();

// Marks every line of the operator whose generic code belongs to an item of the group
// `drugGroup` (a prefix; the first such item by item code decides) for which the coverage
// exceptions hold a row of a plan beginning with `planName`: its count NAMBER 0 and its
// coverage mark a5 "false". Other lines stay as they were. Returns the keys marked.
QList<qint64> markRuralExclusions(const QString &operatorKey, const QString &drugGroup, const QString &planName);

// The prescription's particulars as the window shows them.
struct HealthLogHead {
    QString firstName;     // the patient's first name
    QString familyName;    // the patient's family name
    QString nationalCode;  // the patient's national code
    QString date;          // the prescription's date
    QString trackingCode;  // the tracking code
    QString doctorName;    // the prescriber's name
    QString councilNumber; // the prescriber's council number
    QString specialty;     // the prescriber's specialty
};
struct HealthLogLine {
    QString name;        // NAME1
    QString count;       // NAMBER
    QString instruction; // b5
};
// The record as one text without line breaks: the header parts with rules of 182 "-",
// then each line with a rule of 169 "-".
QString healthLogText(const HealthLogHead &head, const QList<HealthLogLine> &lines);
// Appends the record of the operator's lines to the text log, only when the log already
// holds a row; true when a row was written.
bool writeHealthLog(const QString &operatorKey, const HealthLogHead &head);

// The two prints and their templates.
enum class HealthPrint { A5, Receipt };
QString healthPrintTemplate(HealthPrint print);

// The print header's values: the specialty, the patient's first and family names, the date,
// the council number and the national code, in that order.
using HealthPrintHead = dispensing::InsurerPrintHead;
// Replaces the operator's print header rows by one (other operators' rows untouched), in
// one transaction, and returns what the templates print: the header as table "BPRIN1" and
// the operator's lines.
reporting::ReportData healthPrintData(const QString &operatorKey, const HealthPrintHead &head);

// The prescriber line as the service gives it ("02188776655 پزشک عمومي"): the phone number
// in front, when it leads with digits, and the licence text after it.
struct PartnerLine {
    QString phone;
    QString licence;
};
PartnerLine splitPartnerLine(const QString &line);

} // namespace tarvan::insurers
