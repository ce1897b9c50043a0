// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/reception_notes_panel.h"

#include "ui_reception_notes_panel.h"

ReceptionNotesPanel::ReceptionNotesPanel(QWidget *parent) : QFrame(parent), m_ui(std::make_unique<Ui::ReceptionNotesPanel>())
{
    m_ui->setupUi(this);
}

ReceptionNotesPanel::~ReceptionNotesPanel() = default;
