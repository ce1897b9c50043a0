// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/hidden_panel_actions.h"
#include "db/database.h"
#include "db/transaction.h"
#include "shell/access_code.h"

namespace tarvan::hospital {

QStringList filePoolNumbers()
{
    QStringList numbers;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"A1\" FROM \"ATAKHT\" ORDER BY \"A1\""));
    while (q.next())
        numbers << q.value(0).toString();
    return numbers;
}

bool mayClearPostedSheets(const QString &jobCode, const std::optional<QString> &typedCode)
{
    if (jobCode == QLatin1String("1"))
        return true;
    return typedCode && checkManagementAccessCode(*typedCode);
}

void clearPostedSheets()
{
    db::Transaction tx;
    db::exec(QStringLiteral("DELETE FROM \"AA22\""));
    db::exec(QStringLiteral("DELETE FROM \"AA2\""));
    tx.commit();
}

} // namespace tarvan::hospital
