// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

namespace tarvan::windows {

// The main window's openers, by the objectName of the entry that runs them ("StaticText6"
// for F1, "Button20" for the doctor's desk, ...). Each work window registers its opener
// in installOpeners() (openers.cpp) when it is built; an entry without one opens nothing.
using Opener = std::function<void()>;
void setOpener(const QString &entry, Opener opener);
// Runs the entry's opener; false when the entry has none yet.
bool runOpener(const QString &entry);
bool hasOpener(const QString &entry);
// The service counter's work-group code (its `Edit23`), which the department buttons empty
// before they look the member up and set to the member's code afterwards.
void setWorkGroupCounter(const QString &code);
// Registers the openers of the windows that exist. Called once by start-up.
void installOpeners();

} // namespace tarvan::windows
