// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/transfer_saved.h"
#include "db/row_reader.h"
#include "db/insert_statement.h"
#include "purchasing/transfer_sql.h"

#include "db/dialect.h"
#include "db/schema.h"
#include "db/tables.h"
#include "db/statement_cache.h"
#include "db/transaction.h"
#include "purchasing/header_conditions.h"
#include "purchasing/transfer_stock.h"
#include "purchasing/purchasing_texts.h"

#include <QSqlRecord>
#include <algorithm>

namespace tarvan::purchasing {

namespace {

using namespace transfersql;

db::DbError savedRowError(qint64 code, const QString &why)
{
    return db::DbError(QStringLiteral("saved transfer row of item %1: %2").arg(code).arg(why),
                       purchasing_texts::ItemRowUnchanged.arg(code).arg(why));
}

} // namespace

QString editedMark()
{
    return QStringLiteral(u"ويرايش");
}

QString uneditedMark()
{
    return QStringLiteral(u"عدم ويرايش");
}

Search savedSheetsSearch(const SavedSheetFilter &f)
{
    // An empty box still asks for a value: a header without one is not listed.
    HeaderConditions c;
    c.dateRange(f.from, f.to);
    c.prefix("TARIKH", f.date);
    c.prefix("SAAT", f.time);
    c.prefix("NUMEOP", f.operatorName);
    c.prefix("NUMFAM", f.manualNumber);
    c.number("SHOMAR", f.number);
    c.prefix("VRAISH", f.editState);
    return {Search::Kind::Query, QStringLiteral("SELECT * FROM \"M2\" WHERE ") + c.joined(), c.params};
}

Search allSavedSheets()
{
    return {Search::Kind::Query, QStringLiteral("SELECT * FROM \"M2\" ORDER BY \"TARIKH\", \"SAAT\", \"NUMFA\""), {}};
}

int copySheetForReview(qint64 number, const QString &operatorKey)
{
    db::Transaction tx;
    const QList<QVariantMap> rows = savedSheetRows(number);
    copyRowsTo(QStringLiteral("M"), rows, operatorKey);
    tx.commit();
    return rows.size();
}

void dropWorkingAndEditRows(const QString &operatorKey)
{
    db::Transaction tx;
    db::writeCached(QStringLiteral("DELETE FROM \"M\" WHERE \"OPRATO\" = ?"), {operatorKey});
    db::writeCached(QStringLiteral("DELETE FROM \"MM\" WHERE \"OPRATO\" = ?"), {operatorKey});
    tx.commit();
}

bool mayDeleteSheet(bool managementOnly, const QString &jobCode, const QString &sheetDate, const QString &today)
{
    return !managementOnly || jobCode == QLatin1String("1") || sheetDate == today;
}

void deleteSavedTransfer(qint64 number, qint64 listedVersion, const DeletionStamp &stamp)
{
    db::Transaction tx;
    // The header goes first, and only at the version the list showed: of two workstations
    // deleting the same sheet the second finds nothing to delete, and a deletion that meets
    // an edit save waits for it and then refuses, before any stock moves.
    const db::RowVersion version(QStringLiteral("M2"), QStringLiteral("NUMFA"), headerVersionColumn());
    const std::optional<QVariantList> header = version.deleteReturning(
        number, listedVersion,
        {QStringLiteral("NUMFAM"), QStringLiteral("SHOMAR"), QStringLiteral("NUMEOP"), QStringLiteral("SAAT"),
         QStringLiteral("TARIKH"), QStringLiteral("TOZIHT")});
    if (!header) {
        if (version.current(number))
            throw db::DbError(QStringLiteral("transfer sheet %1 changed since it was listed").arg(number),
                              QStringLiteral(u"برگه انتقال %1 در ايستگاه ديگري ويرايش شده است؛ چيزي تغيير نکرد.").arg(number));
        throw db::DbError(QStringLiteral("transfer sheet %1 already deleted").arg(number),
                          QStringLiteral(u"برگه انتقال %1 در ايستگاه ديگري حذف شده است؛ چيزي تغيير نکرد.").arg(number));
    }
    const QVariantList &h = *header;
    db::writeCached(db::insertStatement(QStringLiteral("ZM2"),
                              {QStringLiteral("NUMFAM"), QStringLiteral("SHOMAR"), QStringLiteral("NUMEOP"),
                               QStringLiteral("SAAT"), QStringLiteral("TARIKH"), QStringLiteral("TARIK1"),
                               QStringLiteral("TOZIHT"), QStringLiteral("OPRATO"), QStringLiteral("SAATV"),
                               QStringLiteral("TARIKV")}),
                    {orNull(h.at(0)), orNull(h.at(1)), orNull(h.at(2)), orNull(h.at(3)), orNull(h.at(4)),
                     stamp.compactDate.isEmpty() ? QVariant() : QVariant(stamp.compactDate),
                     h.at(5).isNull() ? QVariant(QStringLiteral("")) : h.at(5), stamp.operatorKey, stamp.time,
                     stamp.date});

    const QList<QVariantMap> rows = savedSheetRows(number);
    db::StockDocumentPosting posting;
    QList<qint64> codes;
    QList<ItemToCheck> items;
    for (const QVariantMap &r : rows) {
        codes << r.value(QStringLiteral("COD1")).toLongLong();
        items << ItemToCheck{codes.last(), !r.value(QStringLiteral("NAMBER")).isNull()};
    }
    posting.lockItems(codes);
    checkTransferItems(items, lockedCounters(posting), savedRowError);
    const auto quantityOf = [](const QVariantMap &r) {
        return Quantity::fromVariant(r.value(QStringLiteral("NAMBER"))).value_or(Quantity());
    };
    for (const QVariantMap &r : rows)
        postLocationStep(posting, r.value(QStringLiteral("COD1")).toLongLong(),
                         r.value(QStringLiteral("1ANTGA")).toString(), -quantityOf(r));
    for (const QVariantMap &r : rows)
        postLocationStep(posting, r.value(QStringLiteral("COD1")).toLongLong(),
                         r.value(QStringLiteral("ANTGAL")).toString(), quantityOf(r));
    db::writeCached(QStringLiteral("DELETE FROM \"M22\" WHERE \"NUMFA\" = ?"), {number});
    tx.commit();
}

} // namespace tarvan::purchasing
