// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/schema.h"
#include "db/tables.h"

namespace tarvan::db {

void declareReportingTables(Schema &schema)
{
    // Label sheet cells: one row, B(2i-1) the barcode text and B(2i) the code of label i.
    TableDecl barcod;
    barcod.name = QStringLiteral("BARCOD");
    QVariantMap seed;
    for (int i = 1; i <= 60; ++i) {
        const QString name = QStringLiteral("B%1").arg(i);
        barcod.columns << Column{name, ColumnType::Text, 50, false, QVariant()};
        seed.insert(name, QString());
    }
    barcod.seedRows = {seed};
    schema.add(barcod);
}

} // namespace tarvan::db
