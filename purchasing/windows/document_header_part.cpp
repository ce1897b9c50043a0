// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/document_header_part.h"
#include "purchasing/windows/document_lookup_part.h"
#include "purchasing/windows/document_window.h"
#include "ui_document_header_panel.h"
#include "ui_supplier_list_panel.h"

#include "purchasing/document_header.h"
#include "purchasing/suppliers.h"
#include "shell/messages.h"
#include "shell/windows/floating_panel.h"
#include "shell/windows/text_width_delegate.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace tarvan;
using namespace tarvan::purchasing;

DocumentHeaderPart::DocumentHeaderPart(DocumentWindow *window)
    : QObject(window), m_window(window), m_c(window->m_panels), m_headerBoxes(window->headerBoxes()),
      m_list(window->panels().suppliers->ui()), m_family(window->m_family)
{
    m_suppliers = new SupplierListModel(this);
    m_list->DBGrid5->setModel(m_suppliers);
    m_list->DBGrid5->setItemDelegate(new tarvan::windows::TextWidthDelegate(
        QStringLiteral("FROSHA"), {QStringLiteral("COD"), QStringLiteral("FROSHA")}, m_list->DBGrid5));
    m_list->DBGrid5->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The list's cells are edited only after the navigator put the row into edit.
    m_list->DBGrid5->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    connect(m_list->DBGrid5, &QTableView::doubleClicked, this, [this] { pickSupplier(); });
    // The list drops down under its button over the window, taking no row of the window's
    // own: Esc or a click elsewhere closes it.
    m_window->panels().suppliers->hide();
    using tarvan::windows::FloatingPanel;
    m_supplierFloat = new FloatingPanel(m_window->panels().suppliers, window, [this](FloatingPanel::Closing how) {
        hideSupplierList(how != FloatingPanel::Closing::Escape);
        if (how == FloatingPanel::Closing::Escape)
            m_window->focusTo(m_headerBoxes->Button22);
    });
    for (QPushButton *b : {m_list->NavFirst, m_list->NavPrior, m_list->NavNext, m_list->NavLast, m_list->NavInsert, m_list->NavDelete,
                           m_list->NavEdit, m_list->NavPost, m_list->NavCancel, m_list->NavRefresh})
        connect(b, &QPushButton::clicked, this, [this, b] { navigate(b); });

    connect(m_headerBoxes->Button22, &QPushButton::clicked, this, &DocumentHeaderPart::Button22Click);
    connect(m_headerBoxes->codeBox, &QLineEdit::textChanged, this, &DocumentHeaderPart::supplierCodeChanged);
    connect(m_headerBoxes->Edit12, &QLineEdit::textChanged, this, &DocumentHeaderPart::dateChanged);
}

void DocumentHeaderPart::dateChanged()
{
    const QString date = m_headerBoxes->Edit12->text();
    const QString corrected = correctedHeaderDate(date);
    if (corrected != date) {
        m_headerBoxes->Edit12->setText(corrected);
        return;
    }
    m_headerBoxes->DBEdit145->setText(eightDigitDate(date));
    m_c.search->Edit28()->setText(yearOfDate(date));
}

void DocumentHeaderPart::headerEnter(QWidget *box)
{
    if (box == m_headerBoxes->Edit10) {
        m_c.lookup->Panel1()->setEnabled(false);
        m_c.row->Panel3()->setEnabled(false);
        m_window->panels().footer->setEnabled(false);
    }
}

