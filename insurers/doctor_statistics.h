// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The doctors' prescribing statistics: per doctor of the period and insurer name, the
// prescriptions, lines, working days and zero-price lines of marked patients and of all
// others, with the doctor's clinic admissions and referral letters.
#include "shell/report_request.h"

#include <QString>

namespace tarvan::insurers {

struct StatisticsChoice {
    QString firstDay;     // "yyyy/mm/dd", both ends included
    QString lastDay;
    QString pharmacyName;
    QString today;
};

// The family name cut from a doctor's name "family - first": the characters before the
// last dash at positions 3 to 35, less the one just before it; empty without such a dash.
QString familyNameOf(const QString &doctorName);

// Lines per prescription, in general form with up to 15 significant digits and `separator`
// as decimal separator; no prescriptions count as one.
QString linesPerPrescription(qint64 lines, qint64 prescriptions, const QString &separator);

// Replaces the operator's statistics rows (lines per prescription with the claim file's
// decimal separator) in one transaction; returns the rows written.
int buildDoctorStatistics(const StatisticsChoice &choice, const QString &operatorKey);

// The operator's rows in the order written, for the report.
QList<QVariantMap> statisticsRows(const QString &operatorKey);

// The insurer names in their order.
QStringList insurerNames();

// The insurer names as the editing grid shows them: key and name, in key order.
struct InsurerName {
    qint64 key = 0;
    QString name;
};
QList<InsurerName> insurerNameRows();
qint64 addInsurerName(const QString &name); // the new row's key
void renameInsurerName(qint64 key, const QString &name);
void deleteInsurerName(qint64 key);

// The clinic's admissions, for the reception report.
QList<QVariantMap> receptionReportRows();

} // namespace tarvan::insurers
