// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class TForm124;
}

class QLineEdit;
class QProgressBar;
class QStandardItemModel;
class QTableView;

// The health-services price list: a workbook loaded into AA, listed and searched, with the
// price in force editable per row.
class TForm124 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm124(QWidget *parent = nullptr);
    ~TForm124() override;

    // Shows the window with the whole list sorted by name.
    void openList();
    QStandardItemModel *listModel() const { return m_list; }
    QStandardItemModel *sheetModel() const { return m_sheet; }

public slots:
    void Button2Click(); // load the workbook
    void Button1Click(); // close

private:
    void showList();
    void priceEdited(int row);

    std::unique_ptr<Ui::TForm124> m_ui;
    QTableView *m_sheetGrid = nullptr, *m_listGrid = nullptr;
    QStandardItemModel *m_sheet = nullptr, *m_list = nullptr;
    QLineEdit *m_nameSearch = nullptr, *m_codeSearch = nullptr, *m_probe = nullptr;
    QProgressBar *m_progress = nullptr;
    bool m_filling = false;
    // The window that was active when the list opened: it gets the keyboard back on leaving.
    QPointer<QWidget> m_returnTo;
};

TForm124 *Form124();
