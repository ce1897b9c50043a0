// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where Enter takes the focus in the cash panels: from each box to the one a cashier fills
// next.
#include <QList>
#include <QWidget>

#include <utility>

namespace tarvan::cashdesk {

using EnterMoves = QList<std::pair<const QObject *, QWidget *>>;

// Moves the focus on for an Enter pressed in a box `moves` names; true when it did.
inline bool moveOnEnter(const EnterMoves &moves, const QObject *watched)
{
    for (const auto &[from, to] : moves)
        if (from == watched) {
            to->setFocus();
            return true;
        }
    return false;
}

} // namespace tarvan::cashdesk
