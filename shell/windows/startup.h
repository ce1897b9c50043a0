// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvan::windows {

// Start-up: the Persian font and right-to-left layout, the message windows, the database
// (created with every declared table on first start), the session, then the main window.
// Returns false, after telling the user why, when the program cannot start.
bool startProgram();
// Hands the main window the way to show the login window.
void setLoginHook();
// The end of the run: windows, sign-in lock and connection.
void finishProgram();

} // namespace tarvan::windows
