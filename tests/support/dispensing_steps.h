// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dispensing window as the window tests open it on a laptop's screen.
#include <QRect>

class TForm29;

namespace tarvan::test {

// The work area of a laptop's screen, 1366 pixels wide, less the task bar.
inline constexpr QRect LaptopArea(0, 0, 1366, 740);

// A new prescription in the window, fitted to the work area as its opener fits it, shown and
// active; false when it does not become active.
bool showNewPrescription(TForm29 *window, const QRect &available = LaptopArea);
// The window placed at the work area's corner, the size of the area less its frame.
void placeOnWorkArea(TForm29 *window, const QRect &available = LaptopArea);

} // namespace tarvan::test
