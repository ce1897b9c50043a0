// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/clinic_site.h"

#include "db/database.h"
#include "db/schema.h"
#include "shell/stock_zeroing.h"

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

QString departmentRefusal(const QString &departmentSentence, const QString &family, const QString &firstName)
{
    const QString who = (family + QLatin1Char(' ') + firstName).trimmed();
    return departmentSentence + QLatin1Char(' ')
           + QStringLiteral(u"کاربر «%1» در هيچ گروه کاري ثبت نشده است.\n"
                            u"مدير سيستم پزشک را با گروه کاري و شماره نظام پزشکي در فهرست پزشکان پذيرش "
                            u"(صفحه اصلي، «درمانگاهي»، F2) ثبت مي کند؛ سپس در «گروه کاري» صفحه اصلي، کاربر هم نام "
                            u"او را انتخاب و «ثبت» مي کند. نام و نام خانوادگي کاربر بايد با نام پزشک يکي باشد.")
                 .arg(who.isEmpty() ? QStringLiteral(u"بي نام") : who);
}

QString otherGroupNotice(const QString &department, const QString &ownGroup, const QString &family,
                         const QString &firstName)
{
    const QString who = (family + QLatin1Char(' ') + firstName).trimmed();
    return QStringLiteral(u"کاربر «%1» در گروه کاري «%2» ثبت نشده است؛ بخش با گروه کاري خود او، «%3»، باز مي شود.")
        .arg(who, department, ownGroup);
}

QString noAdmissionsToday(const QString &councilNumber)
{
    return QStringLiteral(u"امروز بيماري براي پزشک با شماره نظام پزشکي «%1» پذيرش نشده است؛ "
                          u"اين بخش بيماران امروز همين پزشک را نشان مي دهد. بيمار را در پذيرش (صفحه اصلي، «درمانگاهي») "
                          u"به اين پزشک پذيرش کنيد.")
        .arg(councilNumber);
}

BrowserRegistration registerUserInWorkGroup(const QString &family, const QString &firstName, const QString &group)
{
    const QString who = (family + QLatin1Char(' ') + firstName).trimmed();
    if (who.isEmpty())
        return {false, QStringLiteral(u"کاربري نمايش داده نشده است؛ کاربر پزشک را با پيکان‌هاي بالاي نام انتخاب کنيد.")};
    if (group.trimmed().isEmpty())
        return {false, QStringLiteral(u"گروه کاري نمايش داده نشده است؛ گروه را در فهرست پزشکان پذيرش (صفحه اصلي، "
                                      u"«درمانگاهي»، F2) بيفزاييد و با پيکان‌ها انتخاب کنيد.")};
    // The staff-list doctor of the same names gives the council number the admissions carry.
    QSqlQuery doctor = db::exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND %4 ORDER BY %5")
                                    .arg(db::quoted(QStringLiteral("NEZAMPEZESHKI")), db::quoted(QStringLiteral("ppezeshk")),
                                         db::equalsIgnoringCase(QStringLiteral("NAMEPZ")),
                                         db::equalsIgnoringCase(QStringLiteral("NAMEPZB")),
                                         db::quoted(QStringLiteral("id"))),
                                {family.trimmed(), firstName.trimmed()});
    if (!doctor.next())
        return {false, QStringLiteral(u"پزشکي به نام «%1» در فهرست پزشکان پذيرش نيست. نام و نام خانوادگي کاربر بايد با "
                                      u"نام پزشک در فهرست پزشکان پذيرش (صفحه اصلي، «درمانگاهي»، F2) يکي باشد.")
                           .arg(who)};
    const QString code = doctor.value(0).toString().trimmed();
    doctor.finish();
    if (code.isEmpty() || code == QLatin1String("-"))
        return {false, QStringLiteral(u"شماره نظام پزشکي «%1» در فهرست پزشکان پذيرش ثبت نشده است؛ آن را در آن فهرست "
                                      u"(صفحه اصلي، «درمانگاهي»، F2) وارد کنيد.")
                           .arg(who)};
    const QString sameRow = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 AND %3 AND %4 = ? AND %5 = ?")
                                .arg(db::quoted(QStringLiteral("pgroh")), db::equalsIgnoringCase(QStringLiteral("name")),
                                     db::equalsIgnoringCase(QStringLiteral("nameb")),
                                     db::quoted(QStringLiteral("grohkari")), db::quoted(QStringLiteral("cod1")));
    if (db::scalar(sameRow, {family.trimmed(), firstName.trimmed(), group, code}).toLongLong() > 0)
        return {false, QStringLiteral(u"«%1» با شماره نظام پزشکي %2 پيش از اين در گروه کاري «%3» ثبت شده است.")
                           .arg(who, code, group)};
    const WorkGroupRegistration added = addWorkGroupMember({family.trimmed(), firstName.trimmed(), group, code});
    return {added.done, added.message};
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
