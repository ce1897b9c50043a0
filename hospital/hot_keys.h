// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hospital window's hot keys: each key presses the button of whichever panel is shown,
// testing the panels in a fixed order. The rules read only each control's own shown and
// enabled flags (not whether its parent is shown), so that a key acts on the innermost
// panel its chain tests first.
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

namespace tarvan::hospital {

#define TARVAN_HOSPITAL_KEY_CONTROLS(X)                                                                 \
    X(Panel1) X(Panel8) X(Panel14) X(Panel15) X(Panel16) X(Panel18) X(Panel22) X(Panel38) X(Panel41)    \
    X(Panel42) X(Panel43) X(Panel44) X(Panel46) X(Panel54) X(Panel59) X(Panel61)                       \
    X(DBGrid6) X(DBGrid13) X(DBGrid16) X(DBGrid19) X(DBGrid21) X(DBGrid25) X(DBGrid26) X(Edit16)       \
    X(Button1) X(Button2) X(Button3) X(Button5) X(Button6) X(Button7) X(Button8) X(Button9) X(Button10) \
    X(Button11) X(Button12) X(Button13) X(Button14) X(Button15) X(Button17) X(Button18) X(Button19)     \
    X(Button20) X(Button21) X(Button23) X(Button27) X(Button30) X(Button31) X(Button32) X(Button33)     \
    X(Button34) X(Button35) X(Button37) X(Button38) X(Button39) X(Button40) X(Button41) X(Button44)     \
    X(Button46) X(Button47) X(Button49) X(Button50) X(Button54) X(Button55) X(Button56) X(Button57)     \
    X(Button59) X(Button60) X(Button61) X(Button62) X(Button63) X(Button64) X(Button65) X(Button66)     \
    X(Button67) X(Button68) X(Button71) X(Button72) X(Button73) X(Button74) X(Button75) X(Button76)     \
    X(Button77) X(Button78) X(Button79) X(Button80) X(Button81) X(Button82) X(Button83) X(Button84)     \
    X(Button85) X(Button86) X(Button87) X(Button88) X(Button89) X(Button90) X(Button91) X(Button92)     \
    X(Button93) X(Button109) X(Button112) X(Button114)

// The controls whose flags the keys read or whose buttons they press.
enum class KeyControl {
#define TARVAN_HOSPITAL_ENUM(name) name,
    TARVAN_HOSPITAL_KEY_CONTROLS(TARVAN_HOSPITAL_ENUM)
#undef TARVAN_HOSPITAL_ENUM
};
QString controlName(KeyControl control);
QList<KeyControl> allKeyControls();

enum class HotKey {
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Insert, CtrlInsert, CtrlDelete,
    ShiftF1, ShiftF2, ShiftF3, ShiftF4, ShiftF9, CtrlF1, CtrlF2,
};

// The flags a key's rules read: which controls are shown (not hidden by their own flag)
// and which are disabled. A control listed in neither is hidden and enabled.
struct ControlFlags {
    QSet<KeyControl> shown;
    QSet<KeyControl> disabled;
    bool isShown(KeyControl c) const { return shown.contains(c); }
    bool isEnabled(KeyControl c) const { return !disabled.contains(c); }
};

// One test of a key's row: the button to press, if any, and whether the row ends there.
struct KeyStep {
    std::optional<KeyControl> press;
    bool last = false;
};

// The number of tests in the key's row; test 0 is the first, the others its "Then" tests,
// each made on the state that the previous press left.
int keyStepCount(HotKey key);
KeyStep keyStep(HotKey key, int index, const ControlFlags &flags);

// Runs a key: reads the flags before each test and presses the buttons the tests give.
void dispatchHotKey(HotKey key, const std::function<ControlFlags()> &flags,
                    const std::function<void(KeyControl)> &press);

} // namespace tarvan::hospital
