// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvan::db {

class Schema;

// The social-security window's credentials, work, archive and pick-list tables
// (tamintoken, tamintajviz, taminbarcod, taminc2save, taminbarcodsave1, taminshekl,
// taminmeghdar, taminzaman, TBL_PostNonElectronicPresc); taminc2 is with the coverage tables.
void declareSocialSecurityTables(Schema &schema);

} // namespace tarvan::db
