// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/reference_invoice.h"

#include "catalogue/item_search.h"
#include "db/dialect.h"
#include "db/schema.h"
#include "purchasing/document_tables.h"

namespace tarvan::purchasing {

std::optional<ReferenceInvoice> findReferenceInvoice(const QString &number, const QString &date,
                                                     const QString &supplier, bool supplierWhole)
{
    const QString sql = QStringLiteral("SELECT \"NUMFA\", \"NUMEFR\", \"TARIKH\", \"JAMTOT\" FROM \"FA2\" WHERE %1 AND %2 AND %3 "
                                       "ORDER BY \"NUMFA\"%4")
                            .arg(db::likePrefix(QStringLiteral("\"NUMFAM\"")), db::likePrefix(QStringLiteral("\"TARIKH\"")),
                                 supplierWhole ? QStringLiteral("\"NUMEFR\" = ?")
                                               : db::likePrefix(QStringLiteral("\"NUMEFR\"")),
                                 db::limitClause(1));
    QSqlQuery q = db::exec(sql, {db::prefixPattern(number), db::prefixPattern(date),
                                 supplierWhole ? supplier : db::prefixPattern(supplier)});
    if (!q.next())
        return std::nullopt;
    const auto text = [&q](int i) { return q.value(i).isNull() ? QString() : q.value(i).toString(); };
    return ReferenceInvoice{q.value(0).toLongLong(), text(1), text(2), text(3)};
}

void ReferenceRowsModel::load(std::optional<qint64> numfa)
{
    if (!numfa) {
        clear();
        return;
    }
    setQuery(catalogue::run({catalogue::Search::Kind::Query,
                             QStringLiteral("SELECT * FROM %1 WHERE \"NUMFA\" = ? ORDER BY \"RADEF\"")
                                 .arg(db::quoted(savedRowsTable(Family::Purchase))),
                             {*numfa}}));
    // Read whole: a statement left open would hold the connection's snapshot.
    while (canFetchMore())
        fetchMore();
}

} // namespace tarvan::purchasing
