// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tasks of the dispensing window, each installed once on the window at its creation.
// A part is a QObject child of the window that connects to the controls it answers; the
// window's keys run its members through the typed routes of function_keys.cpp, and the
// window connects the parts that ask one another for a step.

class TForm29;

namespace tarvan::dispensing {

void installWindowParts(TForm29 *window);

} // namespace tarvan::dispensing
