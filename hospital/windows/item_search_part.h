// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item search of the sheet entry screen: seven search boxes over the item master, the
// barcode panel, the result grid and its two heights, the current item's stock, and the
// start field that takes the focus after each line.
#include "hospital/item_search_rules.h"
#include "hospital/sheet_start.h"

#include <QObject>

class QLineEdit;
class QTableView;
class QWidget;

namespace tarvan::dispensing {
class ItemStripList;
}

namespace tarvan::hospital {

struct HospitalScreens;

class ItemSearchPart : public QObject
{
    Q_OBJECT
public:
    static constexpr int GridCollapsed = 85;
    static constexpr int GridExpanded = 180;

    ItemSearchPart(HospitalScreens &s, QWidget *window);
    ~ItemSearchPart() override;

    // Item search and line entry (Panel1, Panel3) on or off.
    void enable(bool on);
    // The box that takes the focus after a line, and the move there.
    StartField startField() const;
    void focusStartField();
    // Button106: every search box and the line boxes emptied, no current item, grid collapsed.
    void Button106Click();
    // The current item's computer code, empty without one.
    QString currentCode() const;
    // The current item read again from the item master, staying the current row.
    void rereadCurrent();

    // An item list with the search grid's titles, and its columns in the grid's order; the
    // coverage entry lists the items the same way.
    static dispensing::ItemStripList *makeItemList(QObject *parent);
    static void layoutItemColumns(QTableView *grid, const dispensing::ItemStripList *list);

signals:
    void currentItemChanged(const QString &code);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search(SearchBox changed);
    void Edit161Change();
    void showRows();
    void currentChanged();
    QVariant currentValue(const QString &column) const;
    bool itemCurrent() const;
    void setGridExpanded(bool expanded);
    void moveTo(SearchMove move);
    QLineEdit *box(SearchBox b) const;
    bool handleKey(QWidget *w, int key, bool release);
    void layoutColumns();

    HospitalScreens &m_s;
    QWidget *m_window;
    dispensing::ItemStripList *m_list;
    bool m_clearing = false;
};

} // namespace tarvan::hospital
