// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/window_handlers.h"

#include "db/database.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/item_search_strip.h"
#include "dispensing/windows/lines/line_entry.h"
#include "dispensing/windows/saving/prescription_saving.h"
#include "dispensing/windows/window_helpers.h"
#include "dispensing/windows/lines/working_line_edits.h"
#include "dispensing/working_lines.h"
#include "insurers/windows/health_record_window.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_browser_page.h"
#include "ui_dispensing_window.h"

namespace tarvan::dispensing {

namespace {

// Runs a member of the task of its type installed on the window, if there is one.
template<typename Part>
void runPart(TForm29 *window, void (Part::*member)())
{
    if (Part *task = window->part<Part>())
        (task->*member)();
}

} // namespace

WindowHandlers::WindowHandlers(TForm29 *window) : QObject(window), m_window(window), m_ui(window->ui())
{
    setObjectName(QStringLiteral("WindowHandlers"));
    // A button pressed by the mouse runs the same handler as its key.
    const std::pair<QAbstractButton *, void (WindowHandlers::*)()> buttons[] = {
        {m_ui->Button106, &WindowHandlers::Button106Click}, {m_ui->Button107, &WindowHandlers::Button107Click},
        {m_ui->Button114, &WindowHandlers::Button114Click}, {m_ui->Button120, &WindowHandlers::Button120Click},
        {m_ui->Button12, &WindowHandlers::Button12Click}, {m_ui->Button14, &WindowHandlers::Button14Click},
        {m_ui->Button17, &WindowHandlers::Button17Click}, {m_ui->Button2, &WindowHandlers::Button2Click},
        {m_ui->Button3, &WindowHandlers::Button3Click}, {m_ui->Button5, &WindowHandlers::Button5Click},
        {m_ui->Button6, &WindowHandlers::Button6Click}, {m_ui->Button73, &WindowHandlers::Button73Click},
        {m_ui->Button7, &WindowHandlers::Button7Click}, {m_ui->Button8, &WindowHandlers::Button8Click},
        {m_ui->Button97, &WindowHandlers::Button97Click}
    };
    for (const auto &[button, handler] : buttons)
        connect(button, &QAbstractButton::clicked, this, handler);
    // The buttons only a page answers run the handler the page hooked under the button's key.
    const std::pair<QAbstractButton *, const char *> pageButtons[] = {
        {m_ui->Button126, "Button126Click"}, {m_ui->Button133, "Button133Click"},
        {m_ui->Button136, "Button136Click"}, {m_ui->Button141, "Button141Click"},
        {m_ui->Button147, "Button147Click"}, {m_ui->Button162, "Button162Click"},
        {m_ui->Panel8->ui()->Button19, "Button19Click"}, {m_ui->Button1, "Button1Click"},
        {m_ui->Button20, "Button20Click"}, {m_ui->Button23, "Button23Click"},
        {m_ui->Panel8->ui()->Button32, "Button32Click"}, {m_ui->Panel8->ui()->Button33, "Button33Click"},
        {m_ui->Button41, "Button41Click"}, {m_ui->Button42, "Button42Click"},
        {m_ui->Button43, "Button43Click"}, {m_ui->Panel8->ui()->Button44, "Button44Click"},
        {m_ui->Button45, "Button45Click"}, {m_ui->Button87, "Button87Click"},
        {m_ui->Button90, "Button90Click"}, {m_ui->Button91, "Button91Click"},
        {m_ui->Button93, "Button93Click"}, {m_ui->Button9, "Button9Click"}
    };
    for (const auto &[button, hook] : pageButtons)
        connect(button, &QAbstractButton::clicked, this, [this, hook] { m_window->runHooked(QLatin1String(hook)); });
    connect(m_ui->Button16, &QPushButton::clicked, this, &WindowHandlers::Button16Click);
    connect(m_ui->Button35, &QPushButton::clicked, this, &WindowHandlers::Button35Click);
}

void WindowHandlers::printFromBrowser()
{
    if (auto *saves = m_window->part<PrescriptionSaving>())
        saves->printFromBrowser(m_ui->Panel8->currentNumber());
}

void WindowHandlers::clearStripsForSearch()
{
    FocusWinControl(m_ui->Edit2);
    Button35Click();
}

void WindowHandlers::startNewPrescriptionFromKey()
{
    m_ui->Edit214->clear();
    FocusWinControl(m_ui->Edit214);
    m_ui->Panel33->show();
    m_ui->Panel42->show();
}

void WindowHandlers::Button16Click()
{
    if (!tarvan::Messages::ask(QStringLiteral("رديفهاي ويرايش اپراتورهايي که در هيچ سيستمي وارد نشده اند حذف شود؟")))
        return;
    tellingErrors([] { deleteEditCopiesOfSignedOutOperators(); });
}

// A handler hooked in a task's place (a page built apart, a test) runs instead of it.
void WindowHandlers::Button35Click()
{
    if (!m_window->runHooked("Button35Click"))
        runPart(m_window, &LineEntry::Button35Click);
}
void WindowHandlers::Button106Click()
{
    if (!m_window->runHooked("Button106Click"))
        runPart(m_window, &WorkingLineEdits::openQuantityEdit);
}
void WindowHandlers::Button107Click()
{
    if (!m_window->runHooked("Button107Click"))
        runPart(m_window, &WorkingLineEdits::closeQuantityEdit);
}
void WindowHandlers::Button114Click()
{
    if (!m_window->runHooked("Button114Click"))
        runPart(m_window, &WorkingLineEdits::registerMove);
}
void WindowHandlers::Button120Click()
{
    Form143()->FormShow(m_ui->Edit8->text(), m_ui->Edit12->text());
}
void WindowHandlers::Button12Click()
{
    if (!m_window->runHooked("Button12Click"))
        runPart(m_window, &PrescriptionSaving::saveEdit);
}
void WindowHandlers::Button14Click()
{
    if (!m_window->runHooked("Button14Click"))
        runPart(m_window, &PrescriptionSaving::leaveSavedPrescription);
}
void WindowHandlers::Button17Click()
{
    if (!m_window->runHooked("Button17Click"))
        runPart(m_window, &ItemSearchStrip::closeBarcodePanel);
}
void WindowHandlers::Button2Click()
{
    if (!m_window->runHooked("Button2Click"))
        runPart(m_window, &WorkingLineEdits::leaveWindow);
}
void WindowHandlers::Button3Click()
{
    if (!m_window->runHooked("Button3Click"))
        runPart(m_window, &PrescriptionSaving::saveNew);
}
void WindowHandlers::Button5Click()
{
    if (!m_window->runHooked("Button5Click"))
        runPart(m_window, &ItemSearchStrip::openBarcodePanel);
}
void WindowHandlers::Button6Click()
{
    if (!m_window->runHooked("Button6Click"))
        runPart(m_window, &WorkingLineEdits::enterDeletionMode);
}
void WindowHandlers::Button73Click()
{
    if (!m_window->runHooked("Button73Click"))
        runPart(m_window, &LineEntry::Button73Click);
}
void WindowHandlers::Button7Click()
{
    if (!m_window->runHooked("Button7Click"))
        runPart(m_window, &WorkingLineEdits::confirmDeletion);
}
void WindowHandlers::Button8Click()
{
    if (!m_window->runHooked("Button8Click"))
        runPart(m_window, &WorkingLineEdits::leaveDeletionMode);
}
void WindowHandlers::Button97Click()
{
    if (!m_window->runHooked("Button97Click"))
        runPart(m_window, &LineEntry::Button97Click);
}
void WindowHandlers::openFoundItemInProductWindow()
{
    if (!m_window->runHooked("openFoundItemInProductWindow"))
        runPart(m_window, &WorkingLineEdits::openProductWindow);
}
void WindowHandlers::switchBarcodeSaleMode()
{
    if (!m_window->runHooked("switchBarcodeSaleMode"))
        runPart(m_window, &ItemSearchStrip::switchSaleMode);
}

} // namespace tarvan::dispensing
