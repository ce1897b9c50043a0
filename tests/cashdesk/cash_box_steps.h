// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Steps the cash box's window tests share.
#include "geometry_check.h"
#include "screen_driver.h"

#include <QTableWidget>
#include <QTest>
#include <QWidget>

namespace tarvan::test {

// Shows the window, waits until it has the keyboard and puts the focus into its queue.
inline void openCashBox(QWidget *window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->findChild<QTableWidget *>(QStringLiteral("DBGrid3"))->setFocus();
    settle();
}

// What a 1366x768 desktop, less its task bar, would show wrong in the window as it stands.
inline QStringList offencesOnSmallScreen(QWidget *window)
{
    const QSize screen(1366, 768 - 28);
    window->resize(screen);
    settle();
    return geometryOffences(window, QRect(window->mapToGlobal(QPoint(0, 0)), screen));
}

} // namespace tarvan::test
