// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The admission screen's list of stays under its filter boxes: reading it in an order or
// through the filters, its columns kept under their boxes, and the stay boxes that follow
// the current row.
#include "hospital/stays.h"

#include <QObject>
#include <functional>

class QStandardItemModel;

namespace tarvan::hospital {

struct HospitalScreens;

class StayListPart : public QObject
{
    Q_OBJECT
public:
    // `entering` says whether the screen takes a new stay (the row's buttons work only then).
    StayListPart(HospitalScreens &s, std::function<bool()> entering, QObject *parent);

    // The computer code of the current stay (Edit151), 0 without one.
    qint64 current() const { return m_current; }
    // Whether the current row's stay is discharged.
    bool currentDischarged() const;
    // Every stay in `order`, the last row current.
    void load(StayOrder order);
    // Empties the filter boxes without reading the list.
    void emptyFilters();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The row's boxes and buttons for the current row.
    void currentRowChanged();
    void loadFiltered();
    void showRows(const QList<StayRow> &rows, bool lastRow);
    void alignToFilters();

    HospitalScreens &m_s;
    std::function<bool()> m_entering;
    QStandardItemModel *m_model;
    QList<StayRow> m_rows;
    qint64 m_current = 0;
    bool m_filling = false;
};

} // namespace tarvan::hospital
