// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/document_tables.h"

#include "db/row_reader.h"
#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/tables.h"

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

// The row at the reader, its first values being the family's row columns.
DocumentRow rowAt(Family family, const db::RowReader &q)
{
    const qsizetype count = rowColumnsOf(family).size();
    DocumentRow row{family, {}};
    row.values.reserve(count);
    for (int i = 0; i < count; ++i)
        row.values << q.value(i);
    return row;
}

// Where a family's stock snapshot columns start among its row columns: the counters before,
// then the same counters after ("1" before the name), each in stockCounterColumns() order.
int snapshotsAt(Family family)
{
    thread_local const int purchase = int(rowColumnsOf(Family::Purchase).indexOf(db::stockCounterColumns().first()));
    thread_local const int purchaseReturn = int(rowColumnsOf(Family::Return).indexOf(db::stockCounterColumns().first()));
    return family == Family::Purchase ? purchase : purchaseReturn;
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

int DocumentRow::indexOf(Family family, QLatin1StringView column)
{
    const QStringList &columns = rowColumnsOf(family);
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i) == column)
            return i;
    return -1;
}

QVariant DocumentRow::value(const char *column) const
{
    const int at = indexOf(family, QLatin1StringView(column));
    return at < 0 || at >= values.size() ? QVariant() : values.at(at);
}

void DocumentRow::set(const char *column, const QVariant &value)
{
    const int at = indexOf(family, QLatin1StringView(column));
    if (at < 0 || at >= values.size())
        throw db::DbError(QStringLiteral("%1 is not a document row column").arg(QLatin1StringView(column)));
    values[at] = value;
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

    row.set("ANTGAL", location);
    row.set("NAMBER", quantity.value_or(Quantity()).toSqlValue());
    const QStringList &counters = db::stockCounterColumns();
    const int before = snapshotsAt(row.family);
    const int after = before + int(counters.size());
    for (int i = 0; i < counters.size(); ++i) {
        row.values[before + i] = move.before.value(counters.at(i)).toSqlValue();
        row.values[after + i] = move.after.value(counters.at(i)).toSqlValue();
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
        v << r.values;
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
