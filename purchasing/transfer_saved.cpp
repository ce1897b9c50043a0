// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/transfer_saved.h"
#include "purchasing/transfer_sql.h"

#include "db/dialect.h"
#include "db/schema.h"
#include "db/tables.h"
#include "db/transaction.h"
#include "purchasing/transfer_stock.h"

#include <QSqlRecord>
#include <algorithm>

namespace tarvan::purchasing {

namespace {

using namespace transfersql;

QList<QVariantMap> savedRows(qint64 number)
{
    QList<QVariantMap> rows;
    QSqlQuery q = db::exec(QStringLiteral("SELECT * FROM \"M22\" WHERE \"NUMFA\" = ? ORDER BY \"RADEF\", \"PRIMAR\""),
                           {number});
    while (q.next()) {
        QVariantMap m;
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            m.insert(r.fieldName(i).toUpper(), q.value(i));
        rows << m;
    }
    return rows;
}

db::DbError rowError(qint64 code, const QString &why)
{
    return db::DbError(QStringLiteral("saved transfer row of item %1: %2").arg(code).arg(why),
                       QStringLiteral(u"کالاي با کد %1: %2؛ چيزي تغيير نکرد.").arg(code).arg(why));
}

void checkItems(const QList<QVariantMap> &rows)
{
    QList<ItemToCheck> items;
    for (const QVariantMap &r : rows)
        items << ItemToCheck{r.value(QStringLiteral("COD1")).toLongLong(), !r.value(QStringLiteral("NAMBER")).isNull()};
    checkTransferItems(items, rowError);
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
    QStringList conditions;
    QVariantList params;
    if (!f.from.isEmpty() && !f.to.isEmpty()) {
        conditions << QStringLiteral("\"TARIK1\" >= ?") << QStringLiteral("\"TARIK1\" <= ?");
        params << f.from << f.to;
    }
    // An empty box still asks for a value: a header without one is not listed.
    const auto prefix = [&](const char *column, const QString &text) {
        conditions << db::startsWithIgnoringCase(QString::fromLatin1(column));
        params << db::prefixPattern(text);
    };
    prefix("TARIKH", f.date);
    prefix("SAAT", f.time);
    prefix("NUMEOP", f.operatorName);
    prefix("NUMFAM", f.manualNumber);
    conditions << db::numberStartsWith(QStringLiteral("SHOMAR"));
    params << db::prefixPattern(f.number);
    prefix("VRAISH", f.editState);
    return {Search::Kind::Query,
            QStringLiteral("SELECT * FROM \"M2\" WHERE ") + conditions.join(QStringLiteral(" AND ")), params};
}

Search allSavedSheets()
{
    return {Search::Kind::Query, QStringLiteral("SELECT * FROM \"M2\" ORDER BY \"TARIKH\", \"SAAT\", \"NUMFA\""), {}};
}

int copySheetForReview(qint64 number, const QString &operatorKey)
{
    db::Transaction tx;
    const QList<QVariantMap> rows = savedRows(number);
    QStringList columns = rowColumns();
    columns << QStringLiteral("OPRATO");
    const QString sql = insertSql(QStringLiteral("M"), columns);
    for (const QVariantMap &r : rows) {
        QVariantList values;
        for (const QString &c : rowColumns())
            values << r.value(c);
        values << operatorKey;
        db::exec(sql, values);
    }
    tx.commit();
    return rows.size();
}

void dropWorkingAndEditRows(const QString &operatorKey)
{
    db::Transaction tx;
    db::exec(QStringLiteral("DELETE FROM \"M\" WHERE \"OPRATO\" = ?"), {operatorKey});
    db::exec(QStringLiteral("DELETE FROM \"MM\" WHERE \"OPRATO\" = ?"), {operatorKey});
    tx.commit();
}

bool mayDeleteSheet(bool managementOnly, const QString &jobCode, const QString &sheetDate, const QString &today)
{
    return !managementOnly || jobCode == QLatin1String("1") || sheetDate == today;
}

void deleteSavedTransfer(qint64 number, const DeletionStamp &stamp)
{
    db::Transaction tx;
    // The header goes first: of two workstations deleting the same sheet, the second finds
    // nothing to delete and stops before it moves any stock.
    QSqlQuery header = db::exec(QStringLiteral("DELETE FROM \"M2\" WHERE \"NUMFA\" = ? RETURNING \"NUMFAM\", \"SHOMAR\", "
                                               "\"NUMEOP\", \"SAAT\", \"TARIKH\", \"TOZIHT\""),
                                {number});
    if (!header.next())
        throw db::DbError(QStringLiteral("transfer sheet %1 already deleted").arg(number),
                          QStringLiteral(u"برگه انتقال %1 در ايستگاه ديگري حذف شده است؛ چيزي تغيير نکرد.").arg(number));
    QVariantList archive{orNull(header.value(0)), orNull(header.value(1)), orNull(header.value(2)),
                         orNull(header.value(3)), orNull(header.value(4)),
                         stamp.compactDate.isEmpty() ? QVariant() : QVariant(stamp.compactDate),
                         header.value(5).isNull() ? QVariant(QStringLiteral("")) : header.value(5),
                         stamp.operatorKey, stamp.time, stamp.date};
    header.finish();
    db::exec(insertSql(QStringLiteral("ZM2"),
                       {QStringLiteral("NUMFAM"), QStringLiteral("SHOMAR"), QStringLiteral("NUMEOP"), QStringLiteral("SAAT"),
                        QStringLiteral("TARIKH"), QStringLiteral("TARIK1"), QStringLiteral("TOZIHT"),
                        QStringLiteral("OPRATO"), QStringLiteral("SAATV"), QStringLiteral("TARIKV")}),
             archive);

    const QList<QVariantMap> rows = savedRows(number);
    checkItems(rows);
    db::StockDocumentPosting posting;
    const auto quantityOf = [](const QVariantMap &r) {
        return Quantity::fromVariant(r.value(QStringLiteral("NAMBER"))).value_or(Quantity());
    };
    for (const QVariantMap &r : rows)
        postLocationStep(posting, r.value(QStringLiteral("COD1")).toLongLong(),
                         r.value(QStringLiteral("1ANTGA")).toString(), -quantityOf(r));
    for (const QVariantMap &r : rows)
        postLocationStep(posting, r.value(QStringLiteral("COD1")).toLongLong(),
                         r.value(QStringLiteral("ANTGAL")).toString(), quantityOf(r));
    db::exec(QStringLiteral("DELETE FROM \"M22\" WHERE \"NUMFA\" = ?"), {number});
    tx.commit();
}

} // namespace tarvan::purchasing
