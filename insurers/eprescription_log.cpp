// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/eprescription_log.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/transaction.h"

#include <QSqlQuery>

namespace tarvan::dispensing {

void trimEPrescriptionLog()
{
    db::exec(QStringLiteral("DELETE FROM \"ANFOLANZA8\" WHERE \"PRIMAR\" IN "
                            "(SELECT \"PRIMAR\" FROM \"ANFOLANZA8\" ORDER BY \"PRIMAR\" LIMIT %1) "
                            "AND (SELECT COUNT(*) FROM \"ANFOLANZA8\") > %2")
                 .arg(TrimmedEntries)
                 .arg(LogKeptEntries));
}

bool appendEPrescriptionLog(const QString &text)
{
    db::Transaction tx;
    if (!db::scalar(QStringLiteral("SELECT 1 FROM \"ANFOLANZA8\" LIMIT 1")).isValid())
        return false;
    db::exec(db::insertStatement(QStringLiteral("ANFOLANZA8"), {QStringLiteral("a1")}), {text});
    tx.commit();
    return true;
}

QList<qint64> ePrescriptionLogKeys()
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"PRIMAR\" FROM \"ANFOLANZA8\" ORDER BY \"PRIMAR\""));
    QList<qint64> keys;
    while (q.next())
        keys << q.value(0).toLongLong();
    return keys;
}

QString ePrescriptionLogText(qint64 key)
{
    return db::scalar(QStringLiteral("SELECT \"a1\" FROM \"ANFOLANZA8\" WHERE \"PRIMAR\" = ?"), {key}).toString();
}

} // namespace tarvan::dispensing
