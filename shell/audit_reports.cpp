// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/audit_reports.h"

#include "db/database.h"
#include "db/schema.h"
#include "shell/report_request.h"

#include <QHash>
#include <QSqlDatabase>

namespace tarvan {

QString auditTableOf(const QString &selector)
{
    static const QHash<QString, QString> tables{
        {QStringLiteral("A"), QStringLiteral("ZAA2")},  {QStringLiteral("B"), QStringLiteral("ZC2")},
        {QStringLiteral("C"), QStringLiteral("ZM2")},   {QStringLiteral("D"), QStringLiteral("ZFA2")},
        {QStringLiteral("E"), QStringLiteral("ZBA2")},  {QStringLiteral("F"), QStringLiteral("APRIN2")},
    };
    return tables.value(selector);
}

QList<QVariantMap> auditRows(const QString &selector)
{
    const QString table = auditTableOf(selector);
    if (table.isEmpty())
        return {};
    // Declared tables are created at start; the driver's own table list would also miss them
    // on PostgreSQL when the database lives in a schema of its own.
    if (!db::Schema::instance().table(table))
        return {};
    return reporting::rowsOf(QStringLiteral("SELECT * FROM %1").arg(db::quoted(table)));
}

} // namespace tarvan
