// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/reception_staff_panel.h"

#include "ui_reception_staff_panel.h"

ReceptionStaffPanel::ReceptionStaffPanel(QWidget *parent) : QFrame(parent), m_ui(std::make_unique<Ui::ReceptionStaffPanel>())
{
    m_ui->setupUi(this);
}

ReceptionStaffPanel::~ReceptionStaffPanel() = default;
