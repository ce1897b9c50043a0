// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/lines/coverage_strip.h"

#include "insurers/coverage_decision.h"
#include "dispensing/windows/dispensing_window.h"
#include "ui_dispensing_window.h"

#include <QPushButton>

namespace tarvan::dispensing {

void connectCoverageStrip(TForm29 *w)
{
    Ui::TForm29 *ui = w->ui();
    QObject::connect(ui->Button131, &QPushButton::clicked, w, [w] { fillCoverageStrip(w); });
    QObject::connect(ui->Button132, &QPushButton::clicked, ui->Panel68, &QWidget::hide);
}

namespace {

void showCoverageStrip(TForm29 *w, const CoverageStripValues &v)
{
    Ui::TForm29 *ui = w->ui();
    bool covered = false;
    for (const QWidget *p : {static_cast<QWidget *>(ui->Panel24), static_cast<QWidget *>(ui->Panel30),
                             static_cast<QWidget *>(ui->Panel49)})
        covered = covered || p->isVisibleTo(w);
    ui->Panel68->setVisible(!covered);

    ui->Edit345->setText(v.socialCondition);
    ui->Edit346->setText(v.socialPrice);
    ui->Edit351->setText(v.socialShare);
    ui->Edit359->setText(v.genericCode);
    ui->Edit360->setText(v.group);
    ui->Label303->setText(v.socialSubsidy);
    ui->Edit347->setText(v.healthCondition);
    ui->Edit348->setText(v.healthPrice);
    ui->Label299->setText(v.healthSubsidy);
    ui->Edit379->setText(v.healthPercent);
    ui->Edit352->setText(v.healthShare);
    ui->Edit349->setText(v.armedCondition);
    ui->Edit350->setText(v.armedPrice);
    ui->Edit353->setText(v.armedShare);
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
