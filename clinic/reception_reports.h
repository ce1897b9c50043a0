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
    Visits,          // Button5: every admission of the range
    ByPatient,       // Button4: by the start of the patient's names and booklet number
    ByDoctor,        // Button2: one doctor's
    Receipts,        // Button6: without the oil company's plans
    DoctorsVisits,   // Button11
    DoctorOnPlan,    // Button32: one doctor's under one plan
    AdmissionCosts,  // Button38
    PharmacyCosts,   // Button39: the pharmacy's saved prescriptions (c2), not shown
};

// What the list statements read of the window: the two date boxes as shown (an untouched box
// is "    /  /  " and is compared so), and the entry strip's boxes.
struct ListBoxes {
    QString from;            // MaskEdit2
    QString to;              // MaskEdit1
    QString firstName;       // Edit6
    QString lastName;        // Edit7
    QString booklet;         // Edit5
    QString doctorFirstName; // Edit13
    QString doctorLastName;  // Edit23
    QString plan;            // Edit28
};

// The rows of a list, both dates included and compared as text. The patient boxes of
// ByPatient match the start of their columns, taken literally ("%" and "_" are no wildcards);
// the doctor and plan boxes match whole. Throws db::DbError.
QList<QSqlRecord> receptionList(ReceptionList list, const ListBoxes &boxes);
// Whether a list puts its row count into the count box (and goes to its last row).
bool listIsCounted(ReceptionList list);

// A report choice: the radio button, the list run first and the template the viewer opens.
struct ReportChoice {
    QString radioButton;
    ReceptionList list;
    QString templateName;
};
// The sixteen choices in the order the viewer tests them.
const QList<ReportChoice> &reportChoices();
std::optional<ReportChoice> reportChoiceOf(const QString &radioButton);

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
