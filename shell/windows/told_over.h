// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A message over a window that stays disabled while it is on show, so that nothing behind
// the message takes a click or a key until it is answered.
#include <QString>

class QWidget;

namespace tarvan::windows {

void warnOver(QWidget *window, const QString &text);
bool askOver(QWidget *window, const QString &question, const QString &yesText, const QString &noText);

} // namespace tarvan::windows
