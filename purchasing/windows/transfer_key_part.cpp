// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/transfer_key_part.h"
#include "purchasing/windows/transfer_lookup_part.h"
#include "purchasing/windows/transfer_window.h"
#include "purchasing/windows/transfer_window_look.h"
#include "purchasing/windows/key_steps.h"

#include "platform/keyboard_layout.h"
#include "shell/messages.h"
#include "ui_transfer_window.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

using namespace tarvan;
using namespace tarvan::purchasing;
using namespace transfer_look;

TransferKeyPart::TransferKeyPart(TForm15 *window) : QObject(window), m_window(window), m_ui(window->m_ui.get())
{
}

// What a key pressed in a control does, asked in this order; the first step that takes the
// key ends it.
const TransferKeyPart::KeyStep TransferKeyPart::KeySteps[] = {
    &TransferKeyPart::functionKeyStep, &TransferKeyPart::searchStep,
    &TransferKeyPart::quantityKey, &TransferKeyPart::locationEnter, &TransferKeyPart::searchPanelKey,
    &TransferKeyPart::numberEnter, &TransferKeyPart::barcodeEnter, &TransferKeyPart::itemGridKey,
    &TransferKeyPart::rowButtonEscape, &TransferKeyPart::remarksEnter,
};

bool TransferKeyPart::filter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || w->window() != m_window)
        return false;
    auto *box = qobject_cast<QLineEdit *>(w);
    QComboBox *combo = comboOf(w);
    return takeKeyPartEvent(
        event, w, m_ui->Panel40,
        [&](const QKeyEvent *key) { return firstStepTakes(this, KeySteps, KeyContext{w, box, combo, key, key->key()}); },
        [&](const QKeyEvent *key) {
            if (!isSearchBox(box) || key->key() != Qt::Key_Up || key->isAutoRepeat())
                return false;
            m_window->m_lookup->moveItem(-1);
            return true;
        },
        [&] { focusEntered(w, box, combo); },
        [&](Qt::FocusReason reason) { focusLeft(w, box, combo, reason); });
}

bool TransferKeyPart::isSearchBox(const QLineEdit *box) const
{
    return box
        && (box == m_ui->Edit1 || box == m_ui->Edit2 || box == m_ui->Edit3 || box == m_ui->Edit4 || box == m_ui->Edit5
            || box == m_ui->Edit6 || box == m_ui->Edit7 || box == m_ui->Edit37 || box == m_ui->Edit38);
}

bool TransferKeyPart::functionKeyStep(const KeyContext &e)
{
    return functionKey(e.k);
}

bool TransferKeyPart::searchStep(const KeyContext &e)
{
    return isSearchBox(e.box) && searchKey(e.box, e.k);
}

// The quantity: Enter goes to the location or the row button; only digits, a point and the blank are typed.
bool TransferKeyPart::quantityKey(const KeyContext &e)
{
    if (e.w == m_ui->MaskEdit2) {
        if (isEnter(e.k)) {
            if (m_ui->ComboBox1->isEnabled()) {
                m_window->focusTo(m_ui->ComboBox1);
            } else {
                m_ui->Button21->setEnabled(true);
                m_window->focusTo(m_ui->Button21);
            }
            return true;
        }
        // Digits, the point, the blank and control keys; every other key is dropped.
        if (e.key->text().size() == 1) {
            const QChar c = e.key->text().front();
            if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(' ') || c.unicode() < 0x20))
                return true;
        }
    }
    return false;
}

// Enter in a location list.
bool TransferKeyPart::locationEnter(const KeyContext &e)
{
    if ((e.combo == m_ui->ComboBox1 || e.combo == m_ui->ComboBox2) && isEnter(e.k)) {
        m_window->ComboBox2KeyPress();
        return true;
    }
    return false;
}

// The search panel: Enter goes round the filter boxes, Esc to the leave button and round the panel's buttons.
bool TransferKeyPart::searchPanelKey(const KeyContext &e)
{
    if (!m_ui->Panel8->isHidden() && (isEnter(e.k) || e.k == Qt::Key_Escape)) {
        // The filter boxes: Enter goes round them, Esc to the leave button.
        const QList<QWidget *> ring{m_ui->Edit23,    m_ui->Edit15,     m_ui->Edit13,     m_ui->MaskEdit9,
                                    m_ui->MaskEdit8, m_ui->MaskEdit37, m_ui->MaskEdit38, m_ui->ComboBox10};
        const int at = ring.indexOf(e.w);
        if (at >= 0) {
            if (e.k == Qt::Key_Escape) {
                if (m_ui->Button10->isEnabled())
                    m_window->focusTo(m_ui->Button10);
            } else {
                m_window->focusTo(at + 1 < ring.size() ? ring.at(at + 1) : m_ui->Edit15);
            }
            return true;
        }
        // Esc on a panel button moves to the next one in its ring when that one is enabled.
        const QList<QWidget *> buttons{m_ui->Button10, m_ui->Button13, m_ui->Button15, m_ui->Button11, m_ui->Button4};
        const int b = buttons.indexOf(e.w);
        if (b >= 0 && e.k == Qt::Key_Escape) {
            QWidget *next = buttons.at((b + 1) % buttons.size());
            if (next->isEnabled())
                m_window->focusTo(next);
            return true;
        }
    }
    return false;
}

