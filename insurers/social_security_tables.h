// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

namespace tarvan::db {

class Schema;
struct Column;

// The social-security window's credentials, work, archive and pick-list tables
// (tamintoken, tamintajviz, taminbarcod, taminc2save, taminbarcodsave1, taminshekl,
// taminmeghdar, taminzaman, TBL_PostNonElectronicPresc); taminc2 is with the coverage tables.
void declareSocialSecurityTables(Schema &schema);

// A social-security prescription line's columns after its key, as taminc2 holds them; the
// archive keeps the same columns, with a floating ASD and wider dose and name texts.
enum class SocialLineColumns { Working, Archive };
QList<Column> socialSecurityLineColumns(SocialLineColumns kind);

} // namespace tarvan::db
