// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/transfer_window.h"
#include "purchasing/windows/transfer_window_look.h"

#include "ui_transfer_window.h"

#include "db/database.h"
#include "db/stock_locations.h"
#include "platform/keyboard_layout.h"
#include "purchasing/document_header.h"
#include "purchasing/transfer_keys.h"
#include "purchasing/transfer_edit.h"
#include "purchasing/transfer_print.h"
#include "purchasing/transfer_registration.h"
#include "purchasing/transfer_saved.h"
#include "purchasing/transfer_search.h"
#include "purchasing/windows/transfer_delete_window.h"
#include "purchasing/windows/transfer_duplicate_window.h"
#include "reporting/windows/form70.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_registry.h"
#include "shell/windows/date_box.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

using namespace tarvan;
using namespace tarvan::purchasing;
using namespace transfer_look;

// ----- keys, focus and colours

// The colour a box rests in: the sheet's number box, the remark and the search panel's boxes
// in grey-blue, the shown date, time and operator of a sheet being edited in a darker blue,
// every other box in the entry green.
QColor TForm15::ownColour(QWidget *box) const
{
    if (box == m_ui->Edit16 || box == m_ui->Edit22 || box == m_ui->Edit25)
        return EditedSheetColour;
    if (box == m_ui->Edit10 || m_ui->Panel8->isAncestorOf(box))
        return HeaderColour;
    return EntryColour;
}

void TForm15::focusTo(QWidget *w)
{
    if (!w)
        return;
    const bool was = m_moving;
    m_moving = true;
    w->setFocus(Qt::OtherFocusReason);
    m_moving = was;
}

void TForm15::tellError(const std::exception &e)
{
    const auto *dbError = dynamic_cast<const db::DbError *>(&e);
    Messages::tell(dbError ? dbError->persianMessage() : QString::fromUtf8(e.what()), Messages::Icon::Error);
}

QWidget *TForm15::keyControl(TransferKeyControl control) const
{
    using K = TransferKeyControl;
    switch (control) {
    case K::None:
        return nullptr;
    case K::Button1: return m_ui->Button1;
    case K::Button2: return m_ui->Button2;
    case K::Button3: return m_ui->Button3;
    case K::Button4: return m_ui->Button4;
    case K::Button5: return m_ui->Button5;
    case K::Button6: return m_ui->Button6;
    case K::Button7: return m_ui->Button7;
    case K::Button8: return m_ui->Button8;
    case K::Button9: return m_ui->Button9;
    case K::Button10: return m_ui->Button10;
    case K::Button11: return m_ui->Button11;
    case K::Button12: return m_ui->Button12;
    case K::Button13: return m_ui->Button13;
    case K::Button14: return m_ui->Button14;
    case K::Button15: return m_ui->Button15;
    case K::Button17: return m_ui->Button17;
    case K::Button18: return m_ui->Button18;
    case K::Button19: return m_ui->Button19;
    case K::Button22: return m_ui->Button22;
    case K::Button23: return m_ui->Button23;
    case K::Button24: return m_ui->Button24;
    case K::Button41: return m_ui->Button41;
    case K::Button44: return m_ui->Button44;
    case K::Panel1: return m_ui->Panel1;
    case K::Panel8: return m_ui->Panel8;
    case K::Panel13: return m_ui->Panel13;
    case K::Panel18: return m_ui->Panel18;
    case K::Panel38: return m_ui->Panel38;
    }
    return nullptr;
}

bool TForm15::functionKey(int key)
{
    if (key < Qt::Key_F1 || key > Qt::Key_F12)
        return false;
    const auto shown = [this](TransferKeyControl control) {
        const QWidget *w = keyControl(control);
        return w && !w->isHidden();
    };
    const auto enabled = [this](TransferKeyControl control) {
        const QWidget *w = keyControl(control);
        return w && w->isEnabled();
    };
    const TransferKeyControl button = transferButtonForKey(key, shown, enabled);
    // Pressed as the key says, also when the button is disabled or covered.
    if (auto *b = qobject_cast<QPushButton *>(keyControl(button)))
        emit b->clicked();
    return true;
}

bool TForm15::searchKey(QLineEdit *box, int key)
{
    if (isEnter(key)) {
        if (box == m_ui->Edit3)
            focusTo(m_ui->Edit4);
        else if (box == m_ui->Edit2 && box->text().isEmpty())
            focusTo(m_ui->Edit6);
        else if (box == m_ui->Edit7 && box->text().isEmpty())
            focusTo(m_ui->Edit2);
        else
            pick();
        return true;
    }
    if (key == Qt::Key_Escape) {
        if (box == m_ui->Edit7) {
            // Each shown one takes the focus in turn; the last keeps it.
            for (QWidget *b : std::initializer_list<QWidget *>{m_ui->Button6, m_ui->Button2, m_ui->Button3,
                                                               m_ui->Button12})
                if (!b->isHidden())
                    focusTo(b);
        } else {
            focusTo(m_ui->DBGrid1);
        }
        return true;
    }
    if (key == Qt::Key_Down) {
        moveItem(+1);
        return true;
    }
    return false;
}

