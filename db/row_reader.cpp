// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/row_reader.h"

#include "db/error_text.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>

#include <sqlite3.h>

#include <algorithm>

namespace tarvan::db {

// One engine statement. Qt's SQLite driver and this file load the same shared SQLite
// library, so the connection handle Qt hands out is one this code may use.
struct RowReader::Native {
    sqlite3 *connection = nullptr;
    sqlite3_stmt *statement = nullptr;
    bool inUse = false;
    int columns = 0;
    std::optional<QSqlRecord> record;

    void columnsAgain();
    Native() = default;
    Native(const Native &) = delete;
    Native &operator=(const Native &) = delete;
    ~Native()
    {
        if (statement)
            sqlite3_finalize(statement);
    }
};

namespace {

using Native = RowReader::Native;
// connection name -> statement text -> statement; per thread, as the statement cache.
using NativeCache = QHash<QString, QHash<QString, std::shared_ptr<Native>>>;

NativeCache &nativeCache()
{
    static thread_local NativeCache c;
    return c;
}

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    if (Database::dialectOf(db) != Dialect::SQLite)
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// Values the engine statement binds exactly as Qt's driver binds them; anything else (dates,
// unsigned 64-bit numbers, the program's own value types) goes through Qt.
bool bindsNatively(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Int:
    case QMetaType::Bool:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QByteArray: return true;
    default: return false;
    }
}

DbError engineError(sqlite3 *connection, const QString &sql)
{
    const QSqlError error(QString::fromUtf8(sqlite3_errmsg(connection)), QStringLiteral("Unable to execute statement"),
                          QSqlError::StatementError, QString::number(sqlite3_extended_errcode(connection)));
    qCWarning(lcDatabase).noquote() << "statement failed:" << textWithoutValues(error.text()) << "| statement:" << sql;
    return DbError::fromDriver(error, Dialect::SQLite);
}

std::shared_ptr<Native> prepareNative(sqlite3 *connection, const QString &sql, bool persistent)
{
    auto n = std::make_shared<Native>();
    n->connection = connection;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v3(connection, text.constData(), int(text.size()),
                                      persistent ? SQLITE_PREPARE_PERSISTENT : 0, &n->statement, nullptr);
    if (rc != SQLITE_OK || !n->statement)
        throw engineError(connection, sql);
    n->columns = sqlite3_column_count(n->statement);
    countPrepared();
    return n;
}

void bind(Native &n, const QVariantList &params, const QString &sql)
{
    sqlite3_stmt *s = n.statement;
    if (sqlite3_bind_parameter_count(s) != params.size())
        throw DbError(QStringLiteral("Parameter count mismatch"));
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &v = params.at(i);
        const int at = i + 1;
        int rc = SQLITE_OK;
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::Bool: rc = sqlite3_bind_int(s, at, v.toInt()); break;
        case QMetaType::UInt:
        case QMetaType::LongLong: rc = sqlite3_bind_int64(s, at, v.toLongLong()); break;
        case QMetaType::Double: rc = sqlite3_bind_double(s, at, v.toDouble()); break;
        case QMetaType::QString: {
            const QString *t = static_cast<const QString *>(v.constData());
            rc = t->isNull() ? sqlite3_bind_null(s, at)
                             : sqlite3_bind_text16(s, at, t->utf16(), int(t->size() * sizeof(QChar)), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray *b = static_cast<const QByteArray *>(v.constData());
            rc = b->isNull() ? sqlite3_bind_null(s, at)
                             : sqlite3_bind_blob(s, at, b->constData(), int(b->size()), SQLITE_TRANSIENT);
            break;
        }
        default: rc = sqlite3_bind_null(s, at); break;
        }
        if (rc != SQLITE_OK)
            throw engineError(n.connection, sql);
    }
}

int columnTypeOf(const char *declared)
{
    const QString type = QString::fromUtf8(declared).toLower();
    if (type == QLatin1String("integer") || type == QLatin1String("int"))
        return QMetaType::Int;
    if (type == QLatin1String("double") || type == QLatin1String("float") || type == QLatin1String("real")
        || type.startsWith(QLatin1String("numeric")))
        return QMetaType::Double;
    if (type == QLatin1String("blob"))
        return QMetaType::QByteArray;
    if (type == QLatin1String("boolean") || type == QLatin1String("bool"))
        return QMetaType::Bool;
    return QMetaType::QString;
}

} // namespace

