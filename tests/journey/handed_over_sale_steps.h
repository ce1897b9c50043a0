// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Steps the insurer journeys share once an e-prescription has been handed to the dispensing
// window: the prescriber met for the first time, the handed-over rows taken into lines (the
// one no catalogue item matches picked by its name) and the sale saved.
#include "journey_support.h"

#include <functional>

class QAbstractItemView;

namespace tarvan::test {

// Waits for `condition`, up to `ms`.
bool waitFor(const std::function<bool()> &condition, int ms = 10000);
// Clicks a row of a grid in its first shown column (a list may hide its key column).
bool clickGridRow(QAbstractItemView *grid, int row);

// How the first handed-over row is taken: a click on the row (by its generic code), or the
// list's "انتخاب" (by the catalogue item's code).
enum class FirstRowBy { Click, ChooseButton };

// Whether the first handed-over row's item carries an insurance condition, so that its
// quantity's Enter asks "insured or free"; the question is then answered "insured" by keys.
enum class FirstRowQuestion { None, ChargeInsured };

// From the header walk's council number box (MaskEdit20) of a prescriber the pharmacy has not
// met: Enter, the name typed, a specialty chosen from the list, the doctor saved; then the
// first handed-over row (whose item the catalogue knows) taken `by` and entered with Enter
// (answering the insured-or-free question in front of the window when `question` says it
// comes), the second (which no item matches, and which says so) sold by `unmatchedName`, and F1
// saving the sale. Fails the test when a step fails.
void doctorLinesAndSave(ProgramRun &run, QWidget *dispensing, const QString &doctorName, const QString &unmatchedName,
                        FirstRowBy by = FirstRowBy::Click, FirstRowQuestion question = FirstRowQuestion::None);

} // namespace tarvan::test
