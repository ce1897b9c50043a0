// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "catalogue/price_lists.h"
#include "catalogue/search_model.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class TForm91;
}

class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

// The insurer's drug price list: the price workbook beside the items of the item master,
// and the copy of the workbook prices into the items' sale price.
class TForm91 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm91(QWidget *parent = nullptr);
    ~TForm91() override;

    // Disables the catalogue and shows the window; "بازگشت" enables it again.
    void openFor(QWidget *caller);
    tarvan::catalogue::SearchModel *itemModel() const { return m_items; }
    QStandardItemModel *sheetModel() const { return m_sheetModel; }

public slots:
    void Button1Click(); // copy the workbook prices
    void Button2Click(); // SALE of every coded item := Edit3
    void Button3Click(); // show the workbook and the items
    void Button4Click(); // back
    void Button5Click(); // health-services list

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool loadWorkbook(bool askAgain);
    void showItems(const QString &cod5);
    void showSheetRows(const QString &code);
    void fillItemBoxes();
    void fillSheetBoxes();
    void saveItemBoxes();
    qint64 currentItem() const;

    std::unique_ptr<Ui::TForm91> m_ui;
    QTableView *m_itemGrid = nullptr, *m_sheetGrid = nullptr;
    tarvan::catalogue::SearchModel *m_items = nullptr;
    QStandardItemModel *m_sheetModel = nullptr;
    QLineEdit *m_cod5 = nullptr, *m_sale1 = nullptr, *m_articl = nullptr, *m_sale = nullptr;
    QLineEdit *m_sheetCode = nullptr, *m_sheetPrice = nullptr;
    QLineEdit *m_itemSearch = nullptr, *m_sheetSearch = nullptr, *m_freeSale = nullptr;
    QLabel *m_provider = nullptr;
    QString m_path;
    tarvan::catalogue::Sheet m_sheet;
    QPointer<QWidget> m_caller;
    bool m_filling = false;
};

TForm91 *Form91();
