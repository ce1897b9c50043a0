// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The insurer claim file: the selected prescriptions of one plan and period with their
// amounts, their insured lines and their technical fee, in the tagged Windows-1256 text
// the insurer reads. Nothing is written to the database.
#include "insurers/claim_selection.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace tarvan::insurers {

struct ClaimFileRequest {
    ClaimPlan plan;
    ClaimSelection selection;
    // The veterans' fee rule: the fee is claimed from the insurer on prescriptions whose
    // patient share is 0, whatever the plan's payer.
    bool veteranFee = false;
    // The medical council number written into every prescription record when not empty.
    QString councilNumber;
    // The separator of fractional quantities.
    QString decimalSeparator = QStringLiteral("/");
};

struct ClaimFile {
    QByteArray bytes;          // the whole file, CR LF line ends
    int prescriptions = 0;     // selected prescriptions
    QString error;             // a Persian message when no file may be written
    bool ok() const { return error.isEmpty(); }
};

// The separator of fractional quantities from the settings ("/" unless set).
QString claimDecimalSeparator();

// Builds the file. `progress`, when given, is told each prescription done (from 1); the
// total is not known while the month is read and comes as 0.
ClaimFile buildClaimFile(const ClaimFileRequest &request, const std::function<void(int done, int total)> &progress = {});

// The prescriber number as the insurer wants it for the plan: the first ten characters of
// the council number; a short number of a midwife or doctor ("م" and a separator first)
// is rewritten for the social-security and medical-services plans.
QString claimPrescriberNumber(const QString &plan, const QString &councilNumber);

// The registry's birth date (yyyymmdd) of the patient with this insurance number; empty
// when no registry row is surely the patient's.
QString claimBirthDate(const QString &insuranceNumber);

} // namespace tarvan::insurers
