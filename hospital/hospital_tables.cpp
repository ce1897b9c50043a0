// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/column_builders.h"
#include "db/schema.h"
#include "db/stock_counters.h"
#include "db/tables.h"

namespace tarvan::db {

namespace {

using columns::text;
using columns::typed;

} // namespace

void declareHospitalTables(Schema &schema)
{
    // Posted hospital invoice lines.
    TableDecl t;
    t.name = QStringLiteral("AA22");
    t.columns = {
        Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
        typed(QStringLiteral("NUMFA"), ColumnType::BigInt),
        typed(QStringLiteral("RADEF"), ColumnType::Integer),
        typed(QStringLiteral("COD1"), ColumnType::Decimal0),
        text(QStringLiteral("NAME1"), 500), text(QStringLiteral("NAME3")),
        text(QStringLiteral("FORM"), 500), text(QStringLiteral("FORM1")),
        text(QStringLiteral("DOZ"), 500), text(QStringLiteral("DOZ1")),
        text(QStringLiteral("GROHKA")), text(QStringLiteral("ARTICL")),
        typed(QStringLiteral("NAMBER"), ColumnType::Decimal2),
        typed(QStringLiteral("SALE"), ColumnType::BigInt),
        typed(QStringLiteral("SALTOT"), ColumnType::BigInt),
        typed(QStringLiteral("AHKTELAF"), ColumnType::BigInt),
        text(QStringLiteral("KHAREJ"), 50), text(QStringLiteral("TARKEB"), 50),
        text(QStringLiteral("MARJOO"), 50), text(QStringLiteral("TAKNOS")),
        text(QStringLiteral("ANTGAL"), 100), text(QStringLiteral("COD")),
        text(QStringLiteral("R"), 300), text(QStringLiteral("NK"), 300), text(QStringLiteral("N"), 300),
        text(QStringLiteral("P"), 300), text(QStringLiteral("NB")), text(QStringLiteral("TB")),
        text(QStringLiteral("SB")), text(QStringLiteral("NBKHSH"), 300), text(QStringLiteral("STAR"), 50),
    };
    const QStringList counters = subPharmacyCounters()
                                 + QStringList{QStringLiteral("SUPSTO"), pharmacyCounter(), QStringLiteral("STODRU"),
                                               QStringLiteral("DRTOTA"), QStringLiteral("SUPPLY")};
    for (const QString &c : counters)
        t.columns << typed(c, ColumnType::Decimal2);
    for (const QString &c : counters)
        t.columns << typed(QStringLiteral("1") + c, ColumnType::Decimal2);
    t.columns << text(QStringLiteral("TARIKH"), 15) << text(QStringLiteral("SAAT"), 15)
              << text(QStringLiteral("TARIK1"), 15) << text(QStringLiteral("BB"))
              << text(QStringLiteral("T"));
    t.indexes = {Index{{QStringLiteral("NUMFA"), QStringLiteral("RADEF")}},
                 Index{{QStringLiteral("COD1")}}};
    schema.add(t);
}

} // namespace tarvan::db
