// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/document_tables.h"

#include "db/row_reader.h"
#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/tables.h"

#include <algorithm>
#include <numeric>

namespace tarvan::purchasing {

namespace {

// The rows' columns of a family, written once per thread.
const QStringList &rowColumnsOf(Family family)
{
    thread_local const QStringList purchase = documentRowColumns(Family::Purchase);
    thread_local const QStringList purchaseReturn = documentRowColumns(Family::Return);
    return family == Family::Purchase ? purchase : purchaseReturn;
}

// The statement reading a family's rows from `table` where `keyColumn` equals a value, in
// row order; written once per thread for each, as a posting reads its rows every time.
const QString &rowsStatement(Family family, const QString &table, const QString &keyColumn)
{
    thread_local QHash<QString, QString> statements;
    const QString key = (family == Family::Purchase ? QLatin1String("P\x1f") : QLatin1String("R\x1f")) + table
                        + QLatin1Char('\x1f') + keyColumn;
    const auto found = statements.constFind(key);
    if (found != statements.cend())
        return *found;
    return *statements.insert(key, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY \"RADEF\"")
                                       .arg(db::quotedList(rowColumnsOf(family)), db::quoted(table),
                                            db::quoted(keyColumn)));
}

// The positions of a family's row columns in the order of their names, written once per
// thread: a row's map is filled in that order, each value put after the last without a
// search among the others.
const QList<int> &nameOrderOf(Family family)
{
    const auto order = [](const QStringList &columns) {
        QList<int> at(columns.size());
        std::iota(at.begin(), at.end(), 0);
        std::sort(at.begin(), at.end(), [&](int a, int b) { return columns.at(a) < columns.at(b); });
        return at;
    };
    thread_local const QList<int> purchase = order(rowColumnsOf(Family::Purchase));
    thread_local const QList<int> purchaseReturn = order(rowColumnsOf(Family::Return));
    return family == Family::Purchase ? purchase : purchaseReturn;
}

// The row at the reader, its first values being the family's row columns.
DocumentRow rowAt(Family family, const db::RowReader &q)
{
    const QStringList &columns = rowColumnsOf(family);
    DocumentRow row;
    for (const int i : nameOrderOf(family))
        row.columns.insert(row.columns.cend(), columns.at(i), q.value(i));
    return row;
}

QList<DocumentRow> rowsOf(Family family, const QString &sql, const QVariantList &params)
{
    QList<DocumentRow> rows;
    db::RowReader q = db::readCached(sql, params);
    while (q.next())
        rows << rowAt(family, q);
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
    return rowsOf(family, rowsStatement(family, table, QStringLiteral("OPRATO")), {operatorKey});
}

QList<DocumentRow> lockedOperatorRows(Family family, const QString &table, const QString &operatorKey,
                                      db::StockDocumentPosting &posting)
{
    QList<DocumentRow> rows;
    posting.lockItemsOfRows(table, rowColumnsOf(family), QStringLiteral("OPRATO"), operatorKey,
                            [&](const db::RowReader &q) { rows << rowAt(family, q); });
    return rows;
}

QList<DocumentRow> savedDocumentRows(Family family, qint64 numfa)
{
    return rowsOf(family, rowsStatement(family, savedRowsTable(family), QStringLiteral("NUMFA")), {numfa});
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
    const QStringList &columns = rowColumnsOf(family);
    QList<QVariantList> values;
    values.reserve(rows.size());
    for (const DocumentRow &r : rows) {
        QVariantList v;
        v.reserve(columns.size() + 4);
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
