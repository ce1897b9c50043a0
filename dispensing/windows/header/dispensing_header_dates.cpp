// SPDX-License-Identifier: GPL-3.0-or-later
// The visit and validity dates of the prescription header.
#include "dispensing/windows/header/dispensing_header.h"

#include "db/database.h"
#include "dispensing/prescription_dates.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/header/dispensing_header_common.h"
#include "dispensing/windows/header/dispensing_header_doctor.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/header/validity_before_visit_dialog.h"
#include "shell/windows/telling_errors.h"
#include "ui_browser_page.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace tarvan::dispensing {

using namespace header;

void DispensingHeader::Edit12Change()
{
    const QString text = m_pages->Panel2->Edit12->text();
    const std::optional<HeaderDates> d = splitPrescriptionDate(text);
    if (!d)
        return;
    if (d->prescriptionDate != text) {
        m_pages->Panel2->Edit12->setText(d->prescriptionDate); // the change takes the new text apart
        return;
    }
    m_settingDates = true;
    if (m_pages->Panel2->MaskEdit5->text() != text)
        m_pages->Panel2->MaskEdit5->setText(text);
    m_pages->Panel2->Edit146->setText(d->compact);
    m_pages->Panel8->ui()->Edit28->setText(d->year);
    m_dateBox[2]->setEditText(d->visitYear);
    m_dateBox[3]->setEditText(d->visitMonth);
    m_dateBox[4]->setEditText(d->visitDay);
    m_pages->Panel17->MaskEdit33->setText(d->visit.compact);
    m_pages->Panel17->MaskEdit22->setText(d->visit.slashed);
    m_dateBox[5]->setEditText(d->validityYear);
    m_dateBox[6]->setEditText(d->validityMonth);
    m_dateBox[7]->setEditText(d->validityDay);
    m_pages->Panel17->MaskEdit34->setText(d->validity.compact);
    m_pages->Panel17->MaskEdit23->setText(d->validity.slashed);
    m_settingDates = false;
}

bool DispensingHeader::rebuildDate(bool visit)
{
    const int first = visit ? 2 : 5;
    const auto date = storedDate(m_dateBox[first]->currentText(), m_dateBox[first + 1]->currentText(),
                                 m_dateBox[first + 2]->currentText());
    if (!date)
        return false;
    (visit ? m_pages->Panel17->MaskEdit33 : m_pages->Panel17->MaskEdit34)->setText(date->compact);
    (visit ? m_pages->Panel17->MaskEdit22 : m_pages->Panel17->MaskEdit23)->setText(date->slashed);
    return true;
}

void DispensingHeader::dateBoxExit(int box)
{
    QComboBox *b = m_dateBox[box];
    setBoxColour(b, NormalColour);
    const QString text = b->currentText();
    if (text.isEmpty()) {
        focus(b);
        return;
    }
    const bool visit = box <= 4;
    const int first = visit ? 2 : 5;
    QComboBox *yearBox = m_dateBox[first];
    QComboBox *monthBox = m_dateBox[first + 1];
    QComboBox *dayBox = m_dateBox[first + 2];

    BoxCheck check;
    if (b == yearBox)
        check = checkYearBox(text);
    else if (b == monthBox)
        check = checkMonthBox(text);
    else
        check = checkDayBox(text, yearBox->currentText(), monthBox->currentText());
    m_settingDates = true;
    b->setEditText(check.text);
    m_settingDates = false;
    if (!check.accepted) {
        focus(b);
        return;
    }
    // A changed year or month can make the day impossible (31 in month 07, 30 of Esfand
    // in a common year): the day is refused too.
    if (b != dayBox && !dayBox->currentText().isEmpty()) {
        const BoxCheck day = checkDayBox(dayBox->currentText(), yearBox->currentText(), monthBox->currentText());
        if (!day.accepted) {
            m_settingDates = true;
            dayBox->setEditText(QString());
            m_settingDates = false;
            focus(dayBox);
            return;
        }
    }
    rebuildDate(visit);

    if (box == 3 || box == 4)
        m_pages->Panel17->Button72->click();
    if (box == 7 && validityBeforeVisit(m_pages->Panel17->MaskEdit22->text(), m_pages->Panel17->MaskEdit23->text())) {
        Form108()->showOver(m_w, true, [this] { focus(m_dateBox[4]); });
    }
}

