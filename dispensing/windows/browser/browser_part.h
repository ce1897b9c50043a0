// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser page on the dispensing window: the search button and F4/F5 open it, F9 and
// its return button leave it, and its review and edit-load hand the current prescription
// to the window's saves, which hand it back when done.

class TForm29;

namespace tarvan::dispensing {

void installBrowserPart(TForm29 *window);

} // namespace tarvan::dispensing
