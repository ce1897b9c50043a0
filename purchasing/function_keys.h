// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The function keys of the purchase and return windows: each key presses one button,
// chosen by which panels and buttons are shown at that moment.
#include "purchasing/document_tables.h"

#include <QString>
#include <functional>

namespace tarvan::purchasing {

// A control's own visible flag (it counts as shown inside a hidden panel) and enabled flag.
using ControlState = std::function<bool(const QString &controlName)>;

// Ctrl+Z in the purchase window: adding a product through the catalogue.
inline const QString AddProductAction = QStringLiteral("AddProduct");

// The button (its name) that the key presses, AddProductAction for Ctrl+Z in the purchase
// window, or an empty string when the key does nothing. `key` is a Qt::Key value.
QString buttonForKey(Family family, int key, bool control, const ControlState &shown, const ControlState &enabled);

} // namespace tarvan::purchasing
