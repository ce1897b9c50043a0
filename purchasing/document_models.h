// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lists of the purchase and return windows, read here so the windows hold no statements.
#include "purchasing/document_tables.h"
#include "purchasing/item_lookup.h"

#include "catalogue/search_model.h"

#include <QSqlQueryModel>

namespace tarvan::purchasing {

// The lookup strip's result list: runs the statement the boxes chose, a page at a time; a
// search that finds nothing by its form empties the list. Every page's statement is read to
// its end, so a list on the screen holds no statement open: on SQLite an open one would keep
// the connection on an old snapshot, and its next save would fail at once instead of
// waiting for another workstation's.
class ItemLookupModel : public catalogue::SearchModel
{
public:
    using catalogue::SearchModel::SearchModel;
};

// The lists below are read whole when they are loaded, for the same reason.

// The operator's working rows in row order.
class WorkingRowsModel : public QSqlQueryModel
{
public:
    using QSqlQueryModel::QSqlQueryModel;
    void load(Family family, const QString &operatorKey);
};

// A list of saved documents or of their rows, read whole so that sorting and sums see
// every row; a search that finds nothing by its form empties the list.
class DocumentHeadersModel : public QSqlQueryModel
{
public:
    using QSqlQueryModel::QSqlQueryModel;
    void show(const Search &search);
};

} // namespace tarvan::purchasing
