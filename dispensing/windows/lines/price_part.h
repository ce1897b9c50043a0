// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Price changes of the current item while a line is entered: the first price typed into
// the price box for the line at hand, the first price made permanent over the price box
// ("V", TForm84), and the free price changed for the line or for good (TForm140). A price
// for the line at hand lives only in the boxes of the line strip; the item master is
// written only by the permanent changes.
#include "db/money.h"

#include <QObject>
#include <optional>

class QKeyEvent;
class QLineEdit;
class TForm29;
namespace tarvan::dispensing {
struct DispensingPages;
}

namespace tarvan::dispensing {

class PriceChanges : public QObject
{
    Q_OBJECT
public:
    explicit PriceChanges(TForm29 *window);

    // Whether the management lock holds for the signed-in user and the current item.
    bool locked() const;

    void DBEdit64Enter();
    void DBEdit64Exit();
    void Button70Click();
    void Edit238Enter();
    void DBEdit266Enter();
    void Edit258Exit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Keys of the price boxes: digits, the blank and the editing keys; Enter runs `enter`.
    bool priceKey(QKeyEvent *event, void (PriceChanges::*enter)());
    void focusQuantity();
    void askPermanentFirstPrice();
    void savePermanentFirstPrice();
    void closePermanentFirstPrice();
    void changeFreePrice(bool permanent);
    std::optional<Rials> readBox(QLineEdit *box, const QString &caption);

    TForm29 *m_window;
    tarvan::dispensing::DispensingPages *m_pages;
    // The first price as the price box held it on entry.
    std::optional<Rials> m_firstBefore;
};

// Installs the part on the window at its creation: price changes of the current item.
void installPriceChanges(TForm29 *window);

} // namespace tarvan::dispensing
