// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser page on the dispensing window: the search button and F4/F5 open it, F9 and
// its return button leave it, and its review and edit-load hand the current prescription
// to the window's saves, which hand it back when done.
#include <QObject>

class TForm29;

namespace tarvan::dispensing {

// The search button and its keys: the prescription in hand is abandoned and the page lists
// today's prescriptions.
class BrowserOpener : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void open() = 0;
};

void installBrowserPart(TForm29 *window);

} // namespace tarvan::dispensing
