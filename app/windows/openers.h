// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/windows/opener_table.h"

namespace tarvan::windows {

// Registers the openers of the windows that exist, and where the service counter's
// work-group code goes. Called once by start-up.
void installOpeners();

} // namespace tarvan::windows
