// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/equipment_register.h"
#include "db/column_builders.h"
#include "db/schema.h"
#include "db/tables.h"

namespace tarvan::db {

using columns::identityKey;
using columns::text;
using columns::typed;

void declareEquipmentTables(Schema &schema)
{
    // Devices. The widths are those of the same columns in the health-insurance product
    // lists, whose layout the register's table shares; the flags hold "TRUE" or "FALSE".
    TableDecl devices;
    devices.name = clinic::equipment::DeviceTable;
    devices.columns = {identityKey("PRIMAR"), text("MADAREKFANI", 130)};
    for (const char *name : {"CODSHENASAE", "KESHVARSAZANDH", "SHOMARHSERIAL", "SHOMARHAMVAL", "SHERKATSAZANDH",
                             "SALRAHANDAZI"})
        devices.columns << text(name, 50);
    for (const char *name : {"NAMDASTGAH", "MODELDASTGAH", "TAJHEZATJANBI1", "TAJHEZATJANBI2", "TAJHEZATJANBI3",
                             "TAJHEZATJANBI4", "TAJHEZATJANBI5", "TAJHEZATJANBI6", "LAVAZEMMASRAFI", "GARANTI_AS",
                             "GARANTI_TA", "SERVISDEHIMONAZAM", "SERVISDEHITAVASOT", "DORHSERVISDEHI",
                             "SHERCATSERVISDAHANDH", "VAZEATFELIDASTGAH", "ELATFAAL", "MOTEVASETBRKARI", "DOKTOR",
                             "PARASTAR", "KARSHENAS", "KARDAN", "BEHYAR", "MARKAZDARMANI", "MAHALNASB_D", "AA", "AA1",
                             "AA2", "CODMAHAL", "CODMARKAZ"})
        devices.columns << text(name, 100);
    devices.indexes = {Index{{QStringLiteral("CODMARKAZ")}}};
    schema.add(devices);

    // Breakdowns and repairs, each under its device's key.
    TableDecl repairs;
    repairs.name = clinic::equipment::RepairTable;
    repairs.columns = {identityKey("PRIMAR"), typed("PRIMAR1", ColumnType::BigInt)};
    for (const char *name : {"CODSHENASAE", "TAREKHKHARABI", "TAREKHSERVIS", "TAREKHMABADSERVIS", "GHATAAT",
                             "DASTMOZD"})
        repairs.columns << text(name, 50);
    for (const char *name : {"SHARHKHARABI", "MOJRISERVIS", "SHARHSERVIS", "GHATAATMASRAFI"})
        repairs.columns << text(name, 200);
    repairs.indexes = {Index{{QStringLiteral("PRIMAR1")}}};
    schema.add(repairs);

    TableDecl places;
    places.name = clinic::equipment::PlaceTable;
    places.columns = {identityKey("PRIMAR"), text("COD", 50), text("MAHALNASB", 100)};
    schema.add(places);

    TableDecl centres;
    centres.name = clinic::equipment::CentreTable;
    centres.columns = {identityKey("PRIMAR"), text("COD", 50), text("NAMEDARMANGH", 100)};
    schema.add(centres);
}

} // namespace tarvan::db
