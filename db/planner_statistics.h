// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the engine's query planner knows about the tables. SQLite gathers nothing by itself:
// without statistics it cannot tell that the item groups are few, and then it sorts every
// match of a name instead of reading the (group, name) index group by group. PostgreSQL's
// server gathers its own, so these do nothing there.
#include "db/database.h"

namespace tarvan::db {

// Gathers statistics when the item master has none yet or has grown to more than twice the
// items they were gathered on (a sampling analysis: milliseconds, not a scan of every row).
// For the start, after the schema is in place, and after a bulk change of the items.
// Returns whether it gathered. A failure is logged and leaves the statistics as they were.
bool refreshPlannerStatistics(const QSqlDatabase &db = Database::connection());

// Lets SQLite bring up to date what the statements of this connection have shown it needs;
// for when the connection is about to close. Never throws.
void optimizePlannerStatistics(const QSqlDatabase &db = Database::connection());

} // namespace tarvan::db
