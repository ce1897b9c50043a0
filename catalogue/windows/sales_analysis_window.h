// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "catalogue/stock_control.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TForm126;
}

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressDialog;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace tarvan::catalogue {
class SalesProfitPart;
class StockControlModel;
}

// The management window for sales analysis and stock reconciliation: technical fees of a
// period, best and worst sellers, the stock-control run with its correction of the item
// master's counters, and export of the result grids to Excel.
class TForm126 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm126(QWidget *parent = nullptr);
    ~TForm126() override;

    // F2 of the main window: today's date in the "to" boxes, shown maximised.
    void openFromMain();

    // Asks for the folder an export goes to; an empty answer cancels. Tests replace it.
    using FolderChooser = std::function<QString()>;
    void setFolderChooser(FolderChooser chooser) { m_chooseFolder = std::move(chooser); }

    const tarvan::catalogue::StockControlResult &result() const { return m_result; }
    QTableView *resultGrid() const;
    // The profit panel and the price and stock checks it opens.
    tarvan::catalogue::SalesProfitPart *profitPart() const { return m_profitPart; }

public slots:
    void Button1Click();  // technical-fee panel
    void Button2Click();  // best and worst sellers panel
    void Button3Click();  // profit panel (its button is hidden)
    void Button4Click();  // stock-control panel
    void Button6Click();  // sum of technical fees
    void Button7Click();  // best sellers
    void Button8Click();  // worst sellers
    void Button11Click(); // stock-control run
    void Button16Click(); // export of the stock-control result
    void Button17Click(); // export of the sellers grid
    void Button18Click(); // cosmetics priced from their last purchase
    void Edit6Change();
    void DBGrid3TitleClick(int section);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showPanel(QFrame *panel);
    void sellers(bool best);
    void fillTotals();
    void correctWithProgress(const tarvan::catalogue::StockControlParams &params);
    void exportGrid(QTableView *grid, const QString &baseName);
    QString chooseExportFolder();

    std::unique_ptr<Ui::TForm126> m_ui;
    tarvan::catalogue::SalesProfitPart *m_profitPart = nullptr;
    QStandardItemModel *m_sellersModel = nullptr;
    tarvan::catalogue::StockControlModel *m_resultModel = nullptr;
    tarvan::catalogue::StockControlResult m_result;
    QProgressDialog *m_correctionProgress = nullptr;
    bool m_sortDescending = false;
    FolderChooser m_chooseFolder;
};

TForm126 *Form126();
