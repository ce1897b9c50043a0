// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/code_locked_boxes.h"

#include "shell/hidden_settings_code.h"
#include "shell/messages.h"

namespace tarvan::insurers {

void closeCodeLockedBoxes(const QList<QLineEdit *> &boxes)
{
    for (QLineEdit *box : boxes)
        box->setReadOnly(true);
}

void openCodeLockedBoxes(const QString &typed, const QList<QLineEdit *> &boxes, QLineEdit *first)
{
    const bool open = hiddenSettingsCodeMatches(typed);
    for (QLineEdit *box : boxes)
        box->setReadOnly(!open);
    if (open)
        first->setFocus(Qt::OtherFocusReason);
    else
        Messages::tell(QStringLiteral(u"کد دسترسي درست نيست؛ کادرها بسته ماندند"), Messages::Icon::Warning);
}

} // namespace tarvan::insurers
