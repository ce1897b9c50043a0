// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/column_builders.h"
#include "db/database.h"
#include "db/schema.h"
#include "insurers/health_insurance_tables.h"

namespace tarvan::db {

using columns::identityKey;
using columns::text;
using columns::typed;

void declareHealthInsuranceTables(Schema &schema)
{
    // The health-insurance service's connection settings, one row. B and P, the two
    // passwords, are kept encrypted (db/sealed_secret.h).
    TableDecl settings;
    settings.name = QStringLiteral("APRIN8");
    QVariantMap emptyRow;
    for (const char *name : {"R", "NK", "B", "N", "P", "TB", "SB", "TT", "STAR", "NP", "ST"}) {
        settings.columns << text(name, 500);
        emptyRow.insert(QString::fromLatin1(name), QString());
    }
    settings.seedRows = {emptyRow};
    schema.add(settings);

    // Unit codes of the packs handed out, per operator; TARHK2 holds the line's CINTERNET key.
    TableDecl unitCodes;
    unitCodes.name = QStringLiteral("APRIN7");
    unitCodes.columns = {identityKey("PRIMAR"), text("NBE", 100), text("TARHK1", 50), text("TARHK2", 50),
                         text("TARHKG", 50), text("OPRATO", 100)};
    unitCodes.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(unitCodes);

    // Product lists the service's searches return, per operator in TAJHEZATJANBI3.
    TableDecl products;
    products.name = QStringLiteral("TJ1");
    products.columns = {identityKey("PRIMAR"), text("MADAREKFANI", 130), text("CODSHENASAE", 50),
                        text("NAMDASTGAH", 100), text("MODELDASTGAH", 100), text("KESHVARSAZANDH", 50),
                        text("SHOMARHSERIAL", 50), text("SHOMARHAMVAL", 50), text("SHERKATSAZANDH", 50),
                        text("TAJHEZATJANBI1", 100), text("TAJHEZATJANBI2", 100), text("TAJHEZATJANBI3", 100),
                        text("SALRAHANDAZI", 50)};
    for (const char *name : {"TAJHEZATJANBI4", "TAJHEZATJANBI5", "TAJHEZATJANBI6", "LAVAZEMMASRAFI", "GARANTI_AS",
                             "GARANTI_TA", "SERVISDEHIMONAZAM", "SERVISDEHITAVASOT", "DORHSERVISDEHI",
                             "SHERCATSERVISDAHANDH", "VAZEATFELIDASTGAH", "ELATFAAL", "MOTEVASETBRKARI", "DOKTOR",
                             "PARASTAR", "KARSHENAS", "KARDAN", "BEHYAR", "MARKAZDARMANI", "MAHALNASB_D", "AA", "AA1",
                             "AA2", "CODMAHAL", "CODMARKAZ"})
        products.columns << text(name, 100);
    products.indexes = {Index{{QStringLiteral("TAJHEZATJANBI3")}}};
    schema.add(products);

    // Delivered health-insurance prescriptions listed for the operator.
    TableDecl delivered;
    delivered.name = QStringLiteral("insurers_APRIN1");
    delivered.columns = {text("NK", 100), text("N", 100), text("RP", 50), text("NB", 100), text("M", 50),
                         typed("NBE", ColumnType::BigInt), typed("T", ColumnType::BigInt), text("P", 50),
                         typed("SN", ColumnType::Integer), text("OPRATO", 50), typed("PRIMAR", ColumnType::BigInt),
                         text("R", 8000)};
    delivered.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(delivered);

    // The print header of the e-prescription prints, one row per operator.
    TableDecl printHeader;
    printHeader.name = QStringLiteral("BPRIN1");
    for (const char *name : {"NUMFAM", "NBE", "TARIKG", "JAFARS", "username", "TARIKH", "OPRATO"})
        printHeader.columns << text(name, 200);
    printHeader.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(printHeader);

    // The counts of the health-insurance lines were whole numbers; a count of 2.5 must
    // survive. SQLite's numeric columns already keep it.
    schema.addUpgradeStep(3, [](const QSqlDatabase &db) {
        if (Database::dialectOf(db) != Dialect::PostgreSQL)
            return;
        for (const char *column : {"NAMBER", "SALEINTERNET", "a7"})
            exec(QStringLiteral("ALTER TABLE \"CINTERNET\" ALTER COLUMN %1 TYPE NUMERIC(19,2)")
                     .arg(quoted(QString::fromLatin1(column))),
                 {}, db);
    });
}

} // namespace tarvan::db
