// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/schema.h"
#include "db/tables.h"

namespace tarvan::db {

namespace {

Column text(const QString &name, int width = 0)
{
    return Column{name, ColumnType::Text, width};
}

Column typed(const QString &name, ColumnType type)
{
    return Column{name, type};
}

// Before- and after-values of the stock counters a document line records.
QList<Column> snapshotColumns(const QStringList &counters)
{
    QList<Column> cols;
    for (const QString &c : counters)
        cols << typed(c, ColumnType::Decimal2);
    for (const QString &c : counters)
        cols << typed(QStringLiteral("1") + c, ColumnType::Decimal2);
    return cols;
}

// The row columns shared by saved purchase and purchase-return rows.
QList<Column> documentRowColumns(bool withSaleUnit)
{
    QList<Column> cols{
        Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
        typed(QStringLiteral("NUMFA"), ColumnType::BigInt),
        typed(QStringLiteral("RADEF"), ColumnType::Integer),
        typed(QStringLiteral("COD1"), ColumnType::Decimal0),
        text(QStringLiteral("NAME1"), 500), text(QStringLiteral("NAME3"), 500),
        text(QStringLiteral("FORM"), 500), text(QStringLiteral("DOZ"), 500),
        text(QStringLiteral("FORM1"), 50), text(QStringLiteral("DOZ1"), 50),
        typed(QStringLiteral("NAMBER"), ColumnType::Decimal2),
        typed(QStringLiteral("BUYUNI"), ColumnType::BigInt),
        typed(QStringLiteral("BUYTOT"), ColumnType::BigInt),
    };
    if (withSaleUnit)
        cols << typed(QStringLiteral("SALEUNI"), ColumnType::BigInt);
    cols << text(QStringLiteral("DATAAN")) << text(QStringLiteral("ANTGAL"), 100)
         << text(QStringLiteral("GROHKA"), 200);
    cols << snapshotColumns(stockCounterColumns());
    cols << text(QStringLiteral("TARIKH"), 10) << text(QStringLiteral("SAAT"))
         << text(QStringLiteral("NUMEFR"), 100);
    return cols;
}

} // namespace

void declarePurchasingTables(Schema &schema)
{
    // Saved purchase rows.
    TableDecl fa;
    fa.name = QStringLiteral("FA2-2");
    fa.columns = documentRowColumns(true);
    fa.indexes = {Index{{QStringLiteral("NUMFA"), QStringLiteral("RADEF")}},
                  Index{{QStringLiteral("COD1")}}, Index{{QStringLiteral("TARIKH")}}};
    schema.add(fa);

    // Saved purchase-return rows; ANTGAL is the location the goods left.
    TableDecl ba;
    ba.name = QStringLiteral("BA2-2");
    ba.columns = documentRowColumns(false);
    ba.indexes = {Index{{QStringLiteral("NUMFA"), QStringLiteral("RADEF")}},
                  Index{{QStringLiteral("COD1")}}, Index{{QStringLiteral("TARIKH")}}};
    schema.add(ba);

    // Saved stock-transfer headers.
    TableDecl m2;
    m2.name = QStringLiteral("M2");
    m2.columns = {
        Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
        typed(QStringLiteral("NUMFA"), ColumnType::BigInt),
        typed(QStringLiteral("SHOMAR"), ColumnType::BigInt),
        text(QStringLiteral("NUMFAM"), 100), text(QStringLiteral("NUMEOP"), 100),
        text(QStringLiteral("TARIKH"), 10), text(QStringLiteral("TARIK1"), 8),
        text(QStringLiteral("SAAT")), text(QStringLiteral("TOZIHT")), text(QStringLiteral("VRAISH")),
        text(QStringLiteral("NUMEOV"), 100), text(QStringLiteral("TARIKV")), text(QStringLiteral("SAATV")),
        text(QStringLiteral("OPRATO"), 100),
    };
    m2.indexes = {Index{{QStringLiteral("NUMFA")}, true}, Index{{QStringLiteral("TARIKH")}}};
    schema.add(m2);

    // Saved stock-transfer rows: ANTGAL the source, 1ANTGA the destination.
    TableDecl m22;
    m22.name = QStringLiteral("M22");
    m22.columns = {
        Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
        typed(QStringLiteral("NUMFA"), ColumnType::BigInt),
        typed(QStringLiteral("RADEF"), ColumnType::Integer),
        typed(QStringLiteral("COD1"), ColumnType::Decimal0),
        text(QStringLiteral("NAME1"), 500), text(QStringLiteral("NAME3"), 500),
        text(QStringLiteral("FORM"), 500), text(QStringLiteral("DOZ"), 500),
        text(QStringLiteral("FORM1"), 50), text(QStringLiteral("DOZ1"), 50),
        text(QStringLiteral("GROHKA"), 200),
        typed(QStringLiteral("NAMBER"), ColumnType::Decimal2),
        text(QStringLiteral("ANTGAL"), 100), text(QStringLiteral("1ANTGA"), 100),
    };
    m22.columns << snapshotColumns(stockCounterColumns());
    m22.indexes = {Index{{QStringLiteral("NUMFA"), QStringLiteral("RADEF")}},
                   Index{{QStringLiteral("COD1")}}};
    schema.add(m22);

    // Suppliers. Documents store the name, not the code; the code is typed by the user and
    // looked up by equality. The row key only tells rows apart in the lists that edit them.
    TableDecl frosha;
    frosha.name = QStringLiteral("FROSHA");
    frosha.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
                      text(QStringLiteral("COD"), 50), text(QStringLiteral("FROSHA"), 100)};
    frosha.indexes = {Index{{QStringLiteral("COD")}}};
    schema.add(frosha);
}

} // namespace tarvan::db
