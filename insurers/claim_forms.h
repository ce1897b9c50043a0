// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monthly cover forms handed to each insurer group: the count and the sums of the
// period's saved prescriptions per plan, written as the operator's rows of the form table
// that the form's template prints under the pharmacy's standing particulars.
#include "shell/report_request.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tarvan::insurers {

// What the claims page has chosen when a form, the monthly list or the statistics run.
struct ClaimChoice {
    QString periodStart;    // visit dates as eight digits, both ends included
    QString periodEnd;
    QString planName;       // the chosen plan: name, code at the insurer, claim file name
    QString insurerCode;
    QString claimFileName;
    QString programCode;
    QString pharmacyName;
    QString mark;           // "", "*", "/" or "+": the start of the patient's first name
    bool byReception = false; // list in visit date, name and number order
};

// The month, year and province boxes of the form window and the main window's pharmacy name.
struct FormHeading {
    QString month;
    QString year;
    QString province;
    QString pharmacyName;
};

// One row typed on the social-security panel; left out when its count is empty.
struct TypedFormRow {
    QString title;
    QString fileName;
    QString count;
    QString total;
    QString organisationShare;
};

// Count and sums of one plan's prescriptions as texts: the count "0" and empty sums when
// none matches.
struct PlanSums {
    QString count;
    QString insurerShare;
    QString patientShare;
    QString insuredTotal;
};

// The lists of the form window's boxes, in their order; the year list runs from 1396 to
// `currentYear`.
QStringList formMonths();
QStringList formProvinces();
QStringList formYears(int currentYear);

// The seven plans of the health-services form and their titles, in the form's order.
struct TitledPlan {
    QString planName;
    QString title;
};
const QList<TitledPlan> &healthServicesPlans();
QString socialSecurityPlan();

PlanSums planSums(const ClaimChoice &choice, const QString &planName);

// Each writes the operator's rows of the form afresh, in one transaction, and returns the
// report code of the form ("T", "s" or "Q").
QString writeSocialSecurityForm(const ClaimChoice &choice, const FormHeading &heading,
                                const QList<TypedFormRow> &typedRows, const QString &operatorKey);
QString writeHealthServicesForm(const ClaimChoice &choice, const FormHeading &heading,
                                const QString &operatorKey);
QString writeOtherInsurersForm(const ClaimChoice &choice, const FormHeading &heading,
                               const QString &insurerName, const QString &operatorKey);

// The data of a form's report: the particulars row, and the operator's form rows as the
// header table "PCARTSALAMATpzeshk2".
reporting::ReportData formReportData(const QString &operatorKey);

// The one particulars row (empty map when none is stored yet), and saving its boxes:
// `values` holds the columns typed; the row is made when the table is empty.
QVariantMap readParticulars();
void saveParticulars(const QVariantMap &values);

// Empties the operator's rows of the form table, and adds one row of it (columns by name).
void clearFormRows(const QString &operatorKey);
void insertFormRow(const QVariantMap &values, const QString &operatorKey);

// The operator's rows of the form table in the order written (for tests and the list).
QList<QVariantMap> formRows(const QString &operatorKey);

// SQL of "the patient's first name starts with the mark", a NULL name counting as empty;
// bind db::prefixPattern(mark).
QString markCondition(const QString &column, bool negate = false);

} // namespace tarvan::insurers
