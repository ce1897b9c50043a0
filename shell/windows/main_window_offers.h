// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window offers and shows, for the work windows that follow it. Each answer is
// read from the main window as it stands, so it follows the site mode, the rights and the
// installation's settings as they change; the main window's form stays its own.
#include <QString>

namespace tarvan {
struct PharmacyHours;
}

namespace tarvan::windows {

// The digital-prescription entry.
bool mainWindowOffersDigitalPrescriptions();
// The link between the pharmacy and the clinic's reception.
bool mainWindowOffersReceptionLink();
// The pharmacy's direct reception of the oil company's insured.
bool mainWindowOffersDirectReception();
// The oil company's entry.
bool mainWindowOffersOilCompany();
// The health centre's entry.
bool mainWindowOffersHealthCentre();
// The clinic's panel (site mode, the work-group browser not over it).
bool mainWindowShowsClinicPanel();
// The pharmacy's name as the main window's head shows it.
QString mainWindowPharmacyName();
// The folder of the clinic's scanned prescription pictures, as the main window holds it.
QString mainWindowScanFolder();
// The pharmacy's hours and kind, shown again after the fee page changed them.
void showPharmacyHoursOnMainWindow(const PharmacyHours &hours);

} // namespace tarvan::windows
