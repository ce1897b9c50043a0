// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving a service prescription from the counter's boxes and the operator's working rows,
// and the browser's search and deletion of saved prescriptions.
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariantMap>

namespace tarvan::clinic {

// What the counter's boxes hold when the prescription is saved.
struct ServiceHeader {
    QString operatorKey;   // first name, blank, family name
    QString plan;          // insurer plan
    QString clock;         // time of saving
    QString today;         // date of saving
    QString firstName, familyName, relation, booklet, fileNumber;
    QString admissionDate; // the date of the admission list
    QString receptionMark, queueNumber, notes, group, gender, shift, company;
    qint64 admission = 0;  // the picked admission's key
    // The fee row of direct reception: the user's names as the reception places them (the
    // first name in NAMEOPRATR, the family name in FAMILYOPRATR).
    bool directReception = false;
    QString userFirstName, userFamilyName;
};

struct ServiceSave {
    enum class Outcome { Saved, Incomplete, AdmissionGone } outcome = Outcome::Incomplete;
    qint64 number = 0;
};
// In one transaction: the number from the counter, the header, one line a working row, the
// served mark and, in direct reception, the fee row; then the working rows are deleted.
// Nothing is written unless the plan, clock, family name, booklet and reception mark are
// given and the operator has lines, or when the admission is gone. Throws DbError, having
// written nothing.
ServiceSave saveServicePrescription(const ServiceHeader &header);

// The browser's filter boxes as typed; an empty box passes every header.
struct BrowserFilter {
    QString firstName, familyName, booklet, plan, fileNumber, group;
    QString fromDate, toDate; // both given: registration dates between them, inclusive
};
// The headers found, by registration date, the latest last. Throws DbError.
QList<QSqlRecord> findServicePrescriptions(const BrowserFilter &filter);
// The lines of a prescription, in the order they were saved. Throws DbError.
QList<QSqlRecord> servicePrescriptionLines(qint64 number);

// The visit report: every line of the prescriptions the filter finds, each with its
// prescription's registration date, file number, patient and insurer, in the browser's
// order (by date, then as saved). Throws DbError.
QList<QVariantMap> visitReportRows(const BrowserFilter &filter);
// The period report: the visit report's lines summed per service, by the service's name:
// its prescriptions ("LINES"), quantity ("NAMBER") and amounts; the names in alphabetical
// order.
QList<QVariantMap> periodReportRows(const QList<QVariantMap> &visitRows);
// The sums of the amounts of `rows` (the columns the two reports add up), as one row.
QVariantMap reportTotals(const QList<QVariantMap> &rows);

enum class ServiceDeletion { Deleted, OtherOperator, Gone };
// Deletes the header with this key, its lines and its fee row, in one transaction, when the
// operator registered it. Throws DbError, having deleted nothing.
ServiceDeletion deleteServicePrescription(qint64 headerKey, const QString &operatorKey);

} // namespace tarvan::clinic
