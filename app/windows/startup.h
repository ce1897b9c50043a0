// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvan::windows {

// Start-up: the Persian font and right-to-left layout, the splash naming the database being
// reached, the database (created with every declared table on first start), the session,
// then the main window. Returns false, after telling the user why (through the message
// service, which also logs it), when the program cannot start.
bool startProgram();
// The whole run: message windows, start-up, the event loop and the end of the run. Returns
// the program's exit status, non-zero when the start failed.
int runProgram();
// Hands the main window the way to show the login window.
void setLoginHook();
// The end of the run: windows, sign-in lock and connection.
void finishProgram();

} // namespace tarvan::windows
