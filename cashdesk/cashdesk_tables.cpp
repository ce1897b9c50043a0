// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/schema.h"
#include "db/tables.h"

namespace tarvan::db {

void declareCashdeskTables(Schema &schema)
{
    // Header of the ledger report: one row per operator, written afresh for every report.
    TableDecl hprin1;
    hprin1.name = QStringLiteral("HPRIN1");
    for (const char *name : {"TARIK1", "TARIK2", "TARIKG", "NBE", "OPRATO", "BESTAN", "BEDHKR", "MANDH", "TASHKI"})
        hprin1.columns << Column{QString::fromLatin1(name), ColumnType::Text};
    hprin1.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(hprin1);
}

} // namespace tarvan::db
