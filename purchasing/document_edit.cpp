// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/document_edit.h"

#include "catalogue/item_reader.h"
#include "db/money.h"
#include "db/schema.h"
#include "db/tables.h"
#include "db/transaction.h"
#include "purchasing/document_header.h"
#include "purchasing/registration.h"
#include "purchasing/row_entry.h"
#include "shell/options.h"
#include "shell/session.h"

#include <QSet>

namespace tarvan::purchasing {

namespace {

const QString Unsettled = QStringLiteral("بلاتکليف");


// The row columns that travel between saved rows, working rows and the edit copy.
QStringList rowColumns(Family family)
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

QString columnList(const QStringList &columns)
{
    QStringList quotedColumns;
    for (const QString &c : columns)
        quotedColumns << db::quoted(c);
    return quotedColumns.join(QStringLiteral(", "));
}

QList<int> rowNumbers(const QString &table, const QString &operatorKey)
{
    QList<int> radefs;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"RADEF\" FROM %1 WHERE \"OPRATO\" = ? ORDER BY \"RADEF\"")
                               .arg(db::quoted(table)),
                           {operatorKey});
    while (q.next())
        radefs << q.value(0).toInt();
    return radefs;
}

// A purchase row loaded for edit shows the item's counters now and as they will be once the
// saved row is taken back out; the item master is only read.
void refreshSnapshots(const QString &operatorKey)
{
    struct Row {
        int radef;
        qint64 code;
        QVariant quantity;
        QString location;
    };
    QList<Row> rows;
    {
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"RADEF\", \"COD1\", \"NAMBER\", \"ANTGAL\" FROM \"FA\" "
                                              "WHERE \"OPRATO\" = ? ORDER BY \"RADEF\""),
                               {operatorKey});
        while (q.next())
            rows.append({q.value(0).toInt(), q.value(1).toLongLong(), q.value(2), q.value(3).toString()});
    }
    const QStringList counters = db::stockCounterColumns();
    QStringList sets;
    for (const QString &c : counters)
        sets << QStringLiteral("%1 = ?").arg(db::quoted(c));
    for (const QString &c : counters)
        sets << QStringLiteral("%1 = ?").arg(db::quoted(QStringLiteral("1") + c));
    const QString update = QStringLiteral("UPDATE \"FA\" SET %1 WHERE \"OPRATO\" = ? AND \"RADEF\" = ?")
                               .arg(sets.join(QStringLiteral(", ")));
    for (const Row &row : rows) {
        QVariantList params;
        // An item no longer in the master has no counters: its snapshots stay empty.
        if (!catalogue::itemExists(row.code)) {
            for (int i = 0; i < counters.size() * 2; ++i)
                params << QVariant();
        } else {
            const db::StockCounters before = db::StockDocumentPosting().counters(row.code);
            const Quantity quantity = Quantity::fromVariant(row.quantity).value_or(Quantity());
            const db::StockCounters after = countersAfter(before, row.location, -quantity);
            for (const QString &c : counters)
                params << before.value(c).toSqlValue();
            for (const QString &c : counters)
                params << after.value(c).toSqlValue();
        }
        params << operatorKey << row.radef;
        db::exec(update, params);
    }
}

} // namespace

bool changeAllowed(bool managementOnly, const QString &jobCode, const QString &documentDate, const QString &today)
{
    if (!managementOnly || jobCode == QLatin1String("1") || jobCode == QLatin1String("25"))
        return true;
    return documentDate == today;
}

bool sessionMayChange(const QString &documentDate)
{
    const bool managementOnly = Options::instance().load(QStringLiteral("APRIN1"), QStringLiteral("NK"));
    return changeAllowed(managementOnly, Session::instance().jobCode(), documentDate,
                         Session::instance().persianDate());
}

QSqlRecord savedHeader(Family family, qint64 numfa)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT * FROM %1 WHERE \"NUMFA\" = ?").arg(db::quoted(headerTable(family))),
                           {numfa});
    return q.next() ? q.record() : QSqlRecord();
}

