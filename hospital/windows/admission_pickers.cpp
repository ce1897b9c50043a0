// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/admission_pickers.h"
#include "hospital/windows/box_paint.h"
#include "hospital/windows/hospital_screens.h"
#include "shell/windows/telling_errors.h"

#include "db/database.h"
#include "hospital/stays.h"
#include "platform/keyboard_layout.h"
#include "shell/windows/entry_keys.h"

#include <QApplication>
#include <QTimer>
#include <QHeaderView>
#include <QKeyEvent>

namespace tarvan::hospital {

AdmissionPickers::AdmissionPickers(HospitalScreens &s, QWidget *window, std::function<bool()> correcting)
    : QObject(window), m_s(s), m_correcting(std::move(correcting))
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    const std::pair<QTableWidget *, QString> grids[] = {{a.DBGrid10, QStringLiteral(u"نام بيمه")},
                                                         {a.DBGrid11, QStringLiteral(u"نام بخش")},
                                                         {a.DBGrid23, QStringLiteral(u"نام پزشک")}};
    for (const auto &[grid, title] : grids) {
        grid->setColumnCount(1);
        grid->setHorizontalHeaderLabels({title});
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        grid->verticalHeader()->hide();
        grid->installEventFilter(this);
    }
    connect(a.Button22, &QPushButton::clicked, this, &AdmissionPickers::openInsurers);
    connect(a.Button48, &QPushButton::clicked, this, &AdmissionPickers::openWards);
    connect(a.Button70, &QPushButton::clicked, this, &AdmissionPickers::openDoctors);
    connect(a.DBGrid10, &QTableWidget::cellDoubleClicked, this, [this] { takeInsurer(false); });
    connect(a.DBGrid11, &QTableWidget::cellDoubleClicked, this, [this] { takeWard(); });
    connect(a.DBGrid23, &QTableWidget::cellDoubleClicked, this, [this] { takeDoctor(true); });
    connect(a.DBGrid23, &QTableWidget::cellChanged, this, [this](int row, int) { doctorEdited(row); });
    // Enter on a name being typed saves it and picks it, as Enter on a listed name picks it.
    connect(a.DBGrid23->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
                QTableWidget *g = m_s.admission.DBGrid23;
                // Taken once the view has finished closing its editor, so that the list is
                // not hidden under an editor that is still closing.
                if (hint == QAbstractItemDelegate::SubmitModelCache && g->currentItem()
                    && !g->currentItem()->text().trimmed().isEmpty())
                    QTimer::singleShot(0, this, [this] { takeDoctor(true); });
            });
    connectDoctorNavigator();
}

void AdmissionPickers::connectDoctorNavigator()
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    QTableWidget *g = a.DBGrid23;
    connect(a.NavInsert, &QPushButton::clicked, this, [g] {
        g->insertRow(g->rowCount());
        g->setCurrentCell(g->rowCount() - 1, 0);
        g->editItem(g->item(g->rowCount() - 1, 0));
        g->setFocus();
    });
    connect(a.NavDelete, &QPushButton::clicked, this, [this, g] {
        const int row = g->currentRow();
        if (row < 0)
            return;
        tellingErrors(
            [&] {
                if (QTableWidgetItem *it = g->item(row, 0); it && it->data(Qt::UserRole).toLongLong() > 0)
                    removeDoctor(it->data(Qt::UserRole).toLongLong());
                g->removeRow(row);
            },
            Messages::Icon::Warning);
    });
    const auto move = [g](int to) {
        if (g->rowCount() > 0)
            g->setCurrentCell(std::clamp(to, 0, g->rowCount() - 1), 0);
    };
    connect(a.NavFirst, &QPushButton::clicked, this, [move] { move(0); });
    connect(a.NavLast, &QPushButton::clicked, this, [g, move] { move(g->rowCount() - 1); });
    connect(a.NavPrior, &QPushButton::clicked, this, [g, move] { move(g->currentRow() - 1); });
    connect(a.NavNext, &QPushButton::clicked, this, [g, move] { move(g->currentRow() + 1); });
    connect(a.NavEdit, &QPushButton::clicked, this, [g] {
        if (QTableWidgetItem *it = g->currentItem())
            g->editItem(it);
    });
    connect(a.NavPost, &QPushButton::clicked, this, [g] { g->setFocus(); });
    connect(a.NavCancel, &QPushButton::clicked, this, &AdmissionPickers::openDoctors);
}

void AdmissionPickers::openInsurers()
{
    tellingErrors([&] { openPicker(m_s.admission.DBGrid10, insurerNames()); }, Messages::Icon::Warning);
}

void AdmissionPickers::openWards()
{
    tellingErrors([&] { openPicker(m_s.admission.DBGrid11, wardNames()); }, Messages::Icon::Warning);
}

void AdmissionPickers::closeAll()
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    closePicker(a.DBGrid10);
    closePicker(a.DBGrid11);
    a.DoctorPicker->hide();
}

