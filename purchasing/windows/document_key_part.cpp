// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/document_key_part.h"
#include "purchasing/windows/document_header_part.h"
#include "purchasing/windows/document_search_part.h"
#include "purchasing/windows/document_footer_part.h"
#include "purchasing/windows/document_row_part.h"
#include "purchasing/windows/document_lookup_part.h"
#include "purchasing/windows/document_window.h"
#include "ui_document_header_panel.h"
#include "ui_header_range_panel.h"
#include "ui_barcode_panel.h"
#include "ui_document_footer_panel.h"
#include "ui_header_filters_panel.h"
#include "ui_supplier_list_panel.h"
#include "purchasing/windows/document_window_look.h"
#include "purchasing/windows/key_steps.h"

#include "platform/keyboard_layout.h"
#include "purchasing/function_keys.h"
#include "shell/messages.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

using namespace tarvan;
using namespace tarvan::purchasing;
using namespace document_look;

DocumentKeyPart::DocumentKeyPart(DocumentWindow *window)
    : QObject(window), m_window(window), m_c(window->m_panels), m_range(window->panels().headerRange->ui()),
      m_headerBoxes(window->headerBoxes()), m_filters(window->panels().headerFilters->ui()),
      m_list(window->panels().suppliers->ui()), m_family(window->m_family)
{
}

// What a key pressed in a control does, asked in this order; the first step that takes the
// key ends it.
const DocumentKeyPart::KeyStep DocumentKeyPart::KeySteps[] = {
    &DocumentKeyPart::functionKeyStep, &DocumentKeyPart::lookupStep,
    &DocumentKeyPart::barcodeEnter, &DocumentKeyPart::itemGridKey, &DocumentKeyPart::searchPanelKey,
    &DocumentKeyPart::referenceGridEnter, &DocumentKeyPart::supplierGridEnter, &DocumentKeyPart::supplierGridTab,
    &DocumentKeyPart::footerKey,
    &DocumentKeyPart::remarksEnter, &DocumentKeyPart::amountTyping, &DocumentKeyPart::locationTyping,
    &DocumentKeyPart::enterKey,
};

bool DocumentKeyPart::filter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || (w != m_window && w->window() != m_window))
        return false;
    auto *box = qobject_cast<QLineEdit *>(w);
    const bool purchase = m_family == Family::Purchase;
    return takeKeyPartEvent(
        event, w, m_window->panels().editStamp,
        [&](const QKeyEvent *key) {
            return firstStepTakes(this, KeySteps, KeyContext{w, box, key, key->key(), purchase, isLookupBox(box)});
        },
        [&](const QKeyEvent *key) {
            if (!isLookupBox(box) || !purchase || key->key() != Qt::Key_Up || key->isAutoRepeat())
                return false;
            m_window->m_lookup->moveItem(-1);
            return true;
        },
        [&] { focusEntered(w, box, purchase); },
        [&](Qt::FocusReason reason) { focusLeft(w, box, purchase, reason); });
}

bool DocumentKeyPart::isLookupBox(const QLineEdit *box) const
{
    return box
        && (box == m_c.lookup->Edit1() || box == m_c.lookup->Edit2() || box == m_c.lookup->Edit3()
            || box == m_c.lookup->Edit4() || box == m_c.lookup->Edit5() || box == m_c.lookup->Edit6()
            || box == m_c.lookup->Edit7() || box == m_c.lookup->Edit69() || box == m_c.lookup->Edit70());
}

bool DocumentKeyPart::functionKeyStep(const KeyContext &e)
{
    return functionKey(e.k, e.key->modifiers());
}

bool DocumentKeyPart::lookupStep(const KeyContext &e)
{
    if (e.lookupBox && lookupKey(e.box, e.k))
        return true;
    if (e.lookupBox && e.purchase && e.k == Qt::Key_Down) {
        m_window->m_lookup->moveItem(+1);
        return true;
    }
    return false;
}

// Enter in the barcode box.
bool DocumentKeyPart::barcodeEnter(const KeyContext &e)
{
    if (e.w == m_window->panels().barcode->ui()->Edit55 && isEnter(e.k)) {
        m_window->m_lookup->Edit55KeyPress();
        return true;
    }
    return false;
}

