// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/phone_book.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "db/schema.h"
#include "db/text_fold.h"

#include <QSqlQuery>

namespace tarvan {

using db::quoted;

QStringList phoneBookColumns()
{
    return {QStringLiteral("N"),      QStringLiteral("NKH"),    QStringLiteral("NSH"),
            QStringLiteral("TLOFN1"), QStringLiteral("TLOFN2"), QStringLiteral("TLOFN3"),
            QStringLiteral("TLOFNH"), QStringLiteral("ELOCTR")};
}

QList<PhoneBookRow> phoneBookRows(const QStringList &filters)
{
    const QStringList columns = phoneBookColumns();
    QStringList selected = {quoted(QStringLiteral("PRIMAR"))};
    QStringList conditions;
    QVariantList params;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        selected << quoted(columns.at(i));
        const QString filter = i < filters.size() ? foldInput(filters.at(i)) : QString();
        if (filter.isEmpty())
            continue;
        conditions << db::startsWithIgnoringCase(columns.at(i));
        params << db::prefixPattern(filter);
    }
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(selected.join(QStringLiteral(", ")), quoted(QStringLiteral("T")));
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY %1").arg(quoted(QStringLiteral("PRIMAR")));
    QSqlQuery q = db::exec(sql, params);
    QList<PhoneBookRow> rows;
    while (q.next()) {
        PhoneBookRow row;
        row.key = q.value(0).toLongLong();
        for (qsizetype i = 0; i < columns.size(); ++i)
            row.values << q.value(int(i) + 1).toString();
        rows << row;
    }
    return rows;
}

namespace {

// The values as the book stores them, folded as its filters fold what they look for.
QVariantList phoneValues(const QStringList &values)
{
    const QStringList columns = phoneBookColumns();
    QVariantList params;
    for (qsizetype i = 0; i < columns.size(); ++i)
        params << db::savedText(QStringLiteral("T"), columns.at(i), i < values.size() ? values.at(i) : QString());
    return params;
}

} // namespace

qint64 addPhoneBookRow(const QStringList &values)
{
    return db::insertReturningKey(db::insertStatement(QStringLiteral("T"), phoneBookColumns()), QStringLiteral("PRIMAR"),
                                  phoneValues(values));
}

void updatePhoneBookRow(qint64 key, const QStringList &values)
{
    QStringList sets;
    for (const QString &column : phoneBookColumns())
        sets << QStringLiteral("%1 = ?").arg(quoted(column));
    QVariantList params = phoneValues(values);
    params << key;
    db::exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                 .arg(quoted(QStringLiteral("T")), sets.join(QStringLiteral(", ")), quoted(QStringLiteral("PRIMAR"))),
             params);
}

void deletePhoneBookRow(qint64 key)
{
    db::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoted(QStringLiteral("T")), quoted(QStringLiteral("PRIMAR"))),
             {key});
}

} // namespace tarvan
