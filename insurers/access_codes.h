// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two fixed codes of the insurer pages: the one that lets the plan grid mark and edit a
// plan, and the one that unlocks the working-table wipe. Each is kept by the database as a
// salted hash, with the fixed code as its default.
#include <QString>

#include "shell/stored_codes.h"

namespace tarvan::insurers {

inline constexpr StoredCode PlanGridCode{"plan_grid_code", "management/planGridCode", "8697"};
inline constexpr StoredCode WipeCode{"working_table_wipe_code", "management/workingTableWipeCode", "597326"};

// The grid code is typed into a box for at most seven digits; anything else never matches
// and cannot be set.
bool isPlanGridCodeForm(const QString &text);
bool planGridCodeMatches(const QString &typed);
// False (nothing stored) when the text is not of the code's form.
bool setPlanGridCode(const QString &plain);

bool wipeCodeMatches(const QString &typed);
// False (nothing stored) for an empty text.
bool setWipeCode(const QString &plain);

} // namespace tarvan::insurers
