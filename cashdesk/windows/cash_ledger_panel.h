// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cashdesk/cash_ledger.h"

#include <QFrame>
#include <memory>

class QStandardItemModel;
class RecordNavigator;

namespace Ui {
class CashLedgerPanel;
}

// The cash ledger panel of the cash box: an entry driven by Enter, the period list, search,
// totals with the balance, the ledger report and the title list.
class CashLedgerPanel : public QFrame
{
    Q_OBJECT
public:
    explicit CashLedgerPanel(QWidget *parent = nullptr);
    ~CashLedgerPanel() override;

    // Puts the queue's date into the date box and the focus there.
    void open(const QString &queueDate);

    // The panel's function keys: F6 report, F7 clear, F8 totals.
    void report();
    void clearTexts();
    void computeTotals();

    const QList<tarvan::cashdesk::cashledger::LedgerEntry> &entries() const { return m_entries; }

signals:
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    tarvan::cashdesk::cashledger::LedgerEntryBoxes entryBoxes() const;
    tarvan::cashdesk::cashledger::LedgerSearch searchBoxes() const;
    void registerEntry();
    void listPeriod();
    void search();
    void showEntries(const QList<tarvan::cashdesk::cashledger::LedgerEntry> &entries);
    void showBalance();
    void openTitles();
    void loadTitles();
    void chooseTitle();
    bool postEntry(int row, qint64 key);
    bool postTitle(int row, qint64 key);

    std::unique_ptr<Ui::CashLedgerPanel> m_ui;
    QStandardItemModel *m_ledgerModel = nullptr;
    QStandardItemModel *m_titleModel = nullptr;
    RecordNavigator *m_ledgerNavigator = nullptr;
    RecordNavigator *m_titleNavigator = nullptr;
    QList<tarvan::cashdesk::cashledger::LedgerEntry> m_entries;
};
