// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

#include "shell/guess_delay.h"

namespace tarvan {

// The management access code (`ADASTR.DASTRE`, one row) is stored only as a salted hash;
// windows that ask for it pass the typed text here and never read or show the stored value.

// After a wrong code, every check within a delay is refused without looking at the code,
// so that guessing is slow (shell/guess_delay.h): this long after the first wrong code,
// twice as long after each further one in a row. Nothing waits: the refused check just
// returns false at once.
inline constexpr int AccessCodeRetryDelayMs = GuessDelayFirstMs;

// The monotonic clock the delays are measured on (setGuessClock).
void setAccessCodeClock(std::function<qint64()> clock);

// True when `typed` matches the stored code, Persian and ASCII digits alike (codeText). False when the typed text or the stored code
// is empty, the stored value is not a hash, the table cannot be read, or the check comes
// within the delay after a wrong code. Only a wrong typed code starts or grows the delay.
bool checkManagementAccessCode(const QString &typed);

// True when a code has been set (its hash is stored); false too when the table cannot be read.
bool managementAccessCodeSet();

// Stores the hash of `plain` as the code; an empty text changes nothing. Setting a code
// also ends a running retry delay. Throws tarvan::db::DbError when it cannot be written.
void setManagementAccessCode(const QString &plain);

} // namespace tarvan
