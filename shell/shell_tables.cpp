// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/column_builders.h"
#include "db/schema.h"
#include "db/tables.h"

namespace tarvan::db {

namespace {

using columns::text;
using columns::typed;
using columns::identityKey;

} // namespace

void declareShellTables(Schema &schema)
{
    // Clinic staff per work group; `cod1` is the member's medical council number. `name`
    // holds the family name and `nameb` the first name, as the clinic windows match them.
    TableDecl pgroh;
    pgroh.name = QStringLiteral("pgroh");
    pgroh.columns = {identityKey("primar"), text("grohkari", 50), text("name", 50), text("nameb", 50),
                     text("cod1", 50), text("cod2", 50), text("cod3", 50), text("cod4", 50),
                     text("cod5", 50), text("cod6", 50), text("cod7", 50)};
    schema.add(pgroh);

    // Technical-fee settings and the pharmacy's opening hours, one row. The main window reads
    // only the hours and the kind; the insurers' fee settings own the other columns and may
    // refine their types.
    TableDecl chaghf;
    chaghf.name = QStringLiteral("CHAGHF");
    chaghf.columns = {typed("MEGHDA", ColumnType::BigInt),     typed("KAMTAR", ColumnType::BigInt),
                      typed("BESHTA", ColumnType::BigInt),     typed("KAMTARKHAS", ColumnType::BigInt),
                      typed("BESHTAKHAS", ColumnType::BigInt), typed("1MEGHD", ColumnType::BigInt),
                      typed("1KAMTA", ColumnType::BigInt),     typed("1BESHT", ColumnType::BigInt),
                      typed("1KAMTAKHAS", ColumnType::BigInt), typed("1BESHTKHAS", ColumnType::BigInt),
                      typed("HAGHT", ColumnType::BigInt),      typed("CAFOTC", ColumnType::Real),
                      typed("OTC", ColumnType::BigInt),        typed("CAHGFN", ColumnType::Decimal2),
                      text("DRGSTO", 50),                      text("ASSAAT", 15),
                      text("TASAAT", 15)};
    // Seeded with no fee at all, so that lines register on a fresh install until the fee
    // settings are entered; the hours and the kind stay empty (no hour rule).
    QVariantMap noFee{{QStringLiteral("DRGSTO"), QVariant(QMetaType::fromType<QString>())}};
    for (const char *name : {"MEGHDA", "KAMTAR", "BESHTA", "KAMTARKHAS", "BESHTAKHAS", "1MEGHD", "1KAMTA", "1BESHT",
                             "1KAMTAKHAS", "1BESHTKHAS", "HAGHT", "CAFOTC", "OTC", "CAHGFN"})
        noFee.insert(QString::fromLatin1(name), 0);
    chaghf.seedRows = {noFee};
    schema.add(chaghf);

    // Payment parts of the supplier ledger's invoices; a row with CHKI > 0 is a cheque, due
    // on TARCHK. The cash desk writes it; the main window reminds of cheques due tomorrow.
    TableDecl hessa1;
    hessa1.name = QStringLiteral("HESSA1");
    hessa1.columns = {identityKey("PRIMAR"),
                      typed("PRIMA1", ColumnType::BigInt),
                      text("NOEFAC", 50),
                      text("NUMFAM", 100),
                      text("NUMEFR", 100),
                      typed("SHOMAR", ColumnType::BigInt),
                      text("SAAT", 15),
                      text("TARIKH", 15),
                      typed("NAGHDI", ColumnType::BigInt),
                      typed("CHKI", ColumnType::BigInt),
                      text("TARCHK", 15),
                      text("TOZCHK", 2000),
                      text("PASS", 50),
                      text("BANK", 50),
                      text("NUMEOP", 100),
                      text("OPRATO", 100)};
    hessa1.indexes = {Index{{QStringLiteral("TARCHK")}}};
    schema.add(hessa1);
}

} // namespace tarvan::db
