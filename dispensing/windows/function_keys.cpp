// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/function_keys.h"

#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/window_handlers.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/browser/browser_part.h"
#include "dispensing/windows/browser/monthly_chart_part.h"
#include "dispensing/windows/browser/reports_page_part.h"
#include "dispensing/windows/claims/claims_page.h"
#include "dispensing/windows/claims/coverage_exceptions_page.h"
#include "dispensing/windows/header/birth_date_part.h"
#include "dispensing/windows/lines/item_search_strip.h"
#include "dispensing/windows/lines/line_entry.h"
#include "dispensing/windows/lines/working_line_edits.h"
#include "dispensing/windows/links/health_insurance_link.h"
#include "dispensing/windows/links/reception_part.h"
#include "dispensing/windows/links/social_security_link.h"
#include "dispensing/windows/saving/prescription_saving.h"
#include "dispensing/windows/saving/print_panel_part.h"
#include "ui_browser_page.h"
#include "ui_claims_page.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include <QPushButton>
#include <functional>

// A control of the window's form, checked by the compiler.
#define UI_CONTROL(name) [](const tarvan::dispensing::DispensingPages &ui) -> const QWidget * { return ui.name; }
// A control of the browser page, which has a form of its own.
#define PAGE_CONTROL(name) [](const tarvan::dispensing::DispensingPages &ui) -> const QWidget * { return ui.Panel8->ui()->name; }
// A sub-page of the coverage exceptions page.
#define COVERAGE_PAGE(page) [](const tarvan::dispensing::DispensingPages &ui) -> const QWidget * { return ui.Panel49->page(); }
// The handler `slot` runs `call` (a member of Part, or a function taking a Part) on the Part
// installed on the window; the name is only what pressKey reports.
#define PRESS(slot, Part, call) pressOn<Part, call>(#slot)

