// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/statement_cache.h"

#include "db/error_text.h"
#include "db/row_reader.h"
#include "db/schema.h"
#include "db/transaction.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>

namespace tarvan::db {

namespace {

using Slot = CachedQuery::Slot;

// Connections belong to the thread that made them, so each thread keeps its own cache:
// connection name -> statement text -> prepared statement. A handle shares its slot, so a
// cache cleared while a result is read leaves that result intact.
using Cache = QHash<QString, QHash<QString, std::shared_ptr<Slot>>>;

Cache &cache()
{
    static thread_local Cache c;
    return c;
}

quint64 &counter()
{
    static thread_local quint64 n = 0;
    return n;
}

quint64 &prepared()
{
    static thread_local quint64 n = 0;
    return n;
}

std::shared_ptr<Slot> uncached(const QString &sql, const QVariantList &params, const QSqlDatabase &db)
{
    auto slot = std::make_shared<Slot>();
    slot->query = exec(sql, params, db);
    return slot;
}

} // namespace

CachedQuery::CachedQuery(std::shared_ptr<Slot> slot) : m_slot(std::move(slot))
{
    m_slot->inUse = true;
}

CachedQuery::CachedQuery(CachedQuery &&other) noexcept : m_slot(std::move(other.m_slot)) {}

CachedQuery::~CachedQuery()
{
    if (!m_slot)
        return;
    m_slot->query.finish();
    m_slot->inUse = false;
}

CachedQuery execCached(const QString &sql, const QVariantList &params, const QSqlDatabase &db)
{
    // Closed connections are opened again by exec(); statements without values are not
    // prepared (see exec()).
    if (!db.isValid() || !db.isOpen() || params.isEmpty())
        return CachedQuery(uncached(sql, params, db));
    QHash<QString, std::shared_ptr<Slot>> &statements = cache()[db.connectionName()];
    std::shared_ptr<Slot> &slot = statements[sql];
    // A statement prepared on an earlier connection of the same name is of no use.
    if (slot && !slot->inUse && slot->query.driver() != db.driver())
        slot.reset();
    if (slot && slot->inUse)
        return CachedQuery(uncached(sql, params, db)); // nested: a fresh one
    if (!slot) {
        auto fresh = std::make_shared<Slot>();
        fresh->query = QSqlQuery(db);
        fresh->query.setForwardOnly(true);
        ++prepared();
        if (!fresh->query.prepare(sql)) {
            statements.remove(sql);
            return CachedQuery(uncached(sql, params, db)); // reports the failure
        }
        slot = std::move(fresh);
    }
    ++counter();
    for (int i = 0; i < params.size(); ++i)
        slot->query.bindValue(i, params.at(i));
    if (slot->query.exec())
        return CachedQuery(slot);
    // The statement may have gone stale (a table changed under it, the server connection
    // dropped): forget it. Outside a transaction exec() tries afresh, reconnecting when
    // needed; inside one the failure stands.
    const QSqlError error = slot->query.lastError();
    statements.remove(sql);
    if (Transaction::isActive(db)) {
        qCWarning(lcDatabase).noquote() << "statement failed:" << textWithoutValues(error.text()) << "| statement:" << sql;
        throw DbError::fromDriver(error, Database::dialectOf(db));
    }
    --counter();
    return CachedQuery(uncached(sql, params, db));
}

QVariant scalarCached(const QString &sql, const QVariantList &params, const QSqlDatabase &db)
{
    RowReader q = readCached(sql, params, db);
    if (!q.next())
        return {};
    return q.value(0);
}

qint64 insertReturningKeyCached(const QString &insertSql, const QString &keyColumn, const QVariantList &params,
                                const QSqlDatabase &db)
{
    RowReader q = readCached(insertSql + QStringLiteral(" RETURNING \"") + keyColumn + QLatin1Char('"'), params, db);
    if (!q.next())
        throw DbError(QStringLiteral("insert returned no key"));
    return q.value(0).toLongLong();
}

namespace {

// The multi-row INSERT of `size` rows, written once per thread for each table, columns and
// number of rows (a document saves the same few shapes over and over).
const QString &insertRowsText(const QString &table, const QStringList &columns, qsizetype size)
{
    thread_local QHash<QString, QString> texts;
    QString key = table;
    for (const QString &c : columns) {
        key += QChar(u'\x1f');
        key += c;
    }
    key += QChar(u'\x1e');
    key += QString::number(size);
    const auto found = texts.constFind(key);
    if (found != texts.cend())
        return *found;
    QStringList quotedColumns;
    for (const QString &c : columns)
        quotedColumns << quoted(c);
    const QString one = QLatin1Char('(') + QStringList(int(columns.size()), QStringLiteral("?")).join(QStringLiteral(", "))
                        + QLatin1Char(')');
    return *texts.insert(key, QStringLiteral("INSERT INTO %1 (%2) VALUES ")
                                      .arg(quoted(table), quotedColumns.join(QStringLiteral(", ")))
                                  + QStringList(int(size), one).join(QStringLiteral(", ")));
}

} // namespace

void insertRowsCached(const QString &table, const QStringList &columns, const QList<QVariantList> &rows,
                      const QSqlDatabase &db)
{
    if (rows.isEmpty() || columns.isEmpty())
        return;
    // Well under the bound values a statement may carry on either engine.
    constexpr qsizetype MaxValues = 999;
    const qsizetype largest = qMax<qsizetype>(1, MaxValues / columns.size());
    qsizetype from = 0;
    while (from < rows.size()) {
        const qsizetype size = qMin(largest, rows.size() - from);
        QVariantList params;
        params.reserve(size * columns.size());
        for (qsizetype i = from; i < from + size; ++i) {
            if (rows.at(i).size() != columns.size())
                throw DbError(QStringLiteral("a row of %1 values for %2 columns").arg(rows.at(i).size()).arg(columns.size()));
            params << rows.at(i);
        }
        writeCached(insertRowsText(table, columns, size), params, db);
        from += size;
    }
}

void clearStatementCache(const QString &connectionName)
{
    cache().remove(connectionName);
    clearNativeStatements(connectionName);
}

quint64 statementsRun()
{
    return counter();
}

void countStatement()
{
    ++counter();
}

quint64 statementsPrepared()
{
    return prepared();
}

void countPrepared()
{
    ++prepared();
}

} // namespace tarvan::db