void DocumentHeaderPart::headerExit(QWidget *box)
{
    const bool purchase = m_family == Family::Purchase;
    if (box == m_headerBoxes->Edit10) {
        if (m_headerBoxes->Edit10->text().isEmpty())
            return;
        m_headerBoxes->Edit9->setEnabled(true);
        m_c.lookup->Panel1()->setEnabled(true);
        m_c.row->Panel3()->setEnabled(true);
        m_headerBoxes->Button22->setEnabled(true);
        if (purchase) {
            if (m_c.row->ComboBox1()->currentText().isEmpty())
                m_c.row->ComboBox1()->setCurrentIndex(0);
            m_window->focusTo(m_headerBoxes->codeBox);
        } else {
            m_window->focusTo(m_headerBoxes->MaskEdit4);
        }
    } else if (box == m_headerBoxes->MaskEdit4) {
        m_window->focusTo(m_headerBoxes->MaskEdit4->text().isEmpty() ? m_headerBoxes->MaskEdit4
                                                                     : m_headerBoxes->codeBox);
    } else if (box == m_headerBoxes->Edit9) {
        if (m_headerBoxes->Edit9->text().isEmpty()) {
            m_window->focusTo(m_headerBoxes->Button22);
        } else if (m_headerBoxes->Edit10->text().isEmpty()) {
            m_window->focusTo(m_headerBoxes->Edit10);
        } else {
            m_c.lookup->Panel1()->setEnabled(true);
            m_c.row->Panel3()->setEnabled(true);
            if (m_window->panels().referenceRows) {
                m_window->panels().referenceRows->setEnabled(true);
                if (!m_window->panels().referenceRows->isHidden()) {
                    m_window->focusTo(m_window->referenceGrid());
                    return;
                }
            }
            m_window->focusTo(m_window->m_lookup->firstSearchBox());
        }
    } else if (box == m_headerBoxes->Button22) {
        m_window->focusTo(m_list->DBGrid5->isHidden() ? static_cast<QWidget *>(m_headerBoxes->Edit9) : m_list->DBGrid5);
    }
}

void DocumentHeaderPart::supplierCodeChanged()
{
    QString name;
    try {
        name = supplierNameByCode(m_headerBoxes->codeBox->text());
    } catch (const std::exception &e) {
        m_window->tellError(e);
    }
    m_headerBoxes->Edit9->setText(name);
    m_headerBoxes->listDisplay->setText(name);
    if (m_family == Family::Purchase && !m_headerBoxes->Edit27->isHidden())
        m_headerBoxes->Edit27->setText(name);
}

void DocumentHeaderPart::Button22Click()
{
    m_list->DBGrid5->show();
    m_list->DBNavigator2->show();
    m_window->panels().suppliers->show();
    // As wide as the supplier boxes beside the button, as high as a dozen suppliers.
    constexpr int ListWidth = 460, ListHeight = 340;
    m_supplierFloat->placeUnder(m_headerBoxes->Button22, ListWidth, ListHeight);
    try {
        m_suppliers->reload();
    } catch (const std::exception &e) {
        m_window->tellError(e);
    }
    if (m_suppliers->rowCount() > 0)
        m_list->DBGrid5->setCurrentIndex(m_suppliers->index(0, 1));
    m_window->focusTo(m_list->DBGrid5);
}

void DocumentHeaderPart::pickSupplier()
{
    const int row = m_list->DBGrid5->currentIndex().row();
    if (row < 0 || row >= m_suppliers->rowCount())
        return;
    const bool editBox = !m_headerBoxes->Edit27->isHidden();
    if (editBox && m_family == Family::Return)
        return;
    // A supplier just typed in is saved before its name goes onto the document.
    if (m_suppliers->editingRow() >= 0 && !postSupplier())
        return;
    QLineEdit *target = editBox ? m_headerBoxes->Edit27 : m_headerBoxes->Edit9;
    target->setText(m_suppliers->supplier(row).name);
    hideSupplierList();
    m_window->focusTo(target);
}

void DocumentHeaderPart::hideSupplierList(bool keepTyped)
{
    if (m_suppliers->editingRow() >= 0) {
        const bool typed = !m_suppliers->editingUntouchedNewRow()
            && !m_suppliers->supplier(m_suppliers->editingRow()).name.trimmed().isEmpty();
        if (!(keepTyped && typed && postSupplier()))
            m_suppliers->cancel();
    }
    m_list->DBGrid5->hide();
    m_list->DBNavigator2->hide();
    m_window->panels().suppliers->hide();
}

