// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/grid_rows.h"
#include "clinic/windows/reception_staff_part.h"

#include "clinic/windows/reception_fee_part.h"
#include "clinic/windows/reception_window.h"
#include "dispensing/reception_texts.h"
#include "shell/access_code.h"
#include "shell/messages.h"
#include "shell/windows/entry_keys.h"
#include "shell/windows/telling_errors.h"
#include "ui_reception_entry_strip.h"
#include "ui_reception_fee_panel.h"
#include "ui_reception_staff_panel.h"
#include "ui_reception_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStandardItemModel>


namespace tarvan::clinic {

namespace {

// The grid's columns in order. The personal code column never shows the code, which is
// stored as its hash: it shows that one is set.
enum StaffColumn { Group, Specialty, Tariff, LastName, FirstName, Code, SpecialtyCode, Council, StaffColumns };

QStringList staffTitles()
{
    return {QStringLiteral(u"گروه کاري"), QStringLiteral(u"تخصص"), QStringLiteral(u"تعرفه ويزيت پزشک"),
            QStringLiteral(u"نام خانوادگي "), QStringLiteral(u"نام "), QStringLiteral(u"كداختياري پ"),
            QStringLiteral(u"کدتخصص"), QStringLiteral(u"ش نظامپزشکي")};
}

QList<QStandardItem *> staffItems(const StaffRow &r)
{
    QList<QStandardItem *> items;
    for (const QString &text : {r.workGroup, r.specialty, r.tariff, r.lastName, r.firstName,
                                r.hasCode ? StaffCodeSet : QString(), r.specialtyCode, r.councilNumber})
        items << new QStandardItem(text);
    return items;
}

} // namespace

ReceptionStaffPart::ReceptionStaffPart(TForm97 *window)
    : QObject(window), m_window(window), m_ui(window->ui()), m_panel(window->ui()->Panel5->ui()),
      m_staffModel(new QStandardItemModel(0, StaffColumns, this)), m_groupModel(new QStandardItemModel(0, 1, this))
{
    m_staffModel->setHorizontalHeaderLabels(staffTitles());
    m_panel->DBGrid3->setModel(m_staffModel);
    m_groupModel->setHorizontalHeaderLabels({QStringLiteral(u"گروه كاري")});
    m_panel->DBGrid5->setModel(m_groupModel);
    connect(m_staffModel, &QStandardItemModel::itemChanged, this, &ReceptionStaffPart::staffEdited);
    connect(m_groupModel, &QStandardItemModel::itemChanged, this, &ReceptionStaffPart::groupEdited);
    connect(m_panel->DBGrid5, &QAbstractItemView::doubleClicked, this, &ReceptionStaffPart::DBGrid5DblClick);
    connect(m_ui->Button16, &QPushButton::clicked, this, &ReceptionStaffPart::Button16Click);
    connect(m_panel->Button3, &QPushButton::clicked, this, &ReceptionStaffPart::Button3Click);
    connect(m_panel->DBNavigator2Insert, &QToolButton::clicked, this, &ReceptionStaffPart::insertStaffRow);
    connect(m_panel->DBNavigator2Delete, &QToolButton::clicked, this, &ReceptionStaffPart::deleteStaffRow);
    connect(m_panel->DBNavigator2Edit, &QToolButton::clicked, this,
            [this] { m_panel->DBGrid3->edit(m_panel->DBGrid3->currentIndex()); });
    connect(m_panel->DBNavigator2Cancel, &QToolButton::clicked, this, &ReceptionStaffPart::loadStaff);
    connect(m_panel->DBNavigator2Post, &QToolButton::clicked, this, &ReceptionStaffPart::loadStaff);
    connect(m_panel->DBNavigator4Insert, &QToolButton::clicked, this, &ReceptionStaffPart::insertWorkGroup);
    connect(m_panel->DBNavigator4Delete, &QToolButton::clicked, this, &ReceptionStaffPart::deleteWorkGroup);
    connect(m_panel->DBNavigator4Edit, &QToolButton::clicked, this,
            [this] { m_panel->DBGrid5->edit(m_panel->DBGrid5->currentIndex()); });
    connect(m_panel->DBNavigator4Cancel, &QToolButton::clicked, this, &ReceptionStaffPart::loadGroups);
    connect(m_panel->DBNavigator4Post, &QToolButton::clicked, this, &ReceptionStaffPart::loadGroups);
    connect(m_panel->Edit22, &QLineEdit::textChanged, this, &ReceptionStaffPart::Edit22Change);
    connect(m_panel->DBGrid3, &QAbstractItemView::doubleClicked, this, &ReceptionStaffPart::DBGrid3DblClick);
    // Any change of the code box locks the lists again; only Enter with the right code opens them.
    connect(m_panel->Edit21, &QLineEdit::textChanged, this, [this] {
        if (m_unlocked)
            setUnlocked(false);
    });
    for (QWidget *control : {static_cast<QWidget *>(m_panel->Edit22), static_cast<QWidget *>(m_panel->DBGrid3),
                             static_cast<QWidget *>(m_panel->Edit21)})
        control->installEventFilter(this);
    setUnlocked(false);
}

bool ReceptionStaffPart::eventFilter(QObject *watched, QEvent *event)
{
    if (!windows::isEnterPress(event))
        return false;
    if (watched == m_panel->Edit22) {
        m_panel->DBGrid3->setFocus();
        return true;
    }
    if (watched == m_panel->DBGrid3) {
        // An Enter that a cell's editor let through ends the edit; it picks nobody.
        if (QApplication::focusWidget() != m_panel->DBGrid3)
            return false;
        DBGrid3DblClick();
        return true;
    }
    if (watched == m_panel->Edit21) {
        Edit21Enter();
        return true;
    }
    return false;
}

void ReceptionStaffPart::Edit22Change()
{
    tellingErrors([this] { m_staff = staffByLastNamePrefix(m_panel->Edit22->text()); });
    showStaff();
    if (!m_staff.isEmpty())
        makeCurrentRow(m_panel->DBGrid3, 0);
}

void ReceptionStaffPart::DBGrid3DblClick()
{
    const int row = m_panel->DBGrid3->currentIndex().row();
    if (row < 0 || row >= m_staff.size())
        return;
    // The personal code is kept only as its hash: a picked doctor's admission carries none.
    emit doctorPicked(m_staff.at(row), reception_texts::NoDoctorCode);
    m_panel->Edit21->clear();
    Button16Click();
    Button3Click();
    // The chosen doctor stands out in the strip, and the amount is typed next, over its "0".
    QLineEdit *amount = m_window->ui()->Panel4->ui()->Edit15;
    amount->setFocus();
    amount->selectAll();
}

void ReceptionStaffPart::Edit21Enter()
{
    const bool unlocked = checkManagementAccessCode(m_panel->Edit21->text());
    setUnlocked(unlocked);
    if (!unlocked)
        Messages::tell(managementAccessCodeSet() ? reception_texts::AccessCodeWrong : reception_texts::AccessCodeNotSet,
                       Messages::Icon::Warning);
}

void ReceptionStaffPart::showHint()
{
    // What the panel is for and how it is worked, said on the panel itself: a new clinic's
    // manager finds here that the list is unlocked by the management access code and where
    // that code is set.
    QString hint;
    if (m_unlocked)
        hint = reception_texts::StaffListUnlockedHint;
    else
        hint = reception_texts::StaffPickHint + QLatin1Char(' ')
               + (managementAccessCodeSet() ? reception_texts::StaffUnlockHint : reception_texts::AccessCodeNotSet);
    m_panel->StaffHint->setText(hint);
}

void ReceptionStaffPart::Button16Click()
{
    m_ui->MainArea->hide();
    m_ui->Panel5->show();
    loadStaff();
    m_ui->DBGrid6->hide();
    m_ui->Panel8->ui()->DBGrid7->hide();
    m_ui->Panel8->ui()->Button20->hide();
    m_panel->DBGrid3->setFocus();
    if (!m_staff.isEmpty())
        makeCurrentRow(m_panel->DBGrid3, 0);
    showHint();
}

void ReceptionStaffPart::Button3Click()
{
    m_ui->Panel5->hide();
    m_ui->MainArea->show();
    m_panel->Edit21->clear();
    setUnlocked(false);
    m_staff.clear();
    m_staffModel->removeRows(0, m_staffModel->rowCount());
}

void ReceptionStaffPart::showNoRow()
{
    m_panel->Edit21->clear();
    m_staff.clear();
    m_staffModel->removeRows(0, m_staffModel->rowCount());
}

void ReceptionStaffPart::setUnlocked(bool unlocked)
{
    m_unlocked = unlocked;
    m_panel->DBNavigator2->setVisible(unlocked);
    m_panel->DBNavigator4->setVisible(unlocked);
    m_panel->DBGrid5->setVisible(unlocked);
    // A double click picks the doctor, locked or not.
    m_panel->DBGrid3->setEditTriggers(unlocked ? QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                               : QAbstractItemView::NoEditTriggers);
    m_panel->DBGrid5->setEditTriggers(unlocked ? QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                               : QAbstractItemView::NoEditTriggers);
    if (unlocked)
        loadGroups();
    showHint();
}

void ReceptionStaffPart::loadStaff()
{
    tellingErrors([this] { m_staff = staffList(); });
    showStaff();
}

void ReceptionStaffPart::showStaff()
{
    m_loading = true;
    m_staffModel->removeRows(0, m_staffModel->rowCount());
    for (const StaffRow &r : m_staff)
        m_staffModel->appendRow(staffItems(r));
    m_loading = false;
}

void ReceptionStaffPart::loadGroups()
{
    tellingErrors([this] { m_groups = workGroups(); });
    m_loading = true;
    m_groupModel->removeRows(0, m_groupModel->rowCount());
    for (const WorkGroup &g : m_groups)
        m_groupModel->appendRow(new QStandardItem(g.name));
    m_loading = false;
}

void ReceptionStaffPart::staffEdited(QStandardItem *item)
{
    if (m_loading || !m_unlocked || item->row() >= m_staff.size())
        return;
    StaffRow &row = m_staff[item->row()];
    QString code;
    const QString text = item->text();
    switch (item->column()) {
    case Group: row.workGroup = text; break;
    case Specialty: row.specialty = text; break;
    case Tariff: row.tariff = text; break;
    case LastName: row.lastName = text; break;
    case FirstName: row.firstName = text; break;
    case Code: code = text; break;
    case SpecialtyCode: row.specialtyCode = text; break;
    case Council: row.councilNumber = text; break;
    default: break;
    }
    if (tellingErrors([&] { row.id = saveStaffRow(row, code); }) && item->column() == Code) {
        row.hasCode = row.hasCode || !code.isEmpty();
        m_loading = true;
        item->setText(row.hasCode ? StaffCodeSet : QString()); // the code is never shown
        m_loading = false;
    }
}

void ReceptionStaffPart::groupEdited(QStandardItem *item)
{
    if (m_loading || !m_unlocked || item->row() >= m_groups.size())
        return;
    WorkGroup &group = m_groups[item->row()];
    group.name = item->text();
    tellingErrors([&] { group.id = saveWorkGroup(group); });
}

void ReceptionStaffPart::insertStaffRow()
{
    if (!m_unlocked)
        return;
    StaffRow row;
    if (!tellingErrors([&] { row.id = saveStaffRow(row); }))
        return;
    m_staff.append(row);
    m_loading = true;
    m_staffModel->appendRow(staffItems(row));
    m_loading = false;
    m_panel->DBGrid3->setCurrentIndex(m_staffModel->index(m_staff.size() - 1, LastName));
    m_panel->DBGrid3->setFocus();
}

void ReceptionStaffPart::deleteStaffRow()
{
    const int row = m_panel->DBGrid3->currentIndex().row();
    if (!m_unlocked || row < 0 || row >= m_staff.size())
        return;
    if (tellingErrors([&] { clinic::deleteStaffRow(m_staff.at(row).id); }))
        loadStaff();
}

void ReceptionStaffPart::insertWorkGroup()
{
    if (!m_unlocked)
        return;
    WorkGroup group;
    if (!tellingErrors([&] { group.id = saveWorkGroup(group); }))
        return;
    loadGroups();
    m_panel->DBGrid5->setCurrentIndex(m_groupModel->index(m_groups.size() - 1, 0));
    m_panel->DBGrid5->setFocus();
}

void ReceptionStaffPart::deleteWorkGroup()
{
    const int row = m_panel->DBGrid5->currentIndex().row();
    if (!m_unlocked || row < 0 || row >= m_groups.size())
        return;
    if (tellingErrors([&] { clinic::deleteWorkGroup(m_groups.at(row).id); }))
        loadGroups();
}

void ReceptionStaffPart::DBGrid5DblClick()
{
    const int group = m_panel->DBGrid5->currentIndex().row();
    const int staff = m_panel->DBGrid3->currentIndex().row();
    if (!m_unlocked || group < 0 || group >= m_groups.size() || staff < 0 || staff >= m_staff.size())
        return;
    const QString name = m_groups.at(group).name;
    if (!tellingErrors([&] { setStaffGroup(m_staff.at(staff).id, name); }))
        return;
    m_staff[staff].workGroup = name;
    m_loading = true;
    m_staffModel->item(staff, Group)->setText(name);
    m_loading = false;
}

} // namespace tarvan::clinic
