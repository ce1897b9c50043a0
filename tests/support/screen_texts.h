// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a person reads on the program's windows must be Persian: a caption, title, column
// title or message that holds a Latin word outside the few the pharmacy writes in Latin
// (codes such as OTC, units such as MG, key names such as F9), or that shows a control's
// own name, is an offence.
#include <QStringList>

class QWidget;

namespace tarvan::test {

// The Latin words of `text` that are not allowed on screen.
QStringList foreignWords(const QString &text);

// Every offence of `window`: its title (a window with a title bar and no title shows the
// program's Latin name there), and the captions of its labels, buttons, group boxes and
// tabs, the placeholder texts of its boxes, the entries of its drop-down lists and the
// column titles of its grids, shown now or shown later by the window's own panels; a label
// or button whose whole caption is one Latin letter, a bare key name or "OK" needs a
// tooltip that says what it is. One
// line per offence, naming the control. A label that shows data rather than a caption (an
// item's name, which the item master keeps in Latin) carries the property "dataDisplay".
QStringList foreignTextOffences(const QWidget *window);

// The same for every shown top-level window.
QStringList foreignTextOffencesOfShownWindows();

} // namespace tarvan::test
