// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a box must be wide enough to show whole.
#include <QString>

class QLineEdit;

namespace tarvan::windows {

// The longest text `box` holds (an amount's nine digits, a quantity with its decimals):
// the box is laid out to show it whole, and the window tests measure it.
void setLongestText(QLineEdit *box, const QString &text);

// The longest text of `box`: the one set above, a date for a date box or a box whose input
// mask is a date, the mask's own layout for any other masked box; empty when the box keeps
// text of any length (names, remarks), which scrolls.
QString longestText(const QLineEdit *box);

// The digits typed into `box`, Persian and Arabic-Indic ones folded to ASCII: a date box's
// text without its separators and blanks.
QString boxDigits(const QLineEdit *box);

} // namespace tarvan::windows
