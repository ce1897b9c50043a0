// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cashdesk/cash_queue.h"
#include "cashdesk/windows/cash_card_part.h"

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
    // The card payments mark sales and rerun the queue through the window.
    friend class CashCardPart;

public:
    explicit TForm53(QWidget *parent = nullptr);
    ~TForm53() override;

    // The main window's F6: options, rights of the totals, show, focus.
    void openFromMain();

    const QList<tarvan::cashdesk::Sale> &queue() const { return m_queue; }
    const tarvan::cashdesk::Sale *selectedSale() const;
    // The selected sale, or nullptr after telling the cashier that no sale of the queue is selected.
    const tarvan::cashdesk::Sale *saleToWorkOn() const;
    static inline const QString NoSaleChosen = QStringLiteral("فروشي در صف انتخاب نشده است.");

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    tarvan::cashdesk::QueueBoxes boxes() const;
    bool runQuery(tarvan::cashdesk::QueueQuery query);
    void showQueue(const QList<tarvan::cashdesk::Sale> &rows, bool selectFirst);
    void selectNumfa(qint64 numfa);
    void rowChanged();
    void clearTotals();
    void focusAfterMarking(bool emptyNumber);
    bool allowedToMark();
    bool markOne(const CashHeldSale &sale, tarvan::cashdesk::Marking marking, bool standIn = false);

    void markReceived();                       // F1
    void markNotReceived();                    // F2
    void markNonCash(CashMarkSource source);   // F4, Button18, single-sale hand-back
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

    std::unique_ptr<Ui::TForm53> m_ui;
    QTimer *m_clock = nullptr;
    QList<tarvan::cashdesk::Sale> m_queue;
    CashCardPart *m_card = nullptr;
    bool m_loading = false;                    // boxes set by the window run no query
};

TForm53 *Form53();

namespace tarvan::db {
class DbError;
}
// The cash box's word for a failed database step: the queue is left as it was.
void tellCashBoxFailure(const tarvan::db::DbError &error);
