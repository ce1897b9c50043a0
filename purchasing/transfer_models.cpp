// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/transfer_models.h"

#include "db/database.h"
#include "purchasing/transfer_rows.h"

#include <QSqlError>

#include <QSqlRecord>

namespace tarvan::purchasing {

void TransferRowsModel::load(const QString &operatorKey)
{
    // A grid moves back and forth through its rows: the query must be scrollable.
    QSqlQuery q(db::Database::connection());
    q.prepare(QStringLiteral("SELECT * FROM \"M\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\", \"PRIMAR\""));
    q.addBindValue(operatorKey);
    if (!q.exec())
        throw db::DbError(q.lastError().text());
    setQuery(std::move(q));
    while (canFetchMore())
        fetchMore();
}

qint64 TransferRowsModel::rowKey(int row) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    return record(row).value(QStringLiteral("PRIMAR")).toLongLong();
}

QVariant TransferRowsModel::data(const QModelIndex &index, int role) const
{
    const QVariant value = QSqlQueryModel::data(index, role);
    if (role != Qt::DisplayRole || value.isNull())
        return value;
    const QString column = record().fieldName(index.column()).toUpper();
    if (column == QLatin1String("NAMBER"))
        if (const auto q = Quantity::fromVariant(value))
            return plainQuantity(*q);
    return value;
}

} // namespace tarvan::purchasing
