// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The staff list of the reception window: opening and closing it, its columns, and, while
// it is unlocked, editing the staff rows and the work groups and filing a staff row under
// a work group.
#include "clinic/clinic_staff.h"

#include <QList>
#include <QObject>

class TForm97;
class QStandardItemModel;
class QStandardItem;
namespace Ui {
class TForm97;
class ReceptionStaffPanel;
}

namespace tarvan::clinic {

class ReceptionStaffPart : public QObject
{
    Q_OBJECT

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    explicit ReceptionStaffPart(TForm97 *window);

    void Button16Click(); // F2, F10, F12: open the staff list
    void Button3Click();  // close it, locked again
    // The list open and empty (a personal code that found nobody).
    void showNoRow();
    // Editing of the staff rows and work groups, which the unlock box switches.
    void setUnlocked(bool unlocked);
    bool isUnlocked() const { return m_unlocked; }
    void DBGrid5DblClick(); // file the current staff row under the current work group
    void Edit22Change();    // the doctors whose last name begins with the typed text
    void DBGrid3DblClick(); // the current doctor into the admission (Enter does the same)
    void Edit21Enter();     // the management access code unlocks the editing

    // The navigators of the staff rows and of the work groups.
    void insertStaffRow();
    void deleteStaffRow();
    void insertWorkGroup();
    void deleteWorkGroup();

signals:
    // A doctor picked from the list for the admission; the window hands it to the entry strip.
    void doctorPicked(const tarvan::clinic::StaffRow &doctor, const QString &code);

private:
    void showHint();
    void loadStaff();
    void showStaff();
    void loadGroups();
    void staffEdited(QStandardItem *item);
    void groupEdited(QStandardItem *item);

    TForm97 *m_window;
    Ui::TForm97 *m_ui;
    Ui::ReceptionStaffPanel *m_panel;
    QStandardItemModel *m_staffModel;
    QStandardItemModel *m_groupModel;
    QList<StaffRow> m_staff;
    QList<WorkGroup> m_groups;
    bool m_unlocked = false;
    bool m_loading = false;
};

} // namespace tarvan::clinic
