// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue_window_data.h"

#include "catalogue/price_lists.h"
#include "db/database.h"
#include "db/schema.h"
#include "shell/report_request.h"

#include <QSqlQuery>

namespace tarvan::catalogue {

QList<QVariantList> healthServiceRows(const QString &namePrefix, const QString &code)
{
    QVariantList params;
    const QString sql = healthServicesSql(namePrefix, namePrefix.isEmpty() ? code : QString(), &params);
    QSqlQuery q = db::exec(sql, params);
    QList<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        for (int c = 0; c < 5; ++c)
            row << q.value(c);
        rows << row;
    }
    return rows;
}

QList<QVariantMap> operatorReportHeader(const QString &operatorKey)
{
    return reporting::rowsOf(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                                 .arg(db::quoted(QStringLiteral("DPRIN1")), db::quoted(QStringLiteral("OPRATO"))),
                             {operatorKey});
}

} // namespace tarvan::catalogue
