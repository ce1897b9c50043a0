// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/reception_entry_strip.h"

#include "ui_reception_entry_strip.h"

ReceptionEntryStrip::ReceptionEntryStrip(QWidget *parent) : QFrame(parent), m_ui(std::make_unique<Ui::ReceptionEntryStrip>())
{
    m_ui->setupUi(this);
}

ReceptionEntryStrip::~ReceptionEntryStrip() = default;
