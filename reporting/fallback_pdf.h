// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a print goes when this workstation has no printer: a new PDF file in the user's own
// folder, never the shared temporary folder (where others could read or replace it). The
// name is made unique and the file created here, empty, in one step that fails when the
// name is taken, so two prints never share a file and no file is ever overwritten.
#include <QString>

namespace tarvan::reporting {

struct FallbackPdf {
    QString path;  // the new, empty file, to be written by the caller; empty on failure
    QString error; // Persian, when no file could be made
    bool ok() const { return !path.isEmpty(); }
};

// A new file "<baseName>-<yyyyMMdd-hhmmss>[-n].pdf" in fallbackPdfFolder(); separators and
// other characters a file name cannot hold in `baseName` become "-".
FallbackPdf newFallbackPdf(const QString &baseName);

// The user's documents folder's "Tarvan" folder (created when missing), else the program's
// folder in the user's data folder.
QString fallbackPdfFolder();

// What the caller tells the user when the print went to `path` instead of a printer.
QString noPrinterMessage(const QString &path);

} // namespace tarvan::reporting
