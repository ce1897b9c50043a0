// SPDX-License-Identifier: GPL-3.0-or-later
// The clinic's price list and its service prescriptions: the working lines of the counter,
// the number counter, the saved headers and lines.
#include "db/column_builders.h"
#include "db/schema.h"
#include "db/stock_document_posting.h"
#include "db/tables.h"

namespace tarvan::db {

namespace {

using columns::identityKey;
using columns::text;
using columns::typed;

void spareTexts(TableDecl &t, int from, int to, bool skipA9)
{
    for (int i = from; i <= to; ++i) {
        if (skipA9 && i == 9)
            continue;
        t.columns << text(QStringLiteral("a%1").arg(i), 50);
    }
}

void spareAmounts(TableDecl &t, int from)
{
    for (int i = from; i <= 15; ++i)
        t.columns << typed(QStringLiteral("b%1").arg(i), ColumnType::BigInt);
}

// The columns the working lines and the saved lines share beyond their own.
void lineTail(TableDecl &t, int articleWidth)
{
    t.columns << text("NAME2", 50) << text("GROHKA", t.name == QLatin1String("P") ? 100 : 50)
              << text("ARTICL", articleWidth) << text("NOEFRO", 50) << text("TARIKH", 50) << text("GROHKAREI", 50)
              << typed("RADIF", ColumnType::Integer) << text("LEFTVRIGHT", 50) << text("UPVDAWON", 50)
              << typed("NUMBERD", ColumnType::Integer);
    spareTexts(t, 1, 8, false);
    spareTexts(t, 10, 25, false);
    spareAmounts(t, 3);
}

} // namespace

void declareServiceTables(Schema &schema)
{
    TableDecl prices;
    prices.name = QStringLiteral("PPSAYRKALA");
    prices.columns = {identityKey("primar"), Column{QStringLiteral("NAME"), ColumnType::Text, 50, true},
                      typed("BAHAUONIT", ColumnType::BigInt), typed("b1", ColumnType::BigInt),
                      text("a1", 4)};
    spareTexts(prices, 2, 25, false);
    prices.columns << text("COD2", 50) << text("COD3", 50) << text("COD4", 50) << text("NAME2", 50)
                   << text("GROHKAREI", 50) << text("COD1", 70);
    spareAmounts(prices, 2);
    prices.indexes = {Index{{QStringLiteral("GROHKAREI")}, false, true},
                      Index{{QStringLiteral("GROHKAREI")}, false, false, QStringLiteral("ix_PPSAYRKALA_GROHKAREI_prefix"), true}};
    schema.add(prices);

    // One operator's lines while a prescription is entered (the operator key is first name,
    // blank, family name).
    TableDecl work;
    work.name = QStringLiteral("P");
    work.columns = {identityKey("PRIMAR"), text("NAME", 50), typed("NAMBER", ColumnType::Real),
                    typed("BAHAUONIT", ColumnType::BigInt), typed("BAHATOTAL", ColumnType::BigInt),
                    typed("b1", ColumnType::BigInt), typed("b2", ColumnType::BigInt),
                    typed("SAHMSAZMAN", ColumnType::BigInt), typed("SAHMBEMHSHODE", ColumnType::BigInt),
                    text("a9", 50), text("COD1", 50), text("COD2", 50), text("COD3", 50), text("COD4", 50),
                    text("OPRATO", 100)};
    lineTail(work, 300);
    work.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(work);

    // The last service prescription number; a save raises it inside its transaction.
    TableDecl counter;
    counter.name = QStringLiteral("PPPPP");
    counter.columns = {Column{QStringLiteral("primar"), ColumnType::BigInt, 0, false, qint64(0)}};
    counter.seedRows = {QVariantMap{{QStringLiteral("primar"), 0}}};
    schema.add(counter);

    TableDecl headers;
    headers.name = QStringLiteral("PP2");
    headers.columns = {identityKey("PRIMAR"), typed("SHOMAR", ColumnType::BigInt), text("NOF", 100),
                       text("OPRATO", 100), text("TARIKH", 15), text("SAATSA", 15), text("NAMEBEMAR", 100),
                       text("NAMEBEMARB", 100)};
    for (const char *name : {"RILATION", "NUMBARDAFTAR", "CODMLI", "TRIKHP", "paziresh"})
        headers.columns << text(name, 50);
    headers.columns << typed("NUMBERPZ", ColumnType::BigInt) << text("tozihot", 200) << text("grohcar", 50)
                    << typed("BAHAKOL", ColumnType::BigInt) << typed("SAHMSAZMAN", ColumnType::BigInt)
                    << typed("SAHMBEMHSHODE", ColumnType::BigInt) << typed("BAHAAZAD", ColumnType::BigInt)
                    << typed("AKHTELAF", ColumnType::BigInt) << typed("PARDAKHT", ColumnType::BigInt);
    for (const char *name : {"JENS", "SHIFT", "NAMECO", "medical_id", "NAMEPZ", "NAMEPZB"})
        headers.columns << text(name, 50);
    // The browser lists a work group's prescriptions by the patient's names or booklet.
    // Without case on SQLite's NOCASE columns; on PostgreSQL the prefix indexes serve.
    headers.indexes = {Index{{QStringLiteral("SHOMAR")}, true},
                       Index{{QStringLiteral("NAMEBEMARB"), QStringLiteral("grohcar")}, false, true},
                       Index{{QStringLiteral("NUMBARDAFTAR"), QStringLiteral("grohcar")}, false, true},
                       Index{{QStringLiteral("NAMEBEMARB"), QStringLiteral("grohcar")}, false, false,
                             QStringLiteral("ix_PP2_NAMEBEMARB_grohcar_prefix"), true},
                       Index{{QStringLiteral("NUMBARDAFTAR"), QStringLiteral("grohcar")}, false, false,
                             QStringLiteral("ix_PP2_NUMBARDAFTAR_grohcar_prefix"), true},
                       Index{{QStringLiteral("TARIKH")}}};
    schema.add(headers);

    TableDecl lines;
    lines.name = QStringLiteral("PP");
    lines.columns = {identityKey("PRIMAR"), typed("SHOMAR", ColumnType::BigInt), text("NAME", 50),
                     text("NAMBER", 50), typed("BAHAUONIT", ColumnType::BigInt), typed("BAHATOTAL", ColumnType::BigInt),
                     typed("b1", ColumnType::BigInt), typed("b2", ColumnType::BigInt), text("a9", 50),
                     typed("SAHMSAZMAN", ColumnType::BigInt), typed("SAHMBEMHSHODE", ColumnType::BigInt),
                     text("COD1", 50), text("COD2", 50), text("COD3", 50), text("COD4", 50), text("OPRATO", 50),
                     text("paziresh", 50)};
    lineTail(lines, 70);
    lines.indexes = {Index{{QStringLiteral("SHOMAR")}}};
    schema.add(lines);

    schema.addUpgradeStep(7, [](const QSqlDatabase &db) {
        StockDocumentPosting::keepCounterToOneRow(db, QStringLiteral("PPPPP"), QStringLiteral("primar"));
    });
}

} // namespace tarvan::db
