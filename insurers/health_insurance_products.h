// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the health-insurance window's product tools write into the operator's lines: the
// brand chosen for a line, a product of the search list transferred into the lines, an
// ancillary item (distilled water, serum set), and the line editor's frequency words and
// amount lists. Every statement keys the lines by the operator key compared for equality.
// Functions that touch the database throw db::DbError.
#include "insurers/health_insurance_search.h"

#include "db/money.h"
#include "db/quantity.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace tarvan::insurers {

// --- the brand choice --------------------------------------------------------------------

// One of the pharmacy's items of a generic code, as the brand choice shows it beside the
// service's products.
struct PharmacyItem {
    QString genericCode;    // COD5
    QString name;           // NAME1
    Rials insurancePrice;   // SALE1
    Rials freePrice;        // SALE
};
QList<PharmacyItem> pharmacyItemsOf(const QString &genericCode);

// The row the service's list opens on: the product whose IRC is `irc`, else the first;
// -1 for an empty list.
int brandStartRow(const QList<ProductRow> &products, const QString &irc);

// Writes the chosen product into a line: a2 := its IRC, SALE1 and SALE := its price. A
// price that is no whole number writes nothing and gives the Persian refusal; an empty text
// when written.
QString writeChosenProduct(const QString &operatorKey, qint64 key, const ProductRow &product);

// --- the transfer of a product and the ancillary items -------------------------------------

// A count typed into the transfer or ancillary count box; nothing when it is no number.
std::optional<Quantity> typedCount(const QString &typed);
// The refusal of a count that is no number.
QString notCountText();

// F8: inserts `product` as a new line of the operator with `count` to deliver and its generic
// code; returns the new line's key. A price that is no whole number inserts nothing and
// returns 0 with the refusal in `refusal`.
qint64 transferProduct(const QString &operatorKey, const ProductRow &product, const QString &genericCode,
                       Quantity count, QString *refusal);

// The codes of the two preset ancillary items.
inline constexpr const char *DistilledWaterCode = "01311";
inline constexpr const char *SerumSetCode = "66661";

// The product the service's answer gives an ancillary code: the first for the serum set,
// the sixth for distilled water, empty when the answer holds fewer; empty for any other code.
struct AncillaryProduct {
    QString name;  // fullName
    QString shape; // shape
    QString irc;   // nationalNumber
};
AncillaryProduct ancillaryProduct(const QString &code, const QList<health_insurance::IrcProduct> &products);

struct AncillaryLine {
    QString code;
    AncillaryProduct product;
    Quantity count;
    QString instruction; // b5 of the line last clicked
    QVariant perPeriod;  // TEDADROZE of the line last clicked
};
// Inserts an ancillary item as a new line of the operator; returns its key.
qint64 insertAncillaryLine(const QString &operatorKey, const AncillaryLine &line);

// --- the line editor's aids ---------------------------------------------------------------

// The service's English word for a frequency chosen in the line editor (exact comparison);
// nothing for a text outside the table.
std::optional<QString> frequencyWord(const QString &chosen);
// The amounts the line editor offers for a dosage-form letter; empty for any other letter.
QStringList amountItems(const QString &formLetter);

} // namespace tarvan::insurers
