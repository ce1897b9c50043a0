// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/schema.h"
#include "db/tables.h"

namespace tarvan::db {

namespace {

// The working lines of a prescription being typed, per operator; the edit copy CC and the
// saved lines share most of these columns.
QList<Column> prescriptionLineColumns()
{
    const auto text = [](const char *name, int width, const char *def = nullptr) {
        return Column{QString::fromLatin1(name), ColumnType::Text, width, false,
                      def ? QVariant(QString::fromUtf8(def)) : QVariant()};
    };
    const auto typed = [](const char *name, ColumnType type) {
        return Column{QString::fromLatin1(name), type};
    };
    return {
        Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, true, {}, true},
        typed("RADEF", ColumnType::Integer),
        typed("COD1", ColumnType::Decimal0),
        text("NAME1", 500), text("FORM", 500), text("DOZ", 500),
        text("FORM1", 50, "-"), text("DOZ1", 50, "-"),
        text("NAME3", 500),
        typed("NAMBER", ColumnType::Decimal2),
        typed("SALE", ColumnType::BigInt), typed("SALTOT", ColumnType::BigInt),
        typed("SATOTM", ColumnType::BigInt),
        text("ANTGAL", 100),
        typed("SUPSTO", ColumnType::Decimal2), typed("SUPDRU", ColumnType::Decimal2),
        typed("STODRU", ColumnType::Decimal2),
        typed("1SUPSTO", ColumnType::Decimal2), typed("1SUPDRU", ColumnType::Decimal2),
        typed("1STODRU", ColumnType::Decimal2),
        typed("SUPPLY", ColumnType::Decimal2), typed("1SUPPLY", ColumnType::Decimal2),
        typed("SALE1", ColumnType::BigInt), typed("SALE1T", ColumnType::BigInt),
        text("GROHKA", 200), text("ARTICL", 1000),
        typed("SAHMSA", ColumnType::BigInt), typed("SAHMBE", ColumnType::BigInt),
        typed("DRTOTA", ColumnType::Decimal2), typed("1DRTOTA", ColumnType::Decimal2),
        typed("AKHTEL", ColumnType::BigInt),
        text("MOSHAB", 50, "-"), text("NOEFRO", 50), text("OPRATO", 100),
        text("TARKEB", 50, "-"),
        typed("TAGHAZ", ColumnType::Decimal0),
    };
}

} // namespace

void declareDispensingTables(Schema &schema)
{
    TableDecl c;
    c.name = QStringLiteral("C");
    c.columns = prescriptionLineColumns();
    c.indexes = {Index{{QStringLiteral("OPRATO")}}};
    schema.add(c);

    // The last prescription number given; a save raises it by one inside its transaction.
    TableDecl counter;
    counter.name = QStringLiteral("CCCCC");
    counter.columns = {Column{QStringLiteral("PRIMAR"), ColumnType::BigInt, 0, false, 0}};
    counter.seedRows = {QVariantMap{{QStringLiteral("PRIMAR"), 0}}};
    schema.add(counter);
}

} // namespace tarvan::db
