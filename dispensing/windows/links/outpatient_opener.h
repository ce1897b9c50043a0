// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvan::dispensing {

// The main window's F1: prepares the dispensing window for a new prescription, shows it,
// loads this workstation's print options and deletes the operator's left-over lines.
void openOutpatientDispensing();

} // namespace tarvan::dispensing
