// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvan::windows {

// Installs the message service's handler that shows small right-to-left message windows.
void installMessageBoxes();

// On the offscreen and minimal platforms the message windows are not shown (nobody could
// press their buttons); a test that presses them itself turns them on here.
void setMessageBoxesOnInvisiblePlatforms(bool shown);

} // namespace tarvan::windows
