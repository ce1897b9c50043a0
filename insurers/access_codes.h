// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two fixed codes of the insurer pages: the one that lets the plan grid mark and edit a
// plan, and the one that unlocks the working-table wipe. Each is a setting of the
// installation kept only as a salted hash (of the code keyed with the database's own key,
// so a hash copied to another database matches nothing); the first check stores the hash
// of the default when nothing is stored.
#include <QString>

namespace tarvan::insurers {

inline constexpr const char *PlanGridCodeSetting = "management/planGridCode";
inline constexpr const char *WipeCodeSetting = "management/workingTableWipeCode";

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
