// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of a reception list as the grids take them: every record a query gives, and the
// column list of its SELECT, and a record's column as text.
#include "db/row_reader.h"
#include "db/schema.h"

#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace tarvan::clinic {

inline QList<QSqlRecord> allRecords(QSqlQuery q)
{
    QList<QSqlRecord> rows;
    while (q.next())
        rows << q.record();
    return rows;
}

inline QList<QSqlRecord> allRecords(db::RowReader q)
{
    QList<QSqlRecord> rows;
    QSqlRecord columns;
    while (q.next()) {
        if (columns.isEmpty())
            columns = q.record();
        QSqlRecord row = columns;
        for (int i = 0; i < row.count(); ++i)
            row.setValue(i, q.value(i));
        rows << row;
    }
    return rows;
}

// A record's column as text: NULL as empty.
inline QString recordText(const QSqlRecord &row, const QString &column)
{
    const QVariant v = row.value(column);
    return v.isNull() ? QString() : v.toString();
}

} // namespace tarvan::clinic
