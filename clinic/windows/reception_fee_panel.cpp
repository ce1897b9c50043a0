// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/reception_fee_panel.h"

#include "ui_reception_fee_panel.h"

ReceptionFeePanel::ReceptionFeePanel(QWidget *parent) : QFrame(parent), m_ui(std::make_unique<Ui::ReceptionFeePanel>())
{
    m_ui->setupUi(this);
}

ReceptionFeePanel::~ReceptionFeePanel() = default;
