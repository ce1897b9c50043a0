// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing_steps.h"
#include "dispensing/windows/dispensing_window.h"
#include "window_steps.h"

namespace tarvan::test {

bool showNewPrescription(TForm29 *window, const QRect &available)
{
    window->fitToScreen(available, available.width());
    window->resetForNewPrescription();
    return showActive(window);
}

void placeOnWorkArea(TForm29 *window, const QRect &available)
{
    window->resize(available.width() - 8, available.height() - 36);
    window->move(0, 0);
}

} // namespace tarvan::test
