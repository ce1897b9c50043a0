// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvan::db {

class Schema;

// The health-insurance window's settings and work tables (APRIN8, APRIN7, TJ1,
// insurers_APRIN1, BPRIN1).
void declareHealthInsuranceTables(Schema &schema);

} // namespace tarvan::db
