// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The doctor's desk's list of admissions: the day's lists (waiting, all, visited,
// cancelled), the searches by queue number, booklet and names with their panel, and the
// row the desk works on.
#include "clinic/doctor_desk.h"

#include <QList>
#include <QObject>
#include <QSqlRecord>
#include <functional>
#include <optional>

class TForm110;
class QStandardItemModel;
namespace Ui {
class TForm110;
}

namespace tarvan::clinic {

class DeskListPart : public QObject
{
    Q_OBJECT

public:
    DeskListPart(TForm110 *window, Ui::TForm110 *ui);

    void Button87Click(); // waiting list
    void Button13Click(); // all of the day
    void Button21Click(); // visited
    void Button22Click(); // cancelled
    void Edit275Enter();  // by queue number
    void Edit308Enter();  // by booklet
    void Panel35Enter();  // by names
    void Button18Click(); // the search panel shown
    void Button24Click(); // and hidden

    // The rows `reader` gives, shown; nothing changes when the database fails (told). The
    // reader is kept to show the rows again.
    void showRows(std::function<QList<QSqlRecord>()> reader);
    void showAgain();
    std::optional<QSqlRecord> currentRow() const;

signals:
    // New rows are on show: the thumbnails follow the current one.
    void rowsShown();

private:
    QString deskDate() const;
    void loadList(desk::DayList list);

    TForm110 *m_w;
    Ui::TForm110 *m_ui;
    QStandardItemModel *m_model;
    QList<QSqlRecord> m_rows;
    std::function<QList<QSqlRecord>()> m_reload;
};

} // namespace tarvan::clinic
