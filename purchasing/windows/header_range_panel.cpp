// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/header_range_panel.h"

#include "ui_header_range_panel.h"

#include "shell/windows/date_box.h"

HeaderRangePanel::HeaderRangePanel(QWidget *parent) : QFrame(parent), m_ui(std::make_unique<Ui::HeaderRangePanel>())
{
    m_ui->setupUi(this);
    // Dates typed as digits get their slashes as they are typed.
    for (QLineEdit *date : {m_ui->MaskEdit37, m_ui->MaskEdit38})
        tarvan::windows::installDateBox(date);
}

HeaderRangePanel::~HeaderRangePanel() = default;

void HeaderRangePanel::setFamily(tarvan::purchasing::Family family)
{
    if (family != tarvan::purchasing::Family::Purchase) {
        delete m_ui->Edit63;
        m_ui->Edit63 = nullptr;
    }
}
