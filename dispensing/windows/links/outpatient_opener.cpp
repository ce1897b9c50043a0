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
#include "dispensing/windows/pages/dispensing_pages.h"

namespace tarvan::dispensing {

void openOutpatientDispensing()
{
    TForm29 *w = Form29();
    tarvan::dispensing::DispensingPages *ui = w->pages();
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
        if (const auto options = workstationPrintOptions(ui->Panel10->Edit338->text())) {
            ui->Panel38->CheckBox3->setChecked(options->contractCopy);
            ui->Panel38->CheckBox11->setChecked(options->patientCopy);
            ui->Panel38->CheckBox16->setChecked(options->prescriptionText);
            ui->Panel38->CheckBox12->setChecked(options->printOnSave);
            ui->Panel38->CheckBox17->setChecked(options->historyFill);
        }
        if (Settings::value(QStringLiteral("site/printPreset"), false).toBool()) {
            ui->Panel38->CheckBox16->setChecked(true);
            ui->Panel38->CheckBox12->setChecked(true);
            ui->Panel38->CheckBox17->setChecked(true);
            for (QWidget *hidden : {static_cast<QWidget *>(ui->Panel4->Edit263), static_cast<QWidget *>(ui->Panel4->Edit266),
                                    static_cast<QWidget *>(ui->Panel4->Label217), static_cast<QWidget *>(ui->Panel4->Label218)})
                hidden->hide();
        }
        ui->Panel17->Panel33->show();
        FocusWinControl(ui->Panel2->Edit214);

        deleteWorkingLines(ui->Panel2->Edit8->text());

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
        for (QLineEdit *box : {ui->Panel4->MaskEdit7, ui->Panel3->Edit238, ui->Panel1->Edit258, ui->Panel3->DBEdit64})
            box->setReadOnly(locked);
    });
}

} // namespace tarvan::dispensing
