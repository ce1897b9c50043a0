// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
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

// Whether the site works with digital prescriptions: the main window offers them.
bool digitalPrescriptionSite();
// Whether the pharmacy is linked to the clinic's reception: the main window offers the link.
bool receptionLinkOffered();

} // namespace tarvan::dispensing
