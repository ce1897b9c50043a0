// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's work-group browser (Panel4): the members of the clinic's work groups
// with their deletion, and the users and groups to pick from. It stands where the clinic
// panel stood and gives that place back when it closes.
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class QStandardItemModel;
namespace Ui {
class TForm1;
}

namespace tarvan::windows {

class WorkGroupsPart : public QObject
{
    Q_OBJECT
public:
    WorkGroupsPart(QObject *parent, Ui::TForm1 *ui);

    void Button24Click(); // opens the browser
    void Button33Click(); // closes it
    void Button35Click(); // registers the shown user in the shown group
    // The navigators: members (with deletion), users and groups.
    void DBNavigator2Click(int step);
    void DBNavigator2DeleteClick();
    void DBNavigator1Click(int step);
    void DBNavigator3Click(int step);

    // Whether the clinic panel was on show when the browser took its place; the site mode
    // decides it again when the window is shown.
    void setClinicPanelCovered(bool covered) { m_panel3Covered = covered; }

private:
    void reloadWorkGroups(int row);
    void showUserRow();
    void showGroupRow();

    Ui::TForm1 *m_ui;
    bool m_panel3Covered = false;
    QStandardItemModel *m_workGroups = nullptr;
    QList<QPair<QString, QString>> m_userNames;
    int m_userRow = 0;
    QStringList m_groupNames;
    int m_groupRow = 0;
};

} // namespace tarvan::windows
