// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/lines/template_part.h"

#include "db/database.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/insured_or_free_dialog.h"
#include "dispensing/windows/lines/no_sale_price_dialog.h"
#include "dispensing/windows/lines/line_entry.h"
#include "dispensing/windows/window_helpers.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "shell/windows/entry_keys.h"

#include <QApplication>
#include <algorithm>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace tarvan::dispensing {

TemplatePart::TemplatePart(TForm29 *window)
    : QObject(window)
    , m_window(window)
    , m_pages(window->pages())
    , m_templates(new QStandardItemModel(this))
    , m_items(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("TemplatePart"));
    // The grids are titled like the boxes that fill them.
    m_templates->setHorizontalHeaderLabels({m_pages->Panel59->Label_Edit282->text()});
    m_items->setHorizontalHeaderLabels({m_pages->Panel59->Label_Edit283->text(), m_pages->Panel59->Label_Edit284->text()});
    for (QTableView *grid : {m_pages->Panel59->DBGrid15, m_pages->Panel59->DBGrid16}) {
        grid->verticalHeader()->hide();
        grid->horizontalHeader()->setStretchLastSection(true);
    }
    m_pages->Panel59->DBGrid15->setModel(m_templates);
    m_pages->Panel59->DBGrid16->setModel(m_items);
    connect(m_pages->Panel59->DBGrid15->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { showItems(); });
    connect(m_pages->Panel59->DBGrid15, &QAbstractItemView::doubleClicked, this, [this] { loadTemplate(); });
    m_pages->Panel59->DBGrid15->installEventFilter(this);

    connect(m_pages->Panel1->Button99, &QPushButton::clicked, this, &TemplatePart::Button99Click);
    connect(m_pages->Panel59->Button100, &QPushButton::clicked, this, &TemplatePart::Button100Click);
    connect(m_pages->Panel59->Button101, &QPushButton::clicked, this, &TemplatePart::Button101Click);
    connect(m_pages->Panel59->Button102, &QPushButton::clicked, this, &TemplatePart::Button102Click);
    connect(m_pages->Panel59->Button103, &QPushButton::clicked, this, &TemplatePart::Button103Click);
    connect(m_pages->Panel59->Button104, &QPushButton::clicked, this, &TemplatePart::Button104Click);
    connect(qApp, &QApplication::focusChanged, this, &TemplatePart::focusLeft);
}

// ---- the lists ------------------------------------------------------------------------

void TemplatePart::showTemplates(std::optional<int> row)
{
    if (!tellingErrors([&] { m_templateRows = readTemplates(); }))
        m_templateRows.clear();
    m_templates->removeRows(0, m_templates->rowCount());
    for (const PrescriptionTemplate &t : std::as_const(m_templateRows))
        m_templates->appendRow(new QStandardItem(t.name));
    const int rows = m_templates->rowCount();
    if (rows > 0)
        m_pages->Panel59->DBGrid15->setCurrentIndex(m_templates->index(std::clamp(row.value_or(0), 0, rows - 1), 0));
    showItems();
}

void TemplatePart::showItems()
{
    m_itemRows.clear();
    if (const auto key = currentTemplate()) {
        tellingErrors([&] { m_itemRows = readTemplateItems(*key); });
    }
    m_items->removeRows(0, m_items->rowCount());
    for (const TemplateItem &item : std::as_const(m_itemRows))
        m_items->appendRow({new QStandardItem(QString::number(item.itemKey)), new QStandardItem(QString::number(item.quantity))});
    if (!m_itemRows.isEmpty())
        m_pages->Panel59->DBGrid16->setCurrentIndex(m_items->index(0, 0));
}

std::optional<qint64> TemplatePart::currentTemplate() const
{
    const int row = m_pages->Panel59->DBGrid15->currentIndex().row();
    if (row < 0 || row >= m_templateRows.size())
        return std::nullopt;
    return m_templateRows.at(row).primar;
}

int TemplatePart::currentItemRow() const
{
    const int row = m_pages->Panel59->DBGrid16->currentIndex().row();
    return row >= 0 && row < m_itemRows.size() ? row : 0;
}

// ---- the buttons ----------------------------------------------------------------------

void TemplatePart::Button99Click()
{
    if (auto *entry = m_window->part<LineEntry>())
        entry->Button35Click();
    m_pages->Panel59->show();
    showTemplates(0);
    FocusWinControl(m_pages->Panel59->DBGrid15);
}

