// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/column_builders.h"
#include "db/schema.h"
#include "db/tables.h"

namespace tarvan::db {

namespace {

using columns::text;
using columns::identityKey;

} // namespace

void declareAdminTables(Schema &schema)
{
    // Shared by the zero-stock log and the warehouse reports' per-operator header rows; the
    // reports touch only rows whose OPRATO is their operator key, so the log is safe here.
    TableDecl aprin12;
    aprin12.name = QStringLiteral("APRIN12");
    aprin12.columns = {identityKey("PRIMAR"), text("OPRATO", 50), text("TARIKG", 50), text("NBE", 50)};
    schema.add(aprin12);

    // Attendance staff register. GROH3 holds the keyed hash of the login code, never the code.
    TableDecl staff;
    staff.name = QStringLiteral("SANDOG1");
    staff.columns = {identityKey("PRIMAR"), text("ONVAN", 50), text("GROH1", 50), text("GROH2", 50),
                     text("GROH3", 50), text("COD", 50)};
    staff.indexes = {Index{{QStringLiteral("GROH3")}}};
    schema.add(staff);

    // Attendance punches, found by national code and date.
    TableDecl punches;
    punches.name = QStringLiteral("SANDOG");
    punches.columns = {identityKey("PRIMAR"), text("TAREKH", 50), text("GHRO1", 50), text("GHRO2", 50),
                       text("GHRO3", 50), text("B", 50), text("C", 50)};
    punches.indexes = {Index{{QStringLiteral("GHRO3"), QStringLiteral("TAREKH")}}};
    schema.add(punches);

    // Total worked time of the last printed attendance sheet, one row.
    TableDecl total;
    total.name = QStringLiteral("s");
    total.columns = {text("S", 50)};
    total.seedRows = {QVariantMap{{QStringLiteral("S"), QString()}}};
    schema.add(total);

    // Phone book; the key lets the grid edit one row at a time.
    TableDecl phones;
    phones.name = QStringLiteral("T");
    phones.columns = {identityKey("PRIMAR"), text("N", 100), text("NKH", 100), text("NSH", 200),
                      text("TLOFN1", 50), text("TLOFN2", 50), text("TLOFN3", 50), text("TLOFNH", 50),
                      text("ELOCTR", 200)};
    schema.add(phones);

    // Latest price changes, filled by the update package and only read here.
    TableDecl prices;
    prices.name = QStringLiteral("momo");
    prices.columns = {text("Field1", 50), text("Field2", 50), text("Field3", 50),
                      text("Field4", 50), text("Field5", 50), text("Field6", 50)};
    schema.add(prices);
}

} // namespace tarvan::db
