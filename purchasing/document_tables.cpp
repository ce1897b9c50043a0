// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/document_tables.h"

#include "db/schema.h"
#include "db/tables.h"

namespace tarvan::purchasing {

QString workingTable(Family family)
{
    return family == Family::Purchase ? QStringLiteral("FA") : QStringLiteral("BA");
}

QString editCopyTable(Family family)
{
    return family == Family::Purchase ? QStringLiteral("FAA") : QStringLiteral("BAA");
}

QString headerTable(Family family)
{
    return family == Family::Purchase ? QStringLiteral("FA2") : QStringLiteral("BA2");
}

QString savedRowsTable(Family family)
{
    return family == Family::Purchase ? QStringLiteral("FA2-2") : QStringLiteral("BA2-2");
}

void deleteWorkingRows(Family family, const QString &operatorKey)
{
    db::exec(QStringLiteral("DELETE FROM %1 WHERE \"OPRATO\" = ?").arg(db::quoted(workingTable(family))), {operatorKey});
}

int workingRowCount(Family family, const QString &operatorKey)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE \"OPRATO\" = ?").arg(db::quoted(workingTable(family))),
                      {operatorKey})
        .toInt();
}

db::StockMove applyRowStockEffect(Family family, const QString &operatorKey, int radef, int direction)
{
    return applyRowStockEffectOn(workingTable(family), operatorKey, radef, direction);
}

db::StockMove applyRowStockEffectOn(const QString &rowsTable, const QString &operatorKey, int radef, int direction)
{
    const QString table = db::quoted(rowsTable);
    const QString where = QStringLiteral(" WHERE \"OPRATO\" = ? AND \"RADEF\" = ?");
    QSqlQuery row = db::exec(QStringLiteral("SELECT \"COD1\", \"NAMBER\", \"ANTGAL\" FROM %1").arg(table) + where,
                             {operatorKey, radef});
    if (!row.next())
        throw db::DbError(QStringLiteral("working row %1 missing").arg(radef),
                          QStringLiteral("رديف %1 در فاکتور نيست.").arg(radef));
    const qint64 code = row.value(0).toLongLong();
    const QVariant quantityValue = row.value(1);
    QString location = row.value(2).toString();
    const auto quantity = Quantity::fromVariant(quantityValue);
    if (!quantity && !quantityValue.isNull())
        throw db::DbError(QStringLiteral("unreadable quantity on row %1").arg(radef),
                          QStringLiteral("تعداد رديف %1 عدد نيست.").arg(radef));
    if (location.isEmpty())
        location = QStringLiteral("0");

    const db::StockMove move =
        db::StockDocumentPosting().applyRowStockEffect(code, location, quantity.value_or(Quantity()), direction);

    QStringList sets{QStringLiteral("\"ANTGAL\" = ?"), QStringLiteral("\"NAMBER\" = ?")};
    QVariantList params{location, quantity.value_or(Quantity()).toSqlValue()};
    for (const QString &c : db::stockCounterColumns()) {
        sets << QStringLiteral("%1 = ?").arg(db::quoted(c));
        params << move.before.value(c).toSqlValue();
    }
    for (const QString &c : db::stockCounterColumns()) {
        sets << QStringLiteral("%1 = ?").arg(db::quoted(QStringLiteral("1") + c));
        params << move.after.value(c).toSqlValue();
    }
    params << operatorKey << radef;
    db::exec(QStringLiteral("UPDATE %1 SET %2").arg(table, sets.join(QStringLiteral(", "))) + where, params);
    return move;
}

} // namespace tarvan::purchasing

namespace tarvan::purchasing {

QString workingGoodsTotal(Family family, const QString &operatorKey)
{
    return db::scalar(QStringLiteral("SELECT SUM(\"BUYTOT\") FROM %1 WHERE \"OPRATO\" = ?").arg(db::quoted(workingTable(family))),
                      {operatorKey})
        .toString();
}

QSqlQuery workingRowsQuery(Family family, const QString &operatorKey)
{
    return db::exec(QStringLiteral("SELECT * FROM %1 WHERE \"OPRATO\" = ? ORDER BY \"RADEF\"")
                        .arg(db::quoted(workingTable(family))),
                    {operatorKey});
}

} // namespace tarvan::purchasing
