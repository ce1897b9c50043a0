// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/windows/sales_profit_part.h"

#include "catalogue/windows/stock_window_parts.h"
#include "catalogue/windows/stock_window_texts.h"
#include "db/typed_number.h"
#include "ui_sales_analysis_window.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTableView>
#include <algorithm>

using namespace tarvan::catalogue::stockwindow;

namespace tarvan::catalogue {

SalesProfitPart::SalesProfitPart(QWidget *window, Ui::TForm126 *ui)
    : QObject(window), m_ui(ui)
{
    m_profitModel = new QStandardItemModel(0, 5, this);
    m_profitModel->setHorizontalHeaderLabels({stocktexts::codeCaption(), stocktexts::nameCaption(),
                                              stocktexts::formCaption(), stocktexts::dozCaption(),
                                              stocktexts::profitCaption()});
    ui->DBGrid2->setModel(m_profitModel);
    connect(ui->Button9, &QPushButton::clicked, this, &SalesProfitPart::Button9Click);
    connect(ui->Button12, &QPushButton::clicked, this, &SalesProfitPart::Button12Click);
    m_checkModel = new QStandardItemModel(0, 8, this);
    m_checkModel->setHorizontalHeaderLabels({stocktexts::codeCaption(), stocktexts::nameCaption(),
                                             stocktexts::formCaption(), stocktexts::dozCaption(),
                                             stocktexts::buyCaption(), stocktexts::saleCaption(),
                                             stocktexts::freeSaleCaption(), stocktexts::supplyCaption()});
    ui->DBGrid4->setModel(m_checkModel);
    connect(ui->First, &QPushButton::clicked, this, [this] { moveInChecks(-2); });
    connect(ui->Prior, &QPushButton::clicked, this, [this] { moveInChecks(-1); });
    connect(ui->Next, &QPushButton::clicked, this, [this] { moveInChecks(1); });
    connect(ui->Last, &QPushButton::clicked, this, [this] { moveInChecks(2); });
    connect(ui->Edit, &QPushButton::clicked, this, [this] { m_ui->DBGrid4->edit(m_ui->DBGrid4->currentIndex()); });
    connect(ui->Post, &QPushButton::clicked, this, &SalesProfitPart::postPrices);
    connect(ui->Cancel, &QPushButton::clicked, this, [this] { runPriceCheck(m_priceCheck); });
    connect(ui->Refresh, &QPushButton::clicked, this, [this] { runPriceCheck(m_priceCheck); });
    connect(ui->Button13, &QPushButton::clicked, this, &SalesProfitPart::Button13Click);
    connect(ui->Button15, &QPushButton::clicked, this, &SalesProfitPart::Button15Click);
    connect(ui->Edit10, &QLineEdit::textChanged, this, &SalesProfitPart::Edit10Change);
    connect(ui->Button14, &QPushButton::clicked, ui->Panel6, &QWidget::hide);
}

// -2 first, -1 prior, 1 next, 2 last.
void SalesProfitPart::moveInChecks(int to)
{
    const int rows = m_checkModel->rowCount();
    if (rows == 0)
        return;
    const int now = m_ui->DBGrid4->currentIndex().row();
    const int row = to == -2 ? 0 : to == 2 ? rows - 1 : std::clamp(now + to, 0, rows - 1);
    m_ui->DBGrid4->setCurrentIndex(m_checkModel->index(row, 4));
}

void SalesProfitPart::Button9Click()
{
    QString from, to;
    if (!readDate(m_ui->MaskEdit5, &from) || !readDate(m_ui->MaskEdit6, &to))
        return;
    const QString group = m_ui->ComboBox2->currentText();
    tellingErrors([&] {
        const QList<ProfitRow> rows = profitByItem(from, to, group, m_ui->Edit5->text());
        m_profitModel->removeRows(0, m_profitModel->rowCount());
        for (const ProfitRow &r : rows) {
            auto *code = new QStandardItem;
            code->setData(r.code, Qt::DisplayRole);
            auto *profit = new QStandardItem;
            profit->setData(r.profit, Qt::DisplayRole);
            m_profitModel->appendRow({code, new QStandardItem(r.name1), new QStandardItem(r.form),
                                      new QStandardItem(r.doz), profit});
        }
        m_ui->DBEdit2->setText(profitTotal(from, to, group).toString());
    });
}

void SalesProfitPart::Button12Click() { m_ui->Panel6->setVisible(true); }

void SalesProfitPart::runPriceCheck(std::function<QList<PriceCheckRow>()> query)
{
    m_priceCheck = std::move(query);
    QList<PriceCheckRow> rows;
    if (!m_priceCheck || !tellingErrors([&] { rows = m_priceCheck(); }))
        return;
    m_checkModel->removeRows(0, m_checkModel->rowCount());
    for (const PriceCheckRow &r : rows) {
        QList<QStandardItem *> items;
        const auto fixed = [](const QVariant &value) {
            auto *item = new QStandardItem;
            item->setData(value, Qt::DisplayRole);
            item->setEditable(false);
            return item;
        };
        auto *buy = new QStandardItem(r.buy.toString());
        buy->setData(r.buy, Qt::UserRole);
        auto *sale = new QStandardItem(r.sale.toString());
        sale->setData(r.sale, Qt::UserRole);
        items << fixed(r.code) << fixed(r.name1) << fixed(r.form) << fixed(r.doz) << buy << fixed(r.sale1) << sale
              << fixed(r.supply);
        m_checkModel->appendRow(items);
    }
    m_ui->Edit7->setText(QString::number(rows.size()));
    if (!rows.isEmpty())
        m_ui->DBGrid4->setCurrentIndex(m_checkModel->index(0, 4));
}

void SalesProfitPart::Button13Click()
{
    const std::optional<Rials> bound = parseTypedRials(m_ui->Edit8->text());
    if (!bound) {
        Messages::tell(stocktexts::badNumber(), Messages::Icon::Warning);
        return;
    }
    runPriceCheck([b = *bound] { return inUseItemsWithBuyAtMost(b); });
}

void SalesProfitPart::Button15Click()
{
    const std::optional<Quantity> bound = Quantity::parse(foldDigits(m_ui->Edit9->text().trimmed()));
    if (!bound) {
        Messages::tell(stocktexts::badNumber(), Messages::Icon::Warning);
        return;
    }
    runPriceCheck([b = *bound] { return inUseItemsWithStockAtMost(b); });
}

void SalesProfitPart::Edit10Change()
{
    runPriceCheck([code = m_ui->Edit10->text()] { return inUseItemWithCode(code); });
}

void SalesProfitPart::postPrices()
{
    // Only the rows whose prices were edited are written, each as typed.
    QList<std::tuple<qint64, Rials, Rials>> edited;
    for (int r = 0; r < m_checkModel->rowCount(); ++r) {
        QStandardItem *buyItem = m_checkModel->item(r, 4);
        QStandardItem *saleItem = m_checkModel->item(r, 6);
        const auto buy = parseTypedRials(buyItem->text());
        const auto sale = parseTypedRials(saleItem->text());
        if (!buy || !sale) {
            Messages::tell(stocktexts::badNumber(), Messages::Icon::Warning);
            m_ui->DBGrid4->setCurrentIndex(m_checkModel->index(r, buy ? 6 : 4));
            return;
        }
        if (*buy != storedRialsOrZero(buyItem->data(Qt::UserRole)) || *sale != storedRialsOrZero(saleItem->data(Qt::UserRole)))
            edited.append({m_checkModel->item(r, 0)->data(Qt::DisplayRole).toLongLong(), *buy, *sale});
    }
    if (tellingErrors([&] {
            saveItemPricesTogether(edited);
        }))
        runPriceCheck(m_priceCheck);
}

} // namespace tarvan::catalogue
