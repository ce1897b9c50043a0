// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/column_builders.h"
#include "db/schema.h"
#include "db/tables.h"
#include "insurers/social_security_tables.h"

namespace tarvan::db {

namespace {

using columns::text;
using columns::typed;
using columns::identityKey;
Column identity(const char *name) { return identityKey(name); }

} // namespace

void declareCoverageTables(Schema &schema)
{
    // Coverage exceptions and commitments, one row per item and plan.
    TableDecl exceptions;
    exceptions.name = QStringLiteral("CKHARG");
    exceptions.columns = {
        identity("PRIMAR"),
        typed("COD1", ColumnType::BigInt),
        text("NAME1", 100), text("NUMEBE", 100), text("FORM", 100), text("DOZ", 100),
        text("NAME2", 100), text("NAME3", 100), text("PRODUC", 100),
        text("KHAREJ", 50), text("COD2", 50),
        typed("SALE1", ColumnType::BigInt),
        text("TAKHAS", 200),
    };
    // One row per item and plan, also when two workstations register the same item at once.
    // Named apart from the plain index older databases have, so that they get it too.
    exceptions.indexes = {Index{{QStringLiteral("COD1"), QStringLiteral("NUMEBE")}, true, false,
                                QStringLiteral("ux_CKHARG_COD1_NUMEBE")}};
    schema.add(exceptions);

    // Social-security prescription lines per operator.
    TableDecl social;
    social.name = QStringLiteral("taminc2");
    social.columns = {identity("PRIMAR")};
    social.columns << socialSecurityLineColumns(SocialLineColumns::Working);
    social.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(social);

    // Health-insurance prescription lines per operator.
    TableDecl health;
    health.name = QStringLiteral("CINTERNET");
    health.columns = {
        typed("RADEF", ColumnType::Integer), identity("PRIMAR"), typed("COD1", ColumnType::Integer),
        text("b3", 50), text("COD5", 50), text("NAME1", 500),
        typed("NAMBER", ColumnType::Decimal2), typed("SALEINTERNET", ColumnType::Decimal2),
        typed("a7", ColumnType::Decimal2),
        typed("SALE", ColumnType::Integer), typed("SALE1", ColumnType::Integer),
        typed("CONTOROL1", ColumnType::Real), text("a1", 100), text("b5", 100),
        typed("CONTOROL3", ColumnType::Real), typed("b2", ColumnType::Integer), typed("b4", ColumnType::Integer),
        typed("CONTOROL2", ColumnType::Integer), typed("a9", ColumnType::Real),
        typed("TEDADROZE", ColumnType::Real), text("a4", 100), text("a3", 100),
        typed("b1", ColumnType::Integer), text("a5", 100), text("a8", 100), text("a11", 50),
        text("NAME3", 500), text("a6", 100), text("SALE1T", 50), text("OPRATO", 50),
        typed("TEDADJAM", ColumnType::Integer), text("a2", 100), text("asalat", 500),
        typed("a14", ColumnType::Integer), typed("id", ColumnType::BigInt),
        typed("NAMBERINTERNET", ColumnType::Integer), text("b6", 500), text("a12", 50),
        text("a10", 2000),
    };
    health.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(health);
}

} // namespace tarvan::db
