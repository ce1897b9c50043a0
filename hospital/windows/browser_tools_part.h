// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The invoice browser's side tools: the sum of the listed payables, the edit-stamp panel and
// the ward and operating-room lists that fill the place filter.
#include <QObject>
#include <functional>

class QStandardItemModel;
class QTableView;

namespace tarvan::hospital {

struct HospitalScreens;
class SheetListPart;

class BrowserToolsPart : public QObject
{
    Q_OBJECT
public:
    // `browsing` says whether the browser, not the entry screen, is what the panel shows.
    BrowserToolsPart(HospitalScreens &s, const SheetListPart &list, std::function<bool()> browsing,
                     QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Button92Click();
    void Button44Click();
    void openNameList(bool wards);
    void takeListName(QTableView *grid);

    HospitalScreens &m_s;
    const SheetListPart &m_list;
    std::function<bool()> m_browsing;
    QStandardItemModel *m_names;
};

} // namespace tarvan::hospital
