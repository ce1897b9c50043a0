// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/registration.h"

#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/money.h"
#include "db/row_reader.h"
#include "db/schema.h"
#include "db/tables.h"
#include "db/statement_cache.h"
#include "db/transaction.h"
#include "db/typed_number.h"

#include <QSet>

namespace tarvan::purchasing {

namespace {

const QString NoExpiry = QStringLiteral("00000000");

// Two return registrations at once must not take one number. On PostgreSQL this lock, held
// to the end of the transaction, makes the second wait; it is taken after the items, as every
// document's number is, and no edit or deletion ever waits for it while holding items or a
// header. SQLite's immediate transaction already excludes every other writer.
void lockReturnNumbers()
{
    if (db::Database::dialect() != db::Dialect::PostgreSQL)
        return;
    constexpr int Tarvan = 0x74617276; // "tarv"
    constexpr int ReturnNumbers = 1;
    db::scalarCached(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS INTEGER), CAST(? AS INTEGER))"),
                     {Tarvan, ReturnNumbers});
}

} // namespace

bool isNonInsured(const QString &articl)
{
    return articl == QStringLiteral("غيربيمه اي") || articl == QStringLiteral("غير بيمه اي")
        || articl == QStringLiteral("غيربيمه  اي");
}

QList<db::ItemAssignment> purchasedItemValues(const DocumentRow &row, QSet<qint64> &dated)
{
    const qint64 code = row.code();
    const QString expiry = row.value("DATAAN").toString();
    const qint64 buy = row.value("BUYUNI").toLongLong();
    const qint64 sale = row.value("SALEUNI").toLongLong();
    QList<db::ItemAssignment> values;
    if (!expiry.isEmpty()) {
        values << db::ItemAssignment{QStringLiteral("DATAAN"), QStringLiteral("?"), {expiry}};
        dated.insert(code);
    } else if (!dated.contains(code)) {
        values << db::ItemAssignment{QStringLiteral("DATAAN"), QStringLiteral("?"), {NoExpiry}};
    }
    // A price of 0 (the bonus row) never replaces the item's price, and only a
    // non-insured item takes its sale price from the invoice.
    if (buy != 0)
        values << db::ItemAssignment{QStringLiteral("BUY"), QStringLiteral("?"), {buy}};
    if (sale != 0)
        values << db::ItemAssignment{QStringLiteral("SALE1"),
                                     QStringLiteral("CASE WHEN \"ARTICL\" IN (?, ?, ?) THEN ? ELSE \"SALE1\" END"),
                                     {QStringLiteral("غيربيمه اي"), QStringLiteral("غير بيمه اي"),
                                      QStringLiteral("غيربيمه  اي"), sale}};
    return values;
}

qint64 drawDocumentNumber(Family family, db::StockDocumentPosting &posting)
{
    if (family == Family::Purchase) {
        // A number that an imported header already holds is passed over, so that a local
        // invoice never shares its number.
        return posting.nextNumber(QStringLiteral("FFFFF"), QStringLiteral("PRIMAR"), QStringLiteral("FA2"),
                                  QStringLiteral("NUMFA"));
    }
    lockReturnNumbers();
    const QVariant greatest = db::scalarCached(QStringLiteral("SELECT MAX(\"SHOMAR\") FROM \"BA2\""));
    return (greatest.isNull() || !greatest.isValid() ? 999 : greatest.toLongLong()) + 1;
}

Registration registerDocument(Family family, const DocumentBoxes &boxes, const std::function<void()> &afterStockWalk)
{
    const bool purchase = family == Family::Purchase;
    const QString op = boxes.operatorKey;
    db::Transaction tx;

    // The rows, with the items they name locked in code order in the same statement, then
    // the stock walk (for a purchase with the item's expiry and prices in the same
    // statement), and only then the number.
    db::StockDocumentPosting posting;
    QList<DocumentRow> rows = lockedOperatorRows(family, workingTable(family), op, posting);
    if (rows.isEmpty())
        return {};

    const QVariant discount = footerAmount(boxes.discount, true);
    const QVariant duties = footerAmount(boxes.duties, true);
    const QVariant services = footerAmount(boxes.services, true);
    const QVariant goods = footerAmount(boxes.goods, false);
    const QVariant grand = footerAmount(boxes.grand, false);
    const QString supplier = !purchase && boxes.supplier.isEmpty() ? QStringLiteral("0") : boxes.supplier;

    QSet<qint64> dated; // items whose expiry an earlier row of this document has set
    for (DocumentRow &row : rows)
        postRow(posting, row, purchase ? 1 : -1, purchase ? purchasedItemValues(row, dated) : QList<db::ItemAssignment>());
    if (afterStockWalk)
        afterStockWalk();

    Registration result;
    result.registered = true;
    result.number = drawDocumentNumber(family, posting);
    QStringList headerColumns{QStringLiteral("SHOMAR"), QStringLiteral("NUMFAM"), QStringLiteral("NUMEFR"),
                              QStringLiteral("NUMEOP"), QStringLiteral("TARIKH"), QStringLiteral("TARIK1"),
                              QStringLiteral("SAAT"),   QStringLiteral("JAMBAH"), QStringLiteral("TAKHFI"),
                              QStringLiteral("AVAREZ"), QStringLiteral("KHDAMA"), QStringLiteral("JAMTOT"),
                              QStringLiteral("TOZIHT"), headerVersionColumn()};
    QVariantList headerValues{result.number, textOrNull(boxes.referenceNumber), textOrNull(supplier), textOrNull(op),
                              textOrNull(boxes.date), textOrNull(boxes.date8), textOrNull(boxes.time), goods, discount,
                              duties, services, grand, textOrNull(boxes.remarks), db::RowVersion::FirstSaved};
    QVariant documentKey;
    if (purchase) {
        headerColumns << QStringLiteral("NUMFA") << QStringLiteral("STOCKMOVED");
        headerValues << result.number << 1;
        db::writeCached(db::insertStatement(QStringLiteral("FA2"), headerColumns), headerValues);
        documentKey = result.number;
    } else {
        headerColumns << QStringLiteral("TARIKM");
        headerValues << textOrNull(boxes.referenceDate);
        documentKey = db::insertReturningKeyCached(db::insertStatement(QStringLiteral("BA2"), headerColumns),
                                                   QStringLiteral("NUMFA"), headerValues);
    }
    result.key = documentKey.toLongLong();

    // The saved rows, with the snapshots the walk computed.
    if (purchase)
        for (DocumentRow &row : rows)
            if (row.value("DATAAN").toString().isEmpty())
                row.set("DATAAN", NoExpiry);
    insertSavedRows(family, rows, documentKey, textOrNull(boxes.time), textOrNull(boxes.date), textOrNull(supplier));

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
    db::writeCached(db::insertStatement(QStringLiteral("HESAAB"), ledger), ledgerValues);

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
