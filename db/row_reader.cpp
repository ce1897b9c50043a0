// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/row_reader.h"

#include "db/error_text.h"
#include "db/transaction.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QStringEncoder>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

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

// A server result, read whole: its rows stay with the client library until it is dropped.
struct RowReader::Server {
    PGresult *result = nullptr;
    int row = -1;
    int rows = 0;
    std::vector<int> types; // per column, the value type Qt's driver gives it
    QSqlRecord record;

    Server() = default;
    Server(const Server &) = delete;
    Server &operator=(const Server &) = delete;
    ~Server() { PQclear(result); }
};

// A statement sent to the server whose result has not been read yet: the connection is busy
// with it until it is.
struct RowReader::Pending {
    PGconn *connection = nullptr; // none once the connection closed: its result was read then
    QSqlDatabase db;
    QString sql;
    QVariantList params;
    bool prepared = false; // false for the server's unnamed statement, whose columns come with its result
    std::vector<int> types;
    QSqlRecord record;
    // The result, once read ahead of its reader because another statement was to run.
    bool taken = false;
    PGresult *result = nullptr;
};

namespace {

using Native = RowReader::Native;

// A statement prepared on the server under a name of its own, with the value types of its
// columns; `viaQt` when a column's values are ones Qt converts its own way.
struct ServerStatement {
    PGconn *connection = nullptr;
    QByteArray name;
    int parameters = 0;
    bool viaQt = false;
    std::vector<int> types;
    QSqlRecord record;
};
using ServerCache = QHash<QString, QHash<QString, std::shared_ptr<ServerStatement>>>;

ServerCache &serverCache()
{
    static thread_local ServerCache c;
    return c;
}

PGconn *serverHandle(const QSqlDatabase &db)
{
    if (Database::dialectOf(db) != Dialect::PostgreSQL)
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // Qt names the handle's type by the structure the client library's typedef stands for
    // ("pg_conn*"); "PGconn*" is what a driver that registers the typedef would say.
    if (!handle.isValid()
        || (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<PGconn *const *>(handle.constData());
}

// The value type Qt's PostgreSQL driver gives a column of this type; none for the types it
// converts to dates, times or bytes.
std::optional<int> serverValueType(Oid type)
{
    switch (type) {
    case 16: return QMetaType::Bool;                   // bool
    case 20: return QMetaType::LongLong;               // int8
    case 21: case 23: case 26: case 24: case 28: case 29: return QMetaType::Int; // int2, int4, oid, regproc, xid, cid
    case 700: case 701: case 1700: return QMetaType::Double; // float4, float8, numeric
    case 17: case 1082: case 1083: case 1266: case 1114: case 1184: return std::nullopt;
    default: return QMetaType::QString;
    }
}

// The statement with its '?' marks numbered as the server wants them ($1, $2 ...); marks
// inside quoted texts and names stay.
QByteArray numberedMarks(const QString &sql, int &marks)
{
    QString out;
    out.reserve(sql.size() + 16);
    QChar quote;
    marks = 0;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('?')) {
            out += QLatin1Char('$') + QString::number(++marks);
            continue;
        }
        out += c;
    }
    return out.toUtf8();
}

DbError serverError(const PGresult *result, PGconn *connection, const QString &sql)
{
    const char *state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const QString text = QString::fromUtf8(result ? PQresultErrorMessage(result) : PQerrorMessage(connection)).trimmed();
    const QSqlError error(text, QStringLiteral("Unable to execute statement"), QSqlError::StatementError,
                          QString::fromLatin1(state ? state : ""));
    qCWarning(lcDatabase).noquote() << "statement failed:" << textWithoutValues(error.text()) << "| statement:" << sql;
    return DbError::fromDriver(error, Dialect::PostgreSQL);
}

std::shared_ptr<ServerStatement> prepareOnServer(PGconn *connection, const QString &sql)
{
    static thread_local quint64 names = 0;
    auto statement = std::make_shared<ServerStatement>();
    statement->connection = connection;
    statement->name = "tarvan_read_" + QByteArray::number(++names);
    const QByteArray text = numberedMarks(sql, statement->parameters);
    PGresult *prepared = PQprepare(connection, statement->name.constData(), text.constData(), 0, nullptr);
    const bool ok = PQresultStatus(prepared) == PGRES_COMMAND_OK;
    if (!ok) {
        const DbError error = serverError(prepared, connection, sql);
        PQclear(prepared);
        throw error;
    }
    PQclear(prepared);
    PGresult *described = PQdescribePrepared(connection, statement->name.constData());
    if (PQresultStatus(described) != PGRES_COMMAND_OK) {
        const DbError error = serverError(described, connection, sql);
        PQclear(described);
        throw error;
    }
    for (int c = 0; c < PQnfields(described); ++c) {
        const std::optional<int> type = serverValueType(PQftype(described, c));
        statement->viaQt = statement->viaQt || !type;
        statement->types.push_back(type.value_or(QMetaType::QString));
        statement->record.append(QSqlField(QString::fromUtf8(PQfname(described, c)), QMetaType(statement->types.back())));
    }
    PQclear(described);
    countPrepared();
    return statement;
}

// Values the server statement takes as text exactly as Qt's driver would spell them.
bool bindsOnServer(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QString: return true;
    default: return false;
    }
}

