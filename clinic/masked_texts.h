// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the clinic's masked boxes: what an untouched date or time box shows, and the
// digits a date box of the equipment register stores (and shows again).
#include <QString>

namespace tarvan::clinic::masked {

// What a box with the mask "9999/99/99" shows before anything is typed (and what its
// statements compare when the user typed nothing).
inline const QString BlankDate = QStringLiteral("    /  /  ");
// The same for the masks "99:99" and "99:99:99".
inline const QString BlankShortTime = QStringLiteral("  :  ");
inline const QString BlankTime = QStringLiteral("  :  :  ");

// Whether a masked box's shown text holds no typed character, only its separators and blanks.
bool isBlank(const QString &shown);

// The digits a date box stores from its shown text ("1402/03/15" or "1402/03/  "): year,
// month and day without the separators, places left unfilled at the end dropped ("140203"),
// an empty text for an untouched box. A place left unfilled between typed ones stays a blank,
// so that every digit keeps its place. Persian digits count as digits.
QString dateDigits(const QString &shown);

// A stored date's digits with the separators put back, as far as the digits go:
// "14020315" is "1402/03/15", "140203" is "1402/03", "" stays "".
QString dateShown(const QString &digits);

} // namespace tarvan::clinic::masked
