// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/schema.h"
#include "db/tables.h"

namespace tarvan::db {

void declareSupplierLedger(Schema &schema)
{
    // The supplier ledger: one row per invoice the pharmacy owes on or is owed on. The
    // purchase and return windows append their rows; the finance window registers, edits,
    // settles and deletes them. Money is whole rials.
    const auto text = [](const char *name, int width) {
        return Column{QString::fromLatin1(name), ColumnType::Text, width};
    };
    const auto typed = [](const char *name, ColumnType type) {
        return Column{QString::fromLatin1(name), type};
    };
    TableDecl hesaab;
    hesaab.name = QStringLiteral("HESAAB");
    hesaab.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
                      typed("RADIF", ColumnType::Real),
                      text("NOEFAC", 50),
                      text("NUMEFR", 100),
                      text("NUMFAM", 100),
                      typed("SHOMAR", ColumnType::BigInt),
                      text("NUMEOP", 100),
                      text("SAAT", 500),
                      text("TARIKH", 50),
                      typed("JAMTOT", ColumnType::BigInt),
                      text("OPRATO", 100),
                      typed("BEDHKR", ColumnType::BigInt),
                      typed("BESTAN", ColumnType::BigInt),
                      text("SABT", 50),
                      typed("VRAESH", ColumnType::Integer)};
    hesaab.indexes = {Index{{QStringLiteral("TARIKH"), QStringLiteral("SAAT")}},
                      Index{{QStringLiteral("SHOMAR")}}};
    schema.add(hesaab);
}

} // namespace tarvan::db
