// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item list under the dispensing search strip: the rows a strip search finds, read-only,
// a page at a time as the list is scrolled, with titles that stay across searches.
#include "catalogue/item_search_model.h"

#include <functional>
#include <optional>

namespace tarvan::dispensing {

class ItemStripList : public catalogue::SearchPageModel
{
    Q_OBJECT
public:
    // `title` gives the column title of a field of the item master; none keeps the field name.
    explicit ItemStripList(std::function<std::optional<QString>(const QString &field)> title, QObject *parent = nullptr);

    // Runs the search and shows its first rows. Throws DbError; the list is then empty.
    void show(const catalogue::Search &search) { setSearch(search); }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::function<std::optional<QString>(const QString &)> m_title;
};

} // namespace tarvan::dispensing
