// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/clinic_site.h"

#include "db/database.h"
#include "db/schema.h"

#include <QSqlError>
#include "db/dialect.h"

#include <QSqlQuery>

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



QList<UserNames> userNamesForBrowser()
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %4")
                               .arg(db::quoted(QStringLiteral("family")), db::quoted(QStringLiteral("name")),
                                    db::quoted(QStringLiteral("u")), db::quoted(QStringLiteral("id"))));
    QList<UserNames> names;
    while (q.next())
        names.append({q.value(0).toString(), q.value(1).toString()});
    return names;
}

QStringList workGroupNames()
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                               .arg(db::quoted(QStringLiteral("grohcar")), db::quoted(QStringLiteral("PGROHCAR")),
                                    db::quoted(QStringLiteral("id"))));
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

} // namespace tarvan
