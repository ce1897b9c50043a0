// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/schema.h"
#include "db/tables.h"

namespace tarvan::db {

namespace {

Column text(const char *name)
{
    return Column{QString::fromLatin1(name), ColumnType::Text};
}

} // namespace

void declareCatalogueTables(Schema &schema)
{
    // The price change log. It is shared by every window that changes a sale price (the
    // catalogue, purchases, dispensing), so it belongs with the shared tables of db/; it is
    // declared here because the catalogue is its first writer. Rows are only appended, and
    // every column holds text as the writers give it.
    TableDecl log;
    log.name = QStringLiteral("APRIN2");
    log.columns = {text("NARMAF"), text("NUMBAK"), text("TNOSKH"), text("JANEBE"), text("MARJOO"),
                   text("TARIKH"), text("TARIH2"), text("TARIH1"), text("OPRATO")};
    log.indexes = {Index{{QStringLiteral("NARMAF")}}};
    schema.add(log);
}

} // namespace tarvan::db
