// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys of the dispensing window: each key tests its rows in order and the first row
// whose condition holds decides, unless the row lets testing go on.
#include <QList>
#include <QString>

class QWidget;
namespace Ui {
class TForm29;
}

namespace tarvan::dispensing {

class WindowHandlers;

enum class KeyCondition {
    Always,
    Shown,            // `control` has its own visibility flag set
    Hidden,           // `control` has it cleared
    AnyShown,         // any of the `controls` is shown
    ShownWhileEnabled, // `control` shown and `guard` enabled
    Enabled,          // `control` enabled
    BrowserSearch,    // Panel16 hidden, Button9 enabled, Panel8 and Button8 both shown or both hidden
    CardTerminalClosed,
};

struct KeyRoute {
    using Control = const QWidget *(*)(const Ui::TForm29 &);
    using Handler = void (WindowHandlers::*)();

    QString key;       // as QKeySequence reads it: "F1", "Ctrl+Q", "Shift+F1", "Ins"
    QString action;    // the action's name
    KeyCondition condition;
    QList<Control> controls; // the control the condition tests (any of them for AnyShown)
    Control guard = nullptr;
    QString press;     // the name of the window's handler to run; empty: nothing happens
    Handler handler = nullptr; // none: the handler hooked by the name `press` runs
    Control enabledToPress = nullptr; // when set, the handler runs only while this control is enabled
    bool goesOn = false;
};

const QList<KeyRoute> &functionKeyRoutes();

} // namespace tarvan::dispensing
