// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/browser/browser_filters_part.h"

#include "dispensing/prescription_browser.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/browser/browser_part.h"
#include "dispensing/windows/dispensing_window.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_browser_page.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include <QLineEdit>
#include <QPushButton>

namespace tarvan::dispensing {

BrowserTools::BrowserTools(TForm29 *window)
    : QObject(window)
    , m_window(window)
    , m_page(window->pages()->Panel8)
{
    connect(m_page->ui()->Button32, &QPushButton::clicked, m_page, &BrowserPage::Button32Click);
    connect(m_page->ui()->Button44, &QPushButton::clicked, m_page, &BrowserPage::Button44Click);
    connect(window->pages()->Panel5->Button134, &QPushButton::clicked, this, [this] { previous(); });
    connect(window->pages()->Panel5->Button135, &QPushButton::clicked, this, [this] { next(); });
    connect(m_page, &BrowserPage::left, this, [this] { m_stepping = QStringLiteral("0"); });
}

void BrowserTools::previous()
{
    tarvan::dispensing::DispensingPages *ui = m_window->pages();
    PrescriptionList *list = m_page->list();
    if (m_stepping == QLatin1String("0")) {
        ui->Panel71->hide();
        const QString today = ui->Panel2->Edit12->text();
        m_page->ui()->MaskEdit41->setText(today);
        int mine = 0;
        if (!tellingErrors([&] {
            mine = list->listWhere(QStringLiteral("\"TARIKS\" = ? AND \"NUMEOP\" = ?"), {today, ui->Panel2->Edit8->text()},
                                   QStringLiteral("\"TARIKS\", \"SAATSA\""));
        }, Messages::Icon::Warning, [&] { list->close(); }))
            return;
        if (mine == 0) {
            m_page->Button10Click();
            return;
        }
        if (auto *opener = m_window->part<BrowserOpener>())
            opener->open();
        if (list->rowCount() > 0) {
            m_page->selectRow(list->rowCount() - 1);
            m_page->loadCurrentForEdit();
            m_stepping = QStringLiteral("1");
        } else {
            m_page->Button10Click();
            m_stepping = QStringLiteral("0");
        }
        return;
    }
    const int row = m_page->ui()->DBGrid3->currentIndex().row();
    if (row <= 0)
        return;
    emit savedPrescriptionToLeave();
    m_page->selectRow(row - 1);
    m_page->loadCurrentForEdit();
}

void BrowserTools::next()
{
    m_window->pages()->Panel71->hide();
    if (m_stepping != QLatin1String("1"))
        return;
    const int row = m_page->ui()->DBGrid3->currentIndex().row();
    emit savedPrescriptionToLeave();
    if (row >= m_page->list()->rowCount() - 1) {
        m_page->Button10Click();
        m_stepping = QStringLiteral("0");
        return;
    }
    m_page->selectRow(row + 1);
    m_page->loadCurrentForEdit();
}

void installBrowserTools(TForm29 *window)
{
    new BrowserTools(window);
}

QString steppingState(const TForm29 *window)
{
    for (const QObject *child : window->children())
        if (const auto *tools = dynamic_cast<const BrowserTools *>(child))
            return tools->stepping();
    return QStringLiteral("0");
}

} // namespace tarvan::dispensing
