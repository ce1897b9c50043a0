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

// Typing into every masked box (an input mask) and date box of the program, for as long as
// it is installed on the application (start-up installs it once):
// - a click into a box not yet full puts the cursor at its first empty position (its first
//   position when it is empty), wherever the click fell, so that no digit lands among those
//   already typed;
// - a digit never goes unseen: typed where a full box has no room (its cursor at the end) it
//   starts the box afresh; in the middle of a full date box it takes the place of the digit
//   after the cursor, as a masked box does; Persian and Arabic digits are typed as ASCII
//   digits into a masked box, which takes no other.
void installMaskedTyping();
void removeMaskedTyping();

// The longest text a date box holds, for measuring boxes.
inline constexpr int DateTextLength = 10;

} // namespace tarvan::windows
