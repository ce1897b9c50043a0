// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card-terminal journeys' shared step: this computer's terminal registered and chosen in
// the terminal settings window ("تنظيم پوز"), as the README tells an installation.
#include "journey_support.h"

namespace tarvan::test {

// What the step registers: the company and its bank.
inline const QString TerminalCompany = QStringLiteral(u"به پرداخت");
inline const QString TerminalBank = QStringLiteral(u"ملت");
inline const QString TerminalAddress = QStringLiteral("127.0.0.1");

// In the terminal settings window, already in front: its registration panel opened with the
// installation's code, a company and its bank registered (each save saying what it saved)
// and both chosen with their buttons, then "بازگشت". False, with the journey failed, when a
// step fails; the caller checks which window takes the keys back.
bool registerAndChooseTerminal(ProgramRun &run, QWidget *settings);

} // namespace tarvan::test
