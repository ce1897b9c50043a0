// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item search of the transfer window. It is the purchase windows' lookup (bound values,
// prefixes that escape % and _ and ignore Latin case, the exact code while that code's box
// is typed in, the barcode columns in turn) with the transfer window's own choices of
// statement per box.
#include "purchasing/item_lookup.h"

namespace tarvan::purchasing {

enum class TransferBox { Cod1, Form, Doz, Name2, Name3, Cod2, Usable, Sale1, Sale };

// The statement a change of one box runs; every box takes part except the price boxes, which
// search alone.
Search transferBoxSearch(const LookupBoxes &boxes, TransferBox changed, const QString &price = {});

// The barcode box: 12 characters or more (the whole text) or exactly 4 are looked up in the
// barcode columns (NoRows when none carries it); any other length keeps the last result.
Search transferBarcodeSearch(const QString &text, const QString &usable);

// The name box's type-ahead, 185 ms after the last change.
TypeAheadResult transferTypeAhead(const LookupBoxes &boxes);

} // namespace tarvan::purchasing
