// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paper lists of a claim: the selected prescriptions are numbered into pages (35 on
// the first, 36 on each later one) and stamped with the operator who printed them, and
// the operator's header row of the lists is written for the templates.
#include "insurers/claim_selection.h"
#include "shell/report_request.h"

namespace tarvan::insurers {

enum class ClaimListKind {
    Insurer,    // the plan and its twin, by the claims page's selection
    OilCompany, // the one plan by visit date
    Contract,   // the same selection as the oil-company list
};

struct ClaimListRequest {
    ClaimListKind kind = ClaimListKind::Insurer;
    ClaimSelection selection;
    QString operatorKey;
    // The header row: the period as yyyy/mm/dd, today, the pharmacy and the plan.
    QString periodStart;
    QString periodEnd;
    QString today;
    QString pharmacyName;
};

// The page of the n-th listed prescription (from 1).
int claimListPage(int position);

// The report code of the insurer list by the plan's fee payer; "E" under the veterans'
// fee rule; empty for another payer.
QString insurerListCode(const QString &feePayer, bool veteranFee);

// Selects, numbers and stamps the prescriptions and replaces the operator's header row,
// all in one transaction. Returns the listed rows with their new page numbers, and the
// header row under "CPRIN4", as report data.
reporting::ReportData writeClaimList(const ClaimListRequest &request);

} // namespace tarvan::insurers
