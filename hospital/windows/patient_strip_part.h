// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The patient strip of the sheet entry screen: opened for a ward or operating-room sheet,
// it searches the open stays; the stay chosen collapses it, shows its boxes and the sheet
// number, and lets line entry begin. The bed box edits the stay the sheet carries.
#include "hospital/stays.h"

#include <QList>
#include <QObject>

class QStandardItemModel;
class QWidget;

namespace tarvan::hospital {

struct HospitalScreens;
class ItemSearchPart;

class PatientStripPart : public QObject
{
    Q_OBJECT
public:
    PatientStripPart(HospitalScreens &s, ItemSearchPart &items, QWidget *window);
    ~PatientStripPart() override;

    // Opens the strip for a sheet of `kind` at `place`: the open stays listed, the focus in
    // the case-record box or in the bed search.
    void open(const QString &kind, const QString &place, bool focusCaseRecord);
    // Collapses the strip, forgets the chosen stay and empties its boxes.
    void clear();
    // The stay the sheet carries, 0 without one.
    qint64 chosenStay() const { return m_chosen; }
    // Shows a posted sheet's stay in the collapsed strip, as if it had been chosen: its
    // boxes, and the bed box editing it (a sheet without a stay has no bed to edit).
    void showStay(const StayRow &stay);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void collapse();
    void searchByNames();
    void searchByBed();
    void showRows(const QList<StayRow> &rows);
    void choose(bool fromList);
    void showChosen(const StayRow *stay);
    void DBEdit356Exit();

    HospitalScreens &m_s;
    ItemSearchPart &m_items;
    QStandardItemModel *m_model;
    QList<StayRow> m_rows;
    QString m_kind;
    QString m_place;
    qint64 m_chosen = 0;
    QString m_bed; // the bed as stored, to write only a changed one
};

} // namespace tarvan::hospital
