// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Steps the health-record and prescription-transfer journeys share: drugs entered in the
// catalogue with their generic codes, the national drug list loaded the way the README
// tells an installation to, a counter sale chosen in the dispensing window, and a drug
// handed from the health-record window to the dispensing window and sold there.
#include "journey_support.h"

namespace tarvan::test {

inline const QString SampleAmoxicillin = QStringLiteral("AMOXICILLIN 500MG CAP");
inline const QString SampleAcetaminophen = QStringLiteral("ACETAMINOPHEN 500MG TAB");

// The catalogue (F10) from the main window: each drug's name typed in with its generic
// code, the first condition "-" chosen and saved with F1; F9 back to the main window.
// False, with the journey failed, when a step fails.
bool enterDrugsWithGenericCodes(ProgramRun &run, const QList<std::pair<QString, QString>> &drugs);

// The national drug list's rows of the sample prescription's two drugs (generic codes 10010
// and 20020), each written by the README's statement for one row of the ministry's list.
void loadSampleNationalDrugList();

// In the dispensing window: the sale-type list (the button beside the plan) walked down to
// the counter sale "OTC" and taken with Enter. False when it is not reached.
bool chooseCounterSale(QWidget *dispensing);

// In the dispensing window, whose item search holds the handed item: Enter to the quantity,
// the quantity and Enter store the line; the health-record window registers it as a work
// row of `operatorKey` and comes back. False, with the journey failed, when a step fails.
bool storeHandedLine(ProgramRun &run, QWidget *dispensing, QWidget *record, const QString &quantity, int rowsAfter,
                     const QString &operatorKey);

// In the health-record window: the fetched list's row chosen and its drug handed over by
// its generic code ("ثبت با کد") or by its brand name ("ثبت با نام"); the dispensing
// window's search box then holds `expected`, and the line is stored as above.
bool handOverAndStore(ProgramRun &run, QWidget *record, QWidget *dispensing, int row, bool byCode,
                      const QString &expected, const QString &quantity, int rowsAfter, const QString &operatorKey);

} // namespace tarvan::test
