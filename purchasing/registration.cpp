// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/registration.h"

#include "db/dialect.h"
#include "db/money.h"
#include "db/schema.h"
#include "db/tables.h"
#include "db/transaction.h"
#include "db/typed_number.h"

#include <QSet>

namespace tarvan::purchasing {

namespace {

const QString NoExpiry = QStringLiteral("00000000");


QString insertSql(const QString &table, const QStringList &columns)
{
    QStringList quotedColumns;
    for (const QString &c : columns)
        quotedColumns << db::quoted(c);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(db::quoted(table), quotedColumns.join(QStringLiteral(", ")),
             QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
}

// A number that an imported header already holds is passed over, so that a local invoice
// never shares its number.
qint64 drawPurchaseNumber(db::StockDocumentPosting &posting)
{
    for (;;) {
        const qint64 n = posting.nextNumber(QStringLiteral("FFFFF"), QStringLiteral("PRIMAR"));
        if (!db::scalar(QStringLiteral("SELECT 1 FROM \"FA2\" WHERE \"NUMFA\" = ?"), {n}).isValid())
            return n;
    }
}

qint64 drawReturnNumber()
{
    // SQLite's immediate transaction already holds the write lock; on PostgreSQL a lock that
    // conflicts with itself makes a second return registration wait for this commit.
    if (db::Database::dialect() == db::Dialect::PostgreSQL)
        db::exec(QStringLiteral("LOCK TABLE \"BA2\" IN SHARE ROW EXCLUSIVE MODE"));
    const QVariant greatest = db::scalar(QStringLiteral("SELECT MAX(\"SHOMAR\") FROM \"BA2\""));
    return (greatest.isNull() || !greatest.isValid() ? 999 : greatest.toLongLong()) + 1;
}

} // namespace

bool isNonInsured(const QString &articl)
{
    return articl == QStringLiteral("غيربيمه اي") || articl == QStringLiteral("غير بيمه اي")
        || articl == QStringLiteral("غيربيمه  اي");
}

void writePurchasedItemValues(const QString &rowsTable, const QString &op, int radef, QSet<qint64> &dated)
{
    QSqlQuery row = db::exec(QStringLiteral("SELECT w.\"COD1\", w.\"DATAAN\", w.\"BUYUNI\", w.\"SALEUNI\", "
                                            "d.\"ARTICL\" FROM %1 w JOIN \"D\" d ON d.\"COD1\" = w.\"COD1\" "
                                            "WHERE w.\"OPRATO\" = ? AND w.\"RADEF\" = ?")
                                 .arg(db::quoted(rowsTable)),
                             {op, radef});
    if (!row.next())
        return;
    const qint64 code = row.value(0).toLongLong();
    const QString expiry = row.value(1).toString();
    const qint64 buy = row.value(2).toLongLong();
    const qint64 sale = row.value(3).toLongLong();
    const bool nonInsured = isNonInsured(row.value(4).toString());
    row.finish();
    QStringList sets;
    QVariantList params;
    if (!expiry.isEmpty()) {
        sets << QStringLiteral("\"DATAAN\" = ?");
        params << expiry;
        dated.insert(code);
    } else if (!dated.contains(code)) {
        sets << QStringLiteral("\"DATAAN\" = ?");
        params << NoExpiry;
    }
    // A price of 0 (the bonus row) never replaces the item's price, and only a
    // non-insured item takes its sale price from the invoice.
    if (buy != 0) {
        sets << QStringLiteral("\"BUY\" = ?");
        params << buy;
    }
    if (sale != 0 && nonInsured) {
        sets << QStringLiteral("\"SALE1\" = ?");
        params << sale;
    }
    if (sets.isEmpty())
        return;
    params << code;
    db::exec(QStringLiteral("UPDATE \"D\" SET %1 WHERE \"COD1\" = ?").arg(sets.join(QStringLiteral(", "))), params);
}

Registration registerDocument(Family family, const DocumentBoxes &boxes, const std::function<void()> &afterStockWalk)
{
    const bool purchase = family == Family::Purchase;
    const QString op = boxes.operatorKey;
    db::Transaction tx;

    QList<int> radefs;
    {
        QSqlQuery rows = workingRowsQuery(family, op);
        while (rows.next())
            radefs << rows.value(QStringLiteral("RADEF")).toInt();
    }
    if (radefs.isEmpty())
        return {};

    const QVariant discount = footerAmount(boxes.discount, true);
    const QVariant duties = footerAmount(boxes.duties, true);
    const QVariant services = footerAmount(boxes.services, true);
    const QVariant goods = footerAmount(boxes.goods, false);
    const QVariant grand = footerAmount(boxes.grand, false);
    const QString supplier = !purchase && boxes.supplier.isEmpty() ? QStringLiteral("0") : boxes.supplier;

    db::StockDocumentPosting posting;
    Registration result;
    result.registered = true;
    QVariant documentKey;
    QStringList headerColumns{QStringLiteral("SHOMAR"), QStringLiteral("NUMFAM"), QStringLiteral("NUMEFR"),
                              QStringLiteral("NUMEOP"), QStringLiteral("TARIKH"), QStringLiteral("TARIK1"),
                              QStringLiteral("SAAT"),   QStringLiteral("JAMBAH"), QStringLiteral("TAKHFI"),
                              QStringLiteral("AVAREZ"), QStringLiteral("KHDAMA"), QStringLiteral("JAMTOT"),
                              QStringLiteral("TOZIHT")};
    if (purchase) {
        result.number = drawPurchaseNumber(posting);
        QVariantList values{result.number, textOrNull(boxes.referenceNumber), textOrNull(supplier), textOrNull(op),
                            textOrNull(boxes.date), textOrNull(boxes.date8), textOrNull(boxes.time), goods, discount,
                            duties, services, grand, textOrNull(boxes.remarks), result.number, 1};
        headerColumns << QStringLiteral("NUMFA") << QStringLiteral("STOCKMOVED");
        db::exec(insertSql(QStringLiteral("FA2"), headerColumns), values);
        documentKey = result.number;
    } else {
        result.number = drawReturnNumber();
        QVariantList values{result.number, textOrNull(boxes.referenceNumber), textOrNull(supplier), textOrNull(op),
                            textOrNull(boxes.date), textOrNull(boxes.date8), textOrNull(boxes.time), goods, discount,
                            duties, services, grand, textOrNull(boxes.remarks), textOrNull(boxes.referenceDate)};
        headerColumns << QStringLiteral("TARIKM");
        documentKey = db::insertReturningKey(insertSql(QStringLiteral("BA2"), headerColumns),
                                             QStringLiteral("NUMFA"), values);
    }

    // The stock walk, and for a purchase the item's expiry and prices.
    QSet<qint64> dated; // items whose expiry an earlier row of this document has set
    for (int radef : radefs) {
        applyRowStockEffect(family, op, radef, purchase ? 1 : -1);
        if (purchase)
            writePurchasedItemValues(workingTable(family), op, radef, dated);
    }
    if (afterStockWalk)
        afterStockWalk();

    // The saved rows, with the snapshots the walk wrote onto the working rows.
    QStringList rowColumns{QStringLiteral("RADEF"), QStringLiteral("COD1"),   QStringLiteral("NAME1"),
                           QStringLiteral("NAME3"), QStringLiteral("FORM"),   QStringLiteral("DOZ"),
                           QStringLiteral("FORM1"), QStringLiteral("DOZ1"),   QStringLiteral("NAMBER"),
                           QStringLiteral("BUYUNI"), QStringLiteral("BUYTOT"), QStringLiteral("ANTGAL"),
                           QStringLiteral("GROHKA"), QStringLiteral("DATAAN")};
    if (purchase)
        rowColumns << QStringLiteral("SALEUNI");
    for (const QString &c : db::stockCounterColumns())
        rowColumns << c;
    for (const QString &c : db::stockCounterColumns())
        rowColumns << QStringLiteral("1") + c;
    QStringList savedColumns = rowColumns;
    savedColumns << QStringLiteral("NUMFA") << QStringLiteral("SAAT") << QStringLiteral("TARIKH")
                 << QStringLiteral("NUMEFR");
    const QString saveRow = insertSql(savedRowsTable(family), savedColumns);
    // Read to the end before inserting: PostgreSQL's driver drops a result still being read
    // when another statement runs on the connection.
    QList<QVariantList> savedRows;
    {
        QSqlQuery rows = workingRowsQuery(family, op);
        while (rows.next()) {
            QVariantList values;
            for (const QString &c : rowColumns) {
                QVariant v = rows.value(c);
                if (purchase && c == QLatin1String("DATAAN") && v.toString().isEmpty())
                    v = NoExpiry;
                values << v;
            }
            values << documentKey << textOrNull(boxes.time) << textOrNull(boxes.date) << textOrNull(supplier);
            savedRows << values;
        }
    }
    for (const QVariantList &values : savedRows)
        db::exec(saveRow, values);

    // The supplier ledger: a purchase is owed to the supplier, a return owed by it.
    QStringList ledger{QStringLiteral("NUMFAM"), QStringLiteral("SHOMAR"), QStringLiteral("NUMEFR"),
                       QStringLiteral("SAAT"),   QStringLiteral("TARIKH"), QStringLiteral("JAMTOT"),
                       purchase ? QStringLiteral("BESTAN") : QStringLiteral("BEDHKR"),
                       QStringLiteral("SABT"),   QStringLiteral("NOEFAC")};
    QVariantList ledgerValues{textOrNull(boxes.referenceNumber), result.number, textOrNull(supplier), textOrNull(boxes.time),
                              textOrNull(boxes.date), grand, grand, QStringLiteral("بلاتکليف"),
                              purchase ? QStringLiteral("خريد") : QStringLiteral("برگشت ازخريد")};
    if (purchase) {
        ledger << QStringLiteral("NUMEOP");
        ledgerValues << textOrNull(op);
    }
    db::exec(insertSql(QStringLiteral("HESAAB"), ledger), ledgerValues);

    deleteWorkingRows(family, op);
    tx.commit();
    return result;
}

QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QVariant footerAmount(const QString &text, bool emptyIsZero)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return emptyIsZero ? QVariant(qint64(0)) : QVariant();
    const auto value = parseTypedRials(t);
    if (!value)
        throw db::DbError(QStringLiteral("amount not a whole number: %1").arg(t),
                          QStringLiteral("مبلغ «%1» عدد صحيح نيست.").arg(t));
    return value->toSqlValue();
}

} // namespace tarvan::purchasing
