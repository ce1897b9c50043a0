// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floor every benchmark step is compared with: statements written by hand against the
// engines' own C APIs (sqlite3_* and libpq), each prepared once per connection and run with
// bound values, the rows read by position. What a careful C program would send for the same
// reads and writes; nothing of Qt's SQL classes is involved.
#include <libpq-fe.h>
#include <sqlite3.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// A bound value: NULL, a whole number, a real number or UTF-8 text.
struct Param {
    enum class Kind { Null, Int, Real, Text };
    Kind kind = Kind::Null;
    std::int64_t i = 0;
    double r = 0;
    std::string t;

    Param() = default;
    Param(std::nullptr_t) {}
    Param(int v) : kind(Kind::Int), i(v) {}
    Param(long v) : kind(Kind::Int), i(v) {}
    Param(long long v) : kind(Kind::Int), i(v) {}
    Param(double v) : kind(Kind::Real), r(v) {}
    Param(const char *v) : kind(Kind::Text), t(v) {}
    Param(std::string v) : kind(Kind::Text), t(std::move(v)) {}
    Param(std::string_view v) : kind(Kind::Text), t(v) {}

    // The value as the text a PostgreSQL parameter carries.
    std::string asText() const
    {
        switch (kind) {
        case Kind::Int: return std::to_string(i);
        case Kind::Real: {
            char buffer[64];
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, r).ptr;
            return std::string(buffer, end);
        }
        case Kind::Text: return t;
        case Kind::Null: break;
        }
        return {};
    }
};

using Params = std::vector<Param>;

// One result row, read by column position.
class Row
{
public:
    virtual ~Row() = default;
    virtual int columns() const = 0;
    virtual bool isNull(int column) const = 0;
    virtual std::int64_t integer(int column) const = 0;
    virtual double real(int column) const = 0;
    virtual std::string_view text(int column) const = 0;
};

using RowReader = std::function<void(const Row &)>;

class BareError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class BareConnection
{
public:
    virtual ~BareConnection() = default;

    // Runs a statement whose values are marked with '?'; `read` sees every row. Returns the
    // number of rows. The statement is prepared on its first run and kept.
    virtual int run(const std::string &sql, const Params &params = {}, const RowReader &read = {}) = 0;
    // As run(), for a statement whose best plan depends on its values: PostgreSQL parses and
    // plans it for them at every run (its unnamed statement, in one round trip).
    virtual int runPlanned(const std::string &sql, const Params &params = {}, const RowReader &read = {})
    {
        return run(sql, params, read);
    }
    // Statements that are not kept prepared (transaction control, set-up).
    virtual void execute(const std::string &sql) = 0;
    // Loads many rows into a table at once (set-up only, not counted).
    virtual void load(const std::string &table, const std::vector<std::string> &columns, int rows,
                      const std::function<Params(int)> &row) = 0;
    virtual bool postgres() const = 0;
    // The server process that answers this connection; 0 for an engine inside this program.
    virtual int serverProcess() const { return 0; }

    // A write transaction, or the one `statement` names (an isolation level, a read-only one).
    void begin(const std::string &statement = {})
    {
        execute(!statement.empty() ? statement : postgres() ? "BEGIN" : "BEGIN IMMEDIATE");
        ++m_statements;
    }
    void commit()
    {
        execute("COMMIT");
        ++m_statements;
    }
    std::uint64_t statements() const { return m_statements; }

    // The first column of the first row as a whole number; `fallback` without a row.
    std::int64_t integer(const std::string &sql, const Params &params = {}, std::int64_t fallback = 0)
    {
        std::int64_t value = fallback;
        bool first = true;
        run(sql, params, [&](const Row &r) {
            if (first && !r.isNull(0))
                value = r.integer(0);
            first = false;
        });
        return value;
    }

protected:
    std::uint64_t m_statements = 0;
};

// ---- SQLite ------------------------------------------------------------------------------

