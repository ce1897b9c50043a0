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
// keys go to it rather than to the window that opened it.
void bringToFront(QWidget *window);

} // namespace tarvan::windows
