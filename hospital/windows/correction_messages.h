// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The messages and questions of the coverage lists and of the corrections of the sheet
// entry screen: small tool windows over the hospital window, window-modal and shown without
// waiting; the answer comes back through a callback.
#include "hospital/windows/stay_messages.h"

namespace Ui {
class TForm60;
class TForm86;
class TForm89;
} // namespace Ui

// The item is already registered for the insurer.
TARVAN_STAY_MESSAGE(TForm60)
// Keep the changed sale price in the item master? No (0: Enter and Esc) or yes (1).
TARVAN_STAY_MESSAGE(TForm86)
// Keep the changed optional code in the item master? No (0) or yes (1).
TARVAN_STAY_MESSAGE(TForm89)

TForm60 *Form60();
TForm86 *Form86();
TForm89 *Form89();
