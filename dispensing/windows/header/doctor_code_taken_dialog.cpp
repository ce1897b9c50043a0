// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/header/doctor_code_taken_dialog.h"

#include "dispensing/doctors.h"
#include "shell/windows/window_registry.h"

namespace tarvan::dispensing {

TForm78::TForm78(QWidget *parent) : HeaderNotice({doctor_texts::RepeatedOptionalCode, doctor_texts::CannotSaveAgain}, parent)
{
    setObjectName(QStringLiteral("TForm78"));
}

TForm78 *Form78()
{
    return windows::single<TForm78>();
}

} // namespace tarvan::dispensing
