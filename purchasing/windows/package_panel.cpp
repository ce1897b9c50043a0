// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/package_panel.h"

#include "ui_package_panel.h"

PackagePanel::PackagePanel(QWidget *parent) : QFrame(parent), m_ui(std::make_unique<Ui::PackagePanel>())
{
    m_ui->setupUi(this);
}

PackagePanel::~PackagePanel() = default;
