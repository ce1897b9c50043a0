// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/transfer_search.h"

namespace tarvan::purchasing {

Search transferBoxSearch(const LookupBoxes &boxes, TransferBox changed, const QString &price)
{
    switch (changed) {
    case TransferBox::Cod1:
        return boxSearch(boxes, CodeBox::Cod1, false);
    case TransferBox::Cod2:
        return boxSearch(boxes, CodeBox::Cod2, false);
    case TransferBox::Sale1:
        return priceSearch(PriceColumn::Sale1, price, boxes.usable);
    case TransferBox::Sale:
        return priceSearch(PriceColumn::Sale, price, boxes.usable);
    default:
        return boxSearch(boxes, CodeBox::None, false);
    }
}

Search transferBarcodeSearch(const QString &text, const QString &usable)
{
    if (text.size() >= 12 || text.size() == 4)
        return sevenBarcodeSearch(text, usable);
    return Search::keep();
}

TypeAheadResult transferTypeAhead(const LookupBoxes &boxes)
{
    return typeAheadSearch(boxes);
}

} // namespace tarvan::purchasing
