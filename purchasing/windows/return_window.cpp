// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/return_window.h"

#include "ui_return_window.h"
#include "ui_return_lookup_strip.h"
#include "ui_return_row_strip.h"

#include "purchasing/windows/document_controls.h"
#include "purchasing/windows/print_chart_part.h"
#include "shell/windows/window_registry.h"
#include "shell/windows/date_box.h"

#include <QApplication>

using tarvan::purchasing::Family;

TForm19::TForm19(QWidget *parent)
    : DocumentWindow(Family::Return, parent), m_ui(std::make_unique<Ui::TForm19>())
{
    m_ui->setupUi(this);
    takePanels(m_ui.get());
    layOutSharedAmountBoxes(m_ui.get(), 7, 8);
    DocumentControls c = sharedDocumentControls(m_ui.get());
    const auto *lookup = m_ui->Panel1->ui();
    c.lookup.nameSwitch = lookup->CheckBox1;
    c.lookup.persianSwitch = lookup->CheckBox2;
    c.search.sortButtons = headerSortButtons({m_ui->Button30, m_ui->Button31, m_ui->Button32, m_ui->Button33,
                                              m_ui->Button34, m_ui->Button35, m_ui->Button36},
                                             QStringLiteral("TARIKH"));
    c.lookup.Button29 = lookup->Button29;
    install(c);
    PrintChartControls prints = sharedPrintChartControls(m_ui.get());
    prints.entryPrint = m_ui->Button1;
    prints.entryLanguage = m_ui->Button24;
    prints.reviewPrint = m_ui->Button23;
    prints.reviewLanguage = m_ui->Button4;
    prints.listReport = m_ui->Button18;
    m_prints = new PrintChartPart(this, prints);
}

TForm19::~TForm19() = default;

TForm19 *Form19()
{
    return tarvan::windows::single<TForm19>();
}
