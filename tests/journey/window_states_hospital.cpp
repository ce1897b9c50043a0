// SPDX-License-Identifier: GPL-3.0-or-later
// The panels, lists and modes of the hospital window (F9), as a new installation shows them:
// the admission screen with its pickers, the browser with its reports, lists and coverage
// overlay, the place pickers of a new sheet, the settings panel and the templates.
//
// The window keeps its panels when it is hidden and shown again, as a person finds it on
// coming back: each state first goes back to the entry screen with F9, as a person does,
// before its own keys and clicks.
#include "screen_driver.h"
#include "window_states.h"

#include <initializer_list>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace window_states_hospital {

using namespace tarvan::test;

// Whether a control of one of the names is on screen (a panel's name stands for its place in
// the window and for the form that fills it).
bool anyShown(QWidget *window, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        for (QWidget *w : window->findChildren<QWidget *>(QLatin1String(name)))
            if (w->isVisible())
                return true;
    return false;
}

// What F9 goes back from: the panels over the entry screen, a place picker's return and the
// deletion mode's cancel. With none of them shown, F9 would close the window.
bool overEntryScreen(QWidget *window)
{
    return anyShown(window, {"Panel18", "Panel8", "Panel14", "Panel15", "Panel16", "Panel22", "Panel38", "Panel41",
                             "Panel42", "Panel43", "Panel44", "Panel46", "Panel59", "Panel61", "Button14", "Button8"});
}

WindowState fromEntry(const char *name, const QStringList &steps)
{
    WindowState state{QStringLiteral("TForm38"), QLatin1String(name), {}};
    state.reach = [state, steps](QWidget *window, QString *fault) {
        for (int i = 0; i < 10 && overEntryScreen(window); ++i) {
            // An open list of names keeps F9 until Enter takes its name, as a person closes it.
            pressKey(anyShown(window, {"DBGrid25", "DBGrid26", "DBGrid19", "DBGrid21"}) ? Qt::Key_Return : Qt::Key_F9);
            settle(150);
        }
        if (overEntryScreen(window)) {
            *fault = QStringLiteral("F9 does not go back to the entry screen");
            return false;
        }
        WindowState own = state;
        own.steps = steps;
        own.reach = {};
        return bringIntoState(window, own, fault);
    };
    return state;
}

TARVAN_WINDOW_STATES(hospitalStates)
{
    return {
        // Before any sheet is begun: a begun sheet keeps "#" off until it is posted or left.
        fromEntry("settings panel", {"Button26"}),
        fromEntry("admission screen", {"key:Shift+F4"}),
        fromEntry("empty insurer picker", {"key:Shift+F4", "Button22"}),
        fromEntry("empty ward picker", {"key:Shift+F4", "Button48"}),
        fromEntry("doctor list", {"key:Shift+F4", "Button70"}),
        fromEntry("browser", {"key:F5"}),
        fromEntry("browser ward list", {"key:F5", "key:F4"}),
        fromEntry("browser operating-room list", {"key:F5", "key:F5"}),
        fromEntry("reports panel", {"key:F5", "key:F2"}),
        fromEntry("dispensed-goods list", {"key:F5", "Button46"}),
        fromEntry("coverage overlay", {"key:F5", "key:Ins"}),
        fromEntry("contracted insurers", {"key:F5", "key:Ins", "key:Ctrl+Del"}),
        fromEntry("coverage entry", {"key:F5", "key:Ins", "key:F1"}),
        fromEntry("coverage review", {"key:F5", "key:Ins", "key:F8"}),
        fromEntry("ward picker", {"key:Shift+F3"}),
        fromEntry("operating-room picker", {"key:Shift+F2"}),
        fromEntry("consumables picker", {"key:Shift+F1"}),
        fromEntry("prescription templates", {"key:F6"}),
    };
}

} // namespace window_states_hospital
} // namespace
