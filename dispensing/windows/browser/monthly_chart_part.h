// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monthly sales chart page (Panel15) of the dispensing window: drawn from the browser
// page (F10), printed in landscape, left back to the browser (F9).
class TForm29;

namespace tarvan::dispensing {

void installMonthlyChart(TForm29 *window);

} // namespace tarvan::dispensing
