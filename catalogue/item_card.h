// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item card: saving an edited item and deleting an item.
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace tarvan::catalogue {

// The columns the card edits, as text typed into its boxes.
QStringList editableColumns();

struct CardSave {
    qint64 code = 0;
    QVariantMap values;  // editable column -> typed text; columns left out keep their value
    QString cod2;        // the optional-code box, copied into COD2 on every save
};

struct SaveResult {
    bool saved = false;
    QString message;    // refusal, when not saved
    QString badColumn;  // the refused box's column
    int priceRows = 0;  // price log rows written with the save
};

// Every save of the card takes the same steps: barcodes cut to 16 characters, the optional
// code copied, the numbers checked, and a price log row for each sale price that really
// changed, all in one transaction. Throws db::DbError.
SaveResult saveItem(const CardSave &save);

struct DeleteCheck {
    bool allowed = false;
    QString message; // why not, with the offer to take the item out of use
};
// An item with stock, or one that saved documents or working rows name, is not deleted.
DeleteCheck checkDelete(qint64 code);
// Deletes after the same check, in one transaction; returns the refusal when refused.
DeleteCheck deleteItem(qint64 code);
// Takes the item out of use instead of deleting it.
void setOutOfUse(qint64 code);

} // namespace tarvan::catalogue
