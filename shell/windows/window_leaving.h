// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a person leaves a window: its "بازگشت" (F9), or Esc where no control of the window
// gives Esc a meaning of its own; leaving a work window always ends at the main window.
#include <functional>

class QWidget;

namespace tarvan::windows {

// Hides `leaving` and brings the main window to the front with the keyboard, shown again
// when it was hidden (except while the sign-in window has it hidden).
void returnToMainWindow(QWidget *leaving);

// Esc pressed in `window` and taken by none of its controls runs `leave` (what the window's
// "بازگشت" does: close the panel that is open, else the window). Controls whose Esc means
// something else keep it: they take the key before the window sees it.
void leaveOnEscape(QWidget *window, std::function<void()> leave);

} // namespace tarvan::windows