// The item grid: Enter picks, Esc folds the purchase window's grid.
bool DocumentKeyPart::itemGridKey(const KeyContext &e)
{
    if (e.w == m_c.DBGrid1) {
        if (isEnter(e.k)) {
            m_window->m_lookup->pick();
            return true;
        }
        if (e.k == Qt::Key_Escape && e.purchase) {
            m_window->m_lookup->setGridExpanded(false);
            return true;
        }
    }
    return false;
}

// The search panel: Enter walks the filter boxes, Esc its buttons.
bool DocumentKeyPart::searchPanelKey(const KeyContext &e)
{
    if (isEnter(e.k))
        if (QWidget *next = m_window->m_search->filterEnterTarget(e.w)) {
            m_window->focusTo(next);
            return true;
        }
    if (e.k == Qt::Key_Escape && !m_c.search->Panel8()->isHidden() && m_window->m_search->searchPanelEscape(e.w))
        return true;
    return false;
}

// The return's reference rows: Enter goes to the quantity.
bool DocumentKeyPart::referenceGridEnter(const KeyContext &e)
{
    if (e.w && e.w == m_window->referenceGrid() && isEnter(e.k)) {
        m_window->focusTo(m_c.row->MaskEdit2());
        return true;
    }
    return false;
}

// The supplier list: Enter picks. Enter typed into a cell's editor reaches the list too, after
// the editor's delegate has queued the cell's write and the editor's close: what follows waits
// for them, since a pick would hide the list and take the editor away before that queued
// close. From a new supplier's code it goes on to the name; from the name it saves and picks.
bool DocumentKeyPart::supplierGridEnter(const KeyContext &e)
{
    if (e.w == m_list->DBGrid5 && isEnter(e.k)) {
        if (QApplication::focusWidget() == m_list->DBGrid5) {
            m_window->m_header->pickSupplier();
        } else {
            QTimer::singleShot(0, m_window->m_header, [this] {
                QTableView *grid = m_list->DBGrid5;
                if (grid->isHidden())
                    return;
                const QModelIndex at = grid->currentIndex();
                if (at.column() == 0 && at.siblingAtColumn(1).data().toString().trimmed().isEmpty())
                    m_window->m_header->supplierTab();
                else
                    m_window->m_header->pickSupplier();
            });
        }
        return true;
    }
    return false;
}

// The supplier list: Tab goes between a supplier's code and name and never out of the list,
// which would close it and send what is typed next into another box.
bool DocumentKeyPart::supplierGridTab(const KeyContext &e)
{
    if (e.w == m_list->DBGrid5 && (e.k == Qt::Key_Tab || e.k == Qt::Key_Backtab)) {
        m_window->m_header->supplierTab();
        return true;
    }
    return false;
}

// The footer amounts: Enter computes, other typed text than digits is refused.
bool DocumentKeyPart::footerKey(const KeyContext &e)
{
    if (m_window->m_footer->isFooterAmount(e.w)) {
        if (isEnter(e.k)) {
            m_window->m_footer->footerLeft(e.w);
            return true;
        }
        if (e.key->text().size() == 1) {
            const QChar c = e.key->text().front();
            if (!(c.isDigit() || c == QLatin1Char(' ') || c.unicode() < 0x20))
                return true;
        }
    }
    return false;
}

// The remarks: Enter goes to the shown save button.
bool DocumentKeyPart::remarksEnter(const KeyContext &e)
{
    if (e.w == m_window->footerBoxes()->Memo1 && isEnter(e.k)) {
        for (QPushButton *b : {m_c.commands->Button3(), m_c.commands->Button12()})
            if (b && !b->isHidden()) {
                m_window->focusTo(b);
                break;
            }
        return true;
    }
    return false;
}

