// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tarvan::windows {

// Room a window manager's title bar and frame take above and around a window's client area.
inline constexpr int FrameAllowance = 32;

// Room the frame takes on the left and the right of the client area together, for a window
// not yet shown (once shown, the window manager's own frame is used).
inline constexpr int FrameSidesAllowance = 8;

// Windows are drawn for an 800-pixel-wide screen and grow with the real one, but never
// beyond the screen's work area, frame included, nor below what their layout needs; the
// window is then placed inside the work area.
void scaleToScreen(QWidget *window);

// Shows a window opened from another one in front and gives it the keyboard, so that the
// keys go to it rather than to the window that opened it. A window already on screen comes
// up again; one hidden stays hidden.
void bringToFront(QWidget *window);

// From now on every window the program shows with show() (a plain, dialog or tool window
// without a parent) comes up on top asking for the keyboard, even where a message just
// closed has left the window manager's focus elsewhere; a tool window (the card terminal's)
// was otherwise mapped under the window that had the focus. It is not kept over the window
// that opened it: the person can still bring that one to the front. Called once by start-up.
void keepShownWindowsInFront();

// The shown window the program last showed, brought to the front or saw activated: the one
// in front of the person, even while the window manager has not yet handed it the keyboard.
// nullptr when none of them is still shown (or before keepShownWindowsInFront()).
QWidget *frontWindow();

} // namespace tarvan::windows
