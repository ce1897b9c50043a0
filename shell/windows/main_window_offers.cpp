// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/main_window_offers.h"

#include "shell/tariff_rules.h"
#include "shell/windows/main_window.h"
#include "ui_main_window.h"

namespace tarvan::windows {

bool mainWindowOffersDigitalPrescriptions()
{
    return !Form1()->ui()->Button21->isHidden();
}

bool mainWindowOffersReceptionLink()
{
    return !Form1()->ui()->Button16->isHidden();
}

bool mainWindowOffersDirectReception()
{
    return !Form1()->ui()->Button17->isHidden();
}

bool mainWindowOffersOilCompany()
{
    return !Form1()->ui()->Button18->isHidden();
}

bool mainWindowOffersHealthCentre()
{
    return !Form1()->ui()->Button32->isHidden();
}

bool mainWindowShowsClinicPanel()
{
    return !Form1()->ui()->Panel3->isHidden();
}

QString mainWindowPharmacyName()
{
    return Form1()->ui()->Edit1->text();
}

QString mainWindowScanFolder()
{
    return Form1()->ui()->Edit31->text();
}

void showPharmacyHoursOnMainWindow(const PharmacyHours &hours)
{
    Ui::TForm1 *main = Form1()->ui();
    main->Edit38->setText(hours.opening);
    main->Edit39->setText(hours.closing);
    main->Edit40->setText(hours.kind);
}

} // namespace tarvan::windows
