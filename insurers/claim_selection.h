// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every claim output works on: the chosen insurer plan, the claim period and the
// saved prescriptions they select. A plan and its starred twin ("X" and "X*") are claimed
// together.
#include "db/money.h"

#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

namespace tarvan::insurers {

// A row of the plan table as the claim outputs read it.
struct ClaimPlan {
    QString name;          // NOF
    QString pharmacyCode;  // CODB, the pharmacy's identification at the insurer
    QString fileName;      // NUMEB, the claim file's proposed name
    QString programCode;   // CODBAR
    QString feePayer;      // PRDAHK
    QString insuranceType; // CODBET
    QString organisationShare; // S, as stored (text of a whole number, may be empty)
    QString insuredShare;      // S1
};

// The plans a claim may be made for (order code above 4), in key order.
QList<ClaimPlan> claimPlans();

// The first plan whose name begins with `name` (letter case respected), -1 without one.
int planStartingWith(const QList<ClaimPlan> &plans, const QString &name);

// "X*" for "X"; "X" for "X*" and for "X *".
QString twinPlanName(const QString &plan);

// The years offered by the period boxes: "1385" up to the current Persian year.
QStringList claimYears(int currentYear);

// A month or day typed as one digit "1".."9" becomes "01".."09"; anything else is kept.
QString twoDigitPart(const QString &text);

// The prescriptions of a claim, ordered by visit date and number.
struct ClaimSelection {
    QString from; // yyyymmdd, inclusive
    QString to;   // yyyymmdd, inclusive
    QString plan;
    // The two armed-forces plans together, whatever plan is chosen, filtered by the mark.
    bool armedForces = false;
    // The period applies to the registration date instead of the visit date.
    bool byRegistration = false;
    // The mark in front of the patient's first name; empty matches every name.
    QString mark;
};

// Runs the selection; the rows carry the named columns of C2, every column without names.
QSqlQuery selectClaimPrescriptions(const ClaimSelection &selection, const QStringList &columns = {});
// The statement selectClaimPrescriptions runs, its values appended to `params`.
QString claimPrescriptionsSql(const ClaimSelection &selection, const QStringList &columns, QVariantList &params);
// The selection's condition on C2 (its columns named unqualified), with its values appended
// to `params`; for statements that read the selected prescriptions' lines or patients.
QString claimSelectionCondition(const ClaimSelection &selection, QVariantList &params);

// The same prescriptions read whole, each as a row of upper-case column names.
QList<QVariantMap> claimPrescriptionRows(const ClaimSelection &selection);
// The saved lines of one prescription in line order, as rows of upper-case column names.
QList<QVariantMap> savedLineRows(const QVariant &number);
// The item's generic code, empty when the item is unknown.
QString genericCodeOf(const QVariant &itemCode);

} // namespace tarvan::insurers

namespace tarvan::insurers {

// The claim checks of the control window, each over the listed prescriptions (SHOMAR with
// the header's organisation share). Non-insured lines, in either spelling, are left out.
struct ListedPrescription {
    qint64 number = 0;
    Rials organisationShare;
};
// The numbers whose organisation share differs from the sum of their insured lines' shares.
QList<qint64> sharesNotMatchingLines(const QList<ListedPrescription> &listed);
// One text per insured line whose item has the generic code "0".
QStringList zeroGenericCodeLines(const QList<ListedPrescription> &listed);

} // namespace tarvan::insurers
