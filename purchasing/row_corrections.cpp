// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/row_corrections.h"

#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/text_fold.h"
#include "db/transaction.h"

namespace tarvan::purchasing {

namespace {

// Gives the operator's rows the numbers 1, 2, 3 ... in their present order.
void renumber(const QString &table, const QString &operatorKey)
{
    QList<qint64> order;
    {
        db::CachedQuery rows = db::execCached(QStringLiteral("SELECT \"RADEF\" FROM %1 WHERE \"OPRATO\" = ? ORDER BY \"RADEF\"")
                                      .arg(table),
                                  {operatorKey});
        while (rows.next())
            order << rows.value(0).toLongLong();
    }
    // Through negative numbers first, so that no two rows share a number on the way.
    db::execCached(QStringLiteral("UPDATE %1 SET \"RADEF\" = -\"RADEF\" - 1 WHERE \"OPRATO\" = ?").arg(table), {operatorKey});
    for (int i = 0; i < order.size(); ++i)
        db::execCached(QStringLiteral("UPDATE %1 SET \"RADEF\" = ? WHERE \"OPRATO\" = ? AND \"RADEF\" = ?").arg(table),
                 {i + 1, operatorKey, -order.at(i) - 1});
}

std::optional<qint64> wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 n = foldDigits(text.trimmed()).toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

} // namespace

int deleteWorkingRow(Family family, const QString &operatorKey, int radef)
{
    const QString table = db::quoted(workingTable(family));
    db::Transaction tx;
    db::execCached(QStringLiteral("DELETE FROM %1 WHERE \"OPRATO\" = ? AND \"RADEF\" = ?").arg(table), {operatorKey, radef});
    renumber(table, operatorKey);
    const int remaining = workingRowCount(family, operatorKey);
    tx.commit();
    return remaining;
}

AddedRow replaceWorkingRow(Family family, const RowInput &row, int radef)
{
    const QString table = db::quoted(workingTable(family));
    db::Transaction tx;
    const QString where = QStringLiteral(" WHERE \"OPRATO\" = ? AND \"RADEF\" = ?");
    if (!db::scalarCached(QStringLiteral("SELECT 1 FROM %1").arg(table) + where, {row.operatorKey, radef}).isValid())
        return {};
    db::execCached(QStringLiteral("DELETE FROM %1").arg(table) + where, {row.operatorKey, radef});
    AddedRow added = addWorkingRow(family, row);
    if (added.outcome != AddOutcome::Added) {
        tx.rollback();
        return added;
    }
    // The new row came last; it takes the old row's number and the rows after it move on.
    db::execCached(QStringLiteral("UPDATE %1 SET \"RADEF\" = -1").arg(table) + where, {row.operatorKey, added.radef});
    db::execCached(QStringLiteral("UPDATE %1 SET \"RADEF\" = \"RADEF\" + 1 WHERE \"OPRATO\" = ? AND \"RADEF\" >= ?").arg(table),
             {row.operatorKey, radef});
    db::execCached(QStringLiteral("UPDATE %1 SET \"RADEF\" = ?").arg(table) + where, {radef, row.operatorKey, -1});
    renumber(table, row.operatorKey);
    tx.commit();
    added.radef = radef;
    return added;
}

std::optional<qint64> packageQuantity(const QString &packages, const QString &perPackage, QString *error)
{
    const auto a = wholeNumber(packages);
    const auto b = wholeNumber(perPackage);
    qint64 product = 0;
    if (!a || !b || qMulOverflow(*a, *b, &product)) {
        if (error)
            *error = QStringLiteral("تعداد در بسته و تعداد بسته بايد عدد صحيح باشند.");
        return std::nullopt;
    }
    return product;
}

std::optional<QString> setPackageSize(qint64 code, const QString &text)
{
    const QString t = text.trimmed();
    const auto value = wholeNumber(t);
    if (!t.isEmpty() && !value)
        return QStringLiteral("تعداد بسته بايد عدد صحيح باشد.");
    db::Transaction tx;
    db::execCached(QStringLiteral("UPDATE \"D\" SET \"K2\" = ? WHERE \"COD1\" = ?"),
             {t.isEmpty() ? QVariant() : QVariant(QString::number(*value)), code});
    tx.commit();
    return std::nullopt;
}

} // namespace tarvan::purchasing
