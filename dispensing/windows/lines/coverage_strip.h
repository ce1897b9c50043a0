// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the three main insurers (social security, health services, armed forces) cover the
// current item, shown in the strip beside the item list. The line amounts read the
// health-services list price, percent and subsidy and the social-security percent and
// subsidy from the same fields.
#include "dispensing/coverage_strip_values.h"

class TForm29;

namespace tarvan::dispensing {

// Hooks the strip's show and hide buttons.
void connectCoverageStrip(TForm29 *window);
// Fills the strip for the window's current item and shows it, unless a full-window panel
// (fee settings, coverage exceptions, the cover panel) is on screen.
void fillCoverageStrip(TForm29 *window);
// The same with the current item's values as just read, which are not read again.
void fillCoverageStrip(TForm29 *window, const CoverageStripValues &current);

} // namespace tarvan::dispensing