void AdmissionPickers::openPicker(QTableWidget *grid, const QStringList &names)
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    // One picker at a time.
    closeAll();
    grid->setRowCount(0);
    for (const QString &n : names) {
        grid->insertRow(grid->rowCount());
        grid->setItem(grid->rowCount() - 1, 0, new QTableWidgetItem(n));
    }
    // An empty list says where its names are entered.
    a.PickerHint->setText(grid == a.DBGrid10 ? stay_texts::NoInsurers : stay_texts::NoWards);
    a.PickerHint->setVisible(names.isEmpty());
    grid->show();
    if (grid->rowCount() > 0)
        grid->setCurrentCell(0, 0);
    grid->setFocus();
}

void AdmissionPickers::closePicker(QTableWidget *grid)
{
    grid->hide();
    m_s.admission.PickerHint->hide();
}

void AdmissionPickers::takeInsurer(bool moveOn)
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    if (QTableWidgetItem *it = a.DBGrid10->currentItem())
        a.Edit47->setText(it->text());
    closePicker(a.DBGrid10);
    (moveOn ? a.Edit80 : a.Edit47)->setFocus();
}

void AdmissionPickers::takeWard()
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    if (QTableWidgetItem *it = a.DBGrid11->currentItem())
        a.Edit80->setText(it->text());
    closePicker(a.DBGrid11);
    a.Edit80->setFocus();
}

void AdmissionPickers::openDoctors()
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    QTableWidget *g = a.DBGrid23;
    closeAll();
    QSignalBlocker block(g);
    g->setRowCount(0);
    tellingErrors(
        [&] {
            for (const DoctorRow &d : doctors()) {
                g->insertRow(g->rowCount());
                auto *it = new QTableWidgetItem(d.name);
                it->setData(Qt::UserRole, d.key);
                g->setItem(g->rowCount() - 1, 0, it);
            }
        },
        Messages::Icon::Warning);
    // An empty list says how a doctor is added.
    a.PickerHint->setText(stay_texts::NoDoctors);
    a.PickerHint->setVisible(g->rowCount() == 0);
    a.DoctorPicker->show();
    a.DBNavigator10->show();
    if (g->rowCount() > 0)
        g->setCurrentCell(0, 0);
    g->setFocus();
}

void AdmissionPickers::doctorEdited(int row)
{
    QTableWidget *g = m_s.admission.DBGrid23;
    QTableWidgetItem *it = g->item(row, 0);
    if (!it)
        return;
    tellingErrors(
        [&] {
            const qint64 key = it->data(Qt::UserRole).toLongLong();
            if (key > 0) {
                renameDoctor(key, it->text());
            } else if (!it->text().trimmed().isEmpty()) {
                QSignalBlocker block(g);
                it->setData(Qt::UserRole, addDoctor(it->text()));
            }
        },
        Messages::Icon::Warning);
}

void AdmissionPickers::takeDoctor(bool moveOn)
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    const QString name = a.DBGrid23->currentItem() ? a.DBGrid23->currentItem()->text() : QString();
    a.DoctorPicker->hide();
    a.PickerHint->hide();
    (m_correcting() ? a.DBEdit51 : a.Edit83)->setText(name);
    KeyboardLayout::instance().switchTo(KeyboardLayout::English);
    (moveOn ? a.Edit47 : a.Edit83)->setFocus();
}

bool AdmissionPickers::eventFilter(QObject *watched, QEvent *event)
{
    Ui::HospitalAdmissionScreen &a = m_s.admission;
    if (watched == a.DBGrid23 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The doctor list is typed into in Persian.
        KeyboardLayout::instance().switchTo(event->type() == QEvent::FocusIn ? KeyboardLayout::Persian
                                                                              : KeyboardLayout::English);
        return false;
    }
    // Ctrl+Ins clears the entry (the screen's hot key), not a copy of the grid's cell.
    if (event->type() == QEvent::ShortcutOverride)
        return passCtrlInsert(event);
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *k = static_cast<QKeyEvent *>(event);
    if (k->modifiers() & ~Qt::KeypadModifier)
        return false;
    const bool enter = windows::isEnter(k->key());
    if (enter && watched == a.DBGrid10)
        takeInsurer(true);
    else if (enter && watched == a.DBGrid11)
        takeWard();
    else if (enter && watched == a.DBGrid23) {
        // Enter in a name being typed reaches the list only after its editor: the editor
        // commits and closes on its own, and the name is taken once it has closed. Taking it
        // here would hide the editor before it commits.
        const QWidget *focus = QApplication::focusWidget();
        if (!(focus && focus != a.DBGrid23 && a.DBGrid23->isAncestorOf(focus)))
            takeDoctor(true);
    }
    // Esc closes a picker, an empty one above all, without taking anything.
    else if (k->key() == Qt::Key_Escape && (watched == a.DBGrid10 || watched == a.DBGrid11)) {
        closePicker(static_cast<QTableWidget *>(watched));
        (watched == a.DBGrid10 ? a.Edit47 : a.Edit80)->setFocus();
    } else
        return false;
    return true;
}

} // namespace tarvan::hospital