// The row strip's amounts: only digits, and where they take one, a point.
bool DocumentKeyPart::amountTyping(const KeyContext &e)
{
    const bool amountBox = e.w == m_c.row->MaskEdit2() || e.w == m_c.row->MaskEdit3() || e.w == m_c.row->Edit19()
        || e.w == m_c.row->salePrice() || e.w == m_c.lookup->Edit65() || e.w == m_c.lookup->Edit67()
        || e.w == m_c.lookup->MaskEdit12();
    if (amountBox && e.key->text().size() == 1) {
        // Digits, the blank and control keys; quantities and percentages take a decimal
        // point too. The markup is typed as whole digits.
        const QChar c = e.key->text().front();
        const bool point = e.w == m_c.row->MaskEdit2() || e.w == m_c.lookup->Edit65() || e.w == m_c.lookup->Edit67();
        const bool accepted = c.isDigit() || c.unicode() < 0x20
            || (c == QLatin1Char(' ') && e.w != m_c.lookup->MaskEdit12()) || (point && c == QLatin1Char('.'));
        if (!accepted)
            return true;
        if (e.w == m_c.lookup->MaskEdit12() && c.isDigit() && m_c.lookup->MaskEdit12()->text().size() >= 3
            && !m_c.lookup->MaskEdit12()->hasSelectedText())
            return true;
    }
    return false;
}

// The location list: 0 to 3 choose a location.
bool DocumentKeyPart::locationTyping(const KeyContext &e)
{
    if (e.w == m_c.row->ComboBox1() && e.key->text().size() == 1 && e.key->text().front().unicode() >= 0x20) {
        // 0 to 3 name the locations; any other typed text leaves the box empty.
        static const QStringList shortcuts{QStringLiteral("داروخانه"), QStringLiteral("انبار1"),
                                           QStringLiteral("انبار2"), QStringLiteral("انبار3")};
        const int digit = e.key->text().front().digitValue();
        if (digit >= 0 && digit < shortcuts.size()) {
            int index = m_c.row->ComboBox1()->findText(shortcuts.at(digit));
            if (index < 0) {
                m_c.row->ComboBox1()->addItem(shortcuts.at(digit));
                index = m_c.row->ComboBox1()->count() - 1;
            }
            m_c.row->ComboBox1()->setCurrentIndex(index);
        } else {
            m_c.row->ComboBox1()->setCurrentIndex(-1);
        }
        // A typed location ends the item on the card: the row is added only after the
        // item is found again. The name box's own search would bring an item back.
        if (e.purchase) {
            m_c.lookup->Edit2()->clear();
            m_window->m_lookup->idleTimer()->stop();
        }
        m_window->m_lookup->closeItems();
        m_window->m_lookup->setGridExpanded(false);
        return true;
    }
    return false;
}

// Enter in the row strip, the location and the header boxes.
bool DocumentKeyPart::enterKey(const KeyContext &e)
{
    if (isEnter(e.k)) {
        if (m_window->m_row->rowEnter(e.w))
            return true;
        if (e.w == m_c.row->ComboBox1()) {
            m_window->m_row->addRow();
            return true;
        }
        if (e.w == m_headerBoxes->Edit10) {
            m_window->m_header->headerExit(m_headerBoxes->Edit10);
            return true;
        }
        if (e.w == m_headerBoxes->Edit9) {
            m_window->m_header->headerExit(m_headerBoxes->Edit9);
            return true;
        }
        if (e.w == m_headerBoxes->MaskEdit4) {
            if (!m_headerBoxes->MaskEdit4->text().isEmpty())
                m_window->focusTo(m_headerBoxes->codeBox);
            return true;
        }
        if (e.w == m_headerBoxes->codeBox) {
            if (e.purchase) {
                if (m_headerBoxes->codeBox->text().isEmpty())
                    m_window->focusTo(m_headerBoxes->Button22);
                else
                    m_window->focusTo(m_headerBoxes->Edit26->isHidden() ? m_headerBoxes->Edit9 : m_headerBoxes->Edit27);
            } else if (m_headerBoxes->Edit26->isHidden()) {
                m_window->focusTo(m_headerBoxes->codeBox->text().isEmpty() && m_headerBoxes->Edit9->text().isEmpty()
                                      ? static_cast<QWidget *>(m_headerBoxes->Button22)
                                      : m_headerBoxes->Edit9);
            }
            return true;
        }
    }
    return false;
}

