// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/main_window_work_groups_part.h"

#include "shell/clinic_site.h"
#include "shell/messages.h"
#include "shell/stock_zeroing.h"
#include "shell/windows/telling_errors.h"
#include "ui_main_window.h"

#include <QStandardItemModel>
#include <QToolButton>
#include <algorithm>

namespace tarvan::windows {

WorkGroupsPart::WorkGroupsPart(QObject *parent, Ui::TForm1 *ui) : QObject(parent), m_ui(ui)
{
    connect(m_ui->Button24, &QPushButton::clicked, this, &WorkGroupsPart::Button24Click);
    connect(m_ui->Button33, &QPushButton::clicked, this, &WorkGroupsPart::Button33Click);
    connect(m_ui->Button35, &QPushButton::clicked, this, &WorkGroupsPart::Button35Click);
    connect(m_ui->DBNavigator2Prior, &QToolButton::clicked, this, [this] { DBNavigator2Click(-1); });
    connect(m_ui->DBNavigator2Next, &QToolButton::clicked, this, [this] { DBNavigator2Click(1); });
    connect(m_ui->DBNavigator2Delete, &QToolButton::clicked, this, &WorkGroupsPart::DBNavigator2DeleteClick);
    connect(m_ui->DBNavigator1Prior, &QToolButton::clicked, this, [this] { DBNavigator1Click(-1); });
    connect(m_ui->DBNavigator1Next, &QToolButton::clicked, this, [this] { DBNavigator1Click(1); });
    connect(m_ui->DBNavigator3Prior, &QToolButton::clicked, this, [this] { DBNavigator3Click(-1); });
    connect(m_ui->DBNavigator3Next, &QToolButton::clicked, this, [this] { DBNavigator3Click(1); });
}

void WorkGroupsPart::Button24Click()
{
    if (!m_ui->CheckBox3->isChecked())
        return;
    // The browser stands where the clinic panel stood, beside the function keys.
    m_panel3Covered = !m_ui->Panel3->isHidden();
    m_ui->Panel3->setVisible(false);
    m_ui->Panel4->setVisible(true);
    reloadWorkGroups(0);
    tarvan::tellingErrors([this] {
        m_userNames.clear();
        for (const tarvan::UserNames &n : tarvan::userNamesForBrowser())
            m_userNames.append({n.family, n.firstName});
        m_userRow = 0;
        m_groupNames = tarvan::workGroupNames();
        m_groupRow = 0;
    });
    showUserRow();
    showGroupRow();
}

void WorkGroupsPart::reloadWorkGroups(int row)
{
    if (!m_workGroups) {
        m_workGroups = new QStandardItemModel(0, 4, this);
        m_workGroups->setHorizontalHeaderLabels({QString(), QStringLiteral("گروه کاري"), QStringLiteral("نام"),
                                                 QStringLiteral("نام خانوادگي")});
        m_ui->DBGrid1->setModel(m_workGroups);
        m_ui->DBGrid1->hideColumn(0);
    }
    m_workGroups->removeRows(0, m_workGroups->rowCount());
    tarvan::tellingErrors([this] {
        for (const tarvan::WorkGroupMember &m : tarvan::workGroupMembers())
            m_workGroups->appendRow({new QStandardItem(QString::number(m.key)), new QStandardItem(m.group),
                                     new QStandardItem(m.name), new QStandardItem(m.familyName)});
    });
    const int rows = m_workGroups->rowCount();
    if (rows > 0)
        m_ui->DBGrid1->setCurrentIndex(m_workGroups->index(std::clamp(row, 0, rows - 1), 1));
}

void WorkGroupsPart::DBNavigator2Click(int step)
{
    if (!m_workGroups || m_workGroups->rowCount() == 0)
        return;
    const int current = m_ui->DBGrid1->currentIndex().isValid() ? m_ui->DBGrid1->currentIndex().row() : 0;
    m_ui->DBGrid1->setCurrentIndex(m_workGroups->index(std::clamp(current + step, 0, m_workGroups->rowCount() - 1), 1));
}

void WorkGroupsPart::DBNavigator2DeleteClick()
{
    if (!m_workGroups || !m_ui->DBGrid1->currentIndex().isValid())
        return;
    const int row = m_ui->DBGrid1->currentIndex().row();
    const qint64 key = m_workGroups->item(row, 0)->text().toLongLong();
    if (!Messages::ask(tarvan::DeleteWorkGroupMemberQuestion))
        return;
    tarvan::tellingErrors([key] { tarvan::deleteWorkGroupMember(key); });
    reloadWorkGroups(row);
}

void WorkGroupsPart::DBNavigator1Click(int step)
{
    if (m_userNames.isEmpty())
        return;
    m_userRow = std::clamp(m_userRow + step, 0, int(m_userNames.size()) - 1);
    showUserRow();
}

void WorkGroupsPart::DBNavigator3Click(int step)
{
    if (m_groupNames.isEmpty())
        return;
    m_groupRow = std::clamp(m_groupRow + step, 0, int(m_groupNames.size()) - 1);
    showGroupRow();
}

void WorkGroupsPart::showUserRow()
{
    const bool any = m_userRow < m_userNames.size();
    m_ui->DBEdit8->setText(any ? m_userNames.at(m_userRow).first : QString());
    m_ui->DBEdit9->setText(any ? m_userNames.at(m_userRow).second : QString());
}

void WorkGroupsPart::showGroupRow()
{
    m_ui->DBEdit12->setText(m_groupRow < m_groupNames.size() ? m_groupNames.at(m_groupRow) : QString());
}

// The user shown above joins the group shown beside it, under the council number of the
// staff-list doctor with the same names; a refusal says what is missing.
void WorkGroupsPart::Button35Click()
{
    tarvan::tellingErrors([this] {
        const tarvan::BrowserRegistration outcome =
            tarvan::registerUserInWorkGroup(m_ui->DBEdit8->text(), m_ui->DBEdit9->text(), m_ui->DBEdit12->text());
        if (!outcome.done) {
            Messages::tell(outcome.message, Messages::Icon::Warning);
            return;
        }
        reloadWorkGroups(m_workGroups ? m_workGroups->rowCount() : 0);
        Messages::tell(outcome.message);
    });
}

void WorkGroupsPart::Button33Click()
{
    m_ui->Panel4->setVisible(false);
    if (m_panel3Covered)
        m_ui->Panel3->setVisible(true);
    m_panel3Covered = false;
    if (m_workGroups)
        m_workGroups->removeRows(0, m_workGroups->rowCount());
}

} // namespace tarvan::windows
