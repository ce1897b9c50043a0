// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/row_version.h"

#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/transaction.h"

namespace tarvan::db {

RowVersion::RowVersion(QString table, QString keyColumn, QString versionColumn, const QSqlDatabase &db)
    : m_table(std::move(table)), m_key(std::move(keyColumn)), m_version(std::move(versionColumn)), m_db(db)
{
}

std::optional<qint64> RowVersion::current(const QVariant &key) const
{
    CachedQuery q = execCached(QStringLiteral("SELECT COALESCE(%1, 0) FROM %2 WHERE %3 = ?")
                                   .arg(quoted(m_version), quoted(m_table), quoted(m_key)),
                               {key}, m_db);
    if (!q.next())
        return std::nullopt;
    return q.value(0).toLongLong();
}

namespace {

QString returningList(const QStringList &columns)
{
    QStringList quotedColumns;
    for (const QString &c : columns)
        quotedColumns << quoted(c);
    return quotedColumns.join(QStringLiteral(", "));
}

} // namespace

std::optional<QVariantList> RowVersion::claim(const QString &statement, const QVariantList &params, int columns) const
{
    if (!Transaction::isActive(m_db))
        throw DbError(QStringLiteral("row version check outside a transaction"));
    CachedQuery q = execCached(statement, params, m_db);
    if (columns == 0)
        return q.numRowsAffected() > 0 ? std::optional<QVariantList>(QVariantList()) : std::nullopt;
    if (!q.next())
        return std::nullopt;
    QVariantList values;
    for (int i = 0; i < columns; ++i)
        values << q.value(i);
    // A key names one header: reading to the end lets the statement finish here.
    while (q.next()) {
    }
    return values;
}

std::optional<QVariantList> RowVersion::updateReturning(const QVariant &key, qint64 loadedVersion,
                                                        const Assignments &assignments, const QStringList &columns) const
{
    QStringList sets;
    QVariantList params;
    for (const auto &[column, value] : assignments) {
        sets << QStringLiteral("%1 = ?").arg(quoted(column));
        params << value;
    }
    sets << QStringLiteral("%1 = COALESCE(%1, 0) + 1").arg(quoted(m_version));
    params << key << loadedVersion;
    QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ? AND COALESCE(%4, 0) = ?")
                      .arg(quoted(m_table), sets.join(QStringLiteral(", ")), quoted(m_key), quoted(m_version));
    if (!columns.isEmpty())
        sql += QStringLiteral(" RETURNING ") + returningList(columns);
    return claim(sql, params, int(columns.size()));
}

std::optional<QVariantList> RowVersion::deleteReturning(const QVariant &key, qint64 loadedVersion,
                                                        const QStringList &columns) const
{
    QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND COALESCE(%3, 0) = ?")
                      .arg(quoted(m_table), quoted(m_key), quoted(m_version));
    if (!columns.isEmpty())
        sql += QStringLiteral(" RETURNING ") + returningList(columns);
    return claim(sql, {key, loadedVersion}, int(columns.size()));
}

bool RowVersion::updateIfUnchanged(const QVariant &key, qint64 loadedVersion, const Assignments &assignments) const
{
    return updateReturning(key, loadedVersion, assignments, {}).has_value();
}

bool RowVersion::deleteIfUnchanged(const QVariant &key, qint64 loadedVersion) const
{
    return deleteReturning(key, loadedVersion, {}).has_value();
}

} // namespace tarvan::db
