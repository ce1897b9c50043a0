// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
class QLineEdit;

namespace tarvan::windows {

// Makes `box` a date box: the digits of "yyyy/mm/dd" typed into it get their slashes as they
// are typed (Persian digits count as digits), it holds at most the ten characters of a date
// and reads left to right. What the box's own handlers do with Enter and the finished date
// stays theirs: the box never refuses a key, it only lays out what was typed.
void installDateBox(QLineEdit *box);

// Lays `box` out to show a whole date, without changing what it accepts: for the boxes the
// program fills with a date and for masked date boxes.
void fitWholeDate(QLineEdit *box);

// Whether installDateBox made `box` a date box.
bool isDateBox(const QLineEdit *box);

// The longest text a date box holds, for measuring boxes.
inline constexpr int DateTextLength = 10;

} // namespace tarvan::windows
