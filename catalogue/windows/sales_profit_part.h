// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sales-analysis window's profit panel (behind its hidden button) and the price and stock
// checks it opens: the profit by item of a period, the in-use items bought at most for a price
// or with at most a stock, and the navigator that writes edited purchase and free-sale prices.
#include "catalogue/stock_control.h"

#include <QObject>
#include <functional>

class QStandardItemModel;
class QWidget;
namespace Ui {
class TForm126;
}

namespace tarvan::catalogue {

class SalesProfitPart : public QObject
{
    Q_OBJECT
public:
    SalesProfitPart(QWidget *window, Ui::TForm126 *ui);

public slots:
    void Button9Click();  // profit by item
    void Button12Click(); // price and stock checks
    void Button13Click(); // in-use items bought at most for a price
    void Button15Click(); // in-use items with at most a stock
    void Edit10Change();
    void postPrices();    // the navigator's post: edited purchase and free-sale prices

private:
    // Lists the checks by `query` and keeps it for the navigator's refresh and cancel.
    void runPriceCheck(std::function<QList<PriceCheckRow>()> query);
    void moveInChecks(int to);

    Ui::TForm126 *m_ui;
    QStandardItemModel *m_profitModel = nullptr;
    QStandardItemModel *m_checkModel = nullptr;
    std::function<QList<PriceCheckRow>()> m_priceCheck;
};

} // namespace tarvan::catalogue
