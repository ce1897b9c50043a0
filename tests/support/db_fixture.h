// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "db/database.h"
#include "db/schema.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>

namespace tarvan::test {

enum class Engine { SQLite, PostgreSQL };

// A fresh database with the whole schema for one test, opened as the default connection:
// a new SQLite file in a temporary folder, or a new schema on the PostgreSQL server named
// by TARVAN_TEST_PG ("host=... port=... user=... dbname=..."). Also points the settings
// file at a temporary file and makes password hashing cheap.
class DbFixture
{
public:
    // A new database holds the sale types without an insurer; most tests build the plan
    // table they need from nothing, so the fixture leaves it empty unless asked.
    enum class Plans { None, Fresh };
    explicit DbFixture(Engine engine = Engine::SQLite, Plans plans = Plans::None);
    ~DbFixture();
    DbFixture(const DbFixture &) = delete;
    DbFixture &operator=(const DbFixture &) = delete;

    Engine engine() const { return m_engine; }
    const db::ConnectionSettings &settings() const { return m_settings; }
    // Arguments that let a child process open the same database (see connectChild).
    QStringList childArguments() const;
    QString folder() const { return m_dir.path(); }

    // Whether a PostgreSQL server was named. In CI its absence is a failure.
    static bool postgresAvailable();

private:
    Engine m_engine;
    QTemporaryDir m_dir;
    db::ConnectionSettings m_settings;
};

// Adds an "engine" column with a SQLite row and, when a server is named (always in CI), a
// PostgreSQL row; use in a _data() function, then `DbFixture db(engineFromData())`.
void addEngineRows();
Engine engineFromData();

// In a child process: opens the database that childArguments() describes.
void connectChild(const QStringList &args);

// Starts `count` copies of this test program as "--child NAME args..." and waits for all;
// returns their exit codes. Each child's standard error goes to ours.
QList<int> runChildren(const QString &name, const QStringList &args, int count, int timeoutMs = 120000);

// A small item master: inserts one item and returns its code. Counters start at 0.
qint64 insertItem(const QString &name1, const QString &form = QStringLiteral("TAB"),
                  const QString &dose = QStringLiteral("10MG"), qint64 sale1 = 10000);

// The rows a table holds on a fresh database: its seed rows, or the reference rows written
// after the tables are created (the doctors' specialties).
qint64 freshRowCount(const db::TableDecl &table);

// A row of `table` with the columns' values, as a test's fixture writes it.
void insertRow(const QString &table, const QVariantMap &values);

} // namespace tarvan::test
