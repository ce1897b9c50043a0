// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the hospital window's boxes share: the colour a box takes while typed into and when
// left (colours as the Parts give them, blue-green-red), and the keys that count as Enter
// (shell/windows/entry_keys.h).
#include "shell/colours.h"
#include "shell/windows/entry_keys.h"

#include <QKeyEvent>
#include <QPalette>
#include <QWidget>

namespace tarvan::hospital {

inline constexpr int TypingColour = FocusColourNumber;
// The colour a box takes back when left: pale green in the line entry, item search, goods
// and coverage panels, pale blue in the patient strip, sheet start and settings panels.
inline constexpr int GreenLeftColour = 14741988;
inline constexpr int BlueLeftColour = 16117479;

inline void paintBox(QWidget *box, int bgr)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, fromBgr(bgr));
    box->setPalette(p);
}

// Ctrl+Ins is a hospital screen's own hot key: a box or grid that would take it as "copy" is
// told to let it through. For the ShortcutOverride event an event filter sees; true when the
// event was Ctrl+Ins and is handled.
inline bool passCtrlInsert(QEvent *event)
{
    const auto *k = static_cast<QKeyEvent *>(event);
    if (k->key() != Qt::Key_Insert || k->modifiers() != Qt::ControlModifier)
        return false;
    event->ignore();
    return true;
}

} // namespace tarvan::hospital