bool isNullValue(const QVariant &v)
{
    return v.isNull() || (v.typeId() == QMetaType::QString && static_cast<const QString *>(v.constData())->isNull());
}

// The statement sent on each connection whose result is still on its way.
QHash<PGconn *, RowReader::Pending *> &sentStatements()
{
    static thread_local QHash<PGconn *, RowReader::Pending *> s;
    return s;
}

// The result on its way on the connection, and the end of the results after it.
PGresult *takeResult(PGconn *connection)
{
    PGresult *result = PQgetResult(connection);
    for (PGresult *rest = result ? PQgetResult(connection) : nullptr; rest; rest = PQgetResult(connection))
        PQclear(rest);
    return result;
}

// Reads the result of a statement sent on the connection and not read yet, keeping it for
// its reader, so that the connection can take another statement.
void collectSent(PGconn *connection)
{
    if (RowReader::Pending *pending = sentStatements().take(connection)) {
        pending->result = takeResult(connection);
        pending->taken = true;
    }
}

// The result of a sent statement, read now unless it was read ahead.
PGresult *resultOf(RowReader::Pending &pending)
{
    if (pending.taken || !pending.connection)
        return std::exchange(pending.result, nullptr);
    sentStatements().remove(pending.connection);
    return takeResult(pending.connection);
}


// The server connection when it can take a statement now with these values; nothing
// otherwise.
PGconn *readyServer(const QSqlDatabase &db, const QVariantList &params)
{
    PGconn *connection = serverHandle(db);
    if (!connection || PQstatus(connection) != CONNECTION_OK)
        return nullptr;
    collectSent(connection);
    PGTransactionStatusType state = PQtransactionStatus(connection);
    if (state == PQTRANS_ACTIVE) {
        // Qt's driver reads the end of a statement's results only when it sends its next
        // statement, and drops whatever is left unread there: a statement read through Qt
        // before (even one read to its last row) leaves the connection busy. What is left
        // is dropped here as Qt would drop it, so that the statement still runs on the
        // server instead of going through Qt's driver, and everything after it with it.
        while (PGresult *rest = PQgetResult(connection))
            PQclear(rest);
        state = PQtransactionStatus(connection);
    }
    if (state != PQTRANS_IDLE && state != PQTRANS_INTRANS)
        return nullptr;
    if (!std::all_of(params.cbegin(), params.cend(), bindsOnServer))
        return nullptr;
    return connection;
}

