// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/function_keys.h"

namespace tarvan::dispensing {

const QList<KeyRoute> &functionKeyRoutes()
{
    using C = KeyCondition;
    const auto s = [](const char *text) { return QString::fromLatin1(text); };
    const auto row = [&s](const char *key, const char *action, C condition, const char *control,
                          const char *press, const char *enabledToPress = "", bool goesOn = false,
                          const char *guard = "") {
        return KeyRoute{s(key), s(action), condition, s(control), s(guard), s(press), s(enabledToPress), goesOn};
    };
    static const QList<KeyRoute> routes = {
        // F1 confirms the task on screen.
        row("F1", "Action2", C::Shown, "Panel61", "Button114Click"),
        row("F1", "Action2", C::Shown, "Panel52", "Button93Click"),
        row("F1", "Action2", C::Shown, "Panel16", "Button42Click"),
        row("F1", "Action2", C::Shown, "Panel47", "Button57Click"),
        row("F1", "Action2", C::Shown, "Panel49", "Button62Click"),
        row("F1", "Action2", C::Shown, "Button7", "Button7Click"),
        row("F1", "Action2", C::Shown, "Button3", "Button3Click"),
        row("F1", "Action2", C::Shown, "Button12", "Button12Click"),
        row("F2", "Action4", C::Always, "", "Button162Click"),
        row("F3", "Action3", C::Shown, "Panel16", "Button45Click"),
        row("F3", "Action3", C::Shown, "Panel8", "Button11Click", "Button11"),
        row("F3", "Action3", C::Always, "", "Button6Click"),
        row("F4", "Action21", C::Always, "", "Button9Click"),
        row("F5", "Action6", C::Shown, "Panel52", "Button87Click"),
        row("F5", "Action6", C::BrowserSearch, "", "Button9Click", "", true),
        row("F5", "Action6", C::Shown, "Panel16", "Button90Click"),
        row("F6", "Action9", C::Shown, "Panel16", "Button91Click", "", true),
        row("F6", "Action9", C::AnyShown, "Panel15,Panel16,Panel24,Panel36", ""),
        row("F6", "Action9", C::Shown, "Panel8", "Button44Click"),
        row("F6", "Action9", C::Always, "", "clearStripsForSearch"),
        row("F7", "Action8", C::Shown, "Panel8", "Button15Click", "Button15"),
        row("F7", "Action8", C::Always, "", "Button97Click"),
        row("F8", "Action7", C::Shown, "Panel49", "Button59Click"),
        row("F8", "Action7", C::Shown, "Panel8", "Button13Click"),
        row("F8", "Action7", C::Shown, "Panel13", "switchBarcodeSaleMode"),
        // F9 goes back; the claim-file panel is left only by its own button.
        row("F9", "Action1", C::Shown, "Panel36", ""),
        row("F9", "Action1", C::Shown, "Panel61", "Button107Click"),
        row("F9", "Action1", C::Shown, "Panel48", "Button66Click"),
        row("F9", "Action1", C::Shown, "Panel47", "Button60Click"),
        row("F9", "Action1", C::Shown, "Panel49", "Button63Click"),
        row("F9", "Action1", C::Shown, "Panel15", "Button20Click"),
        row("F9", "Action1", C::Shown, "Panel16", "Button43Click"),
        row("F9", "Action1", C::Shown, "Panel8", "Button10Click"),
        row("F9", "Action1", C::Shown, "Panel38", "Button41Click"),
        row("F9", "Action1", C::Shown, "Button14", "Button14Click"),
        row("F9", "Action1", C::Shown, "Button8", "Button8Click"),
        row("F9", "Action1", C::Shown, "Button2", "Button2Click"),
        row("F10", "Action10", C::Shown, "Panel8", "Button19Click", "Button19"),
        row("F11", "Action11", C::Shown, "Panel8", "Button32Click", "Button32"),
        row("F11", "Action11", C::Hidden, "Panel8", "Button106Click"),
        row("F12", "Action12", C::ShownWhileEnabled, "Panel13", "Button17Click", "", false, "Panel1"),
        row("F12", "Action12", C::Enabled, "Panel1", "Button5Click"),
        row("Ins", "Action13", C::Hidden, "Panel8", "startNewPrescriptionFromKey"),
        row("Ctrl+Z", "Action14", C::Always, "", "openFoundItemInProductWindow"),
        row("Ctrl+Q", "Action15", C::Always, "", "Button136Click"),
        row("Ctrl+W", "Action16", C::Always, "", "Button126Click"),
        row("Ctrl+A", "Action17", C::Always, "", "Button133Click"),
        row("Shift+F1", "Action18", C::CardTerminalClosed, "", "Button141Click"),
        row("Ctrl+S", "Action5", C::Always, "", "Button73Click"),
        row("Ctrl+D", "Action19", C::Always, "", "Button147Click"),
        row("Ctrl+P", "Action20", C::Shown, "Button1", "Button1Click", "", true),
        row("Ctrl+P", "Action20", C::Shown, "Button23", "Button23Click"),
    };
    return routes;
}

} // namespace tarvan::dispensing
