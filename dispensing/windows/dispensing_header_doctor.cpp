// SPDX-License-Identifier: GPL-3.0-or-later
// The doctor of the prescription header: the council-number and optional-code look-ups,
// a doctor registered or corrected on the spot, and the search by name.
#include "dispensing/windows/dispensing_header.h"

#include "shell/windows/floating_panel.h"
#include "dispensing/windows/window_helpers.h"

#include "db/database.h"
#include "dispensing/doctors.h"
#include "dispensing/windows/dispensing_header_common.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/repeat_prescription_dialog.h"
#include "dispensing/windows/missing_serial_dialog.h"
#include "dispensing/windows/doctor_code_taken_dialog.h"
#include "dispensing/windows/header_notice.h"
#include "platform/keyboard_layout.h"
#include "ui_dispensing_window.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

namespace tarvan::dispensing {

using namespace header;

QWidget *DispensingHeader::searchStartBox(bool codeBoxLast) const
{
    if (shown(m_ui->Panel13))
        return Edit194;
    if (CheckBox5->isChecked())
        return m_ui->Edit2;
    return codeBoxLast ? m_ui->Edit7 : m_ui->Edit6;
}

QWidget *DispensingHeader::fullChainBox() const
{
    if (shown(m_ui->Panel13))
        return Edit194;
    if (CheckBox5->isChecked())
        return m_ui->Edit2;
    return CheckBox6->isChecked() ? m_ui->Edit6 : m_ui->Edit7;
}

QWidget *DispensingHeader::firstEmptyHeaderBox(bool councilFirst) const
{
    QList<QWidget *> boxes;
    if (councilFirst)
        boxes << m_ui->MaskEdit20;
    boxes << m_ui->MaskEdit18 << m_ui->MaskEdit19;
    for (int i = 2; i <= 7; ++i)
        boxes << m_dateBox[i];
    for (QWidget *box : std::as_const(boxes)) {
        const QString text = qobject_cast<QComboBox *>(box) ? static_cast<QComboBox *>(box)->currentText()
                                                           : static_cast<QLineEdit *>(box)->text();
        if (text.isEmpty())
            return box;
    }
    return nullptr;
}

void DispensingHeader::showDoctor(const Doctor &d)
{
    m_ui->Edit43->setText(d.name);
    Edit208->setText(d.specialtyCode);
    m_ui->Edit44->setText(d.group);
    m_ui->Edit45->setText(d.specialty);
    m_shownDoctor = d;
}

void DispensingHeader::MaskEdit20Change()
{
    const QString text = m_ui->MaskEdit20->text();
    if (text.isEmpty()) {
        Button49->setEnabled(true);
        for (QWidget *w : {static_cast<QWidget *>(Edit209), static_cast<QWidget *>(m_ui->Edit210),
                           static_cast<QWidget *>(m_ui->DBEdit43), static_cast<QWidget *>(m_ui->DBEdit45),
                           static_cast<QWidget *>(m_ui->DBEdit47)})
            w->hide();
        paint(m_ui->DBEdit43, NormalColour);
        m_councilAqua = false;
        paint(m_ui->MaskEdit20, NormalColour);
        return;
    }
    if (m_ui->Panel19->isEnabled() && councilNumberTooLong(text)) {
        m_ui->MaskEdit20->clear();
        return;
    }
    std::optional<Doctor> doctor;
    try {
        doctor = doctorByCouncilNumber(text);
    } catch (const db::DbError &e) {
        tellDbError(e);
    }
    if (doctor) {
        showDoctor(*doctor);
        m_ui->Button30->setEnabled(true);
    } else {
        m_shownDoctor.reset();
        m_ui->Edit43->clear();
        m_ui->Edit45->clear();
        m_ui->Edit44->clear();
        Edit208->clear();
        m_ui->Button30->setEnabled(false);
    }
    Button49->setEnabled(false);
}

void DispensingHeader::MaskEdit20Enter()
{
    KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
    if (QWidget *empty = firstEmptyHeaderBox(false)) {
        focus(empty);
        return;
    }
    // The doctor comes before any line.
    m_ui->Panel1->setEnabled(false);
    m_ui->Panel3->setEnabled(false);
    m_ui->Panel4->setEnabled(false);
}

bool DispensingHeader::lookUpCouncilNumber(const QString &number, std::optional<Doctor> &doctor)
{
    if (number.isEmpty()) {
        focus(m_ui->MaskEdit21);
        return false;
    }
    try {
        doctor = doctorByCouncilNumber(number);
    } catch (const db::DbError &e) {
        tellDbError(e);
        return false;
    }
    return true;
}

void DispensingHeader::MaskEdit20Exit()
{
    KeyboardLayout::instance().switchTo(KeyboardLayout::English);
    if (QWidget *empty = firstEmptyHeaderBox(false)) {
        focus(empty);
        return;
    }
    const QString number = m_ui->MaskEdit20->text();
    std::optional<Doctor> doctor;
    if (!lookUpCouncilNumber(number, doctor))
        return;
    if (!doctor) {
        for (QWidget *w : {static_cast<QWidget *>(Button48), static_cast<QWidget *>(m_ui->DBEdit43),
                           static_cast<QWidget *>(m_ui->DBEdit45), static_cast<QWidget *>(m_ui->Edit210),
                           static_cast<QWidget *>(m_ui->DBEdit47)})
            w->show();
        paint(m_ui->DBEdit43, NewDoctorColour);
        focus(m_ui->DBEdit45);
    } else {
        m_ui->Panel1->setEnabled(true);
        m_ui->Panel3->setEnabled(true);
        for (QWidget *w : {static_cast<QWidget *>(m_ui->DBEdit42), static_cast<QWidget *>(m_ui->DBEdit43),
                           static_cast<QWidget *>(m_ui->DBEdit45), static_cast<QWidget *>(m_ui->Edit210),
                           static_cast<QWidget *>(m_ui->DBEdit47)})
            w->hide();
    }
    m_councilAqua = false;
    paint(m_ui->MaskEdit20, NormalColour);
}

void DispensingHeader::confirmDoctor()
{
    const QString number = m_ui->MaskEdit20->text();
    std::optional<Doctor> doctor;
    if (!lookUpCouncilNumber(number, doctor))
        return;
    if (!doctor) {
        // A doctor the register lacks is typed in on the spot.
        if (!shown(Edit201)) {
            m_ui->DBEdit43->clear();
            m_ui->DBEdit45->clear();
            m_ui->DBEdit47->clear();
            m_ui->DBEdit42->setText(number);
            Edit209->clear();
            m_ui->Edit210->clear();
            Edit211->clear();
        }
        for (QWidget *w : {static_cast<QWidget *>(Edit209), static_cast<QWidget *>(m_ui->DBEdit43),
                           static_cast<QWidget *>(m_ui->DBEdit45), static_cast<QWidget *>(m_ui->Edit210)})
            w->show();
        paint(m_ui->DBEdit43, NewDoctorColour);
        m_councilAqua = true;
        paint(m_ui->MaskEdit20, NewDoctorColour);
        Edit244->setText(number);
        focus(m_ui->DBEdit45);
        return;
    }
    m_ui->Panel1->setEnabled(true);
    m_ui->Panel3->setEnabled(true);
    m_ui->Button30->setEnabled(false);
    focus(m_councilAqua ? static_cast<QWidget *>(m_ui->DBEdit45) : searchStartBox(false));
    Edit244->setText(number);

    if (shown(m_ui->Button12) || doctor_texts::RepeatExemptSaleTypes.contains(m_ui->Edit47->text()))
        return;
    if (repeatedPrescriptionShown())
        return;
    if (m_ui->MaskEdit18->text().isEmpty())
        Form120()->showOver(m_w, false);
}

bool DispensingHeader::repeatedPrescriptionShown()
{
    if (shown(m_ui->Button12))
        return false;
    bool repeated = false;
    try {
        repeated = hasRepeatedPrescription(m_ui->Edit47->text(), m_ui->MaskEdit20->text(),
                                           m_ui->MaskEdit18->text(), m_ui->MaskEdit22->text());
    } catch (const db::DbError &e) {
        tellDbError(e);
        return false;
    }
    if (repeated)
        Form107()->showOver(m_w, true);
    return repeated;
}

void DispensingHeader::MaskEdit21Change()
{
    const QString code = m_ui->MaskEdit21->text();
    if (code.isEmpty())
        return;
    std::optional<Doctor> doctor;
    try {
        doctor = doctorByOptionalCode(code);
    } catch (const db::DbError &e) {
        tellDbError(e);
        return;
    }
    if (!doctor) {
        m_ui->MaskEdit20->clear();
        m_ui->Edit43->clear();
        m_ui->Edit44->clear();
        m_ui->Edit45->clear();
        return;
    }
    m_ui->MaskEdit20->setText(doctor->councilNumber);
    showDoctor(*doctor);
    m_ui->Button30->setEnabled(true);
}

void DispensingHeader::MaskEdit21Enter()
{
    m_ui->Panel1->setEnabled(false);
    m_ui->Panel3->setEnabled(false);
    m_ui->Panel4->setEnabled(false);
}

void DispensingHeader::Button30Click()
{
    if (!m_shownDoctor)
        return;
    m_ui->MaskEdit20->hide();
    for (QWidget *w : {static_cast<QWidget *>(Button48), static_cast<QWidget *>(Edit201),
                       static_cast<QWidget *>(Edit202), static_cast<QWidget *>(Edit209),
                       static_cast<QWidget *>(m_ui->DBEdit42), static_cast<QWidget *>(m_ui->DBEdit43),
                       static_cast<QWidget *>(m_ui->DBEdit45), static_cast<QWidget *>(m_ui->Edit210)})
        w->show();
    Edit209->setText(m_ui->Edit45->text());
    m_ui->Edit210->setText(m_ui->Edit44->text());
    m_ui->DBEdit42->setText(m_shownDoctor->councilNumber);
    m_ui->DBEdit43->setText(m_shownDoctor->optionalCode);
    m_ui->DBEdit45->setText(m_shownDoctor->name);
    m_ui->DBEdit47->setText(m_shownDoctor->specialty);
    Edit211->setText(m_shownDoctor->specialtyCode);
    focus(Edit209->text().isEmpty() ? static_cast<QWidget *>(Button48) : Edit209);
}

void DispensingHeader::Button48Click()
{
    QList<Specialty> list;
    try {
        list = specialties();
    } catch (const db::DbError &e) {
        tellDbError(e);
        return;
    }
    m_specialtyModel->clear();
    for (const Specialty &s : std::as_const(list)) {
        auto *item = new QStandardItem(s.description);
        item->setData(s.code, Qt::UserRole);
        m_specialtyModel->appendRow(item);
    }
    DBGrid8->horizontalHeader()->hide();
    placeSpecialtyList();
    DBGrid8->show();
    if (m_specialtyModel->rowCount() > 0)
        DBGrid8->setCurrentIndex(m_specialtyModel->index(0, 0));
    focus(DBGrid8);
}

void DispensingHeader::placeSpecialtyList()
{
    // Up to twelve rows at a time, as wide as the longest specialty, right-aligned with the
    // button and kept inside the window.
    constexpr int VisibleRows = 12;
    const int frame = 2 * DBGrid8->frameWidth();
    const int rows = qBound(1, m_specialtyModel->rowCount(), VisibleRows);
    const int scrollBar = m_specialtyModel->rowCount() > VisibleRows ? DBGrid8->verticalScrollBar()->sizeHint().width() : 0;
    int widest = 0;
    for (int r = 0; r < m_specialtyModel->rowCount(); ++r)
        widest = qMax(widest, DBGrid8->fontMetrics().horizontalAdvance(m_specialtyModel->item(r)->text()));
    const int width = qMax(Button48->width(), widest + frame + scrollBar + 16);
    const int height = rows * DBGrid8->verticalHeader()->defaultSectionSize() + frame;
    m_specialtyFloat->placeUnder(Button48, width, height);
}

void DispensingHeader::specialtyChosen()
{
    // The list closes here rather than on losing the focus: the specialty box it hands the
    // focus to is not shown yet when the doctor was found missing on leaving the number.
    takeSpecialty();
    Edit209->show();
    focus(Edit209);
}

void DispensingHeader::closeSpecialtyList()
{
    // Without a current row, the list losing the focus as it closes has nothing to take.
    DBGrid8->setCurrentIndex(QModelIndex());
    hidePanel(DBGrid8);
    focus(Button48);
}

void DispensingHeader::takeSpecialty()
{
    // The row is read before the list closes: closing it may move its current row.
    const QModelIndex current = DBGrid8->currentIndex();
    DBGrid8->hide();
    if (!current.isValid())
        return;
    const QString code = current.data(Qt::UserRole).toString();
    const QString description = current.data().toString();
    DBEdit214->setText(code);
    m_ui->DBEdit47->setText(description);
    try {
        m_ui->Edit210->setText(groupOfSpecialty(code));
    } catch (const db::DbError &e) {
        tellDbError(e);
    }
    Edit209->setText(description);
    Edit211->setText(code);
}

void DispensingHeader::closeNewDoctorFields()
{
    for (QWidget *w : {static_cast<QWidget *>(m_ui->DBEdit42), static_cast<QWidget *>(m_ui->DBEdit43),
                       static_cast<QWidget *>(m_ui->DBEdit45), static_cast<QWidget *>(m_ui->Edit210),
                       static_cast<QWidget *>(Edit209), static_cast<QWidget *>(m_ui->DBEdit47),
                       static_cast<QWidget *>(Edit201)})
        w->hide();
    m_councilAqua = false;
    paint(m_ui->MaskEdit20, NormalColour);
}

void DispensingHeader::saveDoctor()
{
    if (m_ui->DBEdit45->text().isEmpty()) {
        focus(m_ui->DBEdit45);
        return;
    }
    if (m_ui->MaskEdit20->text().isEmpty()) {
        focus(m_ui->MaskEdit20);
        return;
    }
    if (Edit209->text().isEmpty()) {
        focus(Button48);
        return;
    }
    Edit248->setText(m_ui->MaskEdit20->text());
    m_ui->Edit43->setText(m_ui->DBEdit45->text());
    m_ui->Edit44->setText(m_ui->Edit210->text());
    m_ui->Edit45->setText(Edit209->text());

    const bool editing = shown(Edit201);
    DoctorSave result;
    try {
        if (!editing) {
            result = registerDoctor({m_ui->MaskEdit20->text(), m_ui->DBEdit43->text(), m_ui->DBEdit45->text(),
                                     Edit211->text()});
        } else {
            if (!m_shownDoctor)
                return;
            // The specialty of a correction is found by its description.
            QString code = Edit211->text();
            if (const auto s = specialtyByDescription(Edit209->text()))
                code = s->code;
            result = correctDoctor(*m_shownDoctor, {Edit202->text(), Edit201->text(), m_ui->DBEdit45->text(), code});
        }
    } catch (const db::DbError &e) {
        tellDbError(e);
        return;
    }

    switch (result.outcome) {
    case DoctorSaveOutcome::Saved:
        break;
    case DoctorSaveOutcome::MissingName:
        focus(m_ui->DBEdit45);
        return;
    case DoctorSaveOutcome::MissingCouncilNumber:
        focus(editing ? static_cast<QWidget *>(Edit202) : m_ui->MaskEdit20);
        return;
    case DoctorSaveOutcome::MissingSpecialty:
        focus(Button48);
        return;
    case DoctorSaveOutcome::MissingGroup:
        return; // nothing saved, the fields stay as typed
    case DoctorSaveOutcome::RepeatedCouncilNumber:
        Form77()->showOver(m_w, true, [this] {
            if (shown(Edit202))
                focus(Edit202);
        });
        return;
    case DoctorSaveOutcome::RepeatedOptionalCode:
        Form78()->showOver(m_w, true, [this] {
            if (shown(Edit201))
                focus(Edit201);
        });
        return;
    }

    m_ui->DBEdit43->hide();
    m_ui->Button30->setEnabled(false);
    m_ui->Panel1->setEnabled(true);
    m_ui->Panel3->setEnabled(true);
    m_ui->MaskEdit20->show();
    if (editing) {
        Edit248->setText(result.doctor.councilNumber);
        m_ui->MaskEdit21->setText(result.doctor.optionalCode);
        Edit201->clear();
        m_ui->DBEdit42->setText(result.doctor.councilNumber);
    }
    closeNewDoctorFields();
    Edit202->hide();
    Button48->hide();
    m_ui->Button30->setEnabled(false);
    m_ui->MaskEdit20->setText(Edit248->text());
    m_shownDoctor = result.doctor;
    showDoctor(result.doctor);
    focus(shown(m_ui->Panel13) ? static_cast<QWidget *>(Edit194)
                               : (CheckBox5->isChecked() ? m_ui->Edit2 : m_ui->Edit7));
}

void DispensingHeader::Button49Click()
{
    Panel14->show();
    DBGrid10->show();
    m_nameSearchFloat->placeUnder(m_ui->Panel19, 640, 300);
    focus(Edit216);
}

void DispensingHeader::cancelNameSearch()
{
    hidePanel(Panel14);
    focus(m_ui->MaskEdit20);
}

void DispensingHeader::Edit216Change()
{
    if (m_quietNameSearch || !m_ui->Panel19->isEnabled())
        return;
    QList<Doctor> matches;
    try {
        matches = doctorsByName(Edit216->text());
    } catch (const db::DbError &e) {
        tellDbError(e);
        return;
    }
    if (matches.isEmpty())
        return; // the doctor fields keep their values
    m_nameMatches = matches;
    m_nameModel->removeRows(0, m_nameModel->rowCount());
    for (const Doctor &d : std::as_const(m_nameMatches))
        m_nameModel->appendRow({new QStandardItem(d.councilNumber), new QStandardItem(d.name),
                                new QStandardItem(d.optionalCode)});
    DBGrid10->setCurrentIndex(m_nameModel->index(0, 0));
    takePickedDoctor(0);
}

void DispensingHeader::takePickedDoctor(int row)
{
    const std::optional<Doctor> d = pickedDoctor(m_nameMatches, row);
    if (!d)
        return;
    m_ui->MaskEdit20->setText(d->councilNumber);
    // The council number may be shared by an old duplicate row: the picked row is shown.
    showDoctor(*d);
    DBEdit278->setText(d->name);
    m_ui->Button30->setEnabled(true);
}

void DispensingHeader::closeNameSearch()
{
    const QModelIndex current = DBGrid10->currentIndex();
    if (!Edit216->text().isEmpty() && current.isValid())
        takePickedDoctor(current.row());
    if (Edit216->text().isEmpty()) {
        m_ui->MaskEdit20->clear();
        focus(m_ui->MaskEdit20);
        Panel14->hide();
        DBGrid10->hide();
        return;
    }
    Panel14->hide();
    DBGrid10->hide();
    focus(m_ui->MaskEdit20);
}

void DispensingHeader::DBGrid10Take()
{
    const QModelIndex current = DBGrid10->currentIndex();
    if (current.isValid() && current.row() < m_nameMatches.size()) {
        m_quietNameSearch = true;
        Edit216->setText(m_nameMatches.at(current.row()).name);
        m_quietNameSearch = false;
    }
    DBGrid10->hide(); // leaving the list now changes nothing more
    closeNameSearch();
}

} // namespace tarvan::dispensing
