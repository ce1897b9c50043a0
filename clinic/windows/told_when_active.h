// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A message said over a window that is still being brought to the front: it waits until the
// window has the keyboard, so that answering it leaves the keyboard there.
#include "shell/messages.h"

#include <QString>

class QWidget;

namespace tarvan::clinic {

// Tells `text` at once when `window` is active, otherwise as soon as it becomes active (or
// after a second, should the window manager never give it the keyboard).
void tellWhenActive(QWidget *window, const QString &text, Messages::Icon icon);

} // namespace tarvan::clinic
