// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/working_lines.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/signin_lock.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "insurers/coverage_decision.h"
#include "shell/session.h"

#include <QSqlQuery>

namespace tarvan::dispensing {

QString operatorKeyOfUser(const QString &userId)
{
    const std::optional<qint64> id = parseWholeNumber(userId);
    if (!id)
        return {};
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"family\", \"name\", \"username\" FROM \"u\" WHERE \"id\" = ?"), {*id});
    if (!q.next())
        return {};
    return operatorKeyOf(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
}

int deleteWorkingLines(const QString &operatorKey)
{
    // Only when the operator has rows at all: the common case (nothing left over) writes nothing.
    const QVariant any = db::scalar(QStringLiteral("SELECT 1 FROM \"C\" WHERE \"OPRATO\" = ?"), {operatorKey});
    if (!any.isValid())
        return 0;
    QSqlQuery q = db::exec(QStringLiteral("DELETE FROM \"C\" WHERE \"OPRATO\" = ?"), {operatorKey});
    return q.numRowsAffected();
}

int deleteEditCopiesOfSignedOutOperators()
{
    QStringList keys;
    QSqlQuery distinct = db::exec(QStringLiteral("SELECT DISTINCT \"OPRATO\" FROM \"CC\" WHERE \"OPRATO\" IS NOT NULL"));
    while (distinct.next())
        keys << distinct.value(0).toString();

    // The users behind each key; one user name per signed-in session.
    QHash<QString, QStringList> userNamesByKey;
    QSqlQuery users = db::exec(QStringLiteral("SELECT \"family\", \"name\", \"username\" FROM \"u\""));
    while (users.next()) {
        const QString key = operatorKeyOf(users.value(0).toString(), users.value(1).toString(), users.value(2).toString());
        userNamesByKey[key] << users.value(2).toString();
    }

    db::Transaction tx;
    // Rows without an operator belong to nobody who could be editing.
    int deleted = db::exec(QStringLiteral("DELETE FROM \"CC\" WHERE \"OPRATO\" IS NULL")).numRowsAffected();
    for (const QString &key : std::as_const(keys)) {
        bool signedIn = false;
        for (const QString &userName : userNamesByKey.value(key)) {
            if (!userName.isEmpty() && db::SignInLock::isSignedIn(userName)) {
                signedIn = true;
                break;
            }
        }
        if (signedIn)
            continue;
        deleted += db::exec(QStringLiteral("DELETE FROM \"CC\" WHERE \"OPRATO\" = ?"), {key}).numRowsAffected();
    }
    tx.commit();
    return deleted;
}

std::optional<WorkstationPrintOptions> workstationPrintOptions(const QString &computerName)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"TADY\", \"TMARJO\", \"TAMAL\", \"TTAK\", \"BNOS\" "
                                          "FROM \"APRIN5\" WHERE \"BHZENF\" = ?"),
                           {computerName});
    if (!q.next())
        return std::nullopt;
    const auto on = [&q](int i) { return !q.value(i).isNull() && q.value(i).toInt() == 1; };
    return WorkstationPrintOptions{on(0), on(1), on(2), on(3), on(4)};
}

void setWorkstationPrintOption(const QString &computerName, const QString &column, bool on)
{
    static const QStringList columns{QStringLiteral("TADY"), QStringLiteral("TMARJO"), QStringLiteral("TAMAL"),
                                     QStringLiteral("TTAK"), QStringLiteral("BNOS")};
    if (!columns.contains(column))
        throw db::DbError(QStringLiteral("unknown print option column ") + column);
    const QString col = db::quoted(column);
    db::Transaction tx;
    QSqlQuery updated = db::exec(QStringLiteral("UPDATE \"APRIN5\" SET %1 = ? WHERE \"BHZENF\" = ?").arg(col),
                                 {on ? 1 : 0, computerName});
    if (updated.numRowsAffected() <= 0)
        db::exec(db::insertStatement(QStringLiteral("APRIN5"), {QStringLiteral("BHZENF"), column}),
                 {computerName, on ? 1 : 0});
    tx.commit();
}

void setWorkstationHistoryFill(const QString &computerName, bool on)
{
    setWorkstationPrintOption(computerName, QStringLiteral("BNOS"), on);
}

std::optional<WorkingLineItem> readWorkingLineItem(qint64 line)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"COD1\", \"NAMBER\" FROM \"C\" WHERE \"PRIMAR\" = ?"), {line});
    if (!q.next())
        return std::nullopt;
    const auto quantity = Quantity::fromVariant(q.value(1));
    if (!quantity)
        return std::nullopt;
    return WorkingLineItem{q.value(0).toLongLong(), *quantity};
}

QList<QVariantList> readWorkingLineGrid(const QString &operatorKey)
{
    QStringList columns;
    for (const QString &c : WorkingLineGridColumns)
        columns << db::quoted(c);
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1 FROM \"C\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\", \"PRIMAR\"")
                               .arg(columns.join(QStringLiteral(", "))),
                           {operatorKey});
    QList<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < int(WorkingLineGridColumns.size()); ++i)
            row << q.value(i);
        rows << row;
    }
    return rows;
}

QSet<qint64> workingLinesOffServicesList(const QString &operatorKey)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT c.\"PRIMAR\" FROM \"C\" c JOIN \"D\" d ON d.\"COD1\" = c.\"COD1\" "
                                          "WHERE c.\"OPRATO\" = ? AND c.\"ARTICL\" = ? AND NOT EXISTS ("
                                          "SELECT 1 FROM \"AA\" a WHERE a.\"NAME3\" = d.\"COD5\" AND a.\"SALTOT\" <> 0)"),
                           {operatorKey, coverage_texts::NonInsured});
    QSet<qint64> lines;
    while (q.next())
        lines.insert(q.value(0).toLongLong());
    return lines;
}

} // namespace tarvan::dispensing