// The values as the server takes them, spelled as Qt's driver would spell them: texts, a
// null pointer for NULL. Every text goes into one buffer, each ended by a zero byte, so that
// a statement of many values makes one allocation rather than one per value.
struct ServerValues {
    QByteArray texts;
    std::vector<const char *> values;
    explicit ServerValues(const QVariantList &params) : values(std::size_t(params.size()), nullptr)
    {
        std::vector<qsizetype> starts(values.size(), -1);
        texts.reserve(params.size() * 24);
        QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        for (qsizetype i = 0; i < params.size(); ++i) {
            const QVariant &v = params.at(i);
            if (isNullValue(v))
                continue;
            starts[std::size_t(i)] = texts.size();
            append(v, utf8);
            texts.append('\0');
        }
        for (std::size_t i = 0; i < starts.size(); ++i)
            if (starts[i] >= 0)
                values[i] = texts.constData() + starts[i];
    }

private:
    template <typename Number>
    void appendNumber(Number n)
    {
        char digits[24];
        texts.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr - digits);
    }
    void append(const QVariant &v, QStringEncoder &utf8)
    {
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong: appendNumber(v.toLongLong()); return;
        case QMetaType::UInt:
        case QMetaType::ULongLong: appendNumber(v.toULongLong()); return;
        case QMetaType::Double: {
            // The shortest spelling that reads back as the same value, as Qt's driver spells
            // it: 0.1 is "0.1", so that a NUMERIC column stores it and compares equal to it
            // (17 digits would be "0.10000000000000001"). A whole number, most quantities and
            // prices, is spelled as its integer (a negative zero as "0").
            const double d = v.toDouble();
            if (std::abs(d) < 1e15 && d == std::trunc(d)) {
                appendNumber(qint64(d));
                return;
            }
            char digits[32];
            texts.append(digits, std::to_chars(digits, digits + sizeof digits, d).ptr - digits);
            return;
        }
        default: {
            const QString &text = *static_cast<const QString *>(v.constData());
            const qsizetype at = texts.size();
            texts.resize(at + utf8.requiredSpace(text.size()));
            char *end = utf8.appendToBuffer(texts.data() + at, text);
            texts.resize(end - texts.constData());
        }
        }
    }
};

// The result of a statement run on the server, or the error it raised; nothing for a
// dropped connection outside a transaction, which the statement cache recovers.
std::unique_ptr<RowReader::Server> serverResult(PGresult *result, PGconn *connection, const QSqlDatabase &db,
                                                const QString &sql)
{
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        const DbError error = serverError(result, connection, sql);
        PQclear(result);
        if (PQstatus(connection) != CONNECTION_OK && !Transaction::isActive(db))
            return nullptr;
        throw error;
    }
    countStatement();
    auto server = std::make_unique<RowReader::Server>();
    server->result = result;
    server->rows = PQntuples(result);
    return server;
}

// The statement prepared on this connection, prepared now on its first run; nothing when its
// columns are ones Qt converts.
std::shared_ptr<ServerStatement> serverStatement(const QSqlDatabase &db, PGconn *connection, const QString &sql,
                                                 const QVariantList &params)
{
    std::shared_ptr<ServerStatement> &slot = serverCache()[db.connectionName()][sql];
    if (slot && slot->connection != connection)
        slot.reset();
    if (!slot)
        slot = prepareOnServer(connection, sql);
    const std::shared_ptr<ServerStatement> statement = slot;
    if (statement->viaQt)
        return nullptr;
    if (statement->parameters != params.size())
        throw DbError(QStringLiteral("Parameter count mismatch"));
    return statement;
}

// The columns of a result of the server's unnamed statement; false when one is a column Qt
// converts.
bool takeColumnsOfResult(RowReader::Server &server)
{
    for (int c = 0; c < PQnfields(server.result); ++c) {
        const std::optional<int> type = serverValueType(PQftype(server.result, c));
        if (!type)
            return false;
        server.types.push_back(*type);
        server.record.append(QSqlField(QString::fromUtf8(PQfname(server.result, c)), QMetaType(*type)));
    }
    return true;
}

