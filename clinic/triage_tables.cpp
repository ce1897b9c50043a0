// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/triage_store.h"
#include "db/column_builders.h"
#include "db/schema.h"

namespace tarvan::db {

using columns::identityKey;
using columns::text;
using columns::typed;

void declareTriageTables(Schema &schema)
{
    // The symptom catalogue from which the questionnaire's slots are filled.
    TableDecl reference;
    reference.name = clinic::triage::ReferenceTable;
    reference.columns = {identityKey("PRIMAR"), text("COD", 50), text("NAMEALAEM", 255), text("A", 50), text("B", 50)};
    schema.add(reference);

    // The questionnaire's slots: row k of the window shows the k-th slot by RADEF.
    TableDecl order;
    order.name = clinic::triage::OrderTable;
    order.columns = {identityKey("PRIMAR"), text("COD", 50), text("NAMEALAEM", 255), typed("RADEF", ColumnType::Integer),
                     text("A", 50), text("B", 50)};
    order.indexes = {Index{{QStringLiteral("RADEF")}}, Index{{QStringLiteral("COD")}}};
    schema.add(order);

    // The centre's identity in the triage header: one row.
    TableDecl centre;
    centre.name = clinic::triage::CentreTable;
    centre.columns = {identityKey("PRIMAR"), text("NAMEMARKAZ", 100), text("CODMARCAZ", 100), text("NAMEBEHDARY", 100)};
    centre.seedRows = {QVariantMap{{QStringLiteral("NAMEMARKAZ"), QString()}}};
    schema.add(centre);

    // The action text of each of the twelve outcomes: one row, one column an outcome.
    TableDecl outcomes;
    outcomes.name = clinic::triage::OutcomeTable;
    outcomes.columns = {identityKey("PRIMAR")};
    for (const QString &column : clinic::triage::outcomeColumns())
        outcomes.columns << text(column);
    outcomes.seedRows = {QVariantMap{{QStringLiteral("a1"), QString()}}};
    schema.add(outcomes);
}

} // namespace tarvan::db
