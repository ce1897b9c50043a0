// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/header/repeat_prescription_dialog.h"

#include "dispensing/doctors.h"
#include "shell/windows/window_registry.h"

namespace tarvan::dispensing {

TForm107::TForm107(QWidget *parent) : HeaderNotice({doctor_texts::RepeatedPrescription}, parent)
{
    setObjectName(QStringLiteral("TForm107"));
}

TForm107 *Form107()
{
    return windows::single<TForm107>();
}

} // namespace tarvan::dispensing
