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
// up again; one hidden stays hidden. Windows kept over this one (see keepOver) let it pass.
void bringToFront(QWidget *window);

// Keeps `window` over `opener` for the window manager (a transient window, as a question is
// over its window), so that it is mapped in front of the window that opened it and may take
// the keyboard from it. Nothing changes when `opener` is kept over `window` itself.
void keepOver(QWidget *window, QWidget *opener);

// From now on every window the program shows with show() comes up on top, asking for the
// keyboard, even where a message just closed has left the window manager's focus elsewhere;
// a dialog or tool window is kept over the window that was active then (see keepOver).
// Called once by start-up.
void keepShownWindowsInFront();

// The shown window the program last showed, brought to the front or saw activated: the one
// in front of the person, even while the window manager has not yet handed it the keyboard.
// nullptr when none of them is still shown (or before keepShownWindowsInFront()).
QWidget *frontWindow();

} // namespace tarvan::windows
