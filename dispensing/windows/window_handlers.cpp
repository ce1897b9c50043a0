// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/window_handlers.h"

#include "db/database.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/line_entry.h"
#include "dispensing/windows/lines/strip_texts.h"
#include "dispensing/windows/saving/prescription_saving.h"
#include "dispensing/windows/window_helpers.h"
#include "dispensing/working_lines.h"
#include "insurers/windows/health_record_window.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_browser_page.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include <QApplication>

namespace tarvan::dispensing {

WindowHandlers::WindowHandlers(TForm29 *window) : QObject(window), m_window(window), m_pages(window->pages())
{
    setObjectName(QStringLiteral("WindowHandlers"));
    connect(m_pages->Panel5->Button16, &QPushButton::clicked, this, &WindowHandlers::Button16Click);
    connect(m_pages->Panel5->Button120, &QPushButton::clicked, this, &WindowHandlers::Button120Click);
}

void WindowHandlers::printFromBrowser()
{
    if (auto *saves = m_window->part<PrescriptionSaving>())
        saves->printFromBrowser(m_pages->Panel8->currentNumber());
}

void WindowHandlers::clearStripsForSearch()
{
    const auto strips = [this] {
        // The texts only: the strip's button takes the focus as it is clicked.
        QStringList state{QString::number(m_pages->Panel3->ComboBox8->currentIndex())};
        for (const QLineEdit *box : {m_pages->Panel1->Edit7, m_pages->Panel1->Edit307, m_pages->Panel1->Edit310, m_pages->Panel1->Edit1,
                                     m_pages->Panel1->Edit2, m_pages->Panel1->Edit3, m_pages->Panel1->Edit4, m_pages->Panel1->Edit5,
                                     m_pages->Panel1->Edit6, m_pages->Panel3->Edit19, m_pages->Panel3->Edit26, m_pages->Panel3->MaskEdit3})
            state << box->text();
        return state;
    };
    const QStringList before = strips();
    FocusWinControl(m_pages->Panel1->Edit2);
    if (auto *entry = m_window->part<LineEntry>())
        entry->Button35Click();
    // With nothing to empty, the key and the button say so.
    if (strips() == before)
        Messages::tell(strip_texts::stripsAlreadyEmpty(), Messages::Icon::Information);
}

void WindowHandlers::startNewPrescriptionFromKey()
{
    m_pages->Panel2->Edit214->clear();
    FocusWinControl(m_pages->Panel2->Edit214);
    m_pages->Panel17->Panel33->show();
    m_pages->Panel17->Panel42->show();
}

void WindowHandlers::Button16Click()
{
    if (!tarvan::Messages::ask(QStringLiteral("رديفهاي ويرايش اپراتورهايي که در هيچ سيستمي وارد نشده اند حذف شود؟")))
        return;
    tellingErrors([] { deleteEditCopiesOfSignedOutOperators(); });
}

void WindowHandlers::Button120Click()
{
    Form143()->FormShow(m_pages->Panel2->Edit8->text(), m_pages->Panel2->Edit12->text());
}

} // namespace tarvan::dispensing