// Sends the statement: prepared once on the connection, or as the server's unnamed statement
// (parsed and planned for these values in the same round trip) when `planned`. Nothing when
// the connection cannot take it now (it is still reading another result, or the values or
// columns are ones Qt converts), or was dropped outside a transaction, which the statement
// cache recovers.
std::unique_ptr<RowReader::Pending> sendToServer(const QSqlDatabase &db, const QString &sql, const QVariantList &params,
                                                 bool planned)
{
    PGconn *connection = readyServer(db, params);
    if (!connection)
        return nullptr;
    RowReader::Pending pending{connection, db, sql, params};
    QByteArray text;
    QByteArray name;
    if (planned) {
        int marks = 0;
        text = numberedMarks(sql, marks);
        if (marks != params.size())
            throw DbError(QStringLiteral("Parameter count mismatch"));
    } else {
        const std::shared_ptr<ServerStatement> statement = serverStatement(db, connection, sql, params);
        if (!statement)
            return nullptr;
        name = statement->name;
        pending.prepared = true;
        pending.types = statement->types;
        pending.record = statement->record;
    }
    const ServerValues values(params);
    const int sent = planned ? PQsendQueryParams(connection, text.constData(), int(params.size()), nullptr,
                                                 values.values.data(), nullptr, nullptr, 0)
                             : PQsendQueryPrepared(connection, name.constData(), int(params.size()), values.values.data(),
                                                   nullptr, nullptr, 0);
    if (!sent) {
        const DbError error = serverError(nullptr, connection, sql);
        if (PQstatus(connection) != CONNECTION_OK && !Transaction::isActive(db))
            return nullptr;
        throw error;
    }
    auto out = std::make_unique<RowReader::Pending>(std::move(pending));
    sentStatements().insert(connection, out.get());
    return out;
}

// The rows of a sent statement, or the error it raised; nothing when they must be read
// through Qt's driver (a dropped connection outside a transaction, columns Qt converts).
std::unique_ptr<RowReader::Server> receive(RowReader::Pending &pending)
{
    PGresult *result = resultOf(pending);
    const ExecStatusType status = PQresultStatus(result);
    if (!pending.connection && status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        // The connection closed (or was replaced) before the reader was first asked: what it
        // took in then is all there is, and the closed connection is never asked again.
        const char *why = result ? PQresultErrorMessage(result) : "";
        qCWarning(lcDatabase).noquote() << "a sent statement's connection closed before its result was read:"
                                        << textWithoutValues(QString::fromUtf8(why).trimmed())
                                        << "| statement:" << pending.sql;
        PQclear(result);
        // The server's code for a connection that is gone, so that the user is told the cause.
        throw DbError::fromDriver(QSqlError(QStringLiteral("connection closed before the result was read"),
                                            QString(), QSqlError::ConnectionError, QStringLiteral("08003")),
                                  Dialect::PostgreSQL);
    }
    // Gone when the connection was lost, or a statement of Qt's driver ran before it was read.
    if (!result)
        throw serverError(nullptr, pending.connection, pending.sql);
    std::unique_ptr<RowReader::Server> server = serverResult(result, pending.connection, pending.db, pending.sql);
    if (!server)
        return nullptr;
    if (!pending.prepared)
        return takeColumnsOfResult(*server) ? std::move(server) : nullptr;
    server->types = pending.types;
    server->record = pending.record;
    return server;
}