QString insertStatement(const QString &table, const QStringList &columns)
{
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(db::quoted(table), columnList(columns),
             QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
}

EditLoad loadForEdit(Family family, qint64 numfa, const QString &operatorKey)
{
    const QSqlRecord header = savedHeader(family, numfa);
    if (header.isEmpty())
        throw db::DbError(QStringLiteral("document %1 no longer saved").arg(numfa),
                          QStringLiteral("اين فاکتور در ايستگاه ديگري حذف شده است."));
    if (!sessionMayChange(header.value(QStringLiteral("TARIKH")).toString()))
        return EditLoad::Refused;

    const QString list = columnList(rowColumns(family));
    const QString working = db::quoted(workingTable(family));
    const QString copy = db::quoted(editCopyTable(family));
    db::Transaction tx;
    db::exec(QStringLiteral("DELETE FROM %1 WHERE \"OPRATO\" = ?").arg(copy), {operatorKey});
    // Search mode has emptied the working rows; rows left by another window of the same
    // operator must not join the document.
    deleteWorkingRows(family, operatorKey);
    db::exec(QStringLiteral("INSERT INTO %1 (%2, \"OPRATO\") SELECT %2, ? FROM %3 WHERE \"NUMFA\" = ? ORDER BY \"RADEF\"")
                 .arg(working, list, db::quoted(savedRowsTable(family))),
             {operatorKey, numfa});
    if (family == Family::Purchase)
        refreshSnapshots(operatorKey);
    db::exec(QStringLiteral("INSERT INTO %1 (%2, \"OPRATO\") SELECT %2, \"OPRATO\" FROM %3 WHERE \"OPRATO\" = ? "
                            "ORDER BY \"RADEF\"")
                 .arg(copy, list, working),
             {operatorKey});
    tx.commit();
    return EditLoad::Loaded;
}

EditSave saveEdit(Family family, qint64 numfa, const EditBoxes &boxes, const std::function<void()> &afterFirstLoop)
{
    const bool purchase = family == Family::Purchase;
    const QString op = boxes.operatorKey;
    const QString working = workingTable(family);
    const QString copy = editCopyTable(family);
    db::Transaction tx;

    const QList<int> workingRows = rowNumbers(working, op);
    if (workingRows.isEmpty())
        return {};
    const QSqlRecord header = savedHeader(family, numfa);
    if (header.isEmpty())
        throw db::DbError(QStringLiteral("document %1 deleted before its edit was saved").arg(numfa),
                          QStringLiteral("اين فاکتور در ايستگاه ديگري حذف شده است؛ ويرايش ثبت نشد."));
    const auto stored = [&header](const char *column) { return header.value(QString::fromLatin1(column)); };

    const QVariant discount = footerAmount(boxes.discount, true);
    const QVariant duties = footerAmount(boxes.duties, true);
    const QVariant services = footerAmount(boxes.services, true);
    const QVariant goods = footerAmount(boxes.goods, false);
    const QVariant grand = footerAmount(boxes.grand, false);

    // An imported purchase never moved stock, so its edit moves none either.
    const bool movesStock = !purchase || stored("STOCKMOVED").toInt() == 1;
    const QList<int> copyRows = rowNumbers(copy, op);
    if (movesStock) {
        if (purchase) {
            for (int radef : copyRows)
                applyRowStockEffectOn(copy, op, radef, -1);
        } else {
            for (int radef : workingRows)
                applyRowStockEffectOn(working, op, radef, -1);
        }
    }
    if (afterFirstLoop)
        afterFirstLoop();
    if (movesStock) {
        if (purchase) {
            QSet<qint64> dated;
            for (int radef : workingRows) {
                applyRowStockEffectOn(working, op, radef, 1);
                writePurchasedItemValues(working, op, radef, dated);
            }
        } else {
            for (int radef : copyRows)
                applyRowStockEffectOn(copy, op, radef, 1);
        }
    }

    db::exec(QStringLiteral("DELETE FROM %1 WHERE \"NUMFA\" = ?").arg(db::quoted(savedRowsTable(family))), {numfa});
    db::exec(QStringLiteral("DELETE FROM %1 WHERE \"OPRATO\" = ?").arg(db::quoted(copy)), {op});
    QSqlQuery gone = db::exec(QStringLiteral("DELETE FROM %1 WHERE \"NUMFA\" = ?").arg(db::quoted(headerTable(family))),
                              {numfa});
    if (gone.numRowsAffected() < 1)
        throw db::DbError(QStringLiteral("document %1 deleted while its edit was saved").arg(numfa),
                          QStringLiteral("اين فاکتور در ايستگاه ديگري حذف شده است؛ ويرايش ثبت نشد."));

    const QString date = stored("TARIKH").toString();
    const QVariant shomar = stored("SHOMAR");
    const QString supplier = purchase ? boxes.supplier : stored("NUMEFR").toString();
    const QString reference = purchase ? boxes.referenceNumber : stored("NUMFAM").toString();
    QStringList headerColumns{QStringLiteral("SHOMAR"), QStringLiteral("NUMFAM"), QStringLiteral("NUMEFR"),
                              QStringLiteral("NUMEOP"), QStringLiteral("TARIKH"), QStringLiteral("TARIK1"),
                              QStringLiteral("SAAT"),   QStringLiteral("JAMBAH"), QStringLiteral("TAKHFI"),
                              QStringLiteral("AVAREZ"), QStringLiteral("KHDAMA"), QStringLiteral("JAMTOT"),
                              QStringLiteral("TOZIHT"), QStringLiteral("VRAISH"), QStringLiteral("NUMEOV"),
                              QStringLiteral("SAATV"),  QStringLiteral("TARIKV")};
    QVariantList headerValues{shomar, textOrNull(reference), textOrNull(supplier), stored("NUMEOP"), textOrNull(date),
                              textOrNull(eightDigitDate(date)), stored("SAAT"), goods, discount, duties, services, grand,
                              purchase ? textOrNull(boxes.remarks) : QVariant(boxes.remarks.isNull() ? QStringLiteral("") : boxes.remarks),
                              QStringLiteral("ويرايش"), textOrNull(op), textOrNull(boxes.clock), textOrNull(boxes.today)};
    EditSave result;
    result.saved = true;
    if (purchase) {
        headerColumns << QStringLiteral("NUMFA") << QStringLiteral("STOCKMOVED");
        headerValues << numfa << stored("STOCKMOVED");
        db::exec(insertStatement(headerTable(family), headerColumns), headerValues);
        result.numfa = numfa;
    } else {
        headerColumns << QStringLiteral("TARIKM");
        headerValues << stored("TARIKM");
        result.numfa = db::insertReturningKey(insertStatement(headerTable(family), headerColumns),
                                              QStringLiteral("NUMFA"), headerValues);
    }

    // The new saved rows, with the snapshots the stock loop has just written.
    const QStringList columns = rowColumns(family);
    QStringList savedColumns = columns;
    savedColumns << QStringLiteral("NUMFA") << QStringLiteral("SAAT") << QStringLiteral("TARIKH")
                 << QStringLiteral("NUMEFR");
    QList<QVariantList> savedRows;
    {
        QSqlQuery rows = workingRowsQuery(family, op);
        while (rows.next()) {
            QVariantList values;
            for (const QString &c : columns)
                values << rows.value(c);
            values << result.numfa << stored("SAAT") << textOrNull(date) << textOrNull(supplier);
            savedRows << values;
        }
    }
    const QString saveRow = insertStatement(savedRowsTable(family), savedColumns);
    for (const QVariantList &values : savedRows)
        db::exec(saveRow, values);
    deleteWorkingRows(family, op);

    // Only the document's own ledger row, the newest of its number and kind, and only while
    // it is unsettled: a deleted return's row keeps the number the next return takes.
    const QString kind = purchase ? QStringLiteral("خريد") : QStringLiteral("برگشت ازخريد");
    db::exec(QStringLiteral("UPDATE \"HESAAB\" SET \"JAMTOT\" = ?, %1 = ? WHERE \"SABT\" = ? AND \"PRIMAR\" = "
                            "(SELECT MAX(\"PRIMAR\") FROM \"HESAAB\" WHERE \"SHOMAR\" = ? AND \"NOEFAC\" = ?)")
                 .arg(db::quoted(purchase ? QStringLiteral("BESTAN") : QStringLiteral("BEDHKR"))),
             {grand, grand, Unsettled, shomar, kind});
    tx.commit();
    return result;
}

void abandonEdit(Family family, const QString &operatorKey)
{
    db::Transaction tx;
    deleteWorkingRows(family, operatorKey);
    db::exec(QStringLiteral("DELETE FROM %1 WHERE \"OPRATO\" = ?").arg(db::quoted(editCopyTable(family))), {operatorKey});
    tx.commit();
}

} // namespace tarvan::purchasing
