// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/column_builders.h"
#include "db/schema.h"
#include "db/tables.h"

namespace tarvan::db {

namespace {

using columns::text;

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

    // The national drug list, loaded from outside the program; only the mark a1 is written
    // (0 = not yet given to an item, 1 = given).
    TableDecl irx;
    irx.name = QStringLiteral("IRX");
    for (const char *c : {"ID", "GenericCode", "RxCode", "IRC", "FullEnBrandName", "FaName", "PackageCount",
                          "ConsumerPrice", "NationalId", "a1", "a2", "a3", "b1", "b2", "b3", "b4", "B5"})
        irx.columns << text(c);
    // Rows are edited by this key: a physical row address changes with every update.
    irx.columns << Column{QStringLiteral("ROWKEY"), ColumnType::BigInt, 0, false, QVariant(), true};
    irx.indexes = {Index{{QStringLiteral("GenericCode")}}, Index{{QStringLiteral("RxCode")}}};
    schema.add(irx);

    // Producer names offered to the item card; read only.
    TableDecl producers;
    producers.name = QStringLiteral("CPRODUD");
    producers.columns = {text("NUME")};
    schema.add(producers);

    // The health-services insurer price list, one row per workbook row. SALE and SALTOT
    // (the price in force) are whole rials.
    TableDecl aa;
    aa.name = QStringLiteral("AA");
    aa.columns = {text("NAME3"), text("NAME1"), text("FORM"),
                  Column{QStringLiteral("SALE"), ColumnType::BigInt},
                  Column{QStringLiteral("SALTOT"), ColumnType::BigInt},
                  text("DOZ"), text("ARTICL"), text("DR1"), text("DR2"),
                  Column{QStringLiteral("ROWKEY"), ColumnType::BigInt, 0, false, QVariant(), true}};
    aa.indexes = {Index{{QStringLiteral("NAME3")}}, Index{{QStringLiteral("NAME1")}}};
    schema.add(aa);
}

} // namespace tarvan::db
