// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/working_table_wipe.h"

#include "db/database.h"
#include "db/schema.h"
#include "db/signin_lock.h"
#include "db/transaction.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

namespace tarvan::insurers {

QStringList wipedTables()
{
    return {QStringLiteral("C"), QStringLiteral("CC"), QStringLiteral("FA"), QStringLiteral("FAA"),
            QStringLiteral("BA"), QStringLiteral("BAA"), QStringLiteral("M"), QStringLiteral("MM")};
}

WipeResult wipeWorkingTables(const QString &runningOperator)
{
    // The user names behind each operator key (family, one blank, first name).
    QHash<QString, QStringList> userNamesByKey;
    QSqlQuery users = db::exec(QStringLiteral("SELECT \"family\", \"name\", \"username\" FROM \"u\""));
    while (users.next())
        userNamesByKey[users.value(0).toString() + QLatin1Char(' ') + users.value(1).toString()]
            << users.value(2).toString();
    const auto signedInElsewhere = [&](const QString &key) {
        if (key == runningOperator)
            return false;
        for (const QString &userName : userNamesByKey.value(key))
            if (!userName.isEmpty() && db::SignInLock::isSignedIn(userName))
                return true;
        return false;
    };

    WipeResult result;
    db::Transaction tx;
    QSet<QString> kept;
    for (const QString &table : wipedTables()) {
        const QString t = db::quoted(table);
        QStringList keys;
        QSqlQuery distinct = db::exec(
            QStringLiteral("SELECT DISTINCT \"OPRATO\" FROM %1 WHERE \"OPRATO\" IS NOT NULL").arg(t));
        while (distinct.next())
            keys << distinct.value(0).toString();
        QStringList keep;
        for (const QString &key : std::as_const(keys))
            if (signedInElsewhere(key))
                keep << key;
        if (keep.isEmpty()) {
            result.rowsDeleted += db::exec(QStringLiteral("DELETE FROM %1").arg(t)).numRowsAffected();
            continue;
        }
        QVariantList params;
        QStringList marks;
        for (const QString &key : std::as_const(keep)) {
            params << key;
            marks << QStringLiteral("?");
            kept.insert(key);
        }
        result.rowsDeleted += db::exec(QStringLiteral("DELETE FROM %1 WHERE \"OPRATO\" IS NULL OR \"OPRATO\" NOT IN (%2)")
                                           .arg(t, marks.join(QStringLiteral(", "))),
                                       params)
                                  .numRowsAffected();
    }
    tx.commit();
    result.keptOperators = QStringList(kept.begin(), kept.end());
    result.keptOperators.sort();
    return result;
}

} // namespace tarvan::insurers
