// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/report_request.h"
#include "db/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace tarvan::reporting {

QVariantMap ReportTable::row(qsizetype at) const
{
    QVariantMap out;
    if (at < 0 || at >= rows.size())
        return out;
    const QVariantList &values = rows.at(at);
    for (qsizetype c = 0; c < columns.size() && c < values.size(); ++c)
        out.insert(columns.at(c), values.at(c));
    return out;
}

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
