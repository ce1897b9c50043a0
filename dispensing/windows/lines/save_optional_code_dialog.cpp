// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/lines/save_optional_code_dialog.h"

#include "shell/windows/window_registry.h"

TForm87::TForm87(QWidget *parent)
    : SaveQuestion(QString::fromUtf16(u"آيا تغيير كد در بانك اطلاعاتي ثبت گردد؟"), 260, parent)
{
    setObjectName(QStringLiteral("TForm87"));
}

TForm87 *Form87()
{
    return tarvan::windows::single<TForm87>();
}
