// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/duplicate_coverage_dialog.h"

#include "shell/windows/window_registry.h"

TForm81::TForm81(QWidget *parent)
    : ContinueMessage(QStringLiteral("TForm81"),
                      QStringLiteral("اين کالا قبلا ثبت گرديده امکان ثبت مجدد نمي باشد."), parent)
{
}

TForm81 *Form81()
{
    return tarvan::windows::single<TForm81>();
}
