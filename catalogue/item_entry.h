// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The new-item entry: the boxes of the entry panel become one new row of D.
#include <QString>
#include <QStringList>

namespace tarvan::catalogue {

// The texts of the entry boxes as typed. Empty texts leave their column to its default.
struct NewItem {
    QString name1, form, doz, form1, doz1;
    QStringList barcodes; // BARCOD1 .. BARCOD5, cut to 16 characters on save
    QString name2, name3, articl, produc, usable, divis, cabin, stage;
    QString mintot, mindur; // minimum stocks; "1" when empty
    QString cod5, cod6;
    QString sale, sale1;    // second and approved sale price, whole rials
    QString buy;            // the purchase price box: a search box only, never stored here
    QString dataan;         // expiry as eight digits; "0" when empty
    QString grohka;
    QString masraf;         // prescribing cap; "100000" when empty
};

// The required boxes, in the order in which the focus is sent to the first missing one.
enum class EntryField { None, Group, Condition, Name };
EntryField firstMissingField(const NewItem &item);
// What the user is told when the entry misses this box: its caption, and that nothing was saved.
QString missingFieldMessage(EntryField field);

struct EntryResult {
    enum class Status { Saved, Incomplete, Duplicate, Refused };
    Status status = Status::Refused;
    qint64 code = 0;                        // the new item's COD1 when saved
    EntryField missing = EntryField::None;  // when incomplete
    QString message;                        // what the user is told (duplicate, refusal)
    QString badColumn;                      // the column whose box was refused
};

// The item with the same name, form and dose (case-insensitive), if any; 0 otherwise.
qint64 findDuplicate(const QString &name1, const QString &form, const QString &doz);

// Told before saving an item whose in-use box is empty: the document windows list only items
// whose in-use value is "in use", so such an item is not found there.
QString usableMissingNote();

// Told when F1 finds a code in the green barcode box, which only searches, and none in the
// barcode panel, whose boxes hold a new item's barcodes: the code is moved into the panel's
// first box and the item is saved by the next F1.
QString barcodeInSearchBoxMessage();

// What the user is told once the item is saved: its name and computer code; and, when a
// purchase price was typed, that a new item is saved without it (the item card and the
// purchase invoices write it), so that a typed price is never dropped unseen.
QString savedMessage(const NewItem &item, qint64 code);

// Checks the entry, refuses a duplicate and inserts the row, all in one transaction.
// Database errors are thrown as db::DbError.
EntryResult registerNewItem(const NewItem &item);

} // namespace tarvan::catalogue
