// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The step the health-insurance window tests share: the window opened from the dispensing
// window as a person opens it.
#include "insurers/windows/health_insurance_window.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace tarvan::test {

// Ctrl+W on whatever has the focus in the shown dispensing window: true once the
// health-insurance window is shown, its start-up has ended and it is active.
inline bool openedByCtrlW(QWidget *dispensing)
{
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dispensing, Qt::Key_W,
                    Qt::ControlModifier);
    return QTest::qWaitFor([] { return Form131()->isVisible() && !Form131()->Timer1->isActive(); })
        && QTest::qWaitForWindowActive(Form131());
}

} // namespace tarvan::test