// Runs the statement on the server and waits for its rows, as sendToServer and receive.
std::unique_ptr<RowReader::Server> runOnServer(const QSqlDatabase &db, const QString &sql, const QVariantList &params,
                                               bool planned)
{
    const std::unique_ptr<RowReader::Pending> pending = sendToServer(db, sql, params, planned);
    return pending ? receive(*pending) : nullptr;
}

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
        // A null of a number's type (a header's empty number column) is NULL, as Qt binds it.
        switch (v.isNull() ? QMetaType::UnknownType : v.typeId()) {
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

RowReader::RowReader(std::unique_ptr<Server> server) : m_server(std::move(server)) {}

RowReader::RowReader(std::unique_ptr<Pending> pending) : m_pending(std::move(pending)) {}

RowReader::RowReader(RowReader &&other) noexcept
    : m_query(std::move(other.m_query)), m_native(std::move(other.m_native)), m_server(std::move(other.m_server)),
      m_pending(std::move(other.m_pending))
{
    other.m_query.reset();
}

RowReader::~RowReader()
{
    if (m_pending) // read to its end and dropped, so that the connection can take its next statement
        PQclear(resultOf(*m_pending));
    if (!m_native)
        return;
    // Ends the read: the statement lets go of its snapshot of the file.
    sqlite3_reset(m_native->statement);
    m_native->inUse = false;
}

void RowReader::settle()
{
    if (!m_pending)
        return;
    const std::unique_ptr<Pending> pending = std::move(m_pending);
    if ((m_server = receive(*pending)))
        return;
    // A dropped connection outside a transaction, or columns Qt converts: as the reads that
    // wait for their rows take them.
    m_query.emplace(execCached(pending->sql, pending->params, pending->db));
}

bool RowReader::next()
{
    settle();
    if (m_query)
        return m_query->next();
    if (m_server) {
        if (m_server->row + 1 >= m_server->rows) {
            m_server->row = m_server->rows;
            return false;
        }
        ++m_server->row;
        return true;
    }
    const int rc = sqlite3_step(m_native->statement);
    m_native->columnsAgain();
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw engineError(m_native->connection, QString::fromUtf8(sqlite3_sql(m_native->statement)));
}

bool RowReader::rewind()
{
    settle();
    if (!m_server)
        return false;
    m_server->row = -1;
    return true;
}

int RowReader::columnCount() const
{
    const_cast<RowReader *>(this)->settle();
    if (m_server)
        return int(m_server->types.size());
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
    if (m_server) {
        const Server &r = *m_server;
        if (column < 0 || column >= int(r.types.size()) || r.row < 0 || r.row >= r.rows)
            return {};
        const int type = r.types[std::size_t(column)];
        if (PQgetisnull(r.result, r.row, column))
            return QVariant(QMetaType(type));
        const char *text = PQgetvalue(r.result, r.row, column);
        switch (type) {
        case QMetaType::Bool: return QVariant(text[0] == 't');
        case QMetaType::Int: return QVariant(int(std::strtol(text, nullptr, 10)));
        // As Qt's driver: a whole number of eight bytes that is not negative comes unsigned.
        case QMetaType::LongLong:
            return text[0] == '-' ? QVariant(qlonglong(std::strtoll(text, nullptr, 10)))
                                  : QVariant(qulonglong(std::strtoull(text, nullptr, 10)));
        case QMetaType::Double: return QVariant(QByteArray::fromRawData(text, qsizetype(qstrlen(text))).toDouble());
        default: return QVariant(QString::fromUtf8(text, PQgetlength(r.result, r.row, column)));
        }
    }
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
    if (m_server)
        return PQgetisnull(m_server->result, m_server->row, column) != 0;
    return sqlite3_column_type(m_native->statement, column) == SQLITE_NULL;
}

QString RowReader::text(int column) const
{
    if (m_query)
        return m_query->value(column).toString();
    if (m_server) {
        if (const std::optional<QByteArrayView> bytes = utf8(column))
            return QString::fromUtf8(*bytes);
        return value(column).toString();
    }
    sqlite3_stmt *s = m_native->statement;
    switch (sqlite3_column_type(s, column)) {
    case SQLITE_TEXT: {
        // The file keeps its texts as UTF-8: they are decoded here at once, rather than
        // copied into UTF-16 by the engine first.
        const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(s, column));
        return QString::fromUtf8(t, sqlite3_column_bytes(s, column));
    }
    case SQLITE_NULL: return QString();
    default: return value(column).toString();
    }
}

