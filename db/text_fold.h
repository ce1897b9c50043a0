// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text entering the system (typing, spreadsheets, files, services) is folded to the
// repertoire the stored data uses, so that equal words compare equal.
#include <QString>

namespace tarvan {

// Persian yeh (U+06CC) becomes Arabic yeh (U+064A), the letter the stored data uses.
// Control characters (NUL, tab, line breaks...) and unpaired surrogates are removed: the
// drivers cut or refuse them and no stored word holds one. So are the direction embeddings,
// overrides and isolates (U+202A..U+202E, U+2066..U+2069), which would reorder what is shown
// after the text; the direction marks U+200E and U+200F stay. Everything else is kept as
// typed: both kafs, alef maksura (U+0649), digits.
QString foldInput(const QString &text);

// Persian (U+06F0..U+06F9) and Arabic-Indic (U+0660..U+0669) digits become ASCII
// digits; for numeric boxes. Control characters and unpaired surrogates are removed as
// by foldInput; nothing else changes.
QString foldDigits(const QString &text);
// Only the digits folded, every other character kept as it is (an access code compares
// exactly as typed but for its digits).
QString asciiDigits(const QString &text);

// The text without control characters, direction embeddings, overrides and isolates, and
// unpaired surrogates.
QString withoutControls(const QString &text);

// The text without direction embeddings, overrides and isolates (U+202A..U+202E,
// U+2066..U+2069); nothing else changes.
QString withoutDirectionControls(const QString &text);

// The longest text a search passes to the database; no searched column is longer, and a
// longer pattern only costs the database time.
inline constexpr int SearchTextMaxLength = 100;
// A typed search text: without control characters (direction controls included) and unpaired surrogates, cut to
// SearchTextMaxLength characters (never between the two halves of a pair).
QString searchText(const QString &typed);

// Escapes "\", "%" and "_" with "\" so that the text matches itself in
// "LIKE ? ESCAPE '\'"; callers add their own wildcards after escaping.
QString escapeLike(const QString &text);

} // namespace tarvan
