// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_states.h"

#include "geometry_check.h"
#include "journey_support.h"
#include "screen_driver.h"
#include "screen_texts.h"

#include <QApplication>
#include <QHash>
#include <QKeySequence>
#include <QTest>
#include <vector>

namespace tarvan::test {

namespace {

std::vector<WindowStatesFactory> &factories()
{
    static std::vector<WindowStatesFactory> list;
    return list;
}

bool takeStep(QWidget *window, const QString &step, QString *fault)
{
    const auto fail = [&](const QString &why) {
        *fault = QStringLiteral("step \"%1\": %2").arg(step, why);
        return false;
    };
    if (step.startsWith(QLatin1String("key:"))) {
        const QKeySequence sequence = QKeySequence::fromString(step.mid(4), QKeySequence::PortableText);
        if (sequence.isEmpty())
            return fail(QStringLiteral("not a key"));
        const QKeyCombination combination = sequence[0];
        if (!pressKey(combination.key(), combination.keyboardModifiers()))
            return fail(QStringLiteral("nothing has the keyboard"));
    } else if (step.startsWith(QLatin1String("type:"))) {
        if (!typeText(step.mid(5)))
            return fail(QStringLiteral("nothing has the keyboard"));
    } else if (step.startsWith(QLatin1String("wait:"))) {
        settle(step.mid(5).toInt());
        return true;
    } else {
        const bool twice = step.startsWith(QLatin1String("dbl:"));
        const QString name = twice ? step.mid(4) : step;
        // The control may lie in another top-level window the steps opened (a list window).
        QWidget *target = control(window, name);
        if (!target)
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->isVisible() && (target = control(top, name)))
                    break;
        if (!target)
            return fail(QStringLiteral("no such control on screen"));
        if (!reachable(target))
            return fail(QStringLiteral("a person cannot reach it"));
        if (twice) {
            clickAt(target, std::nullopt, Qt::LeftButton, true);
        } else if (!clickReaches(target)) {
            return fail(QStringLiteral("the click does not reach it"));
        }
    }
    settle(200);
    return true;
}

} // namespace

const QHash<QString, Qt::Key> &mainWindowKeys()
{
    static const QHash<QString, Qt::Key> keys{
        {QStringLiteral("TForm29"), Qt::Key_F1}, {QStringLiteral("TForm126"), Qt::Key_F2},
        {QStringLiteral("TForm5"), Qt::Key_F3},  {QStringLiteral("TForm19"), Qt::Key_F4},
        {QStringLiteral("TForm15"), Qt::Key_F5}, {QStringLiteral("TForm53"), Qt::Key_F6},
        {QStringLiteral("TForm54"), Qt::Key_F7}, {QStringLiteral("TForm50"), Qt::Key_F8},
        {QStringLiteral("TForm2"), Qt::Key_F10},  {QStringLiteral("TForm52"), Qt::Key_F11},
        {QStringLiteral("TForm71"), Qt::Key_F12},
    };
    return keys;
}

WindowStatesRegistrar::WindowStatesRegistrar(WindowStatesFactory factory)
{
    factories().push_back(factory);
}

QList<WindowState> registeredWindowStates(Site site)
{
    QList<WindowState> states;
    for (WindowStatesFactory factory : factories())
        for (const WindowState &state : factory())
            if (state.site == site)
                states << state;
    return states;
}

QList<windows::WindowCreation> allWindows()
{
    return windows::firstCreationList() + windows::secondCreationList();
}

windows::WindowCreation creationOf(const QString &className)
{
    windows::WindowCreation creation;
    for (const windows::WindowCreation &c : allWindows())
        if (c.className == className)
            creation = c; // the last one, as the program makes a window listed twice
    return creation;
}

QWidget *openAsProgramDoes(const windows::WindowCreation &creation)
{
    QWidget *main = topWindow("TForm1");
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != main)
            w->hide();
    // The sign-in window hides the main window while it is shown.
    if (!main->isVisible())
        main->showMaximized();
    main->activateWindow();
    waitActive(main, 2000);
    QWidget *window = creation.create();
    if (const auto key = mainWindowKeys().constFind(creation.className); key != mainWindowKeys().constEnd()) {
        pressKey(*key);
    } else {
        // As the window that opens it does: shown in front with the keyboard.
        window->show();
        window->raise();
        window->activateWindow();
    }
    if (!QTest::qWaitForWindowExposed(window, 3000))
        qWarning("%s did not come on screen", qPrintable(creation.className));
    settle(200);
    return window;
}

bool bringIntoState(QWidget *window, const WindowState &state, QString *fault)
{
    for (const QString &step : state.steps)
        if (!takeStep(window, step, fault))
            return false;
    if (state.reach && !state.reach(window, fault))
        return false;
    return true;
}

void checkWindowState(const WindowState &state)
{
    const windows::WindowCreation creation = creationOf(state.window);
    QVERIFY2(creation.create, qPrintable(state.window + QStringLiteral(" is not in the window order")));
    QWidget *window = openAsProgramDoes(creation);
    QVERIFY(window->isVisible());
    QString fault;
    QVERIFY2(bringIntoState(window, state, &fault), qPrintable(fault));
    // A panel shown by a click can make the window manager fit the window again after the
    // click's own events, and a loaded machine can take seconds to do it: the window is
    // measured once it has done so, or failed with what is still wrong.
    (void)QTest::qWaitFor([] { return geometryOffencesOfShownWindows().isEmpty(); }, 6000);
    saveScreenshot(QStringLiteral("state-")
                   + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    QStringList offences = geometryOffencesOfShownWindows();
    for (const QString &text : foreignTextOffencesOfShownWindows())
        offences << QStringLiteral("not Persian: ") + text;
    QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
}

} // namespace tarvan::test
