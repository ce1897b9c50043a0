// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/barcode_panel.h"

#include "ui_barcode_panel.h"

BarcodePanel::BarcodePanel(QWidget *parent) : QFrame(parent), m_ui(std::make_unique<Ui::BarcodePanel>())
{
    m_ui->setupUi(this);
}

BarcodePanel::~BarcodePanel() = default;
