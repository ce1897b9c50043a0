// SPDX-License-Identifier: GPL-3.0-or-later
#include "health_insurance_journey_steps.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>

namespace tarvan::test {

bool waitHidden(QWidget *window)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (window && window->isHidden())
            return true;
        settle(100);
    }
    return false;
}

bool onScreen(QWidget *w)
{
    return w->screen()->availableGeometry().contains(QRect(w->mapToGlobal(QPoint()), w->size()));
}

void openHealthInsuranceFromStart(ProgramRun &run, QWidget *&health)
{
    health = nullptr;
    QVERIFY(pressKey(Qt::Key_F1));
    QWidget *dispensing = topWindow("TForm29");
    QVERIFY(run.activate(dispensing, QStringLiteral("a window opened from the main window is not activated")));
    QVERIFY(clickAndType(control(dispensing, QStringLiteral("Edit214")), QStringLiteral("77")));
    QVERIFY(pressKey(Qt::Key_Return));
    QWidget *window = topWindow("TForm131");
    QVERIFY(window);
    QVERIFY(waitActive(window));
    QTRY_VERIFY_WITH_TIMEOUT(control(window, QStringLiteral("Button57"))->isVisible()
                                 && control(window, QStringLiteral("Panel17"))->isHidden(),
                             10000);
    QVERIFY(waitFocus(control(window, QStringLiteral("Edit27"))));
    health = window;
}

void fetchSamplePrescription(QWidget *health, QAbstractItemView *&grid)
{
    grid = nullptr;
    QVERIFY(waitFocus(control(health, QStringLiteral("Edit27"))));
    QVERIFY(typeText(QStringLiteral("0012345678")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(control(health, QStringLiteral("Edit70"))));
    QVERIFY(typeText(QStringLiteral("123456")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitHidden(topWindow("TForm151")));
    auto *lines = qobject_cast<QAbstractItemView *>(control(health, QStringLiteral("DBGrid1")));
    QVERIFY(lines);
    QTRY_COMPARE(lines->model()->rowCount(), 2);
    QVERIFY(waitActive(health));
    grid = lines;
}

void openWithSamplePrescription(ProgramRun &run, QWidget *&health, QAbstractItemView *&grid)
{
    grid = nullptr;
    openHealthInsuranceFromStart(run, health);
    if (health)
        fetchSamplePrescription(health, grid);
}

} // namespace tarvan::test
