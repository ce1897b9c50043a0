// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys every window reads alike: Enter is the main keyboard's Return and the keypad's Enter.
#include <QEvent>
#include <QKeyEvent>
#include <QList>

#include <utility>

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

// Runs the window's action for an unmodified key found in its table; false when the key is
// not in the table (or came with a modifier), so the caller passes the event on.
template <typename Window>
bool runKeyAction(Window *window, const QList<std::pair<int, void (Window::*)()>> &keys, const QKeyEvent *event)
{
    if (event->modifiers() != Qt::NoModifier)
        return false;
    for (const auto &[key, action] : keys)
        if (event->key() == key) {
            (window->*action)();
            return true;
        }
    return false;
}

} // namespace tarvan::windows
