// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The read path of the busiest look-ups (a scan, an item by its code, a page of a list, a
// report over every item): a statement prepared once per connection whose rows are read by
// position. The rows come straight off the engine's own client library on the connection
// Qt opened (the same library, connection and transaction, values always bound), which
// spares the copies Qt's classes make of every row: each value is made once, as Qt's
// driver would make it. On PostgreSQL the values travel as bound parameters of a prepared
// statement (Qt's driver sends them spelled out in an EXECUTE, parsed at every run). Values
// Qt converts in ways of its own (dates, bytes) and a dropped server connection go through
// the statement cache.
#include "db/statement_cache.h"

#include <memory>
#include <optional>

namespace tarvan::db {

class RowReader
{
public:
    RowReader(RowReader &&other) noexcept;
    RowReader &operator=(RowReader &&) = delete;
    RowReader(const RowReader &) = delete;
    RowReader &operator=(const RowReader &) = delete;
    ~RowReader();

    // The next row; false past the last. Throws DbError when the engine fails.
    bool next();
    int columnCount() const;
    // The value as Qt's driver gives it (whole numbers as qlonglong, reals as double,
    // texts as QString, NULL as a null QVariant).
    QVariant value(int column) const;
    bool isNull(int column) const;
    // A text column as text (NULL as empty text).
    QString text(int column) const;
    // For a reader of many rows that writes values out as they come, without a QVariant or
    // a QString per value: a whole number as the engine gives it (SQLite's integer storage;
    // on PostgreSQL an integer, or a numeric without a fraction, which value() gives as a
    // double), and a text value's UTF-8 bytes, valid until next(). Nothing for NULL or any
    // other value, which value() reads as before.
    std::optional<qint64> integer(int column) const;
    std::optional<QByteArrayView> utf8(int column) const;
    // The result's columns by name.
    QSqlRecord record() const;
    // Back before the first row of a server result, which is read whole; false for any other
    // reader, whose rows are gone once read.
    bool rewind();

    // Rows the statement changed, once it has run to its end.
    qsizetype rowsChanged() const;

    struct Native;
    struct Server;
    struct Pending;

private:
    friend RowReader readCached(const QString &, const QVariantList &, const QSqlDatabase &);
    friend RowReader readPlannedForValues(const QString &, const QVariantList &, const QSqlDatabase &);
    friend RowReader sendCached(const QString &, const QVariantList &, const QSqlDatabase &);
    friend RowReader sendPlannedForValues(const QString &, const QVariantList &, const QSqlDatabase &);
    explicit RowReader(CachedQuery query);
    explicit RowReader(std::shared_ptr<Native> native);
    explicit RowReader(std::unique_ptr<Server> server);
    explicit RowReader(std::unique_ptr<Pending> pending);
    // Reads the result of a statement sent to the server, once.
    void settle();

    std::optional<CachedQuery> m_query;
    std::shared_ptr<Native> m_native;
    std::unique_ptr<Server> m_server;
    std::unique_ptr<Pending> m_pending;
};

// Runs a reading statement with bound values (prepared once per connection, keyed by its
// text; a nested read of the same text gets a statement of its own). Throws DbError.
RowReader readCached(const QString &sql, const QVariantList &params = {},
                     const QSqlDatabase &db = Database::connection());

// Runs a reading statement whose best plan depends on its values (a typed prefix that one
// letter long matches every item and four letters long a handful): on PostgreSQL it is
// parsed and planned for the values at every run, in the same one round trip as a prepared
// statement's run; on SQLite it is the cached statement readCached runs. Only for a statement whose generic plan is shown to be worse. Throws DbError.
RowReader readPlannedForValues(const QString &sql, const QVariantList &params = {},
                               const QSqlDatabase &db = Database::connection());

// As readCached and readPlannedForValues, but on PostgreSQL they return as soon as the
// statement is sent: the server works on it while the caller works on what it read before,
// and its rows are read when the reader is first asked for them (a failure is thrown then).
// Another statement of this file's reads on the connection takes the result in first; one
// through Qt's driver would find the connection busy. Elsewhere they read as the others do.
RowReader sendCached(const QString &sql, const QVariantList &params = {},
                     const QSqlDatabase &db = Database::connection());
RowReader sendPlannedForValues(const QString &sql, const QVariantList &params = {},
                               const QSqlDatabase &db = Database::connection());

// Runs a statement that changes rows, as readCached; the number of rows it changed.
qsizetype writeCached(const QString &sql, const QVariantList &params = {},
                      const QSqlDatabase &db = Database::connection());

// Finalizes the engine statements kept for a connection; called wherever its cache is
// cleared, before the connection closes.
void clearNativeStatements(const QString &connectionName);

} // namespace tarvan::db
