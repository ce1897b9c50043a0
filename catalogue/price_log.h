// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The price change log APRIN2: one appended row per changed sale price.
#include <QString>

namespace tarvan::catalogue {

enum class PriceKind { Approved /* SALE1 */, Second /* SALE */ };

struct PriceChange {
    qint64 code = 0;      // the item's COD1
    QString name1;        // the item's NAME1
    PriceKind kind = PriceKind::Approved;
    QString first;        // JANEBE (the old price for the catalogue's rows)
    QString second;       // MARJOO (the new price for the catalogue's rows)
    QString source;       // where the change was made
};

// Appends the row with today's date, the clock and the signed-in operator. Callers run it
// inside the transaction that saves the price, so that the row exists exactly when the
// price changed. Throws db::DbError.
void appendPriceChange(const PriceChange &change);

} // namespace tarvan::catalogue
