// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a date box shows while a date is typed into it, so that a person types the digits of
// "yyyy/mm/dd" and the slashes come by themselves.
#include <QString>

namespace tarvan {

struct TypedDate {
    QString text;
    int cursor = 0;
};

// The typed text laid out as "yyyy/mm/dd": Persian and Arabic digits become ASCII digits, a
// slash follows the year and the month as soon as the next digit comes, a slash typed after
// a one- or two-digit month keeps its place ("1403/9/" becomes "1403/09/"), and anything else
// is dropped, as are digits beyond the day's two. `cursor` is the typing position in `typed`;
// the result keeps it behind the same digit (at the end when it was at the end).
TypedDate fillDateSlashes(const QString &typed, int cursor);

} // namespace tarvan
