// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-record exchange's tables: the operator's work rows ANFOLANZA4S, the fetched
// prescription's items APRIN4, the archive ANFOLANZA444 / ANFOLANZA44 and the national code
// lists. The national drug list IRX is the catalogue's.
#include <QStringList>

namespace tarvan::db {

class Schema;

void declareHealthRecordTables(Schema &schema);

// The code lists with columns ID, Field1 (code), Field2 (text) and Field3 (not the last).
QStringList fieldCodeLists();
// The code lists with columns ID, Code, Value and TerminologyID.
QStringList valueCodeLists();
QStringList healthRecordCodeLists();

} // namespace tarvan::db
