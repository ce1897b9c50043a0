// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/function_keys.h"

#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/window_handlers.h"
#include "dispensing/windows/browser/browser_page.h"
#include "ui_browser_page.h"
#include "ui_dispensing_window.h"

// A control of the window's form, checked by the compiler.
#define UI_CONTROL(name) [](const Ui::TForm29 &ui) -> const QWidget * { return ui.name; }
// A control of the browser page, which has a form of its own.
#define PAGE_CONTROL(name) [](const Ui::TForm29 &ui) -> const QWidget * { return ui.Panel8->ui()->name; }
// A sub-page of the coverage exceptions page.
#define COVERAGE_PAGE(page) [](const Ui::TForm29 &ui) -> const QWidget * { return ui.Panel49->page(); }
#define PRESS(slot) std::pair<const char *, KeyRoute::Handler>{#slot, &WindowHandlers::slot}
// A key only a page answers: it runs the handler the page hooked by this name.
#define HOOKED(slot) std::pair<const char *, KeyRoute::Handler>{#slot, nullptr}
#define NO_PRESS std::pair<const char *, KeyRoute::Handler>{"", nullptr}

namespace tarvan::dispensing {

const QList<KeyRoute> &functionKeyRoutes()
{
    using C = KeyCondition;
    const auto s = [](const char *text) { return QString::fromLatin1(text); };
    const auto row = [&s](const char *key, const char *action, C condition, QList<KeyRoute::Control> controls,
                          std::pair<const char *, KeyRoute::Handler> press, KeyRoute::Control enabledToPress = nullptr,
                          bool goesOn = false, KeyRoute::Control guard = nullptr) {
        return KeyRoute{s(key), s(action), condition, std::move(controls), guard, s(press.first), press.second,
                        enabledToPress, goesOn};
    };
    static const QList<KeyRoute> routes = {
        // F1 confirms the task on screen.
        row("F1", "Action2", C::Shown, {UI_CONTROL(Panel61)}, PRESS(Button114Click)),
        row("F1", "Action2", C::Shown, {UI_CONTROL(Panel52)}, HOOKED(Button93Click)),
        row("F1", "Action2", C::Shown, {UI_CONTROL(Panel16)}, HOOKED(Button42Click)),
        row("F1", "Action2", C::Shown, {COVERAGE_PAGE(registrationPage)}, HOOKED(Button57Click)),
        row("F1", "Action2", C::Shown, {UI_CONTROL(Panel49)}, HOOKED(Button62Click)),
        row("F1", "Action2", C::Shown, {UI_CONTROL(Button7)}, PRESS(Button7Click)),
        row("F1", "Action2", C::Shown, {UI_CONTROL(Button3)}, PRESS(Button3Click)),
        row("F1", "Action2", C::Shown, {UI_CONTROL(Button12)}, PRESS(Button12Click)),
        // In the browser F2 is its "F2 گزارش" button, as the caption says; elsewhere the short print.
        row("F2", "Action4", C::Shown, {UI_CONTROL(Panel8)}, HOOKED(Button33Click), PAGE_CONTROL(Button33)),
        row("F2", "Action4", C::Always, {}, HOOKED(Button162Click)),
        row("F3", "Action3", C::Shown, {UI_CONTROL(Panel16)}, HOOKED(Button45Click)),
        row("F3", "Action3", C::Shown, {UI_CONTROL(Panel8)}, HOOKED(Button11Click), PAGE_CONTROL(Button11)),
        row("F3", "Action3", C::Always, {}, PRESS(Button6Click)),
        row("F4", "Action21", C::Always, {}, HOOKED(Button9Click)),
        row("F5", "Action6", C::Shown, {UI_CONTROL(Panel52)}, HOOKED(Button87Click)),
        row("F5", "Action6", C::BrowserSearch, {}, HOOKED(Button9Click), nullptr, true),
        row("F5", "Action6", C::Shown, {UI_CONTROL(Panel16)}, HOOKED(Button90Click)),
        row("F6", "Action9", C::Shown, {UI_CONTROL(Panel16)}, HOOKED(Button91Click), nullptr, true),
        row("F6", "Action9", C::AnyShown, {UI_CONTROL(Panel15), UI_CONTROL(Panel16), UI_CONTROL(Panel24), UI_CONTROL(Panel36)}, NO_PRESS),
        row("F6", "Action9", C::Shown, {UI_CONTROL(Panel8)}, HOOKED(Button44Click)),
        row("F6", "Action9", C::Always, {}, PRESS(clearStripsForSearch)),
        row("F7", "Action8", C::Shown, {UI_CONTROL(Panel8)}, HOOKED(Button15Click), PAGE_CONTROL(Button15)),
        row("F7", "Action8", C::Always, {}, PRESS(Button97Click)),
        row("F8", "Action7", C::Shown, {UI_CONTROL(Panel49)}, HOOKED(Button59Click)),
        row("F8", "Action7", C::Shown, {UI_CONTROL(Panel8)}, HOOKED(Button13Click)),
        row("F8", "Action7", C::Shown, {UI_CONTROL(Panel13)}, PRESS(switchBarcodeSaleMode)),
        // F9 goes back, from the claims page as from every other page.
        row("F9", "Action1", C::Shown, {UI_CONTROL(Panel36)}, HOOKED(Button37Click)),
        row("F9", "Action1", C::Shown, {UI_CONTROL(Panel61)}, PRESS(Button107Click)),
        row("F9", "Action1", C::Shown, {COVERAGE_PAGE(reviewPage)}, HOOKED(Button66Click)),
        row("F9", "Action1", C::Shown, {COVERAGE_PAGE(registrationPage)}, HOOKED(Button60Click)),
        row("F9", "Action1", C::Shown, {UI_CONTROL(Panel49)}, HOOKED(Button63Click)),
        row("F9", "Action1", C::Shown, {UI_CONTROL(Panel15)}, HOOKED(Button20Click)),
        row("F9", "Action1", C::Shown, {UI_CONTROL(Panel16)}, HOOKED(Button43Click)),
        row("F9", "Action1", C::Shown, {UI_CONTROL(Panel8)}, HOOKED(Button10Click)),
        row("F9", "Action1", C::Shown, {UI_CONTROL(Panel38)}, HOOKED(Button41Click)),
        row("F9", "Action1", C::Shown, {UI_CONTROL(Button14)}, PRESS(Button14Click)),
        row("F9", "Action1", C::Shown, {UI_CONTROL(Button8)}, PRESS(Button8Click)),
        row("F9", "Action1", C::Shown, {UI_CONTROL(Button2)}, PRESS(Button2Click)),
        row("F10", "Action10", C::Shown, {UI_CONTROL(Panel8)}, HOOKED(Button19Click), PAGE_CONTROL(Button19)),
        row("F11", "Action11", C::Shown, {UI_CONTROL(Panel8)}, HOOKED(Button32Click), PAGE_CONTROL(Button32)),
        row("F11", "Action11", C::Hidden, {UI_CONTROL(Panel8)}, PRESS(Button106Click)),
        row("F12", "Action12", C::ShownWhileEnabled, {UI_CONTROL(Panel13)}, PRESS(Button17Click), nullptr, false, UI_CONTROL(Panel1)),
        row("F12", "Action12", C::Enabled, {UI_CONTROL(Panel1)}, PRESS(Button5Click)),
        row("Ins", "Action13", C::Hidden, {UI_CONTROL(Panel8)}, PRESS(startNewPrescriptionFromKey)),
        row("Ctrl+Z", "Action14", C::Always, {}, PRESS(openFoundItemInProductWindow)),
        row("Ctrl+Q", "Action15", C::Always, {}, HOOKED(Button136Click)),
        row("Ctrl+W", "Action16", C::Always, {}, HOOKED(Button126Click)),
        row("Ctrl+A", "Action17", C::Always, {}, HOOKED(Button133Click)),
        row("Shift+F1", "Action18", C::CardTerminalClosed, {}, HOOKED(Button141Click)),
        row("Ctrl+S", "Action5", C::Always, {}, PRESS(Button73Click)),
        row("Ctrl+D", "Action19", C::Always, {}, HOOKED(Button147Click)),
        row("Ctrl+P", "Action20", C::Shown, {UI_CONTROL(Button1)}, HOOKED(Button1Click), nullptr, true),
        row("Ctrl+P", "Action20", C::Shown, {UI_CONTROL(Button23)}, HOOKED(Button23Click)),
        // In the browser, which hides both print buttons: the prescription just saved.
        row("Ctrl+P", "Action20", C::Shown, {UI_CONTROL(Panel8)}, PRESS(printFromBrowser)),
    };
    return routes;
}

} // namespace tarvan::dispensing
