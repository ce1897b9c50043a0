// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/document_models.h"

#include "catalogue/item_search.h"

namespace tarvan::purchasing {

void ItemLookupModel::show(const Search &search)
{
    if (search.kind == Search::Kind::Query)
        setQuery(catalogue::run(search));
    else if (search.kind == Search::Kind::NoRows)
        clear();
}

void WorkingRowsModel::load(Family family, const QString &operatorKey)
{
    setQuery(workingRowsQuery(family, operatorKey));
}

} // namespace tarvan::purchasing
