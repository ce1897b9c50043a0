// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/supplier_list_panel.h"

#include "ui_supplier_list_panel.h"

SupplierListPanel::SupplierListPanel(QWidget *parent) : QFrame(parent), m_ui(std::make_unique<Ui::SupplierListPanel>())
{
    m_ui->setupUi(this);
}

SupplierListPanel::~SupplierListPanel() = default;
