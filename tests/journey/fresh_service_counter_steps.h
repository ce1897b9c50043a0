// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh clinic up to a saved service prescription at the dentist's counter, as a new clinic
// takes its first steps in site mode: the manager is the dentist on the staff list, a patient
// is admitted to her and a service is priced and saved at the counter by keys and clicks.
#include "clinic/service_texts.h"
#include "fresh_clinic_steps.h"

#include <QString>

class QWidget;

namespace tarvan::test::service_counter {

inline const QString DentistGroup = service_texts::DentistGroup;
inline const QString CouncilNumber = QStringLiteral("33445");
inline const QString PersonalCode = QStringLiteral("6120");
inline const QString VisitFee = QStringLiteral("90000");
inline const QString Service = QStringLiteral(u"ترميم دندان");
inline const QString ServicePrice = QStringLiteral("250000");

// The manager on the staff list under her own names: "نام " holds what she typed as "نام".
inline const StaffEntry Dentist{QStringLiteral(u"دندانپزشک"), VisitFee, ManagerLastName, ManagerName, PersonalCode,
                                CouncilNumber};

// From the main window of a program just started as the first manager, up to the saved
// service: `counter` is set to the counter, active, once every step held (left null when a
// step failed; the test has failed then).
void savedAtCounter(ProgramRun &run, QWidget *&counter);

} // namespace tarvan::test::service_counter
