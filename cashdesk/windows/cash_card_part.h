// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cash box's card payments: the collection panel of up to five sales with its sum, the
// sending of one sale or of the collection to the terminal, and the terminal's hand-back
// that marks exactly the sales the payment was sent for.
#include "db/money.h"

#include <QList>
#include <QObject>
#include <QString>

class TForm53;
namespace Ui {
class TForm53;
}

// A sale collected for one card payment, or remembered while the terminal works.
struct CashHeldSale {
    qint64 numfa = 0;
    qint64 number = 0;
    QString letter; // its letter when it was taken: the marking expects it unchanged
};

// Where a marking was asked for: its key, its button, or the terminal's hand-back.
enum class CashMarkSource { Key, Button, HandBack };

class CashCardPart : public QObject
{
    Q_OBJECT
public:
    CashCardPart(TForm53 *window, Ui::TForm53 *ui);

    // The card-payment window's success: marks exactly the sales the payment was sent for;
    // `standIn` when the terminal stand-in, not a terminal, approved it.
    void cardPaymentSucceeded(const QString &multiSaleMark, bool standIn = false);
    void startCollecting();                           // F5
    void addSelectedToCollection(bool fromNumberBox);
    void markCollected(CashMarkSource source);        // F3, Button26, multi-sale hand-back
    void sendToTerminal();                            // "pos  Esc"
    void setTotal(tarvan::Rials total);

private:
    static QList<qint64> numbersOf(const QList<CashHeldSale> &sales);
    void collectingToggled(bool on);
    void cancelCollection();

    TForm53 *m_window;
    Ui::TForm53 *m_ui;
    QList<CashHeldSale> m_collected; // the panel's slots, in order
    QList<CashHeldSale> m_sent;      // what the card payment in progress is for
    bool m_handBackStandIn = false;  // the hand-back being marked came from the stand-in
    tarvan::Rials m_total;           // the collection's sum, as its box shows it
};
