// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/transfer_edit.h"
#include "purchasing/transfer_sql.h"

#include "db/row_reader.h"
#include "db/dialect.h"
#include "db/schema.h"
#include "db/tables.h"
#include "db/statement_cache.h"
#include "db/transaction.h"
#include "purchasing/transfer_registration.h"
#include "purchasing/transfer_saved.h"
#include "purchasing/transfer_stock.h"
#include "shell/persian_calendar.h"
#include "purchasing/purchasing_texts.h"

#include <QSqlRecord>
#include <algorithm>

namespace tarvan::purchasing {

namespace {

using namespace transfersql;

using Rows = QList<QVariantMap>;

Rows operatorRows(const char *table, const QString &op)
{
    return transferRows(QStringLiteral("\"%1\" WHERE \"OPRATO\" = ?").arg(QString::fromLatin1(table)), {op});
}

qint64 codeOf(const QVariantMap &r)
{
    return r.value(QStringLiteral("COD1")).toLongLong();
}

Quantity quantityOf(const QVariantMap &r)
{
    return Quantity::fromVariant(r.value(QStringLiteral("NAMBER"))).value_or(Quantity());
}

db::DbError editRowError(qint64 code, const QString &why)
{
    return db::DbError(QStringLiteral("transfer row of item %1: %2").arg(code).arg(why),
                       purchasing_texts::ItemRowUnchanged.arg(code).arg(why));
}

void checkItems(const Rows &rows, const CountersOf &countersOf)
{
    QList<ItemToCheck> items;
    for (const QVariantMap &r : rows)
        items << ItemToCheck{codeOf(r), !r.value(QStringLiteral("NAMBER")).isNull()};
    checkTransferItems(items, countersOf, editRowError);
}

db::DbError changedElsewhere(qint64 number)
{
    return db::DbError(QStringLiteral("transfer sheet %1 changed since it was loaded").arg(number),
                       QStringLiteral(u"برگه انتقال %1 در ايستگاه ديگري ويرايش يا حذف شده است؛ چيزي تغيير نکرد.")
                           .arg(number));
}

} // namespace

db::RowVersion sheetVersion()
{
    return db::RowVersion(QStringLiteral("M2"), QStringLiteral("NUMFA"), headerVersionColumn());
}

SheetEditLoad loadSheetForEdit(qint64 number, const QString &operatorKey, const QString &sheetDate, const QString &today)
{
    if (sheetDate != today)
        return {};
    db::Transaction tx;
    // The version before the rows: rows newer than the version make the save refuse.
    const qint64 version = sheetVersion().current(number).value_or(0);
    const Rows rows = savedSheetRows(number);
    checkItems(rows, [](qint64 code) { return db::StockDocumentPosting().storedCountersNow(code); });
    // One set of working rows and one edit copy, however often the sheet is loaded.
    db::writeCached(QStringLiteral("DELETE FROM \"M\" WHERE \"OPRATO\" = ?"), {operatorKey});
    db::writeCached(QStringLiteral("DELETE FROM \"MM\" WHERE \"OPRATO\" = ?"), {operatorKey});
    copyRowsTo(QStringLiteral("M"), rows, operatorKey);
    copyRowsTo(QStringLiteral("MM"), rows, operatorKey);
    tx.commit();
    SheetEditLoad result{true, int(rows.size()), {}, {}, version};
    if (!rows.isEmpty()) {
        result.source = rows.last().value(QStringLiteral("ANTGAL")).toString();
        result.destination = rows.last().value(QStringLiteral("1ANTGA")).toString();
    }
    return result;
}

bool saveEditedSheet(qint64 number, qint64 loadedVersion, const EditedHeader &h,
                     const std::function<void()> &afterFirstPass)
{
    if (!parsePersianDate(h.date))
        throw db::DbError(QStringLiteral("edited sheet date not a date: %1").arg(h.date),
                          QStringLiteral(u"تاريخ «%1» تاريخ معتبري به صورت سال/ماه/روز نيست؛ ويرايش ثبت نشد.").arg(h.date));
    db::Transaction tx;
    // The sheet must still be the one that was loaded: claimed first, at its loaded version.
    if (!sheetVersion().updateIfUnchanged(number, loadedVersion))
        throw changedElsewhere(number);
    const Rows working = operatorRows("M", h.operatorKey);
    if (working.isEmpty())
        return false; // rolled back: the version stays as it was
    const Rows copy = operatorRows("MM", h.operatorKey);

    db::StockDocumentPosting posting;
    QList<qint64> codes;
    for (const QVariantMap &r : copy + working)
        codes << codeOf(r);
    posting.lockItems(codes);
    checkItems(copy + working, lockedCounters(posting));

    for (const QVariantMap &r : copy)
        postLocationStep(posting, codeOf(r), r.value(QStringLiteral("1ANTGA")).toString(), -quantityOf(r));
    for (const QVariantMap &r : copy)
        postLocationStep(posting, codeOf(r), r.value(QStringLiteral("ANTGAL")).toString(), quantityOf(r));
    if (afterFirstPass)
        afterFirstPass();
    for (const QVariantMap &r : working)
        postLocationStep(posting, codeOf(r), r.value(QStringLiteral("1ANTGA")).toString(), quantityOf(r));
    QList<QVariantList> saved;
    for (const QVariantMap &r : working)
        saved << savedRowValues(number, r,
                                postLocationStep(posting, codeOf(r), r.value(QStringLiteral("ANTGAL")).toString(),
                                                 -quantityOf(r)));

    db::writeCached(QStringLiteral("DELETE FROM \"M22\" WHERE \"NUMFA\" = ?"), {number});
    // The sheet keeps its number: the header is rewritten in place.
    db::writeCached(QStringLiteral("UPDATE \"M2\" SET \"SHOMAR\" = ?, \"NUMFAM\" = ?, \"NUMEOP\" = ?, \"SAAT\" = ?, "
                                   "\"TARIKH\" = ?, \"TARIK1\" = ?, \"TOZIHT\" = ?, \"VRAISH\" = ?, \"NUMEOV\" = ?, "
                                   "\"SAATV\" = ?, \"TARIKV\" = ?, \"OPRATO\" = NULL WHERE \"NUMFA\" = ?"),
                    {number, orNull(h.manualNumber), orNull(h.registeredBy), orNull(h.time), h.date,
                     transferCompactDate(h.date), h.remarks.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(h.remarks),
                     editedMark(), h.operatorKey, h.savedTime, h.savedDate, number});
    db::insertRowsCached(QStringLiteral("M22"), savedRowColumns(), saved);
    db::writeCached(QStringLiteral("DELETE FROM \"M\" WHERE \"OPRATO\" = ?"), {h.operatorKey});
    db::writeCached(QStringLiteral("DELETE FROM \"MM\" WHERE \"OPRATO\" = ?"), {h.operatorKey});
    tx.commit();
    return true;
}

} // namespace tarvan::purchasing