class SqliteRow final : public Row
{
public:
    explicit SqliteRow(sqlite3_stmt *s) : m_s(s) {}
    int columns() const override { return sqlite3_column_count(m_s); }
    bool isNull(int c) const override { return sqlite3_column_type(m_s, c) == SQLITE_NULL; }
    std::int64_t integer(int c) const override { return sqlite3_column_int64(m_s, c); }
    double real(int c) const override { return sqlite3_column_double(m_s, c); }
    std::string_view text(int c) const override
    {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_s, c));
        return p ? std::string_view(p, std::size_t(sqlite3_column_bytes(m_s, c))) : std::string_view();
    }

private:
    sqlite3_stmt *m_s;
};

class SqliteConnection final : public BareConnection
{
public:
    explicit SqliteConnection(const std::string &path)
    {
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            fail("open");
        // As the program's own connection is set up.
        sqlite3_busy_timeout(m_db, 30000);
        for (const char *pragma : {"PRAGMA journal_mode=WAL", "PRAGMA foreign_keys=ON", "PRAGMA synchronous=FULL",
                                   "PRAGMA cache_size=-65536"})
            execute(pragma);
    }
    ~SqliteConnection() override
    {
        for (auto &[sql, s] : m_statements_)
            sqlite3_finalize(s);
        sqlite3_close_v2(m_db);
    }

    int run(const std::string &sql, const Params &params, const RowReader &read) override
    {
        sqlite3_stmt *s = statement(sql);
        for (std::size_t i = 0; i < params.size(); ++i) {
            const Param &p = params[i];
            const int at = int(i) + 1;
            switch (p.kind) {
            case Param::Kind::Null: sqlite3_bind_null(s, at); break;
            case Param::Kind::Int: sqlite3_bind_int64(s, at, p.i); break;
            case Param::Kind::Real: sqlite3_bind_double(s, at, p.r); break;
            case Param::Kind::Text: sqlite3_bind_text(s, at, p.t.data(), int(p.t.size()), SQLITE_STATIC); break;
            }
        }
        ++m_statements;
        int rows = 0;
        SqliteRow row(s);
        for (;;) {
            const int rc = sqlite3_step(s);
            if (rc == SQLITE_ROW) {
                ++rows;
                if (read)
                    read(row);
                continue;
            }
            if (rc != SQLITE_DONE) {
                sqlite3_reset(s);
                fail(sql);
            }
            break;
        }
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return rows;
    }

    void execute(const std::string &sql) override
    {
        char *error = nullptr;
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string text = error ? error : "?";
            sqlite3_free(error);
            throw BareError(sql + ": " + text);
        }
    }

    void load(const std::string &table, const std::vector<std::string> &columns, int rows,
              const std::function<Params(int)> &row) override
    {
        std::string sql = "INSERT INTO \"" + table + "\" (";
        std::string marks;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            sql += (i ? ", \"" : "\"") + columns[i] + "\"";
            marks += i ? ", ?" : "?";
        }
        sql += ") VALUES (" + marks + ")";
        execute("BEGIN");
        for (int i = 0; i < rows; ++i)
            run(sql, row(i), {});
        execute("COMMIT");
    }

    bool postgres() const override { return false; }

private:
    sqlite3_stmt *statement(const std::string &sql)
    {
        auto it = m_statements_.find(sql);
        if (it != m_statements_.end())
            return it->second;
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v3(m_db, sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
            fail(sql);
        m_statements_.emplace(sql, s);
        return s;
    }
    [[noreturn]] void fail(const std::string &what) { throw BareError(what + ": " + sqlite3_errmsg(m_db)); }

    sqlite3 *m_db = nullptr;
    std::map<std::string, sqlite3_stmt *> m_statements_;
};

// ---- PostgreSQL --------------------------------------------------------------------------

