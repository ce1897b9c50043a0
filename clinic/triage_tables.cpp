// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/triage_calls.h"
#include "clinic/triage_followup.h"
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
    // The saved calls: one record a call, numbered from the two counters below.
    TableDecl calls;
    calls.name = clinic::triage::CallTable;
    calls.columns = {identityKey("PRIMAR"),
                     text("SHOMAREPERSONELY", 50),
                     text("NAMEBEMAR", 50),
                     text("NAMEKHANEVADGIBEMAR", 100),
                     text("SHOMARHTAMAS", 50),
                     text("ADRES", 400),
                     text("NESBAT", 50),
                     typed("CN", ColumnType::Integer),
                     text("GENSIT", 50),
                     text("NAMETAMAS", 50),
                     text("NAMEKHANEVADGITAMAS", 100),
                     text("OPRATOR", 100),
                     text("TAREKHTAMAS", 50),
                     text("SAATTAMAS", 50),
                     text("TRYAJ", 50),
                     typed("SHOMARH", ColumnType::BigInt),
                     typed("SHOMARHDOVOM", ColumnType::Integer),
                     text("AGHDAM", 50),
                     text("A1", 50),
                     text("A2", 50),
                     typed("B", ColumnType::Integer),
                     typed("B1", ColumnType::Integer)};
    // The search runs over a range of call dates, mostly with a family name typed: the index
    // holds the name, so the range is filtered without reading the calls it passes over.
    // Answers and follow-ups find their call by its number, which is never given twice.
    calls.indexes = {Index{{QStringLiteral("TAREKHTAMAS"), QStringLiteral("NAMEKHANEVADGIBEMAR")}},
                     Index{{QStringLiteral("SHOMARH")}, true}};
    schema.add(calls);

    // The answers of the saved calls, one row an answered questionnaire row.
    TableDecl answers;
    answers.name = clinic::triage::AnswerTable;
    answers.columns = {identityKey("PRIMAR"),
                       text("NAMEALAEM", 255),
                       text("COD", 50),
                       typed("SHOMARH", ColumnType::BigInt),
                       typed("SHOMARHDOVOM", ColumnType::Integer),
                       text("TAREKHTAMAS", 50),
                       text("javab", 50),
                       text("A1", 50),
                       text("A2", 50),
                       typed("B", ColumnType::Integer),
                       typed("B1", ColumnType::Integer)};
    answers.indexes = {Index{{QStringLiteral("SHOMARH"), QStringLiteral("PRIMAR")}},
                       Index{{QStringLiteral("TAREKHTAMAS"), QStringLiteral("PRIMAR")}}};
    schema.add(answers);

    // The number of the last call saved, and its cycling number (1 .. 10, then 0): one row
    // each, raised inside the save's transaction.
    TableDecl callCounter;
    callCounter.name = clinic::triage::CallCounterTable;
    callCounter.columns = {typed("SHOMARH", ColumnType::Integer)};
    callCounter.seedRows = {QVariantMap{{QStringLiteral("SHOMARH"), 0}}};
    schema.add(callCounter);

    TableDecl cycleCounter;
    cycleCounter.name = clinic::triage::CycleCounterTable;
    cycleCounter.columns = {typed("SHOMARHDOVOM", ColumnType::Integer)};
    cycleCounter.seedRows = {QVariantMap{{QStringLiteral("SHOMARHDOVOM"), 0}}};
    schema.add(cycleCounter);

    // The follow-up visits of the saved calls; a call and follow-up number are one visit.
    TableDecl followUps;
    followUps.name = clinic::triage::FollowUpTable;
    followUps.columns = {identityKey("PRIMAR"),   text("SHOMAR.AGDAM", 50), typed("SHOMARH", ColumnType::BigInt),
                         text("TAREIKHVIZIT", 50), text("OPRATOR", 100),     text("SAATVIZT", 50),
                         text("TARIKHSABT", 50)};
    for (const QString &column : clinic::triage::findingColumns())
        followUps.columns << text(column, clinic::triage::flagColumns().contains(column) ? 5 : 0);
    followUps.indexes = {Index{{QStringLiteral("SHOMARH"), QStringLiteral("SHOMAR.AGDAM")}, true}};
    schema.add(followUps);
}

} // namespace tarvan::db
