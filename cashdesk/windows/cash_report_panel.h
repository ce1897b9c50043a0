// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cashdesk/cash_queue.h"
#include "shell/users.h"

#include <QFrame>
#include <memory>

namespace Ui {
class CashReportPanel;
}

// The cash box's report panel: the sales a cashier received in cash ("گزارش دريافت") or
// marked non-cash ("گزارش غيرنقدي") over a period, with the returns sum.
class CashReportPanel : public QFrame
{
    Q_OBJECT
public:
    explicit CashReportPanel(QWidget *parent = nullptr);
    ~CashReportPanel() override;

    // Lists the cashiers and puts the focus into the start date.
    void open();

signals:
    // The report's rows, which the cash box's queue shows until its next query.
    void reportRowsReady(const QList<tarvan::cashdesk::Sale> &rows);
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void produce(bool received);
    void showCashier(int index);

    std::unique_ptr<Ui::CashReportPanel> m_ui;
    QList<tarvan::UserRow> m_cashiers;
    int m_cashier = -1;
};
