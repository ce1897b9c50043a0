// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "purchasing/goods_search.h"
#include "purchasing/windows/document_window.h"

#include <memory>

class PrintChartPart;

namespace Ui {
class TForm5;
class PurchaseSearchPanel;
}

// The purchase invoice window.
class TForm5 : public DocumentWindow
{
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);
    ~TForm5() override;
    Ui::TForm5 *ui() const { return m_ui.get(); }

    PrintChartPart *prints() const { return m_prints; }

public slots:
    void Button42Click(); // "-": the whole program minimised
    // The goods search over saved purchase rows: open, close, and the quantity sum.
    void Button36Click();
    void Button37Click();
    void Button43Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The search panel's form, which holds the goods search.
    Ui::PurchaseSearchPanel *searchPanel() const;
    void listGoods(bool byCode);
    void goodsRowChanged();

    std::unique_ptr<Ui::TForm5> m_ui;
    tarvan::purchasing::DocumentHeadersModel *m_goods = nullptr;
    tarvan::purchasing::GoodsQuery m_goodsQuery;
    PrintChartPart *m_prints = nullptr;
};

TForm5 *Form5();
