// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/planner_statistics.h"

#include "db/schema.h"

#include <QSqlError>
#include <QSqlQuery>

namespace tarvan::db {

namespace {

// Rows an analysis looks at per index; the planner needs the shape of the data, not every row.
constexpr int AnalysisLimit = 1000;

// The highest item code when statistics were last gathered, kept with the database.
const char *const AnalysedItemsMark = "planner_statistics_items";

} // namespace

bool refreshPlannerStatistics(const QSqlDatabase &db)
{
    if (Database::dialectOf(db) != Dialect::SQLite)
        return false;
    try {
        if (!scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'D'"), {}, db).isValid())
            return false;
        // Codes only grow, so the highest code tells how far the item master has grown, read
        // from the key alone.
        const qint64 items = scalar(QStringLiteral("SELECT COALESCE(MAX(\"COD1\"), 0) FROM \"D\""), {}, db).toLongLong();
        bool known = false;
        const qint64 analysed = databaseMarkValue(QLatin1String(AnalysedItemsMark), db).toLongLong(&known);
        if (known && items <= 2 * qMax<qint64>(analysed, 500))
            return false;
        exec(QStringLiteral("PRAGMA analysis_limit = %1").arg(AnalysisLimit), {}, db);
        exec(QStringLiteral("ANALYZE"), {}, db);
        setDatabaseMark(QLatin1String(AnalysedItemsMark), QString::number(items), false, db);
        return true;
    } catch (const DbError &) {
        // Already in the log; the searches still work, only slower.
        return false;
    }
}

void optimizePlannerStatistics(const QSqlDatabase &db)
{
    if (!db.isOpen() || Database::dialectOf(db) != Dialect::SQLite)
        return;
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA analysis_limit = %1").arg(AnalysisLimit));
    q.exec(QStringLiteral("PRAGMA optimize"));
}

} // namespace tarvan::db
