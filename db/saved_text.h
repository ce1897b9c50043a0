// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text that a save writes into a text column: folded as every typed text is (control
// characters, NUL, direction embeddings, overrides and isolates and unpaired surrogates
// removed, Persian yeh to Arabic yeh) and checked
// against the column's declared width, so that both engines store the same thing and a
// server never answers "value too long".
#include <QString>

namespace tarvan::db {

enum class TextKind {
    Words,  // foldInput
    Digits, // foldDigits: codes and numbers kept as text (national codes, phones)
};

// The text as `table`.`column` stores it. Throws DbError with a Persian message (quoting the
// start of the text and the width) when the folded text is longer than the column's width;
// a column declared without a width takes any length.
QString savedText(const QString &table, const QString &column, const QString &typed,
                  TextKind kind = TextKind::Words);

// The text as `table`.`column` stores it when the writer keeps only what fits: folded as
// above, then cut to `width` characters (the column's width when `width` is 0 or wider),
// never between the two halves of a pair.
QString cutSavedText(const QString &table, const QString &column, const QString &typed, int width = 0);

// The declared width of a text column; 0 for an unbounded one or a column that is not text.
int textWidth(const QString &table, const QString &column);

} // namespace tarvan::db
