// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/column_builders.h"
#include "db/schema.h"
#include "db/tables.h"

namespace tarvan::db {

namespace {

using columns::text;
using columns::typed;

} // namespace

void declareClinicTables(Schema &schema)
{
    // Clinic admissions. A new admission waits ("-") until its visit is marked.
    TableDecl admissions;
    admissions.name = QStringLiteral("PPDARMANGAH");
    admissions.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true}};
    for (const char *name : {"NAMEBEMAR", "NAMEBEMARB", "CODMLI", "NUMBARDAFTAR", "RILATION", "TRIKHP",
                             "SAATP", "paziresh", "NAMEPZ", "NAMEPZB", "TAKHASOSPZ", "medical_id",
                             "grohcar", "pasword", "VAZEYT", "NOF", "SHIFT"})
        admissions.columns << text(name, 50);
    admissions.columns << text("VISITSHOD1", 50, "-") << text("VISITSHOD2", 50) << text("VISITSHOD3", 50)
                       << text("NAMECO", 100) << text("TOZIHAT", 100)
                       << typed("NUMBERPZ", ColumnType::BigInt) << typed("MABLAGHKOL", ColumnType::Integer)
                       << typed("TAREFE", ColumnType::Integer) << typed("CN", ColumnType::Integer);
    admissions.indexes = {Index{{QStringLiteral("TRIKHP")}}};
    schema.add(admissions);

    // Fee rows of an admission, one per work group. A row added after the admission keeps the
    // time "00.00.00"; drugs count as not delivered ("-") until the dispensing window marks them.
    TableDecl fees;
    fees.name = QStringLiteral("PDARMANGAH");
    fees.columns = {
        Column{QStringLiteral("PRIM"), ColumnType::BigInt, 0, true, {}, true},
        typed("PRIMAR", ColumnType::BigInt),
        typed("MABLAG", ColumnType::BigInt), typed("MABLAGKOL", ColumnType::BigInt),
        typed("HAGHTANI", ColumnType::BigInt),
        text("grohcar", 50), text("SAATS", 50, "00.00.00"), text("NAMEOPRATR", 100),
        text("FAMILYOPRATR", 100), text("SHOMAR", 50), text("DARYAFT", 50), text("TAVIL", 50, "-"),
    };
    fees.indexes = {Index{{QStringLiteral("PRIMAR")}}};
    schema.add(fees);

    // The clinic's doctors and staff, edited one row at a time; the work-group registration
    // of the management window steps through them. The staff's personal codes are added with
    // the reception windows that check them.
    TableDecl doctors;
    doctors.name = QStringLiteral("ppezeshk");
    doctors.columns = {Column{QStringLiteral("id"), ColumnType::BigInt, 0, true, {}, true}};
    for (const char *name : {"NAMEPZ", "NAMEPZB", "TAKHASOS", "TARIFH", "GROHKAR", "MOJAVEZ", "NEZAMPEZESHKI"})
        doctors.columns << text(name, 50);
    schema.add(doctors);

    // Clinic work groups.
    TableDecl groups;
    groups.name = QStringLiteral("PGROHCAR");
    groups.columns = {Column{QStringLiteral("id"), ColumnType::BigInt, 0, true, {}, true}, text("grohcar", 50)};
    schema.add(groups);
}

} // namespace tarvan::db
