// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/report_request.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan::reporting {

// The folder that holds the templates: the setting "reports/folder" when it names a
// folder, else the environment variable TARVAN_REPORTS, else a "reports" folder beside
// the program or above it (the source tree while developing).
QString reportsFolder();

// The file of a template name as the dispatch tables spell it ("FA\A-EN1" is
// "<folder>/FA/A-EN1.html"); empty for names that could leave the folder (".." parts,
// absolute paths, drive letters).
QString templatePath(const QString &templateName);

enum class PageSize { A4, A5 };

struct RenderedReport {
    QString templateName;
    QString html;
    PageSize pageSize = PageSize::A4; // A5 when the template says so with {{! A5 }}
    bool landscape = false;           // when the template says so with {{! landscape }}
};

// The names a template prints ({{NAME}}, {{{NAME}}}, {{&NAME}}), in the order they first
// appear; empty when the template cannot be read. Callers that read many rows for a report
// read only these.
QStringList templateFields(const QString &templateName);

// Fills a template with the caller's rows ("rows", "hasRows") and header tables (by name);
// on failure returns nothing and sets a Persian message.
// A text value as a template prints it: without the value's own direction embeddings,
// overrides and isolates, Latin runs embedded left to right inside the Persian line, a
// dose's slash and a number's unit kept on one line (invisible marks only).
QString printable(const QString &text);

// A printed value set apart from the line around it (first strong isolate ... pop directional
// isolate): whatever its text holds, it takes its direction from its own first letter and
// nothing in it reorders what is printed before or after it. Empty stays empty.
QString isolated(const QString &text);

std::optional<RenderedReport> renderReport(const QString &templateName, const ReportData &data,
                                           QString *error = nullptr);

} // namespace tarvan::reporting
