// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/schema.h"
#include "db/tables.h"

namespace tarvan::db {

void declareUserTables(Schema &schema)
{
    // The management access code, kept as a salted hash in its one row; empty = no code set
    // (an empty code never unlocks anything).
    TableDecl adastr;
    adastr.name = QStringLiteral("ADASTR");
    adastr.columns = {Column{QStringLiteral("DASTRE"), ColumnType::Text, 0, false, QString()}};
    adastr.seedRows = {QVariantMap{{QStringLiteral("DASTRE"), QString()}}};
    schema.add(adastr);
}

} // namespace tarvan::db
