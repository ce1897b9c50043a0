// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stock-taking: a copy of every in-use item with its total stock before the count, the
// total after the count written beside it, and the report over the copy.
#include "shell/report_request.h"

#include <QString>

namespace tarvan::catalogue {

// Empties the copy; returns the rows removed.
int resetStockTaking();

// Copies the in-use items with their stock. Refused (false, nothing written) while the copy
// still holds rows: it must be reset first.
bool saveStockBeforeCount();

// Writes every copied item's current total stock into SUPPLY1; an item no longer in the
// item master keeps it empty. Returns the rows updated.
int saveStockAfterCount();

// The warning shown when a copy is taken over an old one.
QString clearFirstWarning();

// The stock-taking report: the copy's rows, with the operator's stock-report header.
reporting::ReportRequest stockTakingReportRequest();
reporting::ReportData stockTakingReportData(const QString &operatorKey);

} // namespace tarvan::catalogue
