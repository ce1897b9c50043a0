// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/lines/save_typed_price_dialog.h"
#include "ui_save_question.h"

#include "shell/windows/window_registry.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPushButton>

TForm84::TForm84(QWidget *parent)
    : SaveQuestion(QString::fromUtf16(u"آيا تغيير قيمت در بانك اطلاعاتي ثبت گردد؟"), 272, parent)
{
    setObjectName(QStringLiteral("TForm84"));
    ui()->BitBtn2->installEventFilter(this);
}

bool TForm84::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving "خير" with the keyboard closes the window with nothing saved. A click on
    // "بله" also takes the focus from "خير"; that press must still count.
    if (watched == ui()->BitBtn2 && event->type() == QEvent::FocusOut && isVisible()) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            dismiss();
    }
    return SaveQuestion::eventFilter(watched, event);
}

TForm84 *Form84()
{
    return tarvan::windows::single<TForm84>();
}