void DispensingHeader::dateBoxKey(int box, int key)
{
    QComboBox *b = m_dateBox[box];
    if (key == Qt::Key_Escape) {
        static const int escTo[8] = {0, 0, 3, 4, 0, 6, 7, 2};
        focus(box == 4 ? static_cast<QWidget *>(m_pages->Panel17->MaskEdit18) : m_dateBox[escTo[box]]);
        return;
    }
    if (key == Qt::Key_Return) {
        if (b->currentText().isEmpty())
            return;
        if (box == 7)
            validityDayStep(DoctorStepFrom::ValidityEnter);
        else
            focus(m_dateBox[box + 1]);
        return;
    }
    QWidget *to = nullptr;
    if (key == Qt::Key_Left) {
        static const int leftTo[8] = {0, 0, 5, 2, 3, 0, 5, 6};
        if (leftTo[box])
            to = m_dateBox[leftTo[box]];
    } else if (key == Qt::Key_Right) {
        if (box == 4)
            to = m_pages->Panel17->MaskEdit19;
        else if (box == 7)
            to = m_dateBox[2];
    }
    if (to)
        focus(to);
}

void DispensingHeader::dateBoxChange(int box)
{
    QComboBox *b = m_dateBox[box];
    if (m_settingDates || !b->hasFocus())
        return;
    const int length = b->currentText().size();
    switch (box) {
    case 2:
        if (length == 4)
            focus(m_dateBox[5]);
        break;
    case 5:
        if (length == 4)
            focus(m_dateBox[6]);
        break;
    case 3:
    case 4:
    case 6:
        if (length == 2)
            focus(m_dateBox[box == 4 ? 5 : box + 1]);
        break;
    case 7:
        if (length == 2)
            validityDayStep(DoctorStepFrom::ValidityTyping);
        else if (length == 0)
            focus(b);
        break;
    default:
        break;
    }
}

void DispensingHeader::validityDayStep(DoctorStepFrom from)
{
    if (m_dateBox[7]->currentText().isEmpty()) {
        focus(m_dateBox[7]);
        return;
    }
    if (const auto visit = storedDate(m_dateBox[2]->currentText(), m_dateBox[3]->currentText(),
                                      m_dateBox[4]->currentText()))
        m_pages->Panel17->MaskEdit33->setText(visit->compact);
    goToDoctor(from);
}

void DispensingHeader::goToDoctor(DoctorStepFrom from)
{
    if (!m_pages->Panel17->CheckBox8->isChecked()) {
        focus(m_pages->Panel17->CheckBox9->isChecked() ? m_pages->Panel17->MaskEdit21 : m_pages->Panel17->MaskEdit20);
        return;
    }
    focus(m_pages->Panel17->MaskEdit20);
    m_pages->Panel17->MaskEdit20->setText(m_pages->Panel17->Edit244->text());
    if (m_pages->Panel17->MaskEdit20->text().isEmpty()) {
        focus(m_pages->Panel17->CheckBox9->isChecked() ? m_pages->Panel17->MaskEdit21 : m_pages->Panel17->MaskEdit20);
        return;
    }
    m_pages->Panel17->MaskEdit21->clear();
    std::optional<Doctor> doctor;
    if (!tellingErrors([&] { doctor = doctorByCouncilNumber(m_pages->Panel17->MaskEdit20->text()); }))
        return;
    if (!doctor)
        return; // the focus stays in the council number
    m_pages->Panel1->setEnabled(true);
    m_pages->Panel3->setEnabled(true);
    m_pages->Panel5->Button30->setEnabled(false);
    if (m_doctor->councilNumberMarkedNew())
        focus(m_pages->Panel17->DBEdit45);
    else
        focus(searchStartBox(*m_pages, from == DoctorStepFrom::ValidityTyping));
}

} // namespace tarvan::dispensing
