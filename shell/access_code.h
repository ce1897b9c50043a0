// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

namespace tarvan {

// The management access code (`ADASTR.DASTRE`, one row) is stored only as a salted hash;
// windows that ask for it pass the typed text here and never read or show the stored value.

// After a wrong code, every check within this time is refused without looking at the code,
// so that guessing is slow. Nothing waits: the refused check just returns false at once.
inline constexpr int AccessCodeRetryDelayMs = 1000;

// The monotonic clock the delay is measured on, in milliseconds from any fixed start. An
// empty function restores the system's steady clock; tests pass a clock they move.
void setAccessCodeClock(std::function<qint64()> clock);

// True when `typed` matches the stored code. False when the typed text or the stored code
// is empty, the stored value is not a hash, the table cannot be read, or the check comes
// within AccessCodeRetryDelayMs of a wrong code. Only a wrong typed code starts the delay.
bool checkManagementAccessCode(const QString &typed);

// Stores the hash of `plain` as the code; an empty text changes nothing. Setting a code
// also ends a running retry delay. Throws tarvan::db::DbError when it cannot be written.
void setManagementAccessCode(const QString &plain);

} // namespace tarvan
