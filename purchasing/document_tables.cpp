// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/document_tables.h"

#include "db/row_reader.h"
#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/tables.h"

namespace tarvan::purchasing {

namespace {

QList<DocumentRow> rowsOf(Family family, const QString &sql, const QVariantList &params)
{
    const QStringList columns = documentRowColumns(family);
    QList<DocumentRow> rows;
    db::RowReader q = db::readCached(sql, params);
    while (q.next()) {
        DocumentRow row;
        for (int i = 0; i < columns.size(); ++i)
            row.columns.insert(columns.at(i), q.value(i));
        rows << row;
    }
    return rows;
}

} // namespace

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

QString headerVersionColumn()
{
    return QStringLiteral("ROWVER");
}

db::RowVersion headerVersion(Family family)
{
    return db::RowVersion(headerTable(family), QStringLiteral("NUMFA"), headerVersionColumn());
}

void deleteWorkingRows(Family family, const QString &operatorKey)
{
    db::writeCached(QStringLiteral("DELETE FROM %1 WHERE \"OPRATO\" = ?").arg(db::quoted(workingTable(family))),
                    {operatorKey});
}

int workingRowCount(Family family, const QString &operatorKey)
{
    return db::scalarCached(
               QStringLiteral("SELECT COUNT(*) FROM %1 WHERE \"OPRATO\" = ?").arg(db::quoted(workingTable(family))),
               {operatorKey})
        .toInt();
}

QString workingGoodsTotal(Family family, const QString &operatorKey)
{
    return db::scalarCached(
               QStringLiteral("SELECT SUM(\"BUYTOT\") FROM %1 WHERE \"OPRATO\" = ?").arg(db::quoted(workingTable(family))),
               {operatorKey})
        .toString();
}

QStringList documentRowColumns(Family family)
{
    QStringList columns{QStringLiteral("RADEF"), QStringLiteral("COD1"),   QStringLiteral("NAME1"),
                        QStringLiteral("NAME3"), QStringLiteral("FORM"),   QStringLiteral("DOZ"),
                        QStringLiteral("FORM1"), QStringLiteral("DOZ1"),   QStringLiteral("NAMBER"),
                        QStringLiteral("BUYUNI"), QStringLiteral("BUYTOT")};
    if (family == Family::Purchase)
        columns << QStringLiteral("SALEUNI");
    columns << QStringLiteral("DATAAN") << QStringLiteral("ANTGAL") << QStringLiteral("GROHKA");
    for (const QString &c : db::stockCounterColumns())
        columns << c;
    for (const QString &c : db::stockCounterColumns())
        columns << QStringLiteral("1") + c;
    return columns;
}

QList<DocumentRow> operatorRows(Family family, const QString &table, const QString &operatorKey)
{
    return rowsOf(family,
                  QStringLiteral("SELECT %1 FROM %2 WHERE \"OPRATO\" = ? ORDER BY \"RADEF\"")
                      .arg(db::quotedList(documentRowColumns(family)), db::quoted(table)),
                  {operatorKey});
}

QList<DocumentRow> savedDocumentRows(Family family, qint64 numfa)
{
    return rowsOf(family,
                  QStringLiteral("SELECT %1 FROM %2 WHERE \"NUMFA\" = ? ORDER BY \"RADEF\"")
                      .arg(db::quotedList(documentRowColumns(family)), db::quoted(savedRowsTable(family))),
                  {numfa});
}

QList<qint64> itemCodes(const QList<DocumentRow> &rows)
{
    QList<qint64> codes;
    for (const DocumentRow &r : rows)
        codes << r.code();
    return codes;
}

db::StockMove postRow(db::StockDocumentPosting &posting, DocumentRow &row, int direction,
                      const QList<db::ItemAssignment> &extra)
{
    const QVariant quantityValue = row.value("NAMBER");
    const auto quantity = Quantity::fromVariant(quantityValue);
    if (!quantity && !quantityValue.isNull())
        throw db::DbError(QStringLiteral("unreadable quantity on row %1").arg(row.radef()),
                          QStringLiteral("تعداد رديف %1 عدد نيست.").arg(row.radef()));
    QString location = row.value("ANTGAL").toString();
    if (location.isEmpty())
        location = QStringLiteral("0");

    const db::StockMove move =
        posting.applyRowStockEffect(row.code(), location, quantity.value_or(Quantity()), direction, extra);

    row.columns.insert(QStringLiteral("ANTGAL"), location);
    row.columns.insert(QStringLiteral("NAMBER"), quantity.value_or(Quantity()).toSqlValue());
    for (const QString &c : db::stockCounterColumns()) {
        row.columns.insert(c, move.before.value(c).toSqlValue());
        row.columns.insert(QStringLiteral("1") + c, move.after.value(c).toSqlValue());
    }
    return move;
}

void insertSavedRows(Family family, const QList<DocumentRow> &rows, const QVariant &numfa, const QVariant &time,
                     const QVariant &date, const QVariant &supplier)
{
    const QStringList columns = documentRowColumns(family);
    QList<QVariantList> values;
    for (const DocumentRow &r : rows) {
        QVariantList v;
        for (const QString &c : columns)
            v << r.columns.value(c);
        v << numfa << time << date << supplier;
        values << v;
    }
    db::insertRowsCached(savedRowsTable(family),
                         columns + QStringList{QStringLiteral("NUMFA"), QStringLiteral("SAAT"), QStringLiteral("TARIKH"),
                                               QStringLiteral("NUMEFR")},
                         values);
}

QSqlQuery workingRowsQuery(Family family, const QString &operatorKey)
{
    return db::exec(QStringLiteral("SELECT * FROM %1 WHERE \"OPRATO\" = ? ORDER BY \"RADEF\"")
                        .arg(db::quoted(workingTable(family))),
                    {operatorKey});
}

} // namespace tarvan::purchasing
