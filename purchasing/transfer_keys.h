// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transfer window's function keys: which button a key presses in the window's current
// state, told by which of its buttons and panels are shown or enabled.
#include <QString>
#include <functional>

namespace tarvan::purchasing {

using ControlTest = std::function<bool(const QString &name)>;

// The button's name, or empty when the key does nothing now. `shown` is asked about buttons
// and the panels Panel8 (saved-sheet search), Panel13, Panel38 (print languages) and Panel18
// (barcode box); `enabled` about Button9 and Panel1.
QString transferButtonForKey(int key, const ControlTest &shown, const ControlTest &enabled);

} // namespace tarvan::purchasing
