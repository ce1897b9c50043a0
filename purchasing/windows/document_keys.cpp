// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/document_window.h"
#include "purchasing/windows/document_key_part.h"
#include "purchasing/windows/document_window_look.h"
#include "purchasing/windows/edit_delete_part.h"

#include "catalogue/windows/catalogue_window.h"
#include "platform/keyboard_layout.h"
#include "purchasing/document_header.h"
#include "purchasing/function_keys.h"
#include "purchasing/reference_invoice.h"
#include "purchasing/registration.h"
#include "purchasing/saved_documents.h"
#include "purchasing/row_amounts.h"
#include "purchasing/row_entry.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "purchasing/suppliers.h"
#include "shell/messages.h"
#include "shell/persian_calendar.h"
#include "shell/session.h"
#include "shell/windows/floating_panel.h"
#include "shell/windows/main_window.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/text_width_delegate.h"
#include "shell/windows/window_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTime>

using namespace tarvan;
using namespace tarvan::purchasing;
using namespace document_look;

// ----- keys, focus and colours

void DocumentWindow::focusTo(QWidget *w)
{
    if (!w)
        return;
    const bool was = m_moving;
    m_moving = true;
    w->setFocus(Qt::OtherFocusReason);
    m_moving = was;
}

void DocumentWindow::setBoxColour(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
}

QColor DocumentWindow::ownColour(QWidget *w) const
{
    for (QWidget *lookup : {static_cast<QWidget *>(m_c.Edit1), static_cast<QWidget *>(m_c.Edit2),
                            static_cast<QWidget *>(m_c.Edit3), static_cast<QWidget *>(m_c.Edit4),
                            static_cast<QWidget *>(m_c.Edit5), static_cast<QWidget *>(m_c.Edit6),
                            static_cast<QWidget *>(m_c.Edit7), static_cast<QWidget *>(m_c.Edit69),
                            static_cast<QWidget *>(m_c.Edit70), static_cast<QWidget *>(m_c.Edit55),
                            static_cast<QWidget *>(m_c.MaskEdit2), static_cast<QWidget *>(m_c.MaskEdit3),
                            static_cast<QWidget *>(m_c.Edit19), static_cast<QWidget *>(m_c.salePrice)})
        if (w && w == lookup)
            return LookupColour;
    if (w == m_c.Edit16 || w == m_c.Edit22 || w == m_c.Edit25)
        return DisplayColour;
    return HeaderEntryColour;
}



void DocumentWindow::headerEnter(QWidget *box)
{
    if (box == m_c.Edit10) {
        m_c.Panel1->setEnabled(false);
        m_c.Panel3->setEnabled(false);
        m_c.Panel4->setEnabled(false);
    }
}

void DocumentWindow::headerExit(QWidget *box)
{
    const bool purchase = m_family == Family::Purchase;
    if (box == m_c.Edit10) {
        if (m_c.Edit10->text().isEmpty())
            return;
        m_c.Edit9->setEnabled(true);
        m_c.Panel1->setEnabled(true);
        m_c.Panel3->setEnabled(true);
        m_c.Button22->setEnabled(true);
        if (purchase) {
            if (m_c.ComboBox1->currentText().isEmpty())
                m_c.ComboBox1->setCurrentIndex(0);
            focusTo(m_c.codeBox);
        } else {
            focusTo(m_c.MaskEdit4);
        }
    } else if (box == m_c.MaskEdit4) {
        focusTo(m_c.MaskEdit4->text().isEmpty() ? m_c.MaskEdit4 : m_c.codeBox);
    } else if (box == m_c.Edit9) {
        if (m_c.Edit9->text().isEmpty()) {
            focusTo(m_c.Button22);
        } else if (m_c.Edit10->text().isEmpty()) {
            focusTo(m_c.Edit10);
        } else {
            m_c.Panel1->setEnabled(true);
            m_c.Panel3->setEnabled(true);
            if (m_c.Panel14) {
                m_c.Panel14->setEnabled(true);
                if (!m_c.Panel14->isHidden()) {
                    focusTo(m_c.DBGrid4);
                    return;
                }
            }
            focusTo(firstSearchBox());
        }
    } else if (box == m_c.Button22) {
        focusTo(m_c.DBGrid5->isHidden() ? static_cast<QWidget *>(m_c.Edit9) : m_c.DBGrid5);
    }
}

