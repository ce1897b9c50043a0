// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monthly sales chart page (Panel15) of the dispensing window: drawn from the browser
// page (F10), printed in landscape, left back to the browser (F9).
class QPrinter;
class TForm29;

namespace tarvan::dispensing {

void installMonthlyChart(TForm29 *window);

// Draws the chart page as shown onto the printer's page, in landscape; the printer's
// orientation is set back afterwards.
void printMonthlyChart(TForm29 *window, QPrinter &printer);

} // namespace tarvan::dispensing
