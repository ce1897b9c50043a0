// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/report_request.h"

#include <QString>
#include <functional>

namespace tarvan::windows {

// The main window's openers, by the objectName of the entry that runs them ("StaticText6"
// for F1, "Button20" for the doctor's desk, ...). The program's assembly registers the
// opener of each work window (installOpeners()), so that the main window opens windows of
// every folder without knowing them; an entry without one opens nothing.
using Opener = std::function<void()>;
void setOpener(const QString &entry, Opener opener);
// Runs the entry's opener; false when the entry has none yet.
bool runOpener(const QString &entry);
bool hasOpener(const QString &entry);
// The service counter's work-group code (its `Edit23`), which the department buttons empty
// before they look the member up and set to the member's code afterwards. The assembly hands
// over where the code goes; until it does, the code goes nowhere.
void setWorkGroupCounter(const QString &code);
void setWorkGroupCounterTarget(std::function<void(const QString &)> target);
// Shows a shell window's print (the attendance sheet, the audit lists) in the report viewer,
// which the assembly hands over. False when the viewer refused it or none was handed over.
using ReportShower = std::function<bool(const reporting::ReportRequest &, const reporting::ReportData &)>;
void setReportShower(ReportShower shower);
bool showReport(const reporting::ReportRequest &request, const reporting::ReportData &data);

} // namespace tarvan::windows
