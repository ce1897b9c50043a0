// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <QStringList>

class QWidget;

namespace tarvan::test {

// The part of the screen a window may use: the screen's work area, never taller than a
// 1366x768 desktop leaves above a task bar.
QRect usableScreenArea();

// What a person would see wrong on a shown top-level window: a visible control that lies
// (partly) outside `area` or outside the parent that clips it, and two visible controls
// that overlap. Composite controls (line edits, combo boxes, spin boxes, grids, text
// boxes, tab bars) count as one control; containers count only when nothing visible lies
// inside them, so that an empty panel left over other controls is caught. Controls inside
// a scroll area are checked against its viewport, where scrolling brings them into view. An
// open drop-down panel (property "floatsOverWindow") covers the controls below it by design:
// only the controls inside it are checked against each other.
// A box too narrow for the number, date or code it shows, or for the longest text it holds
// (windows::longestText: every date box, masked box and amount box), cuts its text; so does
// a box or button laid out lower than its text, and a grid column narrower than its title
// (or running past a grid that cannot scroll to it). A title that starts with blanks is
// pushed off the title bar.
// One line per offence, naming the controls by their object names.
QStringList geometryOffences(const QWidget *window, const QRect &area = usableScreenArea());

// The same for every visible top-level window of the program.
QStringList geometryOffencesOfShownWindows(const QRect &area = usableScreenArea());

// "TForm29/Panel3/Edit19": a control named by the chain of its named ancestors.
QString controlPath(const QWidget *widget);

} // namespace tarvan::test
