// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/document_header_part.h"
#include "purchasing/windows/document_lookup_part.h"
#include "purchasing/windows/document_window.h"

#include "purchasing/document_header.h"
#include "purchasing/suppliers.h"
#include "shell/messages.h"
#include "shell/windows/floating_panel.h"
#include "shell/windows/text_width_delegate.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace tarvan;
using namespace tarvan::purchasing;

DocumentHeaderPart::DocumentHeaderPart(DocumentWindow *window)
    : QObject(window), m_window(window), m_c(window->m_c), m_family(window->m_family)
{
    m_suppliers = new SupplierListModel(this);
    m_c.DBGrid5->setModel(m_suppliers);
    m_c.DBGrid5->setItemDelegate(new tarvan::windows::TextWidthDelegate(
        QStringLiteral("FROSHA"), {QStringLiteral("COD"), QStringLiteral("FROSHA")}, m_c.DBGrid5));
    m_c.DBGrid5->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The list's cells are edited only after the navigator put the row into edit.
    m_c.DBGrid5->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    connect(m_c.DBGrid5, &QTableView::doubleClicked, this, [this] { pickSupplier(); });
    // The list drops down under its button over the window, taking no row of the window's
    // own: Esc or a click elsewhere closes it.
    m_c.SupplierPanel->hide();
    m_supplierFloat = new tarvan::windows::FloatingPanel(m_c.SupplierPanel, window, [this](tarvan::windows::FloatingPanel::Closing how) {
        hideSupplierList();
        if (how == tarvan::windows::FloatingPanel::Closing::Escape)
            m_window->focusTo(m_c.Button22);
    });
    for (QPushButton *b : {m_c.navFirst, m_c.navPrior, m_c.navNext, m_c.navLast, m_c.navInsert, m_c.navDelete,
                           m_c.navEdit, m_c.navPost, m_c.navCancel, m_c.navRefresh})
        connect(b, &QPushButton::clicked, this, [this, b] { navigate(b); });

    connect(m_c.Button22, &QPushButton::clicked, this, &DocumentHeaderPart::Button22Click);
    connect(m_c.codeBox, &QLineEdit::textChanged, this, &DocumentHeaderPart::supplierCodeChanged);
    connect(m_c.Edit12, &QLineEdit::textChanged, this, &DocumentHeaderPart::dateChanged);
}

void DocumentHeaderPart::dateChanged()
{
    const QString date = m_c.Edit12->text();
    const QString corrected = correctedHeaderDate(date);
    if (corrected != date) {
        m_c.Edit12->setText(corrected);
        return;
    }
    m_c.DBEdit145->setText(eightDigitDate(date));
    m_c.Edit28->setText(yearOfDate(date));
}

void DocumentHeaderPart::headerEnter(QWidget *box)
{
    if (box == m_c.Edit10) {
        m_c.Panel1->setEnabled(false);
        m_c.Panel3->setEnabled(false);
        m_c.Panel4->setEnabled(false);
    }
}

void DocumentHeaderPart::headerExit(QWidget *box)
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
            m_window->focusTo(m_c.codeBox);
        } else {
            m_window->focusTo(m_c.MaskEdit4);
        }
    } else if (box == m_c.MaskEdit4) {
        m_window->focusTo(m_c.MaskEdit4->text().isEmpty() ? m_c.MaskEdit4 : m_c.codeBox);
    } else if (box == m_c.Edit9) {
        if (m_c.Edit9->text().isEmpty()) {
            m_window->focusTo(m_c.Button22);
        } else if (m_c.Edit10->text().isEmpty()) {
            m_window->focusTo(m_c.Edit10);
        } else {
            m_c.Panel1->setEnabled(true);
            m_c.Panel3->setEnabled(true);
            if (m_c.Panel14) {
                m_c.Panel14->setEnabled(true);
                if (!m_c.Panel14->isHidden()) {
                    m_window->focusTo(m_c.DBGrid4);
                    return;
                }
            }
            m_window->focusTo(m_window->m_lookup->firstSearchBox());
        }
    } else if (box == m_c.Button22) {
        m_window->focusTo(m_c.DBGrid5->isHidden() ? static_cast<QWidget *>(m_c.Edit9) : m_c.DBGrid5);
    }
}

void DocumentHeaderPart::supplierCodeChanged()
{
    QString name;
    try {
        name = supplierNameByCode(m_c.codeBox->text());
    } catch (const std::exception &e) {
        m_window->tellError(e);
    }
    m_c.Edit9->setText(name);
    m_c.listDisplay->setText(name);
    if (m_family == Family::Purchase && !m_c.Edit27->isHidden())
        m_c.Edit27->setText(name);
}

void DocumentHeaderPart::Button22Click()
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
        m_window->tellError(e);
    }
    if (m_suppliers->rowCount() > 0)
        m_c.DBGrid5->setCurrentIndex(m_suppliers->index(0, 1));
    m_window->focusTo(m_c.DBGrid5);
}

void DocumentHeaderPart::pickSupplier()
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
    m_window->focusTo(target);
}

void DocumentHeaderPart::hideSupplierList()
{
    if (m_family == Family::Purchase && m_suppliers->editingUntouchedNewRow())
        m_suppliers->cancel();
    m_c.DBGrid5->hide();
    m_c.DBNavigator2->hide();
    m_c.SupplierPanel->hide();
}

void DocumentHeaderPart::navigate(QPushButton *button)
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
        m_window->tellError(e);
    }
}
