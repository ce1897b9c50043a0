// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One colour of a control's palette set, the way the desk's panels and frames are lit.
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace tarvan::clinic {

inline void paintRole(QWidget *w, QPalette::ColorRole role, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

} // namespace tarvan::clinic
