// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Steps the health-insurance journeys share: from the signed-in main window to the
// health-insurance window, and the sample prescription fetched by its print code.
#include "journey_support.h"

class QAbstractItemView;

namespace tarvan::test {

// Waits up to ten seconds for `window` to be hidden.
bool waitHidden(QWidget *window);
// Whether `w` lies wholly inside its screen's available area.
bool onScreen(QWidget *w);

// F1, the quick code "77" and Enter: the health-insurance window once its start-up has
// ended, with the keyboard in the national code. Fails the test when a step fails.
void openHealthInsuranceFromStart(ProgramRun &run, QWidget *&health);
// The national code "0012345678", Enter, the print code "123456", Enter: the sample's
// two lines fetched into the grid. Fails the test when a step fails.
void fetchSamplePrescription(QWidget *health, QAbstractItemView *&grid);
// Both: the health-insurance window from the main window with the sample's lines fetched.
// `grid` stays nullptr when a step fails (the test has failed then).
void openWithSamplePrescription(ProgramRun &run, QWidget *&health, QAbstractItemView *&grid);

} // namespace tarvan::test
