// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/schema.h"
#include "db/tables.h"

namespace tarvan::db {

void declareCoverageTables(Schema &)
{
}

} // namespace tarvan::db
