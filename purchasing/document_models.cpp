// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/document_models.h"

#include "catalogue/item_search.h"
#include "db/schema.h"

namespace tarvan::purchasing {

void WorkingRowsModel::load(Family family, const QString &operatorKey)
{
    // A grid walks its rows both ways: the statement runs on a scrollable query.
    setQuery(catalogue::run({Search::Kind::Query,
                             QStringLiteral("SELECT * FROM %1 WHERE \"OPRATO\" = ? ORDER BY \"RADEF\"")
                                 .arg(db::quoted(workingTable(family))),
                             {operatorKey}}));
    while (canFetchMore())
        fetchMore();
}

void DocumentHeadersModel::show(const Search &search)
{
    if (search.kind == Search::Kind::Query)
        setQuery(catalogue::run(search));
    else
        clear();
    while (canFetchMore())
        fetchMore();
}

} // namespace tarvan::purchasing