std::optional<qint64> RowReader::integer(int column) const
{
    if (m_server) {
        const Server &r = *m_server;
        if (column < 0 || column >= int(r.types.size()) || r.row < 0 || r.row >= r.rows
            || PQgetisnull(r.result, r.row, column))
            return std::nullopt;
        const int type = r.types[std::size_t(column)];
        if (type != QMetaType::Int && type != QMetaType::LongLong && type != QMetaType::Double)
            return std::nullopt;
        const char *text = PQgetvalue(r.result, r.row, column);
        const char *end = text + PQgetlength(r.result, r.row, column);
        qint64 n = 0;
        // A number beyond the signed range goes the way value() takes it.
        auto [at, error] = std::from_chars(text, end, n);
        if (error != std::errc())
            return std::nullopt;
        // A numeric column's whole value comes with its zero decimals ("2.00").
        if (type == QMetaType::Double && at != end && *at == '.') {
            ++at;
            while (at != end && *at == '0')
                ++at;
        }
        if (at != end)
            return std::nullopt;
        return n;
    }
    if (!m_native || column < 0 || column >= m_native->columns
        || sqlite3_column_type(m_native->statement, column) != SQLITE_INTEGER)
        return std::nullopt;
    return qint64(sqlite3_column_int64(m_native->statement, column));
}

std::optional<QByteArrayView> RowReader::utf8(int column) const
{
    if (m_server) {
        const Server &r = *m_server;
        if (column < 0 || column >= int(r.types.size()) || r.row < 0 || r.row >= r.rows
            || r.types[std::size_t(column)] != QMetaType::QString || PQgetisnull(r.result, r.row, column))
            return std::nullopt;
        return QByteArrayView(PQgetvalue(r.result, r.row, column), PQgetlength(r.result, r.row, column));
    }
    if (!m_native || column < 0 || column >= m_native->columns
        || sqlite3_column_type(m_native->statement, column) != SQLITE_TEXT)
        return std::nullopt;
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_native->statement, column));
    return QByteArrayView(text, sqlite3_column_bytes(m_native->statement, column));
}

QSqlRecord RowReader::record() const
{
    const_cast<RowReader *>(this)->settle();
    if (m_query)
        return m_query->record();
    if (m_server)
        return m_server->record;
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

RowReader readPlannedForValues(const QString &sql, const QVariantList &params, const QSqlDatabase &db)
{
    if (db.isValid() && db.isOpen() && Database::dialectOf(db) == Dialect::PostgreSQL) {
        if (std::unique_ptr<RowReader::Server> server = runOnServer(db, sql, params, true))
            return RowReader(std::move(server));
        return RowReader(execCached(sql, params, db));
    }
    return readCached(sql, params, db);
}

RowReader sendCached(const QString &sql, const QVariantList &params, const QSqlDatabase &db)
{
    if (db.isValid() && db.isOpen() && Database::dialectOf(db) == Dialect::PostgreSQL) {
        if (std::unique_ptr<RowReader::Pending> pending = sendToServer(db, sql, params, false))
            return RowReader(std::move(pending));
        return RowReader(execCached(sql, params, db));
    }
    return readCached(sql, params, db);
}

RowReader sendPlannedForValues(const QString &sql, const QVariantList &params, const QSqlDatabase &db)
{
    if (db.isValid() && db.isOpen() && Database::dialectOf(db) == Dialect::PostgreSQL) {
        if (std::unique_ptr<RowReader::Pending> pending = sendToServer(db, sql, params, true))
            return RowReader(std::move(pending));
        return RowReader(execCached(sql, params, db));
    }
    return readCached(sql, params, db);
}

RowReader readCached(const QString &sql, const QVariantList &params, const QSqlDatabase &db)
{
    if (db.isValid() && db.isOpen() && Database::dialectOf(db) == Dialect::PostgreSQL) {
        if (std::unique_ptr<RowReader::Server> server = runOnServer(db, sql, params, false))
            return RowReader(std::move(server));
        return RowReader(execCached(sql, params, db));
    }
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
    const_cast<RowReader *>(this)->settle();
    if (m_server)
        return QByteArray(PQcmdTuples(m_server->result)).toLongLong();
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
    // A sent statement's result is read now, while its connection is still there.
    const QList<PGconn *> busy = sentStatements().keys();
    for (PGconn *connection : busy) {
        RowReader::Pending *pending = sentStatements().value(connection);
        if (pending->db.connectionName() == connectionName) {
            collectSent(connection);
            // The connection is freed when it closes or is opened again.
            pending->connection = nullptr;
        }
    }
    nativeCache().remove(connectionName);
    serverCache().remove(connectionName);
}

} // namespace tarvan::db