void DocumentWindow::supplierCodeChanged()
{
    QString name;
    try {
        name = supplierNameByCode(m_c.codeBox->text());
    } catch (const std::exception &e) {
        tellError(e);
    }
    m_c.Edit9->setText(name);
    m_c.listDisplay->setText(name);
    if (m_family == Family::Purchase && !m_c.Edit27->isHidden())
        m_c.Edit27->setText(name);
}

void DocumentWindow::Button22Click()
{
    m_c.DBGrid5->show();
    m_c.DBNavigator2->show();
    m_c.SupplierPanel->show();
    // As wide as the supplier boxes beside the button, as high as a dozen suppliers.
    constexpr int ListWidth = 460, ListHeight = 340;
    m_supplierFloat->placeUnder(m_c.Button22, ListWidth, ListHeight);
    try {
        m_suppliers->reload();
    } catch (const std::exception &e) {
        tellError(e);
    }
    if (m_suppliers->rowCount() > 0)
        m_c.DBGrid5->setCurrentIndex(m_suppliers->index(0, 1));
    focusTo(m_c.DBGrid5);
}

void DocumentWindow::pickSupplier()
{
    const int row = m_c.DBGrid5->currentIndex().row();
    if (row < 0 || row >= m_suppliers->rowCount())
        return;
    const bool editBox = !m_c.Edit27->isHidden();
    if (editBox && m_family == Family::Return)
        return;
    QLineEdit *target = editBox ? m_c.Edit27 : m_c.Edit9;
    target->setText(m_suppliers->supplier(row).name);
    hideSupplierList();
    focusTo(target);
}

void DocumentWindow::hideSupplierList()
{
    if (m_family == Family::Purchase && m_suppliers->editingUntouchedNewRow())
        m_suppliers->cancel();
    m_c.DBGrid5->hide();
    m_c.DBNavigator2->hide();
    m_c.SupplierPanel->hide();
}

void DocumentWindow::navigate(QPushButton *button)
{
    QTableView *grid = m_c.DBGrid5;
    const int row = grid->currentIndex().row();
    const int count = m_suppliers->rowCount();
    const auto go = [&](int r) {
        if (r >= 0 && r < m_suppliers->rowCount())
            grid->setCurrentIndex(m_suppliers->index(r, std::max(0, grid->currentIndex().column())));
    };
    try {
        if (button == m_c.navFirst)
            go(0);
        else if (button == m_c.navPrior)
            go(row - 1);
        else if (button == m_c.navNext)
            go(row + 1);
        else if (button == m_c.navLast)
            go(count - 1);
        else if (button == m_c.navInsert)
            go(m_suppliers->insert(std::max(0, row)));
        else if (button == m_c.navEdit)
            m_suppliers->edit(row);
        else if (button == m_c.navPost) {
            // Leaving an open cell editor writes its text into the row first.
            grid->setFocus();
            m_suppliers->post();
        } else if (button == m_c.navCancel)
            m_suppliers->cancel();
        else if (button == m_c.navRefresh)
            m_suppliers->reload();
        else if (button == m_c.navDelete && row >= 0 && Messages::ask(QStringLiteral("Delete record?")))
            m_suppliers->remove(row);
    } catch (const std::exception &e) {
        tellError(e);
    }
}

bool DocumentWindow::eventFilter(QObject *watched, QEvent *event)
{
    return m_keys->filter(watched, event) || QWidget::eventFilter(watched, event);
}
