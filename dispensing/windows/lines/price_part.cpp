// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/lines/price_part.h"

#include "db/database.h"
#include "db/typed_number.h"
#include "insurers/coverage_decision.h"
#include "dispensing/price_changes.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/free_price_dialog.h"
#include "dispensing/windows/lines/save_typed_price_dialog.h"
#include "dispensing/windows/lines/line_entry.h"
#include "dispensing/windows/window_helpers.h"
#include "shell/colours.h"
#include "dispensing/windows/lines/strip_texts.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "shell/session.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_fit.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "shell/windows/entry_keys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tarvan::dispensing {

namespace {

// Colours of the price box while it is edited and after it was left.
const int EditingBase = 61680;
const int LeftBase = 9671424;
const int LeftText = 15399391;

void colourBox(QLineEdit *box, const QColor &base, const QColor &text)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::Text, text);
    box->setPalette(p);
}

// Moving between windows is neither entering nor leaving a box.
bool windowSwitch(QEvent *event)
{
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

PriceChanges::PriceChanges(TForm29 *window)
    : QObject(window)
    , m_window(window)
    , m_pages(window->pages())
{
    setObjectName(QStringLiteral("PriceChanges"));
    for (QLineEdit *box : {m_pages->Panel3->DBEdit64, m_pages->Panel3->Edit238, m_pages->Panel1->DBEdit266, m_pages->Panel1->Edit258})
        box->installEventFilter(this);
    connect(m_pages->Panel1->Button70, &QPushButton::clicked, this, &PriceChanges::Button70Click);
}

bool PriceChanges::locked() const
{
    return priceLockApplies(Options::instance().isSet(QStringLiteral("APRIN10"), QStringLiteral("TAR2")),
                            Session::instance().jobCode(), m_pages->Panel3->DBEdit2->text());
}

std::optional<Rials> PriceChanges::readBox(QLineEdit *box, const QString &caption)
{
    const std::optional<Rials> value = parseTypedRials(box->text());
    if (!value)
        Messages::tell(notAnIntegerMessage(caption, box->text()), Messages::Icon::Error);
    return value;
}

void PriceChanges::focusQuantity()
{
    // Entering the quantity box decides how the line is charged, now with the changed
    // price. When the focus cannot move there (it is there already, or the window is not
    // the active one) the decision runs all the same.
    // The question windows closed: the keys come back to this window.
    tarvan::windows::bringToFront(m_window);
    const QWidget *before = QApplication::focusWidget();
    FocusWinControl(m_pages->Panel3->MaskEdit3);
    if (before == m_pages->Panel3->MaskEdit3 || QApplication::focusWidget() != m_pages->Panel3->MaskEdit3)
        if (auto *line = m_window->part<LineEntry>())
            line->MaskEdit3Enter();
}

// ---- the first price for the line at hand ----------------------------------------------

void PriceChanges::DBEdit64Enter()
{
    QLineEdit *box = m_pages->Panel3->DBEdit64;
    colourBox(box, fromBgr(EditingBase), m_window->palette().color(QPalette::WindowText));
    if (box->text().isEmpty())
        box->setText(QStringLiteral("0"));
    m_firstBefore = readBox(box, box_captions::Price);
}

void PriceChanges::DBEdit64Exit()
{
    QLineEdit *box = m_pages->Panel3->DBEdit64;
    colourBox(box, fromBgr(LeftBase), fromBgr(LeftText));
    const std::optional<Rials> before = std::exchange(m_firstBefore, std::nullopt);
    const qint64 item = m_window->currentItem();
    if (!before || item <= 0)
        return;
    const std::optional<Rials> typed = readBox(box, box_captions::Price);
    if (!typed)
        return;
    tellingErrors([&] { logTemporaryFirstPrice({item, m_pages->Panel3->DBEdit2->text()}, *before, *typed); });
}

// ---- the first price for good ---------------------------------------------------------

void PriceChanges::Button70Click()
{
    if (m_window->currentItem() <= 0) {
        Messages::tell(strip_texts::noItemChosen(), Messages::Icon::Warning);
        return;
    }
    m_pages->Panel3->Edit238->show();
    FocusWinControl(m_pages->Panel3->Edit238);
}

void PriceChanges::Edit238Enter()
{
    // Under the management option only the managers, or anyone for the free-text items,
    // may type a price to be kept.
    if (Options::instance().isSet(QStringLiteral("APRIN10"), QStringLiteral("TAR2")))
        m_pages->Panel3->Edit238->setReadOnly(locked());
}

void PriceChanges::askPermanentFirstPrice()
{
    Form84()->ask([this] { savePermanentFirstPrice(); }, [this] { closePermanentFirstPrice(); });
}

void PriceChanges::savePermanentFirstPrice()
{
    QLineEdit *box = m_pages->Panel3->Edit238;
    if (box->text().isEmpty())
        box->setText(QStringLiteral("0"));
    const std::optional<Rials> typed = readBox(box, box_captions::Price);
    if (!typed)
        return;
    const qint64 item = m_window->currentItem();
    // The lock guards the write too: the read-only box may still hold a price typed for
    // the line at hand, which must not become the stored one.
    if (item > 0 && !locked()) {
        if (!tellingErrors([&] { dispensing::savePermanentFirstPrice({item, m_pages->Panel3->DBEdit2->text()}, *typed); }))
            return;
        m_pages->Panel3->DBEdit64->setText(typed->toString());
    }
    closePermanentFirstPrice();
}

void PriceChanges::closePermanentFirstPrice()
{
    m_pages->Panel3->Edit238->hide();
    focusQuantity();
}

// ---- the free price -------------------------------------------------------------------

void PriceChanges::DBEdit266Enter()
{
    if (m_pages->Panel3->DBEdit2->text().isEmpty())
        return;
    m_pages->Panel1->Edit258->setText(m_pages->Panel1->DBEdit266->text());
    m_pages->Panel1->Edit258->show();
    FocusWinControl(m_pages->Panel1->Edit258);
}

void PriceChanges::Edit258Exit()
{
    if (m_pages->Panel1->Edit258->isHidden() || Form140()->isVisible())
        return;
    Form140()->showFor(
        m_window, !locked(), [this] { changeFreePrice(false); }, [this] { changeFreePrice(true); },
        [this] { focusQuantity(); });
}

void PriceChanges::changeFreePrice(bool permanent)
{
    QLineEdit *box = m_pages->Panel1->Edit258;
    const qint64 item = m_window->currentItem();
    if (item > 0 && !m_pages->Panel3->DBEdit2->text().isEmpty()) {
        if (box->text().isEmpty())
            box->setText(QStringLiteral("0"));
        const std::optional<Rials> typed = readBox(box, box_captions::SecondPrice);
        if (!typed)
            return;
        const PricedItem priced{item, m_pages->Panel3->DBEdit2->text()};
        if (!tellingErrors([&] {
            if (permanent) {
                if (!locked())
                    savePermanentFreePrice(priced, *typed);
            } else {
                // The price the box held when it was entered.
                const QVariant remembered = box->property("priceBefore");
                const Rials before = remembered.isValid() ? storedRialsOrZero(remembered)
                                                          : parseTypedRials(m_pages->Panel1->DBEdit266->text()).value_or(Rials());
                logTemporaryFreePrice(priced, before, *typed);
            }
        }))
            return;
        if (!permanent || !locked())
            m_pages->Panel1->DBEdit266->setText(typed->toString());
    }
    box->hide();
}

// ---- keys and focus ---------------------------------------------------------------------

bool PriceChanges::priceKey(QKeyEvent *event, void (PriceChanges::*enter)())
{
    const int key = event->key();
    if (tarvan::windows::isEnter(key)) {
        (this->*enter)();
        return true;
    }
    const QString typed = event->text();
    // Keys that type nothing (arrows, Delete) and the focus keys are no characters.
    if (typed.isEmpty() || key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete)
        return false;
    const QChar c = typed.at(0);
    const char16_t u = c.unicode();
    const bool allowed = c.isDigit() || u == u' ' || u == 8 || u == 27 || (u >= 16 && u <= 18);
    return !allowed;
}

bool PriceChanges::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::KeyPress)
        return false;
    if (type != QEvent::KeyPress && (windowSwitch(event) || !m_window->isVisible()))
        return false;
    if (watched == m_pages->Panel3->DBEdit64) {
        if (type == QEvent::FocusIn)
            DBEdit64Enter();
        else if (type == QEvent::FocusOut)
            DBEdit64Exit();
        else
            return priceKey(static_cast<QKeyEvent *>(event), &PriceChanges::focusQuantity);
    } else if (watched == m_pages->Panel3->Edit238) {
        if (type == QEvent::FocusIn)
            Edit238Enter();
        else if (type == QEvent::FocusOut) {
            if (!m_pages->Panel3->Edit238->isHidden())
                askPermanentFirstPrice();
        } else
            return priceKey(static_cast<QKeyEvent *>(event), &PriceChanges::askPermanentFirstPrice);
    } else if (watched == m_pages->Panel1->DBEdit266 && type == QEvent::FocusIn) {
        DBEdit266Enter();
    } else if (watched == m_pages->Panel1->Edit258) {
        if (type == QEvent::FocusOut)
            Edit258Exit();
        else if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (tarvan::windows::isEnter(key)) {
                focusQuantity();
                return true;
            }
        }
    }
    return false;
}

void installPriceChanges(TForm29 *window)
{
    new PriceChanges(window);
}

} // namespace tarvan::dispensing
