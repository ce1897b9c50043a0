// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two document families, purchase invoices and returns to suppliers, share one table
// design; this names each family's tables and works on the operator's working rows.
#include "db/row_version.h"
#include "db/stock_document_posting.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace tarvan::purchasing {

enum class Family { Purchase, Return };

QString workingTable(Family family);   // FA, BA
QString editCopyTable(Family family);  // FAA, BAA
QString headerTable(Family family);    // FA2, BA2
QString savedRowsTable(Family family); // FA2-2, BA2-2

// The version guard of a family's saved headers (key NUMFA).
db::RowVersion headerVersion(Family family);
// The column every saved header keeps its version in.
QString headerVersionColumn();

// Deletes the operator's working rows; the key is compared exactly, so "a b" never touches
// the rows of "a bc".
void deleteWorkingRows(Family family, const QString &operatorKey);
int workingRowCount(Family family, const QString &operatorKey);
// The sum of the operator's row totals as stored (empty when there are no rows).
QString workingGoodsTotal(Family family, const QString &operatorKey);

// The row columns that travel between working rows, edit copies and saved rows: RADEF, the
// item's copied texts, quantity, prices, expiry, location, group and the sixteen stock
// snapshot values (a purchase's rows also SALEUNI).
QStringList documentRowColumns(Family family);

// One document row as read: its values in the order of documentRowColumns(family). A
// posting reads and rewrites whole rows many times over, so a row is a plain list rather
// than a map keyed by column name.
struct DocumentRow {
    Family family = Family::Purchase;
    QVariantList values;
    // The column's place among the family's row columns, or -1 when it is not one of them.
    static int indexOf(Family family, QLatin1StringView column);
    QVariant value(const char *column) const;
    // Sets a row column; a column the family's rows lack is a programming error (DbError).
    void set(const char *column, const QVariant &value);
    qint64 code() const { return values.at(1).toLongLong(); }
    int radef() const { return values.at(0).toInt(); }
};

// The operator's rows of a working table or edit copy of the family, in row order, read in
// one statement.
QList<DocumentRow> operatorRows(Family family, const QString &table, const QString &operatorKey);
// The same rows with the items they name locked in `posting` (as its first lock of the
// transaction), on PostgreSQL in the same one statement.
QList<DocumentRow> lockedOperatorRows(Family family, const QString &table, const QString &operatorKey,
                                      db::StockDocumentPosting &posting);
// The saved rows of document `numfa`, in row order.
QList<DocumentRow> savedDocumentRows(Family family, qint64 numfa);
// The item codes of the rows, for StockDocumentPosting::lockItems.
QList<qint64> itemCodes(const QList<DocumentRow> &rows);

// The stock step of one row (direction +1 goods arrive, -1 goods leave), inside the caller's
// transaction, with the row's item locked by `posting`: an empty location or quantity is
// taken, and kept on the row, as "0"; the item's counters move, the `extra` columns of the
// item are written by the same statement, and the before- and after-values land on the row.
// Throws DbError (with a Persian message naming the row or the code) when the quantity is
// not a number or the item has no row in D; nothing is written then.
db::StockMove postRow(db::StockDocumentPosting &posting, DocumentRow &row, int direction,
                      const QList<db::ItemAssignment> &extra = {});

// Writes the rows as the saved rows of document `numfa`, each carrying the header's time,
// date and supplier, in a few multi-row statements.
void insertSavedRows(Family family, const QList<DocumentRow> &rows, const QVariant &numfa, const QVariant &time,
                     const QVariant &date, const QVariant &supplier);

// The operator's working rows in row order, for the rows grid.
QSqlQuery workingRowsQuery(Family family, const QString &operatorKey);

} // namespace tarvan::purchasing
