// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The states a person can bring a window into: each panel, list and mode it shows, reached
// from the window as the program opens it by the keys and clicks a person uses. The window
// checks (geometry, screen text) open every registered state, not only the window as it
// first comes up, since a window that fits when it opens can grow past the screen once a
// list is opened in it.
//
// Each folder registers its windows' states in a file of its own (window_states_<area>.cpp):
//
//     TARVAN_WINDOW_STATES(purchaseStates)
//     {
//         return {
//             {"TForm5", "supplier list", {"Button22"}},
//             {"TForm2", "edit mode", {"key:F6"}},
//         };
//     }
#include "app/windows/window_order.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace tarvan::test {

// Where a state is reached: the pharmacy's own program, or a workstation in clinic site mode.
enum class Site { Pharmacy, Clinic };

// The management access code the site-mode checks set before they open the clinic's states
// (the reception's staff list is unlocked with it).
inline const QString ClinicStatesAccessCode = QStringLiteral("4321");

struct WindowState {
    // The window's class, as the program's window order names it.
    QString window;
    // What the state shows, in a few words (the row's name in the test's data).
    QString name;
    // The person's steps from the freshly opened window, in order:
    //   "Button22"         a click on the control of that name (it must be reachable);
    //   "dbl:DBGrid1"      a double click on it;
    //   "key:F6"           a key sent to whatever has the keyboard ("key:Ctrl+W", "key:Shift+F4",
    //                      "key:Return", "key:Escape" ...);
    //   "type:12345"       the text typed into whatever has the keyboard;
    //   "wait:500"         the milliseconds the program is given before the next step.
    QStringList steps;
    // Instead of steps, or after them, for a state no table of steps can reach: the same
    // keys and clicks written as code. Returns false, with `fault` said, when a step fails.
    std::function<bool(QWidget *window, QString *fault)> reach = {};
    Site site = Site::Pharmacy;
};

using WindowStatesFactory = QList<WindowState> (*)();

struct WindowStatesRegistrar {
    explicit WindowStatesRegistrar(WindowStatesFactory factory);
};

// Every registered state of the site, in registration order.
QList<WindowState> registeredWindowStates(Site site);

// The windows the main window opens with a function key, and their keys.
const QHash<QString, Qt::Key> &mainWindowKeys();

// Every window of the program in its fixed order, and how the program makes one by class.
QList<windows::WindowCreation> allWindows();
windows::WindowCreation creationOf(const QString &className);

// Opens the window as the program does after a sign-in (the main window's key where it has
// one, else shown in front with the keyboard, as the window that opens it does), every other
// window but the main window hidden first, and waits until it is on screen.
QWidget *openAsProgramDoes(const windows::WindowCreation &creation);

// Brings the opened window into the state by its steps; false, with the failing step in
// `fault`, when a step cannot be taken.
bool bringIntoState(QWidget *window, const WindowState &state, QString *fault);

// Opens the state's window, brings it into the state and fails the running test with what a
// person would find wrong there on any shown window: a control off the screen or over
// another, a box that cuts its text, or a text that is not Persian. Pictures the screen as
// state-<data tag>.png.
void checkWindowState(const WindowState &state);

} // namespace tarvan::test

#define TARVAN_WINDOW_STATES(name)                                                             \
    static QList<::tarvan::test::WindowState> name();                                          \
    static ::tarvan::test::WindowStatesRegistrar tarvan_window_states_##name(name);            \
    static QList<::tarvan::test::WindowState> name()