class PostgresRow final : public Row
{
public:
    PostgresRow(PGresult *r, int row) : m_r(r), m_row(row) {}
    int columns() const override { return PQnfields(m_r); }
    bool isNull(int c) const override { return PQgetisnull(m_r, m_row, c); }
    std::int64_t integer(int c) const override
    {
        const std::string_view t = text(c);
        // A numeric column's whole value ("12.00") is read up to its point.
        std::int64_t v = 0;
        std::from_chars(t.data(), t.data() + t.size(), v);
        return v;
    }
    double real(int c) const override { return std::strtod(PQgetvalue(m_r, m_row, c), nullptr); }
    std::string_view text(int c) const override
    {
        return std::string_view(PQgetvalue(m_r, m_row, c), std::size_t(PQgetlength(m_r, m_row, c)));
    }

private:
    PGresult *m_r;
    int m_row;
};

class PostgresConnection final : public BareConnection
{
public:
    PostgresConnection(const std::string &conninfo, const std::string &schema)
    {
        m_db = PQconnectdb(conninfo.c_str());
        if (PQstatus(m_db) != CONNECTION_OK)
            throw BareError(std::string("connect: ") + PQerrorMessage(m_db));
        execute("SET client_encoding TO 'UTF8'");
        execute("SET client_min_messages TO warning");
        execute("SET jit TO off"); // as the program's own connection is set up
        if (!schema.empty())
            execute("SET search_path TO \"" + schema + "\"");
    }
    ~PostgresConnection() override { PQfinish(m_db); }
    int serverProcess() const override { return PQbackendPID(m_db); }

    int run(const std::string &sql, const Params &params, const RowReader &read) override
    {
        const std::string &name = statement(sql, int(params.size()));
        const Texts values(params);
        ++m_statements;
        return rowsOf(PQexecPrepared(m_db, name.c_str(), int(params.size()), values.values.data(), nullptr, nullptr, 0),
                      sql, read);
    }

    int runPlanned(const std::string &sql, const Params &params, const RowReader &read) override
    {
        const Texts values(params);
        ++m_statements;
        return rowsOf(PQexecParams(m_db, numbered(sql).c_str(), int(params.size()), nullptr, values.values.data(), nullptr,
                                   nullptr, 0),
                      sql, read);
    }

    // A result kept whole, to be read more than once.
    using Result = std::unique_ptr<PGresult, void (*)(PGresult *)>;

    // Runs a prepared statement and keeps its result.
    Result fetch(const std::string &sql, const Params &params)
    {
        const std::string &name = statement(sql, int(params.size()));
        const Texts values(params);
        ++m_statements;
        return checked(PQexecPrepared(m_db, name.c_str(), int(params.size()), values.values.data(), nullptr, nullptr, 0),
                       sql);
    }
    // Sends a statement (prepared, or planned for its values) and returns at once: the
    // server works on it while the caller writes what it read before; receive() takes its
    // result.
    void send(const std::string &sql, const Params &params, bool planned)
    {
        const Texts values(params);
        ++m_statements;
        const int sent =
            planned ? PQsendQueryParams(m_db, numbered(sql).c_str(), int(params.size()), nullptr, values.values.data(),
                                        nullptr, nullptr, 0)
                    : PQsendQueryPrepared(m_db, statement(sql, int(params.size())).c_str(), int(params.size()),
                                          values.values.data(), nullptr, nullptr, 0);
        if (!sent)
            throw BareError(sql + ": " + PQerrorMessage(m_db));
        m_sent = sql;
    }
    Result receive()
    {
        PGresult *r = PQgetResult(m_db);
        while (PGresult *rest = PQgetResult(m_db))
            PQclear(rest);
        return checked(r, m_sent);
    }

private:
    Result checked(PGresult *r, const std::string &sql)
    {
        const ExecStatusType status = PQresultStatus(r);
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
            const std::string error = r ? PQresultErrorMessage(r) : PQerrorMessage(m_db);
            PQclear(r);
            throw BareError(sql + ": " + error);
        }
        return Result(r, PQclear);
    }

    // The values as texts, a null pointer for NULL.
    struct Texts {
        std::vector<std::string> texts;
        std::vector<const char *> values;
        explicit Texts(const Params &params) : texts(params.size()), values(params.size())
        {
            for (std::size_t i = 0; i < params.size(); ++i) {
                if (params[i].kind == Param::Kind::Null)
                    continue;
                texts[i] = params[i].asText();
                values[i] = texts[i].c_str();
            }
        }
    };

    int rowsOf(PGresult *r, const std::string &sql, const RowReader &read)
    {
        const ExecStatusType status = PQresultStatus(r);
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
            const std::string error = PQresultErrorMessage(r);
            PQclear(r);
            throw BareError(sql + ": " + error);
        }
        const int rows = PQntuples(r);
        if (read)
            for (int i = 0; i < rows; ++i)
                read(PostgresRow(r, i));
        PQclear(r);
        return rows;
    }

    // '?' marks become $1, $2, ...
    static std::string numbered(const std::string &sql)
    {
        std::string text;
        int n = 0;
        for (char c : sql) {
            if (c == '?')
                text += "$" + std::to_string(++n);
            else
                text += c;
        }
        return text;
    }

