// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prescription templates (ACT1) and their lines (ACT2): named lists of item codes with a
// quantity each, kept for every operator, and what applying one line to the sheet being
// entered needs: its quantity times the multiplier, the merge with the operator's line of the
// same item and the checks that stop the application.
#include "db/quantity.h"
#include "hospital/sheet_lines.h"

#include <QList>
#include <QString>
#include <optional>

namespace tarvan::hospital {

namespace template_texts {
inline const QString MultiplierNotANumber = QStringLiteral(u"ضريب بايد عدد باشد؛ نسخه وارد نشد.");
inline const QString CodeNotANumber = QStringLiteral(u"کد کامپيوتر بايد عدد صحيح باشد؛ رديفي ثبت نشد.");
inline const QString QuantityNotANumber = QStringLiteral(u"تعداد بايد عدد باشد؛ رديفي ثبت نشد.");
inline const QString StoredQuantityNotANumber = QStringLiteral(u"تعداد اين رديف نسخه عدد نيست؛ ورود نسخه متوقف شد.");
} // namespace template_texts

struct PrescriptionTemplate {
    qint64 key = 0; // PRIMAR
    QString name;   // NAMENOSKHH
};

struct TemplateLine {
    qint64 key = 0;      // PRIMAR1
    qint64 templ = 0;    // PRIMAR
    QString code;        // COD1 as text
    QString quantity;    // TEDAD as stored
};

// Every template in key order. Throws db::DbError.
QList<PrescriptionTemplate> prescriptionTemplates();
// A new template named as typed (folded); nothing for an empty name. Returns its key, or 0.
// Throws db::DbError.
qint64 addPrescriptionTemplate(const QString &typedName);
// The name typed over in the list. Throws db::DbError.
void renamePrescriptionTemplate(qint64 key, const QString &typedName);
// The template and all its lines, in one transaction. Throws db::DbError.
void deletePrescriptionTemplate(qint64 key);

// The template's lines in key order. Throws db::DbError.
QList<TemplateLine> templateLines(qint64 templ);

// A line as typed into the code and quantity boxes: both empty-or-not, the code a whole
// number, the quantity a number of at most two decimals.
struct TemplateLineInput {
    bool empty = false;  // a box is empty: nothing happens
    qint64 code = 0;
    Quantity quantity;
    QString message;     // set when refused
};
TemplateLineInput readTemplateLineInput(const QString &code, const QString &quantity);

// Adds a line to the template; returns a message when refused (nothing written), an empty
// text otherwise. Throws db::DbError.
QString addTemplateLine(qint64 templ, const QString &code, const QString &quantity);
// The line's code and quantity typed over in the list, refused as above.
QString changeTemplateLine(qint64 key, const QString &code, const QString &quantity);
// Removes one line. Throws db::DbError.
void deleteTemplateLine(qint64 key);

// The multiplier box: empty counts as 1; otherwise a number not below 0.
std::optional<Quantity> readMultiplier(const QString &typed);
// The line's quantity times the multiplier, to the nearest whole number, halves to the
// even neighbour (2.5 gives 2, 3.5 gives 4). Nothing on overflow.
std::optional<Quantity> templateQuantity(Quantity stored, Quantity multiplier);
// The same for a stored line; nothing when its quantity is no number.
std::optional<Quantity> appliedQuantity(const TemplateLine &line, Quantity multiplier);

// One template line made ready for line entry, or where it stops.
enum class TemplateStop {
    None,
    NoPrice,    // the item is missing or has no sale price
    Ceiling,    // the quantity passes the prescribing ceiling
    NoLocation, // the location box is empty
};
struct TemplateStep {
    TemplateStop stop = TemplateStop::None;
    Quantity quantity;                // the quantity entered, merged with an earlier line
    std::optional<Quantity> ceiling;  // with Ceiling
    std::optional<qint64> replacing;  // the operator's earlier line of the item
    LinePrice price;
};
// Reads the item, the operator's line of the same item (code, trade name, form, dose) and
// prices the merged quantity for the insurer. Throws db::DbError.
TemplateStep prepareTemplateLine(const QString &operatorKey, qint64 item, Quantity quantity, const QString &location,
                                 const QString &insurer);

} // namespace tarvan::hospital
