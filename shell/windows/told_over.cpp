// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/told_over.h"

#include "shell/messages.h"

#include <QWidget>

namespace tarvan::windows {

void warnOver(QWidget *window, const QString &text)
{
    window->setEnabled(false);
    Messages::tell(text, Messages::Icon::Warning);
    window->setEnabled(true);
}

bool askOver(QWidget *window, const QString &question, const QString &yesText, const QString &noText)
{
    window->setEnabled(false);
    const bool yes = Messages::ask(question, yesText, noText);
    window->setEnabled(true);
    return yes;
}

} // namespace tarvan::windows
