// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys of the dispensing window: each key tests its rows in order and the first row
// whose condition holds decides, unless the row lets testing go on.
#include <QList>
#include <QString>

class QObject;
class QWidget;
class TForm29;
namespace tarvan::dispensing {
struct DispensingPages;
}

namespace tarvan::dispensing {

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
    using Control = const QWidget *(*)(const tarvan::dispensing::DispensingPages &);
    // The part installed on the window that answers the key (nullptr when none is), and the
    // member the key runs on it; both are typed by the part, so a route names a real member.
    using Answerer = QObject *(*)(TForm29 &);
    using Run = void (*)(QObject &answerer);

    QString key;       // as QKeySequence reads it: "F1", "Ctrl+Q", "Shift+F1", "Ins"
    QString action;    // the action's name
    KeyCondition condition;
    QList<Control> controls; // the control the condition tests (any of them for AnyShown)
    Control guard = nullptr;
    QString press;     // the handler's name, as pressKey reports it; empty: nothing happens
    Answerer answerer = nullptr;
    Run run = nullptr;
    Control enabledToPress = nullptr; // when set, the handler runs only while this control is enabled
    bool goesOn = false;
};

const QList<KeyRoute> &functionKeyRoutes();

} // namespace tarvan::dispensing
