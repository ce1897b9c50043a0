// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/windows/telling_errors.h"
// The entry-box look shared by the insurer pages: yellow while a box has the focus, pale
// blue once it has left it.
#include <QColor>
#include <functional>

class QWidget;

namespace tarvan::insurers {

inline const QColor LeftBoxColour(231, 238, 245);

// Colours the box by its focus from now on; `left` once the focus has gone.
void colourByFocus(QWidget *box, const QColor &left = LeftBoxColour);


} // namespace tarvan::insurers
