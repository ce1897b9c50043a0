// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Codes typed into a box are guessed one try at a time; each wrong try of a code makes the
// next ones wait longer. Nothing sleeps: within the wait a check is refused at once without
// looking at the code (no password hash is computed), so the window stays responsive.
#include <QString>
#include <functional>

namespace tarvan {

// The wait after the first wrong try; it doubles with each further wrong try, up to the cap.
inline constexpr int GuessDelayFirstMs = 1000;
inline constexpr int GuessDelayCapMs = 60'000;

// The wait after `failures` wrong tries in a row (0 for none).
qint64 guessDelayMs(int failures);

// Whether a check of the code named `code` is to be refused now, unseen.
bool guessWaitRunning(const QString &code);
// A wrong try of `code`: the wait starts (or grows). A right one ends it.
void guessFailed(const QString &code);
void guessSucceeded(const QString &code);

// The monotonic clock the waits are measured on, in milliseconds from any fixed start. An
// empty function restores the system's steady clock; either way every running wait ends.
// Tests pass a clock they move.
void setGuessClock(std::function<qint64()> clock);

} // namespace tarvan
