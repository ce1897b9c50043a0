// SPDX-License-Identifier: GPL-3.0-or-later
// The item master D: one row per item with its codes, names, prices, limits and the stock
// counter of every location with their totals.
#include "db/column_builders.h"
#include "db/schema.h"
#include "db/stock_counters.h"
#include "db/tables.h"

namespace tarvan::db {

namespace {

using columns::text;

// Columns the combined item search tests: never NULL, so a new item is always findable.
Column searched(const QString &name, int width, const char *absent)
{
    return Column{name, ColumnType::Text, width, true, QString::fromUtf8(absent)};
}

Column counterColumn(const QString &name)
{
    return Column{name, ColumnType::Decimal2, 0, true, 0};
}

} // namespace

void declareItemMaster(Schema &schema)
{
    TableDecl d;
    d.name = QStringLiteral("D");
    d.columns = {
        Column{QStringLiteral("COD1"), ColumnType::BigInt, 0, true, {}, true},
        searched(QStringLiteral("COD2"), 0, "-"),
        searched(QStringLiteral("COD5"), 10, "0"),
        text(QStringLiteral("COD6")),
        Column{QStringLiteral("BARCOD"), ColumnType::Text, 0, false, QStringLiteral("-")},
        text(QStringLiteral("BARCOD1"), 16), text(QStringLiteral("BARCOD2"), 16),
        text(QStringLiteral("BARCOD3"), 16), text(QStringLiteral("BARCOD4"), 16),
        text(QStringLiteral("BARCOD5"), 16), text(QStringLiteral("BARCOD6"), 16),
        text(QStringLiteral("BARCOD7"), 16),
        text(QStringLiteral("BARCOD8")), text(QStringLiteral("BARCOD9")),
        Column{QStringLiteral("BARCOD10"), ColumnType::Text, 0, false, QStringLiteral("-")},
        searched(QStringLiteral("NAME1"), 100, "-"),
        searched(QStringLiteral("NAME2"), 0, "-"),
        searched(QStringLiteral("NAME3"), 0, "-"),
        searched(QStringLiteral("FORM"), 50, "-"),
        searched(QStringLiteral("DOZ"), 50, "-"),
        Column{QStringLiteral("FORM1"), ColumnType::Text, 0, false, QStringLiteral("-")},
        Column{QStringLiteral("DOZ1"), ColumnType::Text, 0, false, QStringLiteral("-")},
        searched(QStringLiteral("GROHKA"), 50, "-"),
        searched(QStringLiteral("ARTICL"), 0, "-"),
        searched(QStringLiteral("USABLE"), 0, "-"),
        searched(QStringLiteral("PRODUC"), 0, "-"),
        text(QStringLiteral("DIVIS")), text(QStringLiteral("CABIN")),
        Column{QStringLiteral("STAGE"), ColumnType::Text, 0, false, QStringLiteral("-")},
        Column{QStringLiteral("BUY"), ColumnType::BigInt, 0, false, 0},
        Column{QStringLiteral("SALE1"), ColumnType::BigInt, 0, false, 0},
        Column{QStringLiteral("SALE"), ColumnType::Text, 50, false, QStringLiteral("0")},
        Column{QStringLiteral("DATAAN"), ColumnType::Text, 0, false, QStringLiteral("0")},
        Column{QStringLiteral("MASRAF"), ColumnType::Decimal2, 0, false, 100000},
        Column{QStringLiteral("MINDUR"), ColumnType::Decimal2, 0, false, 1},
        Column{QStringLiteral("MINTOT"), ColumnType::Decimal2, 0, false, 1},
        Column{QStringLiteral("SEFARESH"), ColumnType::Decimal2, 0, false, 0},
        text(QStringLiteral("K")), text(QStringLiteral("K1")), text(QStringLiteral("K2")),
        text(QStringLiteral("K3")),
        // Marks the items that the next dose-instruction text is written to.
        Column{QStringLiteral("DOSEMARK"), ColumnType::Integer, 0, true, 0},
    };
    for (const QString &name : stockCounterColumns())
        d.columns << counterColumn(name);
    // The names and codes typed into the searches, without case (the item lists are
    // ordered by name, the dispensing strip by group and name); on PostgreSQL also their
    // prefix indexes, in whose byte order the lists come (a typed prefix is a range of them).
    const auto prefixIndex = [](QStringList columns) {
        Index index{columns};
        index.name = QStringLiteral("ix_D_%1_prefix").arg(columns.join(QLatin1Char('_')));
        index.prefixSearch = true;
        return index;
    };
    d.indexes = {
        Index{{QStringLiteral("NAME1")}, false, true},
        Index{{QStringLiteral("GROHKA"), QStringLiteral("NAME1")}, false, true},
        // The purchase window's type-ahead falls back to a NAME2 prefix and an exact COD2.
        Index{{QStringLiteral("NAME2")}}, Index{{QStringLiteral("COD2")}},
        Index{{QStringLiteral("NAME3")}, false, true},
        prefixIndex({QStringLiteral("NAME1"), QStringLiteral("COD1")}), prefixIndex({QStringLiteral("NAME2")}),
        prefixIndex({QStringLiteral("NAME3")}), prefixIndex({QStringLiteral("COD2")}),
        prefixIndex({QStringLiteral("COD5")}),
        prefixIndex({QStringLiteral("GROHKA"), QStringLiteral("NAME1"), QStringLiteral("COD1")}),
        Index{{QStringLiteral("COD5")}},
        // The barcode look-up names these (ix_D_BARCOD1..10) to SQLite.
        Index{{QStringLiteral("BARCOD1")}}, Index{{QStringLiteral("BARCOD2")}},
        Index{{QStringLiteral("BARCOD3")}}, Index{{QStringLiteral("BARCOD4")}},
        Index{{QStringLiteral("BARCOD5")}}, Index{{QStringLiteral("BARCOD6")}},
        Index{{QStringLiteral("BARCOD7")}}, Index{{QStringLiteral("BARCOD8")}},
        Index{{QStringLiteral("BARCOD9")}}, Index{{QStringLiteral("BARCOD10")}},
    };
    schema.add(d);
}

QStringList stockCounterColumns()
{
    QStringList columns = locationCounters();
    for (const StockTotal &total : stockTotals())
        columns << total.column;
    return columns;
}

} // namespace tarvan::db
