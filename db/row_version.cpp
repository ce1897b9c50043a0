// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/row_version.h"

#include "db/schema.h"
#include "db/transaction.h"

namespace tarvan::db {

RowVersion::RowVersion(QString table, QString keyColumn, QString versionColumn, const QSqlDatabase &db)
    : m_table(std::move(table)), m_key(std::move(keyColumn)), m_version(std::move(versionColumn)), m_db(db)
{
}

std::optional<qint64> RowVersion::current(const QVariant &key) const
{
    QSqlQuery q = exec(QStringLiteral("SELECT COALESCE(%1, 0) FROM %2 WHERE %3 = ?")
                           .arg(quoted(m_version), quoted(m_table), quoted(m_key)),
                       {key}, m_db);
    if (!q.next())
        return std::nullopt;
    return q.value(0).toLongLong();
}

bool RowVersion::updateIfUnchanged(const QVariant &key, qint64 loadedVersion, const Assignments &assignments) const
{
    if (!Transaction::isActive(m_db))
        throw DbError(QStringLiteral("row version check outside a transaction"));
    QStringList sets;
    QVariantList params;
    for (const auto &[column, value] : assignments) {
        sets << QStringLiteral("%1 = ?").arg(quoted(column));
        params << value;
    }
    sets << QStringLiteral("%1 = COALESCE(%1, 0) + 1").arg(quoted(m_version));
    params << key << loadedVersion;
    const QSqlQuery q = exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ? AND COALESCE(%4, 0) = ?")
                                 .arg(quoted(m_table), sets.join(QStringLiteral(", ")), quoted(m_key), quoted(m_version)),
                             params, m_db);
    return q.numRowsAffected() > 0;
}

bool RowVersion::deleteIfUnchanged(const QVariant &key, qint64 loadedVersion) const
{
    if (!Transaction::isActive(m_db))
        throw DbError(QStringLiteral("row version check outside a transaction"));
    const QSqlQuery q = exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND COALESCE(%3, 0) = ?")
                                 .arg(quoted(m_table), quoted(m_key), quoted(m_version)),
                             {key, loadedVersion}, m_db);
    return q.numRowsAffected() > 0;
}

} // namespace tarvan::db
