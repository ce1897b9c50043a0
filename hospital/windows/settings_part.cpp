// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/settings_part.h"
#include "hospital/windows/box_paint.h"
#include "hospital/windows/hospital_screens.h"

#include "platform/common_texts.h"
#include "db/database.h"
#include "platform/keyboard_layout.h"
#include "shell/access_code.h"
#include "shell/colours.h"
#include "shell/messages.h"
#include "shell/windows/entry_keys.h"
#include "shell/windows/telling_errors.h"

#include <algorithm>

#include <QApplication>
#include <QTableWidget>
#include <QToolButton>
#include <QHeaderView>
#include <QKeyEvent>

namespace tarvan::hospital {

SettingsPart::SettingsPart(HospitalScreens &s, QWidget *window) : QObject(window), m_s(s)
{
    Ui::HospitalSettingsPanel &p = m_s.settings;
    m_editors = {
        {NameList::Wards, p.DBGrid9, p.DBNavigator4First, p.DBNavigator4Prior, p.DBNavigator4Next, p.DBNavigator4Last,
         p.DBNavigator4Insert, p.DBNavigator4Delete, p.DBNavigator4Edit, p.DBNavigator4Post, p.DBNavigator4Cancel},
        {NameList::OperatingRooms, p.DBGrid12, p.DBNavigator5First, p.DBNavigator5Prior, p.DBNavigator5Next,
         p.DBNavigator5Last, p.DBNavigator5Insert, p.DBNavigator5Delete, p.DBNavigator5Edit, p.DBNavigator5Post,
         p.DBNavigator5Cancel},
        {NameList::Consumables, p.DBGrid15, p.DBNavigator6First, p.DBNavigator6Prior, p.DBNavigator6Next,
         p.DBNavigator6Last, p.DBNavigator6Insert, p.DBNavigator6Delete, p.DBNavigator6Edit, p.DBNavigator6Post,
         p.DBNavigator6Cancel},
    };
    const QString titles[] = {QStringLiteral(u"نام بخش"), QStringLiteral(u"نام اتاق عمل"),
                              QStringLiteral(u"کالاي مصرفي بخش")};
    for (int i = 0; i < m_editors.size(); ++i) {
        QTableWidget *grid = m_editors[i].grid;
        grid->setColumnCount(1);
        grid->setHorizontalHeaderLabels({titles[i]});
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        grid->verticalHeader()->hide();
        // A name changes only through the navigator's edit or insert.
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->installEventFilter(this);
        connectEditor(m_editors[i]);
    }
    // After the panel switch, which shows the panel.
    connect(m_s.entry.Button26, &QPushButton::clicked, this, &SettingsPart::Button26Click);
    connect(p.Button43, &QPushButton::clicked, this, &SettingsPart::Button43Click);
    connect(p.Button45, &QPushButton::clicked, this, &SettingsPart::Button45Click);
    connect(p.Button27, &QPushButton::clicked, this, &SettingsPart::Button27Click);
    p.Edit53->installEventFilter(this);
    lock();
}

SettingsPart::~SettingsPart() = default;

void SettingsPart::connectEditor(const ListEditor &editor)
{
    QTableWidget *grid = editor.grid;
    const auto move = [grid](int to) {
        if (grid->rowCount() > 0)
            grid->setCurrentCell(std::clamp(to, 0, grid->rowCount() - 1), 0);
        grid->setFocus();
    };
    connect(editor.first, &QToolButton::clicked, this, [move] { move(0); });
    connect(editor.last, &QToolButton::clicked, this, [grid, move] { move(grid->rowCount() - 1); });
    connect(editor.prior, &QToolButton::clicked, this, [grid, move] { move(grid->currentRow() - 1); });
    connect(editor.next, &QToolButton::clicked, this, [grid, move] { move(grid->currentRow() + 1); });
    connect(editor.insert, &QToolButton::clicked, this, [this, grid] {
        m_filling = true;
        grid->insertRow(grid->rowCount());
        grid->setItem(grid->rowCount() - 1, 0, new QTableWidgetItem);
        m_filling = false;
        grid->setCurrentCell(grid->rowCount() - 1, 0);
        grid->setFocus();
        grid->editItem(grid->item(grid->rowCount() - 1, 0));
    });
    connect(editor.edit, &QToolButton::clicked, this, [grid] {
        if (QTableWidgetItem *it = grid->currentItem()) {
            grid->setFocus();
            grid->editItem(it);
        }
    });
    connect(editor.remove, &QToolButton::clicked, this, [this, editor] { removeRow(editor); });
    // The post ends the edit (the grid takes the name when its editor closes); the cancel
    // reads the list again, dropping an untouched new row.
    connect(editor.post, &QToolButton::clicked, this, [grid] { grid->setFocus(); });
    connect(editor.cancel, &QToolButton::clicked, this, [this, editor] { load(editor); });
    connect(grid, &QTableWidget::cellChanged, this, [this, editor](int row, int) { stored(editor, row); });
}

void SettingsPart::load(const ListEditor &editor)
{
    QList<NameRow> rows;
    tellingErrors([&] { rows = nameRows(editor.list); });
    m_filling = true;
    editor.grid->setRowCount(0);
    for (const NameRow &r : rows) {
        const int row = editor.grid->rowCount();
        editor.grid->insertRow(row);
        auto *item = new QTableWidgetItem(r.name);
        item->setData(Qt::UserRole, r.key);
        editor.grid->setItem(row, 0, item);
    }
    m_filling = false;
    if (editor.grid->rowCount() > 0)
        editor.grid->setCurrentCell(0, 0);
}

void SettingsPart::stored(const ListEditor &editor, int row)
{
    if (m_filling)
        return;
    QTableWidgetItem *item = editor.grid->item(row, 0);
    if (!item)
        return;
    const qint64 key = item->data(Qt::UserRole).toLongLong();
    const QString name = item->text();
    const bool done = tellingErrors([&] {
        if (key > 0) {
            renameName(editor.list, key, name);
        } else if (!name.trimmed().isEmpty()) {
            const qint64 added = addName(editor.list, name);
            m_filling = true;
            item->setData(Qt::UserRole, added);
            m_filling = false;
        }
    });
    if (!done)
        load(editor);
}

void SettingsPart::removeRow(const ListEditor &editor)
{
    const int row = editor.grid->currentRow();
    QTableWidgetItem *item = row >= 0 ? editor.grid->item(row, 0) : nullptr;
    if (!item || !Messages::ask(common_texts::DeleteQuestion))
        return;
    tellingErrors([&] {
        if (const qint64 key = item->data(Qt::UserRole).toLongLong(); key > 0)
            removeName(editor.list, key);
    });
    load(editor);
    editor.grid->setFocus();
}

void SettingsPart::lock()
{
    m_s.settings.Button43->setEnabled(false);
}

void SettingsPart::Button26Click()
{
    Ui::HospitalSettingsPanel &p = m_s.settings;
    m_s.entry.Edit161->clear();
    lock();
    p.Panel28->hide();
    p.Edit53->clear();
    p.Edit53->setFocus();
}

void SettingsPart::Edit53Enter()
{
    Ui::HospitalSettingsPanel &p = m_s.settings;
    const QString typed = p.Edit53->text();
    p.Edit53->clear();
    // A wrong code changes nothing: a panel already unlocked stays so.
    if (checkManagementAccessCode(typed))
        p.Button43->setEnabled(true);
}

void SettingsPart::Button43Click()
{
    Ui::HospitalSettingsPanel &p = m_s.settings;
    if (!p.Button43->isEnabled())
        return;
    p.Panel28->show();
    for (const ListEditor &editor : m_editors)
        load(editor);
    p.DBGrid9->setFocus();
}

void SettingsPart::Button45Click()
{
    Ui::HospitalSettingsPanel &p = m_s.settings;
    p.Panel28->hide();
    lock();
    for (const ListEditor &editor : m_editors)
        editor.grid->setRowCount(0);
    p.Button27->setFocus();
}

void SettingsPart::Button27Click()
{
    m_s.settings.Panel28->hide();
    lock();
    m_s.entry.Button33->setFocus();
}

bool SettingsPart::eventFilter(QObject *watched, QEvent *event)
{
    Ui::HospitalSettingsPanel &p = m_s.settings;
    if (watched == p.Edit53) {
        if (windows::isEnterPress(event)) {
            Edit53Enter();
            return true;
        }
        if (event->type() == QEvent::FocusOut
            && static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason) {
            p.Edit53->clear();
            paintBox(p.Edit53, BlueLeftColour);
        }
        return false;
    }
    // The list grids take Persian names; their own cell editor counts as the grid.
    auto *grid = qobject_cast<QWidget *>(watched);
    if (event->type() == QEvent::FocusIn)
        KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
    else if (event->type() == QEvent::FocusOut && grid && !grid->isAncestorOf(QApplication::focusWidget()))
        KeyboardLayout::instance().switchTo(KeyboardLayout::English);
    return false;
}

} // namespace tarvan::hospital
