// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/lines/coverage_strip.h"

#include "insurers/coverage_decision.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include <QPushButton>

namespace tarvan::dispensing {

void connectCoverageStrip(TForm29 *w)
{
    tarvan::dispensing::DispensingPages *ui = w->pages();
    QObject::connect(ui->Panel68->Button131, &QPushButton::clicked, w, [w] { fillCoverageStrip(w); });
    QObject::connect(ui->Panel68->Button132, &QPushButton::clicked, ui->Panel68, &QWidget::hide);
}

namespace {

void showCoverageStrip(TForm29 *w, const CoverageStripValues &v)
{
    tarvan::dispensing::DispensingPages *ui = w->pages();
    ui->Panel68->setVisible(!w->coverageStripCovered());

    ui->Panel68->Edit345->setText(v.socialCondition);
    ui->Panel68->Edit346->setText(v.socialPrice);
    ui->Panel68->Edit351->setText(v.socialShare);
    ui->Panel68->Edit359->setText(v.genericCode);
    ui->Panel68->Edit360->setText(v.group);
    ui->Panel68->Label303->setText(v.socialSubsidy);
    ui->Panel68->Edit347->setText(v.healthCondition);
    ui->Panel68->Edit348->setText(v.healthPrice);
    ui->Panel68->Label299->setText(v.healthSubsidy);
    ui->Panel68->Edit379->setText(v.healthPercent);
    ui->Panel68->Edit352->setText(v.healthShare);
    ui->Panel68->Edit349->setText(v.armedCondition);
    ui->Panel68->Edit350->setText(v.armedPrice);
    ui->Panel68->Edit353->setText(v.armedShare);
}

} // namespace

void fillCoverageStrip(TForm29 *w)
{
    showCoverageStrip(w, readCoverageStrip(w->currentItem()));
}

void fillCoverageStrip(TForm29 *w, const CoverageStripValues &current)
{
    showCoverageStrip(w, current);
}

} // namespace tarvan::dispensing
