// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporting/report_request.h"
#include "db/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace tarvan::reporting {

QList<QVariantMap> rowsOf(const QString &sql, const QVariantList &params)
{
    QList<QVariantMap> rows;
    QSqlQuery q = db::exec(sql, params);
    while (q.next()) {
        const QSqlRecord rec = q.record();
        QVariantMap row;
        for (int i = 0; i < rec.count(); ++i)
            row.insert(rec.fieldName(i), q.value(i));
        rows.append(row);
    }
    return rows;
}

} // namespace tarvan::reporting