void DocumentKeyPart::focusEntered(QWidget *w, QLineEdit *box, bool purchase)
{
    if (box && box != m_headerBoxes->Edit11 && box != m_headerBoxes->Edit12 && box != m_range->Edit63
        && box->parentWidget() != m_list->DBGrid5->viewport())
        m_window->setBoxColour(box, FocusColour);
    if (w == m_range->ComboBox10)
        m_window->setBoxColour(w, FocusColour);
    if (box == m_c.lookup->Edit6() || box == m_headerBoxes->Edit9 || box == m_headerBoxes->Edit27
        || box == m_filters->Edit13 || box == m_filters->Edit14 || w == m_list->DBGrid5)
        KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
    if (w == m_headerBoxes->Edit10)
        m_window->m_header->headerEnter(w);
    if (purchase) {
        if (w == m_c.DBGrid1)
            m_window->m_lookup->setGridExpanded(true);
        else if (w == m_c.lookup->Edit1())
            m_window->m_lookup->setGridExpanded(false);
        else if (w == m_c.lookup->Edit2())
            m_window->m_lookup->setGridExpanded(m_window->m_lookup->hasCurrentItem());
    }
    if (w == m_headerBoxes->Edit27)
        m_headerBoxes->Button22->setEnabled(true);
    if (purchase && (w == m_c.lookup->DBEdit24() || w == m_c.lookup->DBEdit23()))
        m_window->m_row->itemPriceEntered(static_cast<QLineEdit *>(w));
}

void DocumentKeyPart::focusLeft(QWidget *w, QLineEdit *box, bool purchase, Qt::FocusReason reason)
{
    const bool byUser = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
        && reason != Qt::NoFocusReason && !m_window->m_moving;
    if (box && box != m_headerBoxes->Edit11 && box != m_headerBoxes->Edit12 && box != m_range->Edit63
        && box->parentWidget() != m_list->DBGrid5->viewport())
        m_window->setBoxColour(box, m_window->ownColour(box));
    if (w == m_range->ComboBox10)
        m_window->setBoxColour(w, HeaderEntryColour);
    if (box == m_c.lookup->Edit6() || box == m_headerBoxes->Edit9 || box == m_headerBoxes->Edit27
        || box == m_filters->Edit13 || box == m_filters->Edit14)
        KeyboardLayout::instance().switchTo(KeyboardLayout::English);
    if (w == m_window->panels().editStamp && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        m_window->panels().editStamp->hide();
    if (isLookupBox(box))
        m_window->m_lookup->clearComputedPercentage();
    if (purchase && (w == m_c.DBGrid1 || w == m_c.lookup->Edit2() || w == m_c.row->ComboBox1()))
        m_window->m_lookup->setGridExpanded(false);
    if (w == m_list->DBGrid5) {
        QWidget *now = QApplication::focusWidget();
        const bool inside = now && (now == m_list->DBGrid5 || m_list->DBGrid5->isAncestorOf(now));
        if (!inside && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            m_window->m_header->hideSupplierList();
            KeyboardLayout::instance().switchTo(KeyboardLayout::English);
        }
    }
    if (w == m_headerBoxes->Edit27 && byUser) {
        if (m_headerBoxes->Edit27->text().isEmpty())
            m_window->focusTo(m_headerBoxes->Button22);
        else
            m_headerBoxes->Button22->setEnabled(false);
    }
    if (byUser
        && (w == m_headerBoxes->Edit10 || w == m_headerBoxes->Edit9 || w == m_headerBoxes->MaskEdit4
            || w == m_headerBoxes->Button22))
        m_window->m_header->headerExit(w);
    if (byUser && m_window->m_row->isRowBox(w) && m_window->isVisible())
        if (QWidget *next = m_window->m_row->rowLeft(w))
            m_window->focusTo(next);
    if (byUser && purchase && (w == m_c.lookup->DBEdit24() || w == m_c.lookup->DBEdit23()) && m_window->isVisible())
        m_window->m_row->itemPriceLeft(static_cast<QLineEdit *>(w));
    // The return's location, once left, goes back to where the next row starts.
    if (byUser && !purchase && w == m_c.row->ComboBox1())
        m_window->focusTo(m_window->m_row->afterRowFocus());
    // Leaving the search button in entry mode starts the header again; leaving the return's
    // cancel button goes to the search button. A button left because it was switched off
    // by its own click is not left by the user.
    if (byUser && w->isEnabled() && m_window->isVisible()) {
        QWidget *search = m_c.commands->Button9();
        if (purchase && w == search && m_c.search->Panel8()->isHidden())
            m_window->focusTo(m_headerBoxes->Edit10);
        else if (!purchase && w == m_c.commands->Button2() && search && search->isVisible() && search->isEnabled())
            m_window->focusTo(search);
    }
    if (w == m_range->Edit56) {
        m_range->Edit56->clear();
        m_range->Edit51->clear();
    }
    if (byUser && m_window->m_footer->isFooterAmount(w) && m_window->isVisible())
        m_window->m_footer->footerLeft(w);
}

bool DocumentKeyPart::functionKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool control = modifiers & Qt::ControlModifier;
    const bool fKey = key >= Qt::Key_F1 && key <= Qt::Key_F12;
    if (!fKey && !(control && key == Qt::Key_Z))
        return false;
    const auto shown = [this](DocumentKeyControl control) {
        const QWidget *w = m_window->keyControl(control);
        return w && !w->isHidden();
    };
    const auto enabled = [this](DocumentKeyControl control) {
        const QWidget *w = m_window->keyControl(control);
        return w && !w->testAttribute(Qt::WA_Disabled);
    };
    const DocumentKeyControl action = buttonForKey(m_family, key, control, shown, enabled);
    // The search and barcode keys, named on the window's buttons, say why they do not act.
    if (action == DocumentKeyControl::None && !control && (key == Qt::Key_F5 || key == Qt::Key_F12)) {
        const bool searchPanel = shown(DocumentKeyControl::Panel8);
        QString why;
        if (key == Qt::Key_F5)
            why = searchPanel ? QStringLiteral(u"صفحه جستجوي فاکتورها هم اکنون باز است.")
                              : QStringLiteral(u"جستجوي فاکتورها در حالت حذف در دسترس نيست؛ ابتدا با F9 از حذف انصراف دهيد.");
        else
            why = m_family == Family::Return && shown(DocumentKeyControl::Panel14)
                      ? QStringLiteral(u"تا فهرست رديفهاي فاکتور مرجع باز است، بارکد در دسترس نيست.")
                      : QStringLiteral(u"بارکد فقط هنگام ورود رديفهاي فاکتور در دسترس است.");
        Messages::tell(why, Messages::Icon::Warning);
        return true;
    }
    if (action == DocumentKeyControl::AddProduct)
        m_window->m_lookup->addProduct();
    else if (auto *b = qobject_cast<QPushButton *>(m_window->keyControl(action)))
        emit b->clicked(); // pressed as its key says, even inside a panel that is disabled
    return true;
}

