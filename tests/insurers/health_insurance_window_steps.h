// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The step the health-insurance window tests share: the window opened from the dispensing
// window as a person opens it.
#include "insurers/health_insurance_settings.h"
#include "insurers/windows/health_insurance_window.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace tarvan::test {

// The connection settings a pharmacy enters before its first call: the token terminal and
// account, and the pharmacy's own account. Throws db::DbError.
inline void writeHealthConnection()
{
    using insurers::HealthSetting;
    insurers::writeHealthSetting(HealthSetting::Terminal, QStringLiteral("12"));
    insurers::writeHealthSetting(HealthSetting::TokenUser, QStringLiteral("tu"));
    insurers::writeHealthSetting(HealthSetting::TokenPassword, QStringLiteral("tp"));
    insurers::writeHealthSetting(HealthSetting::SessionUser, QStringLiteral("su"));
    insurers::writeHealthSetting(HealthSetting::SessionPassword, QStringLiteral("sp"));
}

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
