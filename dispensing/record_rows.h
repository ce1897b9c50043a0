// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of a reception list as the grids take them: every record a query gives, and the
// column list of its SELECT.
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

} // namespace tarvan::clinic
