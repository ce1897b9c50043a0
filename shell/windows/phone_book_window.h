// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <memory>

class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolButton;

namespace Ui {
class TForm52;
}

// The phone book: contacts of table T, narrowed by one filter field above each column.
// The grid edits a row only through the navigator's insert or edit button.
class TForm52 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm52(QWidget *parent = nullptr);
    ~TForm52() override;

    // The main window's F11 opener: shows the window with the focus in the company filter.
    void openFromMain();

    QStandardItemModel *model() const { return m_model; }
    QLineEdit *filter(int index) const { return m_filters.at(index); }
    // The key of a listed row (0 for a row being inserted).
    qint64 rowKey(int row) const;

public slots:
    void reloadFiltered();  // any change of a filter field
    void Button2Click();    // Refresh: every row
    void Button1Click();    // F9 back

    // Navigator
    void navInsert();
    void navDelete();
    void navEdit();
    void navPost();
    void navCancel();
    void navRefresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fill(const QStringList &filters);
    void setEditing(int row);
    void updateNavigator();
    int currentRow() const;
    void goToRow(int row);

    std::unique_ptr<Ui::TForm52> m_ui;
    QList<QLineEdit *> m_filters;
    QTableView *m_grid = nullptr;
    QStandardItemModel *m_model = nullptr;
    QPushButton *m_back = nullptr;
    int m_editRow = -1;      // the row in insert or edit mode, -1 when browsing
    bool m_filling = false;
};

TForm52 *Form52();
