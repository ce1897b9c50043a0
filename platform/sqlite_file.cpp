// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's side of an SQLite database: one table, read-only. Only a table is read: a
// view of that name could compute for ever (a recursive view) or make millions of rows out
// of nothing, and a virtual table runs code of its module.
#include "platform/outside_formats.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlError>
#include <QSqlRecord>

namespace tarvan::outside::formats {

namespace {

Reading readTable(QSqlDatabase &db, const Request &request)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The file's schema may name functions; none of them runs on this reader's behalf.
    q.exec(QStringLiteral("PRAGMA trusted_schema = OFF"));
    q.exec(QStringLiteral("PRAGMA query_only = ON"));
    if (!q.prepare(QStringLiteral("SELECT \"type\", \"name\", \"sql\" FROM \"sqlite_master\" WHERE \"name\" = ? COLLATE NOCASE"))) {
        return refused(Refusal::Unreadable);
    }
    q.addBindValue(request.table);
    if (!q.exec())
        return refused(Refusal::Unreadable);
    if (!q.next())
        return refused(Refusal::NoSuchTable);
    const QString type = q.value(0).toString();
    const QString name = q.value(1).toString();
    const QString sql = q.value(2).toString().simplified();
    q.finish();
    if (type != QLatin1String("table") || sql.startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
        return refused(Refusal::NotATable);

    QString quotedName = name;
    quotedName.replace(QLatin1Char('"'), QLatin1String("\"\""));
    if (!q.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(quotedName)))
        return refused(Refusal::Unreadable);
    Reading reading;
    const QSqlRecord record = q.record();
    for (int i = 0; i < record.count(); ++i)
        reading.table.fields << Field{record.fieldName(i), 0, 0, 0};
    while (q.next()) {
        if (reading.table.rows.size() >= request.maxRows)
            return refused(Refusal::TooLarge);
        QStringList row;
        for (int i = 0; i < record.count(); ++i)
            row << (q.value(i).isNull() ? QString() : q.value(i).toString());
        reading.table.rows << row;
    }
    if (q.lastError().isValid())
        return refused(Refusal::Unreadable);
    return reading;
}

} // namespace

Reading readSqlite(const Request &request)
{
    const QString connection = QStringLiteral("outside-file");
    Reading reading;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(request.path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        reading = db.open() ? readTable(db, request) : refused(Refusal::Unreadable);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return reading;
}

} // namespace tarvan::outside::formats
