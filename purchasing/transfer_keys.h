// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transfer window's function keys: which button a key presses in the window's current
// state, told by which of its buttons and panels are shown or enabled.
#include <functional>

namespace tarvan::purchasing {

// The buttons a key can press and the panels whose state decides which: Panel8 (saved-sheet
// search), Panel13, Panel38 (print languages), Panel18 (barcode box) and Panel1 (the search
// strip); None is a key that does nothing now.
enum class TransferKeyControl {
    None,
    Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8, Button9, Button10,
    Button11, Button12, Button13, Button14, Button15, Button17, Button18, Button19, Button22,
    Button23, Button24, Button41, Button44,
    Panel1, Panel8, Panel13, Panel18, Panel38,
};

using ControlTest = std::function<bool(TransferKeyControl)>;

// The button the key presses. `shown` is asked about buttons and panels, `enabled` about
// Button9 and Panel1.
TransferKeyControl transferButtonForKey(int key, const ControlTest &shown, const ControlTest &enabled);

} // namespace tarvan::purchasing