namespace tarvan::dispensing {

namespace {

using insurers::CoverageExceptionsPage;

struct Press {
    const char *name;
    KeyRoute::Answerer answerer;
    KeyRoute::Run run;
};

// The installed part of a type: a task the window holds as a child, or a page of its form.
template<typename Part>
Part *answering(TForm29 &window)
{
    return window.part<Part>();
}
template<>
BrowserPage *answering<BrowserPage>(TForm29 &window)
{
    return window.pages()->Panel8;
}
template<>
CoverageExceptionsPage *answering<CoverageExceptionsPage>(TForm29 &window)
{
    return window.pages()->Panel49;
}
template<>
ClaimsPage *answering<ClaimsPage>(TForm29 &window)
{
    return claimsPage(&window);
}

template<typename Part, auto call>
Press pressOn(const char *name)
{
    return {name, [](TForm29 &window) -> QObject * { return answering<Part>(window); },
            [](QObject &part) { std::invoke(call, static_cast<Part &>(part)); }};
}

const Press NoPress{"", nullptr, nullptr};

using Print = PrintPanelPart::PrintKind;
template<Print kind>
void printOf(PrintPanelPart &panel)
{
    panel.print(kind);
}

} // namespace

const QList<KeyRoute> &functionKeyRoutes()
{
    using C = KeyCondition;
    const auto s = [](const char *text) { return QString::fromLatin1(text); };
    const auto row = [&s](const char *key, const char *action, C condition, QList<KeyRoute::Control> controls,
                          const Press &press, KeyRoute::Control enabledToPress = nullptr,
                          bool goesOn = false, KeyRoute::Control guard = nullptr) {
        return KeyRoute{s(key), s(action), condition, std::move(controls), guard, s(press.name), press.answerer,
                        press.run, enabledToPress, goesOn};
    };
    static const QList<KeyRoute> routes = {
        // F1 confirms the task on screen.
        row("F1", "Action2", C::Shown, {UI_CONTROL(Panel61)}, PRESS(Button114Click, WorkingLineEdits, &WorkingLineEdits::registerMove)),
        row("F1", "Action2", C::Shown, {UI_CONTROL(Panel52)}, PRESS(Button93Click, ReceptionPart, &ReceptionPart::Button93Click)),
        row("F1", "Action2", C::Shown, {UI_CONTROL(Panel16)}, PRESS(Button42Click, ReportsPage, &ReportsPage::prescriptionsReport)),
        row("F1", "Action2", C::Shown, {COVERAGE_PAGE(registrationPage)}, PRESS(Button57Click, CoverageExceptionsPage, &CoverageExceptionsPage::Button57Click)),
        row("F1", "Action2", C::Shown, {UI_CONTROL(Panel49)}, PRESS(Button62Click, CoverageExceptionsPage, &CoverageExceptionsPage::Button62Click)),
        row("F1", "Action2", C::Shown, {UI_CONTROL(Panel5->Button7)}, PRESS(Button7Click, WorkingLineEdits, &WorkingLineEdits::confirmDeletion)),
        row("F1", "Action2", C::Shown, {UI_CONTROL(Panel5->Button3)}, PRESS(Button3Click, PrescriptionSaving, &PrescriptionSaving::saveNew)),
        row("F1", "Action2", C::Shown, {UI_CONTROL(Panel5->Button12)}, PRESS(Button12Click, PrescriptionSaving, &PrescriptionSaving::saveEdit)),
        // In the browser F2 is its "F2 گزارش" button, as the caption says; elsewhere the short print.
        row("F2", "Action4", C::Shown, {UI_CONTROL(Panel8)}, PRESS(Button33Click, ReportsPage, &ReportsPage::open), PAGE_CONTROL(Button33)),
        row("F2", "Action4", C::Always, {}, PRESS(Button162Click, PrintPanelPart, printOf<Print::PatientCopy>)),
        row("F3", "Action3", C::Shown, {UI_CONTROL(Panel16)}, PRESS(Button45Click, ReportsPage, [](ReportsPage &page) { page.salesReport(QStringLiteral("B")); })),
        row("F3", "Action3", C::Shown, {UI_CONTROL(Panel8)}, PRESS(Button11Click, BrowserPage, &BrowserPage::Button11Click), PAGE_CONTROL(Button11)),
        row("F3", "Action3", C::Always, {}, PRESS(Button6Click, WorkingLineEdits, &WorkingLineEdits::enterDeletionMode)),
        row("F4", "Action21", C::Always, {}, PRESS(Button9Click, BrowserOpener, &BrowserOpener::open)),
        row("F5", "Action6", C::Shown, {UI_CONTROL(Panel52)}, PRESS(Button87Click, ReceptionPart, &ReceptionPart::Button87Click)),
        row("F5", "Action6", C::BrowserSearch, {}, PRESS(Button9Click, BrowserOpener, &BrowserOpener::open), nullptr, true),
        row("F5", "Action6", C::Shown, {UI_CONTROL(Panel16)}, PRESS(Button90Click, ReportsPage, [](ReportsPage &page) { page.stockRequest(QStringLiteral("Q")); })),
        row("F6", "Action9", C::Shown, {UI_CONTROL(Panel16)}, PRESS(Button91Click, ReportsPage, &ReportsPage::shortageReport), nullptr, true),
        row("F6", "Action9", C::AnyShown, {UI_CONTROL(Panel15), UI_CONTROL(Panel16), UI_CONTROL(Panel24), UI_CONTROL(Panel36)}, NoPress),
        row("F6", "Action9", C::Shown, {UI_CONTROL(Panel8)}, PRESS(Button44Click, BrowserPage, &BrowserPage::Button44Click)),
        row("F6", "Action9", C::Always, {}, PRESS(clearStripsForSearch, WindowHandlers, &WindowHandlers::clearStripsForSearch)),
        row("F7", "Action8", C::Shown, {UI_CONTROL(Panel8)}, PRESS(Button15Click, BrowserPage, &BrowserPage::Button15Click), PAGE_CONTROL(Button15)),
        row("F7", "Action8", C::Always, {}, PRESS(Button97Click, LineEntry, &LineEntry::Button97Click)),
        row("F8", "Action7", C::Shown, {UI_CONTROL(Panel49)}, PRESS(Button59Click, CoverageExceptionsPage, &CoverageExceptionsPage::Button59Click)),
        row("F8", "Action7", C::Shown, {UI_CONTROL(Panel8)}, PRESS(Button13Click, BrowserPage, &BrowserPage::Button13Click)),
        row("F8", "Action7", C::Shown, {UI_CONTROL(Panel1->Panel13)}, PRESS(switchBarcodeSaleMode, ItemSearchStrip, &ItemSearchStrip::switchSaleMode)),
        // F9 goes back, from the claims page as from every other page.
        row("F9", "Action1", C::Shown, {UI_CONTROL(Panel36)}, PRESS(Button37Click, ClaimsPage, [](ClaimsPage &page) { page.ui()->Button37->click(); })),
        row("F9", "Action1", C::Shown, {UI_CONTROL(Panel61)}, PRESS(Button107Click, WorkingLineEdits, &WorkingLineEdits::closeQuantityEdit)),
        row("F9", "Action1", C::Shown, {COVERAGE_PAGE(reviewPage)}, PRESS(Button66Click, CoverageExceptionsPage, &CoverageExceptionsPage::Button66Click)),
        row("F9", "Action1", C::Shown, {COVERAGE_PAGE(registrationPage)}, PRESS(Button60Click, CoverageExceptionsPage, &CoverageExceptionsPage::Button60Click)),
        row("F9", "Action1", C::Shown, {UI_CONTROL(Panel49)}, PRESS(Button63Click, CoverageExceptionsPage, &CoverageExceptionsPage::Button63Click)),
        row("F9", "Action1", C::Shown, {UI_CONTROL(Panel15)}, PRESS(Button20Click, MonthlyChart, &MonthlyChart::back)),
        row("F9", "Action1", C::Shown, {UI_CONTROL(Panel16)}, PRESS(Button43Click, ReportsPage, &ReportsPage::leave)),
        row("F9", "Action1", C::Shown, {UI_CONTROL(Panel8)}, PRESS(Button10Click, BrowserPage, &BrowserPage::Button10Click)),
        row("F9", "Action1", C::Shown, {UI_CONTROL(Panel38)}, PRESS(Button41Click, PrintPanelPart, &PrintPanelPart::hidePanel)),
        row("F9", "Action1", C::Shown, {UI_CONTROL(Panel5->Button14)}, PRESS(Button14Click, PrescriptionSaving, &PrescriptionSaving::leaveSavedPrescription)),
        row("F9", "Action1", C::Shown, {UI_CONTROL(Panel5->Button8)}, PRESS(Button8Click, WorkingLineEdits, &WorkingLineEdits::leaveDeletionMode)),
        row("F9", "Action1", C::Shown, {UI_CONTROL(Panel5->Button2)}, PRESS(Button2Click, WorkingLineEdits, &WorkingLineEdits::leaveWindow)),
        row("F10", "Action10", C::Shown, {UI_CONTROL(Panel8)}, PRESS(Button19Click, MonthlyChart, &MonthlyChart::draw), PAGE_CONTROL(Button19)),
        row("F11", "Action11", C::Shown, {UI_CONTROL(Panel8)}, PRESS(Button32Click, BrowserPage, &BrowserPage::Button32Click), PAGE_CONTROL(Button32)),
        row("F11", "Action11", C::Hidden, {UI_CONTROL(Panel8)}, PRESS(Button106Click, WorkingLineEdits, &WorkingLineEdits::openQuantityEdit)),
        row("F12", "Action12", C::ShownWhileEnabled, {UI_CONTROL(Panel1->Panel13)}, PRESS(Button17Click, ItemSearchStrip, &ItemSearchStrip::closeBarcodePanel), nullptr, false, UI_CONTROL(Panel1)),
        row("F12", "Action12", C::Enabled, {UI_CONTROL(Panel1)}, PRESS(Button5Click, ItemSearchStrip, &ItemSearchStrip::openBarcodePanel)),
        row("F12", "Action12", C::Always, {}, PRESS(explainClosedStrip, ItemSearchStrip, &ItemSearchStrip::explainClosedStrip)),
        row("Ins", "Action13", C::Hidden, {UI_CONTROL(Panel8)}, PRESS(startNewPrescriptionFromKey, WindowHandlers, &WindowHandlers::startNewPrescriptionFromKey)),
        row("Ctrl+Z", "Action14", C::Always, {}, PRESS(openFoundItemInProductWindow, WorkingLineEdits, &WorkingLineEdits::openProductWindow)),
        row("Ctrl+Q", "Action15", C::Always, {}, PRESS(Button136Click, PrintPanelPart, printOf<Print::TextOnly>)),
        row("Ctrl+W", "Action16", C::Always, {}, PRESS(Button126Click, HealthInsuranceLink, &HealthInsuranceLink::Button126Click)),
        row("Ctrl+A", "Action17", C::Always, {}, PRESS(Button133Click, BirthDatePart, &BirthDatePart::Button133Click)),
        row("Shift+F1", "Action18", C::CardTerminalClosed, {}, PRESS(Button141Click, PrintPanelPart, &PrintPanelPart::Button141Click)),
        row("Ctrl+S", "Action5", C::Always, {}, PRESS(Button73Click, LineEntry, &LineEntry::Button73Click)),
        row("Ctrl+D", "Action19", C::Always, {}, PRESS(Button147Click, SocialSecurityLink, &SocialSecurityLink::Button147Click)),
        row("Ctrl+P", "Action20", C::Shown, {UI_CONTROL(Panel5->Button1)}, PRESS(Button1Click, PrintPanelPart, printOf<Print::NewPrescription>), nullptr, true),
        row("Ctrl+P", "Action20", C::Shown, {UI_CONTROL(Panel5->Button23)}, PRESS(Button23Click, PrintPanelPart, printOf<Print::SavedPrescription>)),
        // In the browser, which hides both print buttons: the prescription just saved.
        row("Ctrl+P", "Action20", C::Shown, {UI_CONTROL(Panel8)}, PRESS(printFromBrowser, WindowHandlers, &WindowHandlers::printFromBrowser)),
    };
    return routes;
}

} // namespace tarvan::dispensing
