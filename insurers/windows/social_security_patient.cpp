// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/social_security_patient.h"

#include "insurers/windows/social_security_window.h"
#include "ui_social_security_window.h"

namespace tarvan::insurers {

std::pair<QString, QString> handedPatientNames(const TForm148 &window)
{
    return {window.ui()->EpatientFirstName->text(), window.ui()->EpatientLastName->text()};
}

} // namespace tarvan::insurers
