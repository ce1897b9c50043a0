// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cashdesk/cash_queue.h"

#include <QList>
#include <QWidget>
#include <memory>
#include <optional>

class QTimer;

namespace Ui {
class TForm53;
}

// The cashier's window: the queue of unpaid sales, their markings ("$" received, "-" not
// received, "N" non-cash), totals, the review of a sale and card payments of one sale or of
// up to five collected sales.
class TForm53 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm53(QWidget *parent = nullptr);
    ~TForm53() override;

    // The main window's F6: options, rights of the totals, show, focus.
    void openFromMain();

    // The card-payment window's success: marks exactly the sales the payment was sent for;
    // `standIn` when the terminal stand-in, not a terminal, approved it.
    void cardPaymentSucceeded(const QString &multiSaleMark, bool standIn = false);

    const QList<tarvan::cashdesk::Sale> &queue() const { return m_queue; }
    const tarvan::cashdesk::Sale *selectedSale() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Source { Key, Button, HandBack };
    // A sale collected for one card payment, or remembered while the terminal works.
    struct Held {
        qint64 numfa = 0;
        qint64 number = 0;
        QString letter;   // its letter when it was taken: the marking expects it unchanged
    };
    static QList<qint64> numbersOf(const QList<Held> &sales);

    tarvan::cashdesk::QueueBoxes boxes() const;
    bool runQuery(tarvan::cashdesk::QueueQuery query);
    void showQueue(const QList<tarvan::cashdesk::Sale> &rows, bool selectFirst);
    void selectNumfa(qint64 numfa);
    void rowChanged();
    void clearTotals();
    void focusAfterMarking(bool emptyNumber);
    bool allowedToMark();
    bool markOne(const Held &sale, tarvan::cashdesk::Marking marking, bool standIn = false);

    void markReceived();                       // F1
    void markNotReceived();                    // F2
    void markNonCash(Source source);           // F4, Button18, single-sale hand-back
    void enterInGrid();
    void computeTotals();                      // " محاسبه"
    void showReview();
    bool reviewShown() const;
    void closeReview();
    void leave();                              // F9

    void printReceipt(std::optional<qint64> numfa);
    void printSelectedReceipt();               // F10
    void printAutomatically(qint64 numfa);     // before F1 and F4 when "چاپ اتوماتيك" is ticked
    void showPrintOptions();                   // F11
    void hidePrintOptions();
    bool reportsShown() const;
    bool ledgerShown() const;
    void showReports();                        // " گزارش صندوق"
    void showLedger();                         // " صندوق"
    void closeLedger();

    void startCollecting();                    // F5
    void collectingToggled(bool on);
    void addSelectedToCollection(bool fromNumberBox);
    void markCollected(Source source);         // F3, Button26, multi-sale hand-back
    void cancelCollection();
    void sendToTerminal();                     // "pos  Esc"
    void showTerminalSettings();
    void setTotal(tarvan::Rials total);
    tarvan::Rials total() const { return m_total; }

    std::unique_ptr<Ui::TForm53> m_ui;
    QTimer *m_clock = nullptr;
    QList<tarvan::cashdesk::Sale> m_queue;
    QList<Held> m_collected;                   // the panel's slots, in order
    QList<Held> m_sent;                        // what the card payment in progress is for
    bool m_sentCollected = false;
    bool m_handBackStandIn = false;            // the hand-back being marked came from the stand-in
    bool m_loading = false;
    tarvan::Rials m_total;                     // the collection's sum, as its box shows it
};

TForm53 *Form53();
