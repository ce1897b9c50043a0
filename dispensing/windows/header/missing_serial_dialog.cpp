// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/header/missing_serial_dialog.h"

#include "dispensing/patient_identity.h"
#include "shell/windows/window_registry.h"

namespace tarvan::dispensing {

TForm120::TForm120(QWidget *parent) : HeaderNotice({patient_texts::SerialMissing}, parent)
{
    setObjectName(QStringLiteral("TForm120"));
}

TForm120 *Form120()
{
    return windows::single<TForm120>();
}

} // namespace tarvan::dispensing
