// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps the health-insurance window tests share: a fresh start under a scripted service,
// and the window opened from the dispensing window as a person opens it.
#include "data_fixture.h"
#include "db_fixture.h"
#include "dispensing/windows/dispensing_window.h"
#include "health_insurance_test_rows.h"
#include "insurers/health_insurance_settings.h"
#include "insurers/windows/health_insurance_window.h"
#include "window_steps.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <memory>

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

// The service's answers that open a session, which every test needs, then the operations
// (a JSON object's members) the test scripts.
inline QByteArray sessionScript(const QByteArray &operations)
{
    return QByteArray(R"({
  "TokenFetch": [{"result": {"token": "TK"}}],
  "OpenUserSession": [{"result": {"sessionId": "S1"}}],)")
           + operations + "}";
}

// A fresh start: the last test's dispensing window closed, a new database of the engine, the
// operator "a b" signed in with the job code, the connection settings written and the
// service's stand-in answering `script`.
inline void freshHealthStart(std::unique_ptr<DbFixture> &db, std::unique_ptr<TForm29> &dispensing, Engine engine,
                             const QByteArray &script, const QString &jobCode)
{
    dispensing.reset();
    db.reset();
    db = std::make_unique<DbFixture>(engine);
    signInTestOperator(jobCode);
    writeHealthConnection();
    service().setScript(script);
}

// The health plan of quick code 11 (70% paid by the organisation) that prescriptions are
// fetched under.
inline void addHealthPlan(const QString &name)
{
    addPlan({.name = name, .quickCode = 11, .organisationShare = 70, .insuredShare = 30,
             .feePayer = organisationPays()});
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
