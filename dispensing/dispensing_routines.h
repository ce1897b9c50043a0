// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small text routines of the dispensing window. The calendar conversion is the shell's
// GregorianToPersianDate and the computer name the platform's ComputerNameOf.
#include <QString>

namespace tarvan::dispensing {

// The characters "0" to "9" of the text, in their order.
QString KeepDigits(const QString &text);

// True when every character is "0" to "9"; an empty text counts as digits only.
bool IsDigitsOnly(const QString &text);

// A percent is a decimal number from 0 up to, but not including, 101 (100.5 passes).
// `ok` (when given) is false when the text does not read as a number; the result is then
// false and the caller decides what to tell.
bool IsPercent(const QString &text, bool *ok = nullptr);

// An Iranian national code: ten digits whose last is the mod-11 check digit of the first
// nine. Only the digits of the input count; fewer than ten get zeros in front, more than
// ten are judged on the first ten. Ten equal digits are never valid.
bool CheckNationalCode(const QString &text);

} // namespace tarvan::dispensing
