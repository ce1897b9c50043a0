// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/clinic_site.h"

#include "db/database.h"
#include "db/schema.h"

#include <QSqlError>
#include "db/dialect.h"

#include <QSqlQuery>
#include <QSqlQueryModel>

namespace tarvan {

std::optional<QString> workGroupMemberCode(const QString &family, const QString &firstName)
{
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND %4 ORDER BY %5")
                            .arg(db::quoted(QStringLiteral("cod1")), db::quoted(QStringLiteral("pgroh")),
                                 db::equalsIgnoringCase(QStringLiteral("name")),
                                 db::equalsIgnoringCase(QStringLiteral("nameb")),
                                 db::quoted(QStringLiteral("primar")));
    QSqlQuery q = db::exec(sql, {family, firstName});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

void loadWorkGroups(QSqlQueryModel &model)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1, %2, %3, %4 FROM %5 ORDER BY %1")
                               .arg(db::quoted(QStringLiteral("primar")), db::quoted(QStringLiteral("grohkari")),
                                    db::quoted(QStringLiteral("name")), db::quoted(QStringLiteral("nameb")),
                                    db::quoted(QStringLiteral("pgroh"))));
    model.setQuery(std::move(q));
    model.setHeaderData(1, Qt::Horizontal, QStringLiteral("گروه کاري"));
    model.setHeaderData(2, Qt::Horizontal, QStringLiteral("نام"));
    model.setHeaderData(3, Qt::Horizontal, QStringLiteral("نام خانوادگي"));
}

} // namespace tarvan
