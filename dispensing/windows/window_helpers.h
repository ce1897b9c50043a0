// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QString>

class QWidget;

namespace tarvan::dispensing {

// Moves the keyboard focus to the control without complaint, also when the control is
// hidden or disabled (the focus then simply stays where it was). True when some control
// of the program had the focus before.
bool FocusWinControl(QWidget *control);

// Asks for a folder (new folders may be made). True and the path ending in the separator
// when one is chosen; false with `folder` unchanged when the user cancels.
bool BrowseForFolder(QString &folder);

// Hides a panel without handing the focus it holds to the next control of the window (which
// could be a box whose entry opens the panel again); the caller places the focus.
void hidePanel(QWidget *panel);

// Keeps `caption` shown exactly while `box` is: a box that comes and goes keeps its caption
// beside it.
void captionFollows(QWidget *caption, QWidget *box);

// Gives a box its background colour; no box, nothing.
void setBoxColour(QWidget *box, const QColor &colour);
// The pale blue a browser or claims box takes back when the focus leaves it.
inline const QColor LeftColour(231, 238, 245);

// Whether `w` is the panel or one of its children.
bool within(const QWidget *w, const QWidget *panel);

// Whether the site works with digital prescriptions: the main window offers them.
bool digitalPrescriptionSite();
// Whether the pharmacy is linked to the clinic's reception: the main window offers the link.
bool receptionLinkOffered();
// Whether the pharmacy receives the employer's insured population directly: the main window
// offers the direct reception.
bool directReceptionSite();
// The folder text of the clinic's scanned prescription pictures, as the main window holds it.
QString scanFolder();

} // namespace tarvan::dispensing
