// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tasks of the dispensing window, each installed once on the window at its creation.
// A part is a QObject child of the window that connects to the controls it answers; the
// window's keys run its members through the typed routes of function_keys.cpp, and the
// window connects the parts that ask one another for a step.

class TForm29;

namespace tarvan::dispensing {

void installWindowParts(TForm29 *window);

void installItemSearchStrip(TForm29 *window);  // item search strip, barcode box, sale type picker
void installDispensingHeader(TForm29 *window); // patient, dates, doctor, quick switch
void installLineEntry(TForm29 *window);   // quantity entry, coverage, registering a line
void installPrescriptionSaving(TForm29 *window);   // saving a new prescription, edit load and edit save
void installWorkingLineEdits(TForm29 *window); // deleting, editing and moving working lines, leaving
void installPriceChanges(TForm29 *window);   // price changes of the current item
void installItemSettings(TForm29 *window);   // optional code and follow-up settings of an item
void installCashStatus(TForm29 *window);     // strip indicators and the cash-status list

} // namespace tarvan::dispensing