void TemplatePart::Button100Click()
{
    const QString name = m_pages->Panel59->Edit282->text();
    if (name.isEmpty())
        return;
    if (!tellingErrors([&] { addTemplate(name); }))
        return;
    showTemplates(m_templateRows.size());
    m_pages->Panel59->Edit282->clear();
}

void TemplatePart::Button101Click()
{
    const QString code = m_pages->Panel59->Edit283->text();
    const QString quantity = m_pages->Panel59->Edit284->text();
    const auto key = currentTemplate();
    if (code.isEmpty() || quantity.isEmpty() || !key)
        return;
    TemplateItemEntry entry;
    if (!tellingErrors([&] { entry = addTemplateItem(*key, code, quantity); }))
        return;
    if (!entry.error.isEmpty()) {
        Messages::tell(entry.error, Messages::Icon::Error);
        return;
    }
    showItems();
    m_pages->Panel59->Edit283->clear();
    m_pages->Panel59->Edit284->clear();
}

void TemplatePart::Button102Click()
{
    closePanel();
}

void TemplatePart::Button103Click()
{
    const int row = m_pages->Panel59->DBGrid16->currentIndex().row();
    if (row < 0 || row >= m_itemRows.size())
        return;
    if (!tellingErrors([&] { deleteTemplateItem(m_itemRows.at(row).primar1); }))
        return;
    showItems();
    if (m_items->rowCount() > 0)
        m_pages->Panel59->DBGrid16->setCurrentIndex(m_items->index(std::min(row, m_items->rowCount() - 1), 0));
}

void TemplatePart::Button104Click()
{
    const auto key = currentTemplate();
    if (!key)
        return;
    const int row = m_pages->Panel59->DBGrid15->currentIndex().row();
    if (!tellingErrors([&] { deleteTemplate(*key); }))
        return;
    showTemplates(row);
}

void TemplatePart::closePanel()
{
    m_pages->Panel59->hide();
    m_templateRows.clear();
    m_itemRows.clear();
    m_templates->removeRows(0, m_templates->rowCount());
    m_items->removeRows(0, m_items->rowCount());
}

void TemplatePart::focusLeft(QWidget *old, QWidget *now)
{
    // The focus moving elsewhere in the dispensing window closes the panel; a window
    // opened over it, or a load moving the focus on its way, does not.
    QWidget *panel = m_pages->Panel59;
    if (m_loading || panel->isHidden() || !old || !now || !panel->isAncestorOf(old) || panel->isAncestorOf(now)
        || now->window() != m_window)
        return;
    panel->hide();
}

// ---- the load -------------------------------------------------------------------------

void TemplatePart::loadTemplate()
{
    auto *entry = m_window->part<LineEntry>();
    if (!entry || !currentTemplate())
        return;
    const QString operatorKey = m_pages->Panel2->Edit8->text();
    const QList<TemplateItem> items = m_itemRows;
    // The registration moves the focus to the register button; the panel stays open
    // until the load is done or stopped.
    m_loading = true;
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_loading};
    for (int row = currentItemRow(); row < items.size(); ++row) {
        const TemplateItem &item = items.at(row);
        // A stop leaves the item list on the item it stopped at.
        m_pages->Panel59->DBGrid16->setCurrentIndex(m_items->index(row, 0));
        // The item is found by its code, charged, and given the template's quantity.
        m_pages->Panel1->Edit1->setText(QString::number(item.itemKey));
        entry->MaskEdit3Enter();
        m_pages->Panel3->MaskEdit3->setText(QString::number(item.quantity));
        // A line of the same item already on the prescription is merged into this one: it
        // goes when this line is registered, not before.
        if (!tellingErrors([&] {
            if (const auto onPrescription = workingLineOfItem(operatorKey, m_window->currentItem())) {
                if (const auto merged = mergedQuantity(m_pages->Panel3->MaskEdit3->text(), onPrescription->quantity)) {
                    m_pages->Panel3->MaskEdit3->setText(*merged);
                    entry->replaceOnRegister(onPrescription->primar);
                }
            }
        }))
            return;
        entry->quickRegister(false);
        if (Form92()->isVisible() || Form33()->isVisible())
            return;
    }
    closePanel();
    FocusWinControl(m_pages->Panel1->Edit7);
}

bool TemplatePart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pages->Panel59->DBGrid15 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (tarvan::windows::isEnter(key)) {
            loadTemplate();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void installTemplatePart(TForm29 *window)
{
    new TemplatePart(window);
}

} // namespace tarvan::dispensing
