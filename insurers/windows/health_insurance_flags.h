// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "insurers/health_insurance_client.h"
#include "ui_health_insurance_window.h"

namespace tarvan::insurers {

// What the window's two boxes ask of every call to the service: show its request, show its
// answer.
inline HealthInsuranceClient::Flags flagsOf(const Ui::TForm131 *ui)
{
    return {ui->ShowInput->isChecked(), ui->ShowOutput->isChecked()};
}

} // namespace tarvan::insurers