public:
    void execute(const std::string &sql) override
    {
        PGresult *r = PQexec(m_db, sql.c_str());
        const ExecStatusType status = PQresultStatus(r);
        const std::string error = PQresultErrorMessage(r);
        PQclear(r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw BareError(sql + ": " + error);
    }

    void load(const std::string &table, const std::vector<std::string> &columns, int rows,
              const std::function<Params(int)> &row) override
    {
        std::string sql = "COPY \"" + table + "\" (";
        for (std::size_t i = 0; i < columns.size(); ++i)
            sql += (i ? ", \"" : "\"") + columns[i] + "\"";
        sql += ") FROM STDIN";
        PGresult *r = PQexec(m_db, sql.c_str());
        const bool ready = PQresultStatus(r) == PGRES_COPY_IN;
        PQclear(r);
        if (!ready)
            throw BareError(sql + ": " + PQerrorMessage(m_db));
        std::string buffer;
        for (int i = 0; i < rows; ++i) {
            const Params values = row(i);
            for (std::size_t c = 0; c < values.size(); ++c) {
                if (c)
                    buffer += '\t';
                if (values[c].kind == Param::Kind::Null) {
                    buffer += "\\N";
                    continue;
                }
                for (char ch : values[c].asText()) {
                    if (ch == '\\' || ch == '\t' || ch == '\n' || ch == '\r')
                        buffer += '\\';
                    buffer += ch;
                }
            }
            buffer += '\n';
            if (buffer.size() > (1 << 20)) {
                putCopy(buffer);
                buffer.clear();
            }
        }
        putCopy(buffer);
        if (PQputCopyEnd(m_db, nullptr) != 1)
            throw BareError(std::string("copy end: ") + PQerrorMessage(m_db));
        r = PQgetResult(m_db);
        const bool done = PQresultStatus(r) == PGRES_COMMAND_OK;
        const std::string error = PQresultErrorMessage(r);
        PQclear(r);
        while ((r = PQgetResult(m_db)))
            PQclear(r);
        if (!done)
            throw BareError("copy into " + table + ": " + error);
    }

    bool postgres() const override { return true; }

private:
    void putCopy(const std::string &data)
    {
        if (!data.empty() && PQputCopyData(m_db, data.data(), int(data.size())) != 1)
            throw BareError(std::string("copy: ") + PQerrorMessage(m_db));
    }

    // The statement prepared once under a name of its own.
    const std::string &statement(const std::string &sql, int params)
    {
        auto it = m_names.find(sql);
        if (it != m_names.end())
            return it->second;
        const std::string text = numbered(sql);
        const std::string name = "bare" + std::to_string(m_names.size() + 1);
        PGresult *r = PQprepare(m_db, name.c_str(), text.c_str(), params, nullptr);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        const std::string error = PQresultErrorMessage(r);
        PQclear(r);
        if (!ok)
            throw BareError(sql + ": " + error);
        return m_names.emplace(sql, name).first->second;
    }

    PGconn *m_db = nullptr;
    std::map<std::string, std::string> m_names;
    std::string m_sent;
};

} // namespace bench