bool DocumentKeyPart::lookupKey(QLineEdit *box, int key)
{
    const bool purchase = m_family == Family::Purchase;
    if (isEnter(key)) {
        QWidget *next = m_c.row->MaskEdit2();
        if (box == m_c.lookup->Edit2())
            next = box->text().isEmpty() ? static_cast<QWidget *>(m_c.lookup->Edit6()) : m_c.row->MaskEdit2();
        else if (box == m_c.lookup->Edit3())
            next = m_c.lookup->Edit4();
        else if (box == m_c.lookup->Edit7())
            next = box->text().isEmpty() ? static_cast<QWidget *>(m_c.lookup->Edit2()) : m_c.row->MaskEdit2();
        else if (!purchase && (box == m_c.lookup->Edit5() || box == m_c.lookup->Edit6()))
            next = m_c.lookup->Edit3();
        if (next == m_c.row->MaskEdit2())
            m_window->m_lookup->pick();
        else
            m_window->focusTo(next);
        return true;
    }
    if (key == Qt::Key_Escape) {
        if (box == m_c.lookup->Edit7()) {
            QWidget *last = nullptr;
            for (QPushButton *b : {m_c.commands->Button6(), m_c.commands->Button2(), m_c.commands->Button3(),
                                   m_c.commands->Button12()}) {
                if (!b->isHidden())
                    last = b;
            }
            m_window->focusTo(last);
        } else {
            m_window->focusTo(m_c.DBGrid1);
        }
        return true;
    }
    return false;
}
