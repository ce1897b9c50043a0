// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys of the dispensing window: each key tests its rows in order and the first row
// whose condition holds decides, unless the row lets testing go on.
#include <QList>
#include <QString>

namespace tarvan::dispensing {

enum class KeyCondition {
    Always,
    Shown,            // `control` has its own visibility flag set
    Hidden,           // `control` has it cleared
    AnyShown,         // any of the comma-separated `control` list is shown
    ShownWhileEnabled, // `control` shown and `guard` enabled
    Enabled,          // `control` enabled
    BrowserSearch,    // Panel16 hidden, Button9 enabled, Panel8 and Button8 both shown or both hidden
    CardTerminalClosed,
};

struct KeyRoute {
    QString key;       // as QKeySequence reads it: "F1", "Ctrl+Q", "Shift+F1", "Ins"
    QString action;    // the action's name
    KeyCondition condition;
    QString control;
    QString guard;
    QString press;     // the window's slot to run; empty: the row decides that nothing happens
    QString enabledToPress; // when set, the slot runs only while this control is enabled
    bool goesOn = false;
};

const QList<KeyRoute> &functionKeyRoutes();

} // namespace tarvan::dispensing
