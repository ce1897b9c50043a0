// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/price_notices.h"

#include "db/database.h"

#include <QSqlQuery>

namespace tarvan {

QStringList priceNoticeTitles()
{
    return {QStringLiteral("کدژنريک"), QStringLiteral("نام دارو"), QStringLiteral("تامين"),
            QStringLiteral("خدمات"),   QStringLiteral("مسلح"),     QStringLiteral("آزاد")};
}

QList<QStringList> priceNotices()
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"Field1\", \"Field2\", \"Field3\", \"Field4\", \"Field5\", \"Field6\" "
                                          "FROM \"momo\""));
    QList<QStringList> rows;
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < 6; ++i)
            row << q.value(i).toString();
        rows << row;
    }
    return rows;
}

} // namespace tarvan
