// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reception's lists over a range of dates, the reports printed from them through the
// viewer, and the three direct prints of one admission or fee row, each with the header row
// of the operator who prints.
#include "shell/report_request.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan::clinic {

// The eight list buttons of the report panel.
enum class ReceptionList {
    Visits,          // every admission of the range
    ByPatient,       // by the start of the patient's names and booklet number
    ByDoctor,        // one doctor's
    Receipts,        // without the oil company's plans
    DoctorsVisits,   // the visits of every doctor
    DoctorOnPlan,    // one doctor's under one plan
    AdmissionCosts,  // the costs of the admissions
    PharmacyCosts,   // the pharmacy's saved prescriptions (c2), not shown
};

// What the list statements read of the window: the two date boxes as shown (an untouched box
// is "    /  /  " and is compared so), and the entry strip's boxes.
struct ListBoxes {
    QString from;            // the first day of the range
    QString to;              // the last day of the range
    QString firstName;       // the start of the patient's first name
    QString lastName;        // the start of the patient's family name
    QString booklet;         // the start of the booklet number
    QString doctorFirstName; // the doctor's first name
    QString doctorLastName;  // the doctor's family name
    QString plan;            // the insurance plan's name
};

// The rows of a list, both dates included and compared as text. The patient boxes of
// ByPatient match the start of their columns, taken literally ("%" and "_" are no wildcards);
// the doctor and plan boxes match whole. Throws db::DbError.
QList<QSqlRecord> receptionList(ReceptionList list, const ListBoxes &boxes);
// Whether a list puts its row count into the count box (and goes to its last row).
bool listIsCounted(ReceptionList list);

// A report choice: the value the main viewer's template table knows it by, the list run
// first and the template the viewer opens.
struct ReportChoice {
    QString viewerValue;
    ReceptionList list;
    QString templateName;
};
// The sixteen choices in the order the viewer tests them, which is the order of the report
// panel's choices.
const QList<ReportChoice> &reportChoices();

// The header row of a list report (PPRIN1), one per operator, replaced by each report.
struct ListHeader {
    QString centreName;   // NBE
    QString printDate;    // TAREKHP
    QString from;         // TAREKH1
    QString to;           // TAREKH2
    QString receptionist; // OPERATOR
};
void writeListHeader(const QString &operatorKey, const ListHeader &header);
// The header table a list report is given: that operator's row.
QList<QVariantMap> listHeaderRows(const QString &operatorKey);

// The direct prints of the current admission or fee row, each with its template.
enum class DirectPrint {
    QueueNumber,   // SHOMARE: the admission
    FeeReceipt,    // RESED: the fee row
    AdmissionFees, // RESED1: every fee row of the fee row's admission
};
QString directPrintTemplate(DirectPrint print);

// The header row of the direct prints (PPRIN2), one per operator, replaced by each print.
struct PrintHeader {
    QString centreName;   // NBE
    QString printDate;    // TAREKGZ
    QString receptionist; // OPERATOR
};
// Writes the operator's header and gathers the print's rows and header: `key` is the
// admission's PRIMAR for the queue-number sheet, the fee row's PRIM for the receipt and the
// fee row's PRIMAR for the sheet of fees. Throws db::DbError.
reporting::ReportData directPrintData(DirectPrint print, qint64 key, const QString &operatorKey,
                                      const PrintHeader &header);

// Replaces the operator's row of a per-operator header table (keyed by `OPRATO`) with these
// columns' values, each cut to its column, in one transaction. Throws db::DbError.
void replaceOperatorHeader(const QString &table, const QString &operatorKey, const QStringList &columns,
                           const QStringList &values);

// Rows as the report templates take them.
QList<QVariantMap> reportRows(const QList<QSqlRecord> &rows);

} // namespace tarvan::clinic
