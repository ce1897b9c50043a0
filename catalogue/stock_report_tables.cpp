// SPDX-License-Identifier: GPL-3.0-or-later
// Print and work tables of the stock reports, the movement card, the turnover and the
// stock-taking copy. Every value is stored as text, as the reports print it.
#include "db/schema.h"
#include "db/tables.h"

namespace tarvan::db {

namespace {

TableDecl textTable(const QString &name, const QStringList &columns, bool perOperator)
{
    TableDecl t;
    t.name = name;
    t.columns << Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true};
    for (const QString &c : columns)
        t.columns << Column{c, ColumnType::Text, 0};
    if (perOperator)
        t.indexes = {Index{{QStringLiteral("OPRATO")}}};
    return t;
}

} // namespace

void declareStockReportTables(Schema &schema)
{
    // The stock-report header carries the operator so that two workstations printing at
    // once each read their own header.
    schema.add(textTable(QStringLiteral("DPRIN1"),
                         {QStringLiteral("NBE"), QStringLiteral("TAREHG"), QStringLiteral("GROHKA"),
                          QStringLiteral("OPRATO")},
                         true));
    schema.add(textTable(QStringLiteral("DPRIN2"),
                         {QStringLiteral("COD1"), QStringLiteral("NAME1"), QStringLiteral("NAME3"),
                          QStringLiteral("FORM"), QStringLiteral("DOZ"), QStringLiteral("FORM1"),
                          QStringLiteral("DOZ1"), QStringLiteral("NAMBER"), QStringLiteral("BUYUNI"),
                          QStringLiteral("BUYTOT"), QStringLiteral("SALUNI"), QStringLiteral("SALTOT"),
                          QStringLiteral("SUPPLY"), QStringLiteral("1SUPPLY"), QStringLiteral("TARIKH"),
                          QStringLiteral("SAAT"), QStringLiteral("NUMEFR"), QStringLiteral("OPRATO"),
                          QStringLiteral("NF")},
                         true));
    schema.add(textTable(QStringLiteral("DPRIN3"),
                         {QStringLiteral("TARIK1"), QStringLiteral("TARIK2"), QStringLiteral("TARIKH"),
                          QStringLiteral("NBE"), QStringLiteral("OPRATO")},
                         true));
    schema.add(textTable(QStringLiteral("DPRIN4"),
                         {QStringLiteral("HAGHFA"), QStringLiteral("DASTMO"), QStringLiteral("TARIK1"),
                          QStringLiteral("TARIK2"), QStringLiteral("TARIKH"), QStringLiteral("NBE"),
                          QStringLiteral("OPRATO")},
                         true));
    schema.add(textTable(QStringLiteral("DPRIN5"),
                         {QStringLiteral("OPRATO"), QStringLiteral("COD1"), QStringLiteral("NUMBER"),
                          QStringLiteral("BUYTOT")},
                         true));
    schema.add(textTable(QStringLiteral("DPRIN6"),
                         {QStringLiteral("OPRATO"), QStringLiteral("COD1"), QStringLiteral("NUMBER"),
                          QStringLiteral("SALTOT")},
                         true));
    // One stock-taking at a time for the whole pharmacy: shared by every workstation.
    schema.add(textTable(QStringLiteral("D1"),
                         {QStringLiteral("COD1"), QStringLiteral("COD2"), QStringLiteral("NAME1"),
                          QStringLiteral("FORM"), QStringLiteral("DOZ"), QStringLiteral("FORM1"),
                          QStringLiteral("DOZ1"), QStringLiteral("NAME2"), QStringLiteral("NAME3"),
                          QStringLiteral("PRODUC"), QStringLiteral("COD5"), QStringLiteral("SALE"),
                          QStringLiteral("SALE1"), QStringLiteral("GROHKA"), QStringLiteral("SUPPLY"),
                          QStringLiteral("BUY"), QStringLiteral("SUPPLY1")},
                         false));
}

} // namespace tarvan::db
