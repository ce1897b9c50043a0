// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_fixture.h"

#include "db_fixture.h"

#include "db/database.h"
#include "db/schema.h"

#include <QStringList>
#include <QVariantList>

namespace tarvan::test {

Plan quickPlan(const QString &name, int code, const QString &feePayer)
{
    return {.name = name,
            .quickCode = code,
            .feePayer = feePayer,
            .contractCode = QStringLiteral("B%1").arg(code),
            .insurerNumber = QStringLiteral("N%1").arg(code)};
}

void addPlan(const Plan &plan)
{
    QStringList columns{QStringLiteral("\"NOF\"")};
    QVariantList values{plan.name};
    const auto put = [&](const char *column, const QVariant &value) {
        columns << QStringLiteral("\"%1\"").arg(QLatin1String(column));
        values << value;
    };
    if (plan.row)
        put("COD", *plan.row);
    if (plan.quickCode) {
        // A new database holds plans of its own under some codes: the test's plan takes the
        // place of one with its code.
        db::exec(QStringLiteral("DELETE FROM \"CNOEFR\" WHERE \"CODAKH\" = ?"), {*plan.quickCode});
        put("CODAKH", *plan.quickCode);
    }
    if (plan.organisationShare)
        put("S", *plan.organisationShare);
    if (plan.insuredShare)
        put("S1", *plan.insuredShare);
    if (!plan.feePayer.isNull())
        put("PRDAHK", plan.feePayer);
    if (!plan.contractCode.isNull())
        put("CODBET", plan.contractCode);
    if (!plan.insurerNumber.isNull())
        put("NUMEB", plan.insurerNumber);
    if (!plan.limit.isNull())
        put("MRDP", plan.limit);
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    db::exec(QStringLiteral("INSERT INTO \"CNOEFR\" (%1) VALUES (%2)")
                 .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
             values);
}

void setStock(qint64 item, const Stock &s)
{
    const int stores = s.store1;
    const int subPharmacies = s.subPharmacy1;
    setItem(item,
            QStringLiteral("\"STO1\" = ?, \"SUPSTO\" = ?, \"SUPDRU\" = ?, \"STODRU\" = ?, \"DR1\" = ?, "
                           "\"DRTOTA\" = ?, \"SUPPLY\" = ?"),
            {s.store1, stores, s.pharmacy, stores + s.pharmacy, s.subPharmacy1, subPharmacies,
             stores + s.pharmacy + subPharmacies});
}

qint64 stockedItem(const QString &name, const Stock &stock)
{
    const qint64 item = insertItem(name);
    setStock(item, stock);
    return item;
}

void setItem(qint64 item, const QString &assignments, const QVariantList &values)
{
    QVariantList params = values;
    params << item;
    db::exec(QStringLiteral("UPDATE \"D\" SET %1 WHERE \"COD1\" = ?").arg(assignments), params);
}

int rowCount(const QString &table)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::quoted(table))).toInt();
}

void purchase(qint64 invoice, qint64 code, const QString &date, const QString &quantity, qint64 unit,
              const QString &seller)
{
    db::exec(QStringLiteral("INSERT INTO \"FA2-2\" (\"NUMFA\", \"RADEF\", \"COD1\", \"NAMBER\", \"BUYUNI\", \"BUYTOT\", "
                            "\"TARIKH\", \"NUMEFR\") VALUES (?, 1, ?, ?, ?, ?, ?, ?)"),
             {invoice, code, quantity, unit, unit * quantity.toLongLong(), date, seller});
}

} // namespace tarvan::test
