// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvan::windows {

// Installs the message service's handler that shows small right-to-left message windows.
void installMessageBoxes();

} // namespace tarvan::windows
