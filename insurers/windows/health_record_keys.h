// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys the health-record window's grids and boxes answer.
#include <QEvent>
#include <QKeyEvent>

namespace tarvan::health {

// Whether the event is a press of Enter (either key).
inline bool isEnterKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace tarvan::health