bool TForm15::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || w->window() != this)
        return QWidget::eventFilter(watched, event);
    auto *box = qobject_cast<QLineEdit *>(w);
    QComboBox *combo = comboOf(w);
    const bool searchBox = box
        && (box == m_ui->Edit1 || box == m_ui->Edit2 || box == m_ui->Edit3 || box == m_ui->Edit4 || box == m_ui->Edit5
            || box == m_ui->Edit6 || box == m_ui->Edit7 || box == m_ui->Edit37 || box == m_ui->Edit38);

    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const int k = key->key();
        if (functionKey(k))
            return true;
        if (searchBox && searchKey(box, k))
            return true;
        if (w == m_ui->MaskEdit2) {
            if (isEnter(k)) {
                if (m_ui->ComboBox1->isEnabled()) {
                    focusTo(m_ui->ComboBox1);
                } else {
                    m_ui->Button21->setEnabled(true);
                    focusTo(m_ui->Button21);
                }
                return true;
            }
            // Digits, the point, the blank and control keys; every other key is dropped.
            if (key->text().size() == 1) {
                const QChar c = key->text().front();
                if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(' ') || c.unicode() < 0x20))
                    return true;
            }
        }
        if ((combo == m_ui->ComboBox1 || combo == m_ui->ComboBox2) && isEnter(k)) {
            ComboBox2KeyPress();
            return true;
        }
        if (!m_ui->Panel8->isHidden() && (isEnter(k) || k == Qt::Key_Escape)) {
            // The filter boxes: Enter goes round them, Esc to the leave button.
            const QList<QWidget *> ring{m_ui->Edit23,    m_ui->Edit15,     m_ui->Edit13,     m_ui->MaskEdit9,
                                        m_ui->MaskEdit8, m_ui->MaskEdit37, m_ui->MaskEdit38, m_ui->ComboBox10};
            const int at = ring.indexOf(w);
            if (at >= 0) {
                if (k == Qt::Key_Escape) {
                    if (m_ui->Button10->isEnabled())
                        focusTo(m_ui->Button10);
                } else {
                    focusTo(at + 1 < ring.size() ? ring.at(at + 1) : m_ui->Edit15);
                }
                return true;
            }
            // Esc on a panel button moves to the next one in its ring when that one is enabled.
            const QList<QWidget *> buttons{m_ui->Button10, m_ui->Button13, m_ui->Button15, m_ui->Button11, m_ui->Button4};
            const int b = buttons.indexOf(w);
            if (b >= 0 && k == Qt::Key_Escape) {
                QWidget *next = buttons.at((b + 1) % buttons.size());
                if (next->isEnabled())
                    focusTo(next);
                return true;
            }
        }
        if (w == m_ui->Edit10 && isEnter(k)) {
            openEntry();
            return true;
        }
        if (w == m_ui->Edit35 && isEnter(k)) {
            if (!m_ui->DBEdit1->text().isEmpty())
                pick();
            return true;
        }
        if (w == m_ui->DBGrid1) {
            if (isEnter(k)) {
                pick();
                return true;
            }
            if (k == Qt::Key_Escape) {
                setGridHeight(82);
                return true;
            }
        }
        if (w == m_ui->Button21 && k == Qt::Key_Escape) {
            focusTo(m_ui->Panel18->isHidden() ? static_cast<QWidget *>(m_ui->Edit2) : m_ui->Edit35);
            return true;
        }
        if (w == m_ui->Memo1 && isEnter(k)) {
            for (QWidget *b : std::initializer_list<QWidget *>{m_ui->Button3, m_ui->Button12})
                if (!b->isHidden())
                    focusTo(b);
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonPress && (w == m_ui->Panel40 || m_ui->Panel40->isAncestorOf(w))) {
        m_ui->Panel40->hide();
    } else if (event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (searchBox && key->key() == Qt::Key_Up && !key->isAutoRepeat()) {
            moveItem(-1);
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        if (box && !combo && !box->isReadOnly())
            paint(box, FocusColour);
        if (w == m_ui->Memo1)
            paint(w, FocusColour);
        if (combo == m_ui->ComboBox1 || combo == m_ui->ComboBox10)
            paint(combo, FocusColour);
        if (combo == m_ui->ComboBox2)
            paint(m_ui->ComboBox2, DestinationFocusColour);
        if (box == m_ui->Edit6 || box == m_ui->Edit13)
            KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
        if (w == m_ui->Edit10) {
            m_ui->Panel1->setEnabled(false);
            m_ui->Panel3->setEnabled(false);
            m_ui->Panel4->setEnabled(false);
        }
        if (w == m_ui->DBGrid1)
            setGridHeight(595);
        if (w == m_ui->Edit2)
            setGridHeight(m_ui->DBEdit2->text().isEmpty() ? 82 : 595);
        if (w == m_ui->MaskEdit2 && !m_ui->ComboBox1->isEnabled())
            m_ui->Button21->show();
    } else if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        const bool byUser = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && reason != Qt::NoFocusReason && !m_moving;
        if (box && !combo && !box->isReadOnly())
            paint(box, ownColour(box));
        if (combo == m_ui->ComboBox10 && w == combo)
            paint(m_ui->ComboBox10, HeaderColour);
        if (w == m_ui->Memo1)
            paint(w, HeaderColour);
        if (box == m_ui->Edit6 || box == m_ui->Edit13)
            KeyboardLayout::instance().switchTo(KeyboardLayout::English);
        if (w == m_ui->Panel40 && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_ui->Panel40->hide();
        if (combo == m_ui->ComboBox1 && w == combo)
            paint(m_ui->ComboBox1, EntryColour);
        if (combo == m_ui->ComboBox2 && w == combo && byUser) {
            paint(m_ui->ComboBox2, EntryColour);
            focusTo(m_ui->Panel18->isHidden() ? static_cast<QWidget *>(m_ui->Edit2) : m_ui->Edit35);
        }
        if (w == m_ui->DBGrid1 || w == m_ui->Edit2)
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                setGridHeight(82);
        if (w == m_ui->MaskEdit2 && byUser && !m_ui->MaskEdit2->text().isEmpty() && !m_ui->ComboBox1->isEnabled()) {
            m_ui->Button21->setEnabled(true);
            focusTo(m_ui->Button21);
        }
    }
    return QWidget::eventFilter(watched, event);
}
