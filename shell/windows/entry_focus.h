// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/colours.h"

#include <QColor>
#include <QString>

class QWidget;

namespace tarvan::windows {

// The highlight an entry box takes while it has the focus.
inline const QColor FocusColour = fromBgr(FocusColourNumber);

// While `box` has the focus its background takes the highlight colour, and it gets back its
// own colour when left. A non-empty `layoutOnEntry` is the keyboard layout asked for each
// time the box is entered, a non-empty `layoutOnExit` the one asked for when it is left
// (KeyboardLayout ids).
void installEntryFocus(QWidget *box, const QString &layoutOnEntry = QString(), const QString &layoutOnExit = QString());

} // namespace tarvan::windows
