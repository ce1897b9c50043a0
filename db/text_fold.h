// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text entering the system (typing, spreadsheets, files, services) is folded to the
// repertoire the stored data uses, so that equal words compare equal.
#include <QString>

namespace tarvan {

// Persian yeh (U+06CC) becomes Arabic yeh (U+064A), the letter the stored data uses.
// Everything else is kept as typed: both kafs, alef maksura (U+0649), digits.
QString foldInput(const QString &text);

// Persian (U+06F0..U+06F9) and Arabic-Indic (U+0660..U+0669) digits become ASCII
// digits; for numeric boxes. Nothing else changes.
QString foldDigits(const QString &text);

// Escapes "\", "%" and "_" with "\" so that the text matches itself in
// "LIKE ? ESCAPE '\'"; callers add their own wildcards after escaping.
QString escapeLike(const QString &text);

} // namespace tarvan
