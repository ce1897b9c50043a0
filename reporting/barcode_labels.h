// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/report_request.h"

#include <QString>
#include <array>

namespace tarvan::reporting {

inline constexpr int LabelPositions = 30; // 10 rows of 3

struct LabelRegister {
    enum Outcome { Registered, Empty, NotNumber, OutOfRange } outcome = Empty;
    QString code;    // the code as typed, when registered
    QString message; // Persian refusal: not a whole number, or a code out of range
};

// The positions of label row r (1..10, three from the left) and of label column c (1..3, ten
// from the top): positions are numbered row by row from the top left.
QList<int> labelRowPositions(int row);
QList<int> labelColumnPositions(int column);

// Checks a typed product code: a whole number from 1000 to 9999 (leading blanks allowed).
// An empty text registers nothing; a code out of range is refused with a message that says
// what the sheet takes (the window empties the field), since a person's first try is usually
// the item's long barcode.
LabelRegister registerLabelCode(const QString &typed);

// The barcode text of a code: the code between the Code 39 start and stop characters.
QString labelBarcodeText(const QString &code);

// Rewrites the one row of BARCOD: for each ticked position i the barcode text in B(2i-1)
// and the plain code in B(2i), every other column empty. Adds the row when the table has
// none. One transaction.
void writeLabelSheet(const QString &code, const std::array<bool, LabelPositions> &ticked);

// The label row as the template reads it (header table "BARCOD").
ReportData labelSheetData();

} // namespace tarvan::reporting