bool DocumentHeaderPart::postSupplier()
{
    const int row = m_suppliers->editingRow();
    if (row < 0)
        return true;
    QTableView *grid = m_list->DBGrid5;
    // An open cell editor writes its text into the row first.
    if (grid->isAncestorOf(QApplication::focusWidget()))
        grid->setFocus();
    const tarvan::purchasing::Supplier typed = m_suppliers->supplier(row);
    if (typed.name.trimmed().isEmpty()) {
        Messages::tell(QStringLiteral("فروشنده ذخيره نشد: «نام فروشنده» خالي است."), Messages::Icon::Warning);
        return false;
    }
    const bool added = typed.key == 0;
    try {
        m_suppliers->post();
    } catch (const std::exception &e) {
        m_window->tellError(e);
        return false;
    }
    const tarvan::purchasing::Supplier saved = m_suppliers->supplier(row);
    const QString code = saved.code.isEmpty() ? QString() : QStringLiteral(" با کد %1").arg(saved.code);
    Messages::tell((added ? QStringLiteral("فروشنده «%1»%2 ذخيره شد.") : QStringLiteral("تغيير فروشنده «%1»%2 ذخيره شد."))
                       .arg(saved.name, code),
                   Messages::Icon::Information);
    return true;
}

void DocumentHeaderPart::supplierTab()
{
    QTableView *grid = m_list->DBGrid5;
    QModelIndex at = grid->currentIndex();
    if (!at.isValid()) {
        if (m_suppliers->rowCount() == 0)
            return;
        at = m_suppliers->index(0, 0);
    }
    // Two columns: forward or back, Tab reaches the other one.
    const QModelIndex next = m_suppliers->index(at.row(), at.column() == 0 ? 1 : 0);
    grid->setCurrentIndex(next);
    if (at.row() == m_suppliers->editingRow())
        grid->edit(next);
}

void DocumentHeaderPart::navigate(QPushButton *button)
{
    QTableView *grid = m_list->DBGrid5;
    const int row = grid->currentIndex().row();
    const int count = m_suppliers->rowCount();
    const auto go = [&](int r) {
        if (r >= 0 && r < m_suppliers->rowCount())
            grid->setCurrentIndex(m_suppliers->index(r, std::max(0, grid->currentIndex().column())));
    };
    try {
        if (button == m_list->NavFirst)
            go(0);
        else if (button == m_list->NavPrior)
            go(row - 1);
        else if (button == m_list->NavNext)
            go(row + 1);
        else if (button == m_list->NavLast)
            go(count - 1);
        else if (button == m_list->NavInsert) {
            if (m_suppliers->editingRow() >= 0 && !postSupplier())
                return;
            // The new row opens on its code, where typing starts at once.
            const int added = m_suppliers->insert(std::max(0, row));
            const QModelIndex code = m_suppliers->index(added, 0);
            grid->setCurrentIndex(code);
            grid->setFocus();
            grid->edit(code);
        } else if (button == m_list->NavEdit) {
            m_suppliers->edit(row);
            if (row >= 0) {
                grid->setFocus();
                grid->edit(grid->currentIndex());
            }
        } else if (button == m_list->NavPost) {
            postSupplier();
        } else if (button == m_list->NavCancel)
            m_suppliers->cancel();
        else if (button == m_list->NavRefresh)
            m_suppliers->reload();
        else if (button == m_list->NavDelete && row >= 0 && row < count) {
            const tarvan::purchasing::Supplier s = m_suppliers->supplier(row);
            if (s.key == 0) {
                m_suppliers->remove(row);
            } else if (Messages::ask(QStringLiteral("فروشنده «%1» حذف شود؟").arg(s.name))) {
                m_suppliers->remove(row);
                Messages::tell(QStringLiteral("فروشنده «%1» حذف شد.").arg(s.name), Messages::Icon::Information);
            }
        }
    } catch (const std::exception &e) {
        m_window->tellError(e);
    }
}
