// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/schema.h"
#include "db/tables.h"

namespace tarvan::db {

void declarePurchasingTables(Schema &)
{
}

} // namespace tarvan::db
