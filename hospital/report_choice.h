// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which template each of the hospital's seven report viewers opens: a table of rows kept as
// data, tested in order, the first matching row winning. TForm59 to TForm66 choose by the
// ticked boxes and selected buttons of the hospital window; TForm67 by the one-letter
// report code the window hands it, compared exactly ("s" is not "S").
#include "reporting/report_dispatch.h"

#include <QSet>
#include <QString>
#include <optional>

namespace tarvan::hospital {

// The rows: `caller` is the viewer ("TForm59"), `codes` the report codes of TForm67,
// `allOf` the controls that must be ticked or selected, `dataset` what the report binds.
const QList<reporting::DispatchRow> &hospitalViewerRows();

// The row for a viewer, its report code (TForm67 only) and the ticked or selected controls;
// nothing when no row applies.
std::optional<reporting::DispatchRow> chooseHospitalTemplate(const QString &viewer, const QString &code,
                                                             const QSet<QString> &options);

// Told when TForm67 is shown without a code that names one of its reports.
QString noHospitalReportMessage();

} // namespace tarvan::hospital
