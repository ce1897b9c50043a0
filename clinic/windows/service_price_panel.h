// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The counter's price-list panel: the group's rows, the eight search boxes, the grid edits,
// the manager's registration and the tariff recompute.
#include <QList>
#include <QObject>
#include <QSqlRecord>
#include <optional>

namespace Ui {
class TForm98;
}
class QStandardItemModel;
class QLineEdit;

namespace tarvan::clinic {

class ServicePricePanel : public QObject
{
    Q_OBJECT

public:
    ServicePricePanel(Ui::TForm98 *ui, QObject *parent);

    // Lists the rows of the work group: equal to it, or beginning with it.
    void listGroup(const QString &group, bool byPrefix);
    std::optional<QSqlRecord> currentRow() const;
    void focusGrid();

    void search(QLineEdit *changed);
    void Button5Click();  // register
    void Button8Click();  // open the registration
    void Button19Click(); // recompute
    void deleteCurrent();

signals:
    void picked();        // double click in the grid
    void enterPressed();  // Enter in the grid

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(const QList<QSqlRecord> &rows);
    void rowChanged();
    void storeEdit(int row, int column);
    QString group() const;

    Ui::TForm98 *m_ui;
    QStandardItemModel *m_model = nullptr;
    QList<QSqlRecord> m_rows;
    QStringList m_groups;
    int m_groupIndex = 0;
    bool m_filling = false;
};

} // namespace tarvan::clinic
