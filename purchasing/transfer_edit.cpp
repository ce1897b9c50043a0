// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/transfer_edit.h"
#include "purchasing/transfer_sql.h"

#include "db/dialect.h"
#include "db/schema.h"
#include "db/tables.h"
#include "db/transaction.h"
#include "purchasing/transfer_registration.h"
#include "purchasing/transfer_stock.h"
#include "shell/persian_calendar.h"

#include <QSqlRecord>
#include <algorithm>

namespace tarvan::purchasing {

namespace {

using namespace transfersql;

using Rows = QList<QVariantMap>;

Rows rowsOf(const QString &sql, const QVariantList &params)
{
    Rows rows;
    QSqlQuery q = db::exec(sql, params);
    while (q.next()) {
        QVariantMap m;
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            m.insert(r.fieldName(i).toUpper(), q.value(i));
        rows << m;
    }
    return rows;
}

Rows savedRows(qint64 number)
{
    return rowsOf(QStringLiteral("SELECT * FROM \"M22\" WHERE \"NUMFA\" = ? ORDER BY \"RADEF\", \"PRIMAR\""), {number});
}

Rows operatorRows(const char *table, const QString &op)
{
    return rowsOf(QStringLiteral("SELECT * FROM \"%1\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\", \"PRIMAR\"")
                      .arg(QString::fromLatin1(table)),
                  {op});
}

qint64 codeOf(const QVariantMap &r)
{
    return r.value(QStringLiteral("COD1")).toLongLong();
}

Quantity quantityOf(const QVariantMap &r)
{
    return Quantity::fromVariant(r.value(QStringLiteral("NAMBER"))).value_or(Quantity());
}

db::DbError rowError(qint64 code, const QString &why)
{
    return db::DbError(QStringLiteral("transfer row of item %1: %2").arg(code).arg(why),
                       QStringLiteral(u"کالاي با کد %1: %2؛ چيزي تغيير نکرد.").arg(code).arg(why));
}

void checkItems(const Rows &rows)
{
    QList<ItemToCheck> items;
    for (const QVariantMap &r : rows)
        items << ItemToCheck{codeOf(r), !r.value(QStringLiteral("NAMBER")).isNull()};
    checkTransferItems(items, rowError);
}

// What a row moves: item, quantity and the two locations, in a form two row sets compare by.
QStringList moves(const Rows &rows)
{
    QStringList out;
    for (const QVariantMap &r : rows)
        out << QStringLiteral("%1|%2|%3|%4")
                   .arg(codeOf(r))
                   .arg(quantityOf(r).toString(), r.value(QStringLiteral("ANTGAL")).toString(),
                        r.value(QStringLiteral("1ANTGA")).toString());
    out.sort();
    return out;
}

db::DbError changedElsewhere(qint64 number)
{
    return db::DbError(QStringLiteral("transfer sheet %1 changed since it was loaded").arg(number),
                       QStringLiteral(u"برگه انتقال %1 در ايستگاه ديگري ويرايش يا حذف شده است؛ چيزي تغيير نکرد.")
                           .arg(number));
}

} // namespace

EditLoad loadSheetForEdit(qint64 number, const QString &operatorKey, const QString &sheetDate, const QString &today)
{
    if (sheetDate != today)
        return {};
    db::Transaction tx;
    const Rows rows = savedRows(number);
    checkItems(rows);
    // One set of working rows and one edit copy, however often the sheet is loaded.
    db::exec(QStringLiteral("DELETE FROM \"M\" WHERE \"OPRATO\" = ?"), {operatorKey});
    db::exec(QStringLiteral("DELETE FROM \"MM\" WHERE \"OPRATO\" = ?"), {operatorKey});
    QStringList columns = rowColumns();
    columns << QStringLiteral("OPRATO");
    for (const char *table : {"M", "MM"}) {
        const QString sql = insertSql(QString::fromLatin1(table), columns);
        for (const QVariantMap &r : rows) {
            QVariantList values;
            for (const QString &c : rowColumns())
                values << r.value(c);
            values << operatorKey;
            db::exec(sql, values);
        }
    }
    tx.commit();
    EditLoad result{true, int(rows.size()), {}, {}};
    if (!rows.isEmpty()) {
        result.source = rows.last().value(QStringLiteral("ANTGAL")).toString();
        result.destination = rows.last().value(QStringLiteral("1ANTGA")).toString();
    }
    return result;
}

bool saveEditedSheet(qint64 number, const EditedHeader &h)
{
    if (!parsePersianDate(h.date))
        throw db::DbError(QStringLiteral("edited sheet date not a date: %1").arg(h.date),
                          QStringLiteral(u"تاريخ «%1» تاريخ معتبري به صورت سال/ماه/روز نيست؛ ويرايش ثبت نشد.").arg(h.date));
    db::Transaction tx;
    const Rows working = operatorRows("M", h.operatorKey);
    if (working.isEmpty())
        return false;
    const Rows copy = operatorRows("MM", h.operatorKey);
    // The sheet must still be the one that was loaded.
    QString lockHeader = QStringLiteral("SELECT \"NUMFA\" FROM \"M2\" WHERE \"NUMFA\" = ?");
    if (db::Database::dialect() == db::Dialect::PostgreSQL)
        lockHeader += QStringLiteral(" FOR UPDATE");
    const QVariant found = db::scalar(lockHeader, {number});
    if (!found.isValid() || found.isNull() || moves(savedRows(number)) != moves(copy))
        throw changedElsewhere(number);
    checkItems(copy + working);

    db::StockDocumentPosting posting;
    for (const QVariantMap &r : copy)
        postLocationStep(posting, codeOf(r), r.value(QStringLiteral("1ANTGA")).toString(), -quantityOf(r));
    for (const QVariantMap &r : copy)
        postLocationStep(posting, codeOf(r), r.value(QStringLiteral("ANTGAL")).toString(), quantityOf(r));
    for (const QVariantMap &r : working)
        postLocationStep(posting, codeOf(r), r.value(QStringLiteral("1ANTGA")).toString(), quantityOf(r));
    QList<db::StockMove> last;
    for (const QVariantMap &r : working)
        last << postLocationStep(posting, codeOf(r), r.value(QStringLiteral("ANTGAL")).toString(), -quantityOf(r));

    db::exec(QStringLiteral("DELETE FROM \"M22\" WHERE \"NUMFA\" = ?"), {number});
    db::exec(QStringLiteral("DELETE FROM \"M2\" WHERE \"NUMFA\" = ?"), {number});
    db::exec(insertSql(QStringLiteral("M2"),
                       {QStringLiteral("NUMFA"), QStringLiteral("SHOMAR"), QStringLiteral("NUMFAM"),
                        QStringLiteral("NUMEOP"), QStringLiteral("SAAT"), QStringLiteral("TARIKH"),
                        QStringLiteral("TARIK1"), QStringLiteral("TOZIHT"), QStringLiteral("VRAISH"),
                        QStringLiteral("NUMEOV"), QStringLiteral("SAATV"), QStringLiteral("TARIKV")}),
             {number, number, orNull(h.manualNumber), orNull(h.registeredBy), orNull(h.time), h.date,
              transferCompactDate(h.date), h.remarks.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(h.remarks),
              QStringLiteral(u"ويرايش"), h.operatorKey, h.savedTime, h.savedDate});
    QStringList columns{QStringLiteral("NUMFA")};
    const QStringList copied{QStringLiteral("RADEF"), QStringLiteral("COD1"),   QStringLiteral("NAME1"),
                             QStringLiteral("NAME3"), QStringLiteral("FORM"),   QStringLiteral("DOZ"),
                             QStringLiteral("FORM1"), QStringLiteral("DOZ1"),   QStringLiteral("GROHKA"),
                             QStringLiteral("NAMBER"), QStringLiteral("ANTGAL"), QStringLiteral("1ANTGA")};
    columns << copied;
    for (const QString &c : db::stockCounterColumns())
        columns << c;
    for (const QString &c : db::stockCounterColumns())
        columns << QStringLiteral("1") + c;
    const QString saveRow = insertSql(QStringLiteral("M22"), columns);
    for (int i = 0; i < working.size(); ++i) {
        QVariantList values{number};
        for (const QString &c : copied)
            values << working.at(i).value(c);
        for (const QString &c : db::stockCounterColumns())
            values << last.at(i).before.value(c).toSqlValue();
        for (const QString &c : db::stockCounterColumns())
            values << last.at(i).after.value(c).toSqlValue();
        db::exec(saveRow, values);
    }
    db::exec(QStringLiteral("DELETE FROM \"M\" WHERE \"OPRATO\" = ?"), {h.operatorKey});
    db::exec(QStringLiteral("DELETE FROM \"MM\" WHERE \"OPRATO\" = ?"), {h.operatorKey});
    tx.commit();
    return true;
}

} // namespace tarvan::purchasing
