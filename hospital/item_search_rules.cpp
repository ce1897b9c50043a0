// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/item_search_rules.h"

#include "db/text_fold.h"

namespace tarvan::hospital {

catalogue::Search hospitalItemSearch(const HospitalSearchBoxes &boxes, SearchBox changed)
{
    catalogue::SearchBoxes b;
    b.cod1 = boxes.cod1;
    b.name1 = boxes.name1;
    b.form = boxes.form;
    b.doz = boxes.doz;
    b.name2 = boxes.name2;
    b.name3 = boxes.name3;
    b.cod2 = boxes.cod2;
    b.usable = boxes.usable;
    b.cod1Exact = changed == SearchBox::Cod1;
    b.cod2Exact = changed == SearchBox::Cod2;
    return catalogue::combinedSearch(b);
}

catalogue::BarcodeResult hospitalBarcodeLookup(const QString &typed, const QString &usable)
{
    const QString inUse = foldInput(searchText(usable));
    catalogue::BarcodeOptions options;
    options.columns = catalogue::kAllBarcodeColumns;
    options.usableTest = catalogue::UsableTest::StartsWith;
    // An empty filter places no condition, as in the name search.
    return catalogue::barcodeLookup(typed, inUse.isEmpty() ? nullptr : &inUse, options);
}

SearchMove enterMove(SearchBox box, bool boxEmpty)
{
    switch (box) {
    case SearchBox::Name1: return boxEmpty ? SearchMove::PersianName : SearchMove::QuantityBox;
    case SearchBox::Form: return SearchMove::Doz;
    case SearchBox::Name2:
    case SearchBox::Name3: return SearchMove::Form;
    case SearchBox::Cod2: return boxEmpty ? SearchMove::TradeName : SearchMove::QuantityBox;
    case SearchBox::Cod1:
    case SearchBox::Doz:
    case SearchBox::Usable: return SearchMove::QuantityBox;
    }
    return SearchMove::QuantityBox;
}

SearchMove escapeMove(SearchBox box)
{
    return box == SearchBox::Cod2 ? SearchMove::DocumentButton : SearchMove::ResultGrid;
}

} // namespace tarvan::hospital
