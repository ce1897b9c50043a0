// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stand-in's answers as JSON documents: one object per answer, its members named as the
// record's fields. Coded texts are objects {"Coded_string", "Terminology_id", "Value"},
// identifiers {"Assigner", "ID", "Issuer", "Type_"}, quantities {"Amount", "Unit"}, dates the
// text "yyyy/mm/dd" and times "hh:mm:ss". A list is an array; a member "Count" beside it
// gives the count the answer reports (by default the array's length), so that an answer can
// report more entries than a record holds. Members left out stay zero.
#include "platform/health_record_records.h"

#include <QJsonObject>

namespace tarvan::health::documents {

void readPerson(const QJsonObject &document, PersonRecord &out);
// {"Items": [identifier, ...], "Count": n}; an item may also be a plain text, its ID.
void readIdentifierList(const QJsonObject &document, IdentifierList &out);
void readDrug(const QJsonObject &document, DrugRecord &out);
void readEquipment(const QJsonObject &document, EquipmentRecord &out);
void readProvider(const QJsonObject &document, ProviderRecord &out);
// {"Entries": [entry, ...], "Count": n}; an entry's "Extensions" is an array of
// {"Name", "Value"} (and "Field1", "Field2"), with its own "ExtensionCount".
void readCoverage(const QJsonObject &document, CoverageRecord &out);
// {"Admission": {...}, "Insurance": {...}, "Prescription": {..., "Items": [...]},
// "Patient": {...}}.
void readPrescription(const QJsonObject &document, PrescriptionMessage &out);
void readValidation(const QJsonObject &document, ValidationRecord &out);
void readSaveResult(const QJsonObject &document, SaveResult &out);

} // namespace tarvan::health::documents
