// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prescription templates: named lists of items with a quantity each (CT1, CT2), shared by
// every workstation, and the merge of a template item with a line of the same item that is
// already on the prescription.
#include "db/quantity.h"

#include <QList>
#include <QString>
#include <optional>

namespace tarvan::dispensing {

struct PrescriptionTemplate {
    qint64 primar = 0;
    QString name; // NAMENOSKHH
};

struct TemplateItem {
    qint64 primar1 = 0;
    qint64 templateKey = 0; // CT2.PRIMAR
    qint64 itemKey = 0;     // COD1
    qint64 quantity = 0;    // TEDAD
};

// In key order, that is in the order they were entered. Throw DbError.
QList<PrescriptionTemplate> readTemplates();
QList<TemplateItem> readTemplateItems(qint64 templateKey);

// A new template; nothing happens for an empty name. Returns its key. Throws DbError.
std::optional<qint64> addTemplate(const QString &name);

struct TemplateItemEntry {
    bool added = false;
    QString error; // a code or quantity that is no whole number; nothing is written then
};
// A new item of the template from the typed code and quantity; nothing happens when either
// is empty. Throws DbError.
TemplateItemEntry addTemplateItem(qint64 templateKey, const QString &codeText, const QString &quantityText);

// Throw DbError.
void deleteTemplateItem(qint64 primar1);
// The template's items and its name, in one transaction.
void deleteTemplate(qint64 primar);

// The operator's working line of the item (the first by line number), which a template
// item of that item is merged into. Throws DbError.
struct MergeableLine {
    qint64 primar = 0;
    Quantity quantity;
};
std::optional<MergeableLine> workingLineOfItem(const QString &operatorKey, qint64 itemKey);

// The quantity box's text plus the line's quantity, in the shortest form ("5", "2.5");
// none when the box holds no number.
std::optional<QString> mergedQuantity(const QString &boxText, const Quantity &onLine);

} // namespace tarvan::dispensing
