// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The counter's price list: the list panel with its search boxes, grid edits and navigator,
// the manager's registration panel and the recompute of a group's insured tariffs. The
// counter reads the current row into its entry line.
#include <QObject>
#include <QSqlRecord>
#include <QStringList>
#include <functional>
#include <optional>

namespace Ui {
class TForm98;
}
class QStandardItemModel;
class QStandardItem;
class QTableView;

namespace tarvan::clinic {

class ServicePricePart : public QObject
{
    Q_OBJECT

public:
    ServicePricePart(Ui::TForm98 *ui, QObject *parent);

    // The rows of the group (exactly, or every group beginning with it).
    void listGroup(const QString &group);
    void listGroupByPrefix(const QString &group);
    // The list's current row, if any.
    std::optional<QSqlRecord> currentRow() const;

    // Handlers named as the controls they belong to.
    void Button8Click();  // open the registration
    void Button5Click();  // register a row
    void Button9Click();  // close the registration
    void Button19Click(); // recompute the insured tariffs

signals:
    void currentRowChanged();
    // The registration was asked for while the service list is closed.
    void serviceListWanted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(const std::function<QList<QSqlRecord>()> &listing);
    void search(bool nameFromStart);
    void store(QStandardItem *item);
    void moveTo(int row);
    void deleteCurrent();
    void stepGroup(int by);
    void connectNavigator(const std::function<void()> &first, const std::function<void()> &prior,
                          const std::function<void()> &next, const std::function<void()> &last);

    Ui::TForm98 *m_ui;
    QStandardItemModel *m_model;
    QList<QSqlRecord> m_rows;
    std::function<QList<QSqlRecord>()> m_listing;
    bool m_loading = false;
    QStringList m_groups;
    int m_groupIndex = 0;
};

} // namespace tarvan::clinic
