// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monthly list of a plan's prescriptions: one staged line per prescription with its
// three dearest lines, kept as the operator's rows of the form table and written to a
// workbook.
#include "catalogue/grid_export.h"
#include "insurers/claim_forms.h"

namespace tarvan::insurers {

// Stages the operator's lines afresh (in one transaction) and returns how many
// prescriptions were selected.
int stageMonthlyList(const ClaimChoice &choice, const QString &operatorKey);

// The staged lines as the sheet shows them: the table's columns in order, headed by their
// names, without the row key and the operator.
catalogue::GridExport monthlyListGrid(const QString &operatorKey);

// The workbook's name in `folder` (which ends in a separator).
QString monthlyListPath(const QString &folder);

} // namespace tarvan::insurers
