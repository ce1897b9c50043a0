// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/clinic_site.h"

#include "db/database.h"
#include "db/schema.h"

#include <QSqlError>
#include "db/dialect.h"

#include <QSqlQuery>

namespace tarvan {

namespace {

// A column of the work-group member row with these names (family name in `name`): of the
// rows of a member filed under several groups, the first whose `preferColumn` holds
// `preferred`, else the first.
std::optional<QString> memberColumn(const QString &column, const QString &family, const QString &firstName,
                                    const QString &preferColumn, const QString &preferred)
{
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND %4 ORDER BY CASE WHEN %5 = ? THEN 0 ELSE 1 END, %6")
                            .arg(db::quoted(column), db::quoted(QStringLiteral("pgroh")),
                                 db::equalsIgnoringCase(QStringLiteral("name")),
                                 db::equalsIgnoringCase(QStringLiteral("nameb")), db::quoted(preferColumn),
                                 db::quoted(QStringLiteral("primar")));
    QSqlQuery q = db::exec(sql, {family, firstName, preferred});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

} // namespace

std::optional<QString> workGroupMemberCode(const QString &family, const QString &firstName, const QString &group)
{
    return memberColumn(QStringLiteral("cod1"), family, firstName, QStringLiteral("grohkari"), group);
}

std::optional<QString> workGroupOfMember(const QString &family, const QString &firstName, const QString &code)
{
    return memberColumn(QStringLiteral("grohkari"), family, firstName, QStringLiteral("cod1"), code);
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
