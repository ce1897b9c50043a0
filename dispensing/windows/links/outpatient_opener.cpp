// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/links/outpatient_opener.h"

#include "db/database.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/similar_drug_box.h"
#include "dispensing/windows/window_helpers.h"
#include "dispensing/working_lines.h"
#include "platform/settings.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "shell/session.h"
#include "shell/windows/telling_errors.h"
#include "ui_dispensing_window.h"

namespace tarvan::dispensing {

void openOutpatientDispensing()
{
    TForm29 *w = Form29();
    Ui::TForm29 *ui = w->ui();
    if (w->isVisible()) {
        // A prescription is being typed: the key that reached the main window only brings
        // the dispensing window back, it never throws the operator's lines away.
        QWidget *focused = w->focusWidget();
        w->raise();
        w->activateWindow();
        if (focused)
            focused->setFocus(Qt::OtherFocusReason);
        return;
    }
    w->resetForNewPrescription();
    placeSimilarDrugBox(w);
    w->showMaximized();
    w->raise();
    w->activateWindow();

    tellingErrors([&] {
        if (const auto options = workstationPrintOptions(ui->Edit338->text())) {
            ui->CheckBox3->setChecked(options->contractCopy);
            ui->CheckBox11->setChecked(options->patientCopy);
            ui->CheckBox16->setChecked(options->prescriptionText);
            ui->CheckBox12->setChecked(options->printOnSave);
            ui->CheckBox17->setChecked(options->historyFill);
        }
        if (Settings::value(QStringLiteral("site/printPreset"), false).toBool()) {
            ui->CheckBox16->setChecked(true);
            ui->CheckBox12->setChecked(true);
            ui->CheckBox17->setChecked(true);
            for (QWidget *hidden : {static_cast<QWidget *>(ui->Edit263), static_cast<QWidget *>(ui->Edit266),
                                    static_cast<QWidget *>(ui->Label217), static_cast<QWidget *>(ui->Label218)})
                hidden->hide();
        }
        ui->Panel33->show();
        FocusWinControl(ui->Edit214);

        deleteWorkingLines(ui->Edit8->text());

        Options &o = Options::instance();
        o.load(QStringLiteral("AP"), QStringLiteral("NUMEPE"));
        o.load(QStringLiteral("APRIN10"), QStringLiteral("TAR1"));
        const bool priceByManagerOnly = o.load(QStringLiteral("APRIN10"), QStringLiteral("TAR2"));
        o.load(QStringLiteral("APRIN1"), QStringLiteral("NK"));
        o.load(QStringLiteral("APRIN1"), QStringLiteral("N"));
        o.load(QStringLiteral("APRIN1"), QStringLiteral("NB"));

        const QString job = Session::instance().jobCode();
        const bool mayChangePrices = job == QLatin1String("1") || job == QLatin1String("25");
        const bool locked = priceByManagerOnly && !mayChangePrices;
        for (QLineEdit *box : {ui->MaskEdit7, ui->Edit238, ui->Edit258, ui->DBEdit64})
            box->setReadOnly(locked);
    });
}

} // namespace tarvan::dispensing
