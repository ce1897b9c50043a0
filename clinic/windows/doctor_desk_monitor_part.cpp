// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/doctor_desk_monitor_part.h"
#include "shell/messages.h"

#include "clinic/windows/doctor_desk_list_part.h"
#include "clinic/windows/doctor_desk_window.h"
#include "clinic/windows/paint_role.h"
#include "shell/windows/record_grid.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_leaving.h"
#include "ui_doctor_desk_window.h"

namespace tarvan::clinic {

namespace {

const QColor FrameOff(0, 0, 64);
const QColor ExaminingLit(255, 0, 128);
const QColor CallingLit(100, 236, 233);

} // namespace

DeskMonitorPart::DeskMonitorPart(TForm110 *window, Ui::TForm110 *ui, const DeskListPart *list)
    : QObject(window), m_w(window), m_ui(ui), m_list(list)
{
    setFrames(false, false);
    connect(m_ui->Button23, &QPushButton::clicked, this, &DeskMonitorPart::Button23Click);
    connect(m_ui->Button25, &QPushButton::clicked, this, &DeskMonitorPart::Button25Click);
    connect(m_ui->Button88, &QPushButton::clicked, this, &DeskMonitorPart::Button88Click);
}

void DeskMonitorPart::setFrames(bool examining, bool calling)
{
    paintRole(m_ui->Edit17, QPalette::Base, examining ? ExaminingLit : FrameOff);
    paintRole(m_ui->Edit18, QPalette::Base, calling ? CallingLit : FrameOff);
}

void DeskMonitorPart::announce(bool calling)
{
    const auto row = m_list->currentRow();
    if (!row || desk::admissionKey(*row) == 0) {
        Messages::tell(desk::NoRowChosen, Messages::Icon::Warning);
        return;
    }
    setFrames(!calling, calling);
    const QString number = windows::cellText(*row, "NUMBERPZ");
    if (!tellingErrors([&] {
            desk::announce(m_w->doctor(), windows::cellText(*row, "TAKHASOSPZ"),
                           calling ? desk::Calling : desk::Examining, number);
        }))
        return;
    m_ui->Edit21->setText(number);
}

void DeskMonitorPart::Button23Click() { announce(false); }
void DeskMonitorPart::Button25Click() { announce(true); }

void DeskMonitorPart::Button88Click()
{
    m_ui->Edit21->clear();
    setFrames(false, false);
    tellingErrors([this] { desk::leaveMonitor(m_w->doctor()); });
    windows::returnToMainWindow(m_w);
}

} // namespace tarvan::clinic
