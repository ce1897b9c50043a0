// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes a result grid, as the window lays it out, to an Excel workbook: one sheet
// "Sheet 1", bold column captions, whole numbers as "#,###,##0", fractions as
// "#,###,##0.00", a page footer with the page number, "null" where a value is missing.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace tarvan::catalogue {

struct GridExport {
    QStringList captions;     // one per shown column, in the grid's order
    QList<QVariantList> rows; // cell values in the same order
};

// The file a grid is exported to: the chosen folder, the base name and ".xlsx".
QString exportPath(const QString &folder, const QString &baseName);

// Writes the workbook, replacing a file of that name. Integers go out as numbers with the
// integer format, doubles with the two-decimal format, booleans as "true"/"false", null or
// invalid values as "null", everything else as text. On failure returns false and sets
// `error` to a message for the user; a cell the format cannot hold (a text of more than
// 32,767 characters) is such a failure, named by its row and column, and leaves no file.
bool writeGridWorkbook(const GridExport &grid, const QString &path, QString *error = nullptr);

} // namespace tarvan::catalogue
