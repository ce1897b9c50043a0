// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/window_handlers.h"

#include "db/database.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/line_entry.h"
#include "dispensing/windows/saving/prescription_saving.h"
#include "dispensing/windows/window_helpers.h"
#include "dispensing/working_lines.h"
#include "insurers/windows/health_record_window.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_browser_page.h"
#include "ui_dispensing_window.h"

namespace tarvan::dispensing {

WindowHandlers::WindowHandlers(TForm29 *window) : QObject(window), m_window(window), m_ui(window->ui())
{
    setObjectName(QStringLiteral("WindowHandlers"));
    connect(m_ui->Button16, &QPushButton::clicked, this, &WindowHandlers::Button16Click);
    connect(m_ui->Button120, &QPushButton::clicked, this, &WindowHandlers::Button120Click);
}

void WindowHandlers::printFromBrowser()
{
    if (auto *saves = m_window->part<PrescriptionSaving>())
        saves->printFromBrowser(m_ui->Panel8->currentNumber());
}

void WindowHandlers::clearStripsForSearch()
{
    FocusWinControl(m_ui->Edit2);
    if (auto *entry = m_window->part<LineEntry>())
        entry->Button35Click();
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

void WindowHandlers::Button120Click()
{
    Form143()->FormShow(m_ui->Edit8->text(), m_ui->Edit12->text());
}

} // namespace tarvan::dispensing