RowReader::RowReader(CachedQuery query) : m_query(std::move(query)) {}

RowReader::RowReader(std::shared_ptr<Native> native) : m_native(std::move(native))
{
    m_native->inUse = true;
}

RowReader::RowReader(RowReader &&other) noexcept
    : m_query(std::move(other.m_query)), m_native(std::move(other.m_native))
{
    other.m_query.reset();
}

RowReader::~RowReader()
{
    if (!m_native)
        return;
    // Ends the read: the statement lets go of its snapshot of the file.
    sqlite3_reset(m_native->statement);
    m_native->inUse = false;
}

bool RowReader::next()
{
    if (m_query)
        return m_query->next();
    const int rc = sqlite3_step(m_native->statement);
    m_native->columnsAgain();
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw engineError(m_native->connection, QString::fromUtf8(sqlite3_sql(m_native->statement)));
}

int RowReader::columnCount() const
{
    return m_query ? m_query->record().count() : m_native->columns;
}

// A statement whose table changed is prepared again by the engine: its columns are taken
// again with it.
void RowReader::Native::columnsAgain()
{
    const int count = sqlite3_column_count(statement);
    if (count != columns) {
        columns = count;
        record.reset();
    }
}

QVariant RowReader::value(int column) const
{
    if (m_query)
        return m_query->value(column);
    sqlite3_stmt *s = m_native->statement;
    if (column < 0 || column >= m_native->columns)
        return {};
    switch (sqlite3_column_type(s, column)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(s, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(s, column));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(s, column)),
                                   sqlite3_column_bytes(s, column)));
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    default: return QVariant(text(column));
    }
}

bool RowReader::isNull(int column) const
{
    if (m_query)
        return m_query->value(column).isNull();
    return sqlite3_column_type(m_native->statement, column) == SQLITE_NULL;
}

QString RowReader::text(int column) const
{
    if (m_query)
        return m_query->value(column).toString();
    sqlite3_stmt *s = m_native->statement;
    switch (sqlite3_column_type(s, column)) {
    case SQLITE_TEXT: {
        const void *t = sqlite3_column_text16(s, column);
        return QString(static_cast<const QChar *>(t), sqlite3_column_bytes16(s, column) / int(sizeof(QChar)));
    }
    case SQLITE_NULL: return QString();
    default: return value(column).toString();
    }
}

QSqlRecord RowReader::record() const
{
    if (m_query)
        return m_query->record();
    if (!m_native->record) {
        QSqlRecord r;
        for (int i = 0; i < m_native->columns; ++i) {
            QString name = QString::fromUtf8(sqlite3_column_name(m_native->statement, i));
            name.remove(QLatin1Char('"'));
            r.append(QSqlField(name, QMetaType(columnTypeOf(sqlite3_column_decltype(m_native->statement, i)))));
        }
        m_native->record = r;
    }
    return *m_native->record;
}

RowReader readCached(const QString &sql, const QVariantList &params, const QSqlDatabase &db)
{
    sqlite3 *connection = db.isValid() && db.isOpen() ? sqliteHandle(db) : nullptr;
    if (!connection || !std::all_of(params.cbegin(), params.cend(), bindsNatively))
        return RowReader(execCached(sql, params, db));
    std::shared_ptr<Native> &slot = nativeCache()[db.connectionName()][sql];
    // A statement of an earlier connection of the same name is of no use.
    if (slot && !slot->inUse && slot->connection != connection)
        slot.reset();
    std::shared_ptr<Native> statement;
    if (slot && slot->inUse) {
        statement = prepareNative(connection, sql, false); // nested: one of its own
    } else {
        if (!slot)
            slot = prepareNative(connection, sql, true);
        statement = slot;
    }
    bind(*statement, params, sql);
    countStatement();
    return RowReader(std::move(statement));
}

qsizetype RowReader::rowsChanged() const
{
    return m_query ? m_query->numRowsAffected() : qsizetype(sqlite3_changes64(m_native->connection));
}

qsizetype writeCached(const QString &sql, const QVariantList &params, const QSqlDatabase &db)
{
    RowReader r = readCached(sql, params, db);
    while (r.next()) {
    }
    return r.rowsChanged();
}

void clearNativeStatements(const QString &connectionName)
{
    nativeCache().remove(connectionName);
}

} // namespace tarvan::db