// Enter in the sheet's number opens it for entry.
bool TransferKeyPart::numberEnter(const KeyContext &e)
{
    if (e.w == m_ui->Edit10 && isEnter(e.k)) {
        m_window->openEntry();
        return true;
    }
    return false;
}

// Enter in the barcode box picks the item it found.
bool TransferKeyPart::barcodeEnter(const KeyContext &e)
{
    if (e.w == m_ui->Edit35 && isEnter(e.k)) {
        if (!m_ui->DBEdit1->text().isEmpty())
            m_window->m_lookup->pick();
        return true;
    }
    return false;
}

// The item grid: Enter picks, Esc folds it.
bool TransferKeyPart::itemGridKey(const KeyContext &e)
{
    if (e.w == m_ui->DBGrid1) {
        if (isEnter(e.k)) {
            m_window->m_lookup->pick();
            return true;
        }
        if (e.k == Qt::Key_Escape) {
            m_window->m_lookup->setGridHeight(82);
            return true;
        }
    }
    return false;
}

// Esc on the row button goes back to the search.
bool TransferKeyPart::rowButtonEscape(const KeyContext &e)
{
    if (e.w == m_ui->Button21 && e.k == Qt::Key_Escape) {
        m_window->focusTo(m_ui->Panel18->isHidden() ? static_cast<QWidget *>(m_ui->Edit2) : m_ui->Edit35);
        return true;
    }
    return false;
}

// Enter in the remarks goes to the shown save button.
bool TransferKeyPart::remarksEnter(const KeyContext &e)
{
    if (e.w == m_ui->Memo1 && isEnter(e.k)) {
        for (QWidget *b : std::initializer_list<QWidget *>{m_ui->Button3, m_ui->Button12})
            if (!b->isHidden())
                m_window->focusTo(b);
        return true;
    }
    return false;
}

void TransferKeyPart::focusEntered(QWidget *w, QLineEdit *box, QComboBox *combo)
{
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
        m_window->m_lookup->setGridHeight(595);
    if (w == m_ui->Edit2)
        m_window->m_lookup->setGridHeight(m_ui->DBEdit2->text().isEmpty() ? 82 : 595);
    if (w == m_ui->MaskEdit2 && !m_ui->ComboBox1->isEnabled())
        m_ui->Button21->show();
}

void TransferKeyPart::focusLeft(QWidget *w, QLineEdit *box, QComboBox *combo, Qt::FocusReason reason)
{
    const bool byUser = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
        && reason != Qt::NoFocusReason && !m_window->m_moving;
    if (box && !combo && !box->isReadOnly())
        paint(box, m_window->ownColour(box));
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
        m_window->focusTo(m_ui->Panel18->isHidden() ? static_cast<QWidget *>(m_ui->Edit2) : m_ui->Edit35);
    }
    if (w == m_ui->DBGrid1 || w == m_ui->Edit2)
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_window->m_lookup->setGridHeight(82);
    if (w == m_ui->MaskEdit2 && byUser && !m_ui->MaskEdit2->text().isEmpty() && !m_ui->ComboBox1->isEnabled()) {
        m_ui->Button21->setEnabled(true);
        m_window->focusTo(m_ui->Button21);
    }
}

QWidget *TransferKeyPart::keyControl(TransferKeyControl control) const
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

bool TransferKeyPart::functionKey(int key)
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
    else if (const QString why = whyKeyWaits(key); !why.isEmpty())
        Messages::tell(why, Messages::Icon::Warning);
    return true;
}

QString TransferKeyPart::whyKeyWaits(int key) const
{
    // The search and the barcode box are named on the window's buttons: when their key
    // cannot act, it says why.
    if (key == Qt::Key_F5) {
        if (!m_ui->Panel8->isHidden())
            return QStringLiteral("جستجوي برگه ها هم اکنون باز است.");
        if (!m_ui->Button8->isHidden())
            return QStringLiteral("در حالت حذف رديف جستجو ممکن نيست؛ ابتدا حذف را ثبت يا لغو کنيد.");
        return QStringLiteral("تا برگه جاري ثبت يا لغو نشده جستجو ممکن نيست.");
    }
    if (key == Qt::Key_F12)
        return QStringLiteral("بارکد فقط هنگام نوشتن رديف هاي برگه پذيرفته مي شود.");
    return {};
}

bool TransferKeyPart::searchKey(QLineEdit *box, int key)
{
    if (isEnter(key)) {
        if (box == m_ui->Edit3)
            m_window->focusTo(m_ui->Edit4);
        else if (box == m_ui->Edit2 && box->text().isEmpty())
            m_window->focusTo(m_ui->Edit6);
        else if (box == m_ui->Edit7 && box->text().isEmpty())
            m_window->focusTo(m_ui->Edit2);
        else
            m_window->m_lookup->pick();
        return true;
    }
    if (key == Qt::Key_Escape) {
        if (box == m_ui->Edit7) {
            // Each shown one takes the focus in turn; the last keeps it.
            for (QWidget *b : std::initializer_list<QWidget *>{m_ui->Button6, m_ui->Button2, m_ui->Button3,
                                                               m_ui->Button12})
                if (!b->isHidden())
                    m_window->focusTo(b);
        } else {
            m_window->focusTo(m_ui->DBGrid1);
        }
        return true;
    }
    if (key == Qt::Key_Down) {
        m_window->m_lookup->moveItem(+1);
        return true;
    }
    return false;
}
