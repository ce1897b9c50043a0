// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The function keys of the purchase and return windows: each key presses one button,
// chosen by which panels and buttons are shown at that moment.
#include "purchasing/document_tables.h"

#include <functional>

namespace tarvan::purchasing {

// The buttons a key can press and the panels whose state decides which one; AddProduct is
// Ctrl+Z of the purchase window (adding a product through the catalogue), None a key that
// does nothing now.
enum class DocumentKeyControl {
    None,
    AddProduct,
    Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8, Button9, Button10,
    Button11, Button12, Button13, Button14, Button15, Button17, Button18, Button19, Button20,
    Button21, Button23, Button24, Button25, Button26, Button27, Button40, Button41, Button44,
    Panel1, Panel8, Panel13, Panel14, Panel15, Panel16, Panel38,
    // the purchase window's quantity panel and its close button
    Button107, Panel61,
};

// A control's own visible flag (it counts as shown inside a hidden panel) and enabled flag.
using ControlState = std::function<bool(DocumentKeyControl)>;

// The button that the key presses. `key` is a Qt::Key value.
DocumentKeyControl buttonForKey(Family family, int key, bool control, const ControlState &shown,
                                const ControlState &enabled);

} // namespace tarvan::purchasing
