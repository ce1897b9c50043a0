// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/plan_in_use_dialog.h"
#include "platform/common_texts.h"

#include "shell/windows/window_registry.h"

TForm82::TForm82(QWidget *parent)
    : ContinueMessage(QStringLiteral("TForm82"),
                      tarvan::common_texts::RemovePlanExceptionsFirst, parent)
{
}

TForm82 *Form82()
{
    return tarvan::windows::single<TForm82>();
}
