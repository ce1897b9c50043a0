// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the social-security journeys share: the window's start-up waited for.
#include "journey_support.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace tarvan::test {

// The start-up has run and its token check with it.
inline bool socialStartUpDone(QWidget *window)
{
    auto *startUp = window->findChild<QTimer *>(QStringLiteral("Timer1"));
    auto *check = window->findChild<QTimer *>(QStringLiteral("Timer2"));
    QWidget *wait = topWindow("TForm147");
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (startUp && check && !startUp->isActive() && !check->isActive() && (!wait || !wait->isVisible()))
            return true;
        settle(100);
    }
    return false;
}

} // namespace tarvan::test
