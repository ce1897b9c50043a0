// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/report_request.h"

#include <QStringList>
#include <optional>

namespace tarvan::reporting {

// One row of a viewer's dispatch table: a request from `caller` whose `selector` holds
// one of `codes` (any value when empty) and whose options include all of `allOf`, at least
// one of `anyOf` (when given) and none of `noneOf` opens `templateName` ("FA\A-EN1") over
// the caller's rows of `dataset`.
struct DispatchRow {
    Viewer viewer = Viewer::Main;
    int step = 0;
    QString caller;
    QString selector;
    QStringList codes;
    QStringList allOf;
    QStringList anyOf;
    QStringList noneOf;
    QString templateName;
    QString dataset;
};

// The dispatch tables in their order; within one caller and selector the first row that
// matches wins.
const QList<DispatchRow> &mainViewerRows();
const QList<DispatchRow> &prescriptionViewerRows();
const QList<DispatchRow> &dispatchRows(Viewer viewer);

bool rowMatches(const DispatchRow &row, const ReportRequest &request);

// The row for a request, or nothing when no row of its own caller and selector matches:
// a request never falls through to another window's report.
std::optional<DispatchRow> dispatch(const ReportRequest &request);

// Shown when a request has no report.
QString noReportMessage();

} // namespace tarvan::reporting
