// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys every window reads alike: Enter is the main keyboard's Return and the keypad's Enter.
#include <QEvent>
#include <QKeyEvent>

namespace tarvan::windows {

inline bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

inline bool isEnter(const QKeyEvent *key)
{
    return isEnter(key->key());
}

// A press of Enter; any other event (a release too) is none.
inline bool isEnterPress(const QEvent *event)
{
    return event->type() == QEvent::KeyPress && isEnter(static_cast<const QKeyEvent *>(event));
}

} // namespace tarvan::windows
