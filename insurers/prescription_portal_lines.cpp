// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/prescription_portal_lines.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "insurers/health_insurance_columns.h"
#include "insurers/health_insurance_work.h"

namespace tarvan::insurers {

namespace {

// The record's fields are whole numbers; a stored fraction goes to the nearest whole.
qint32 wholeCell(const QVariant &value)
{
    return qint32(storedWholeNumber(value).value_or(0));
}

} // namespace

QList<portal::PortalLine> readPortalLines(const QString &operatorKey, const QList<qint64> &portalKeys)
{
    static const int code = lineGridColumnIndex("COD5");
    static const int timesADay = lineGridColumnIndex("TEDADROZE");
    static const int dose = lineGridColumnIndex("TEDADJAM");
    QList<portal::PortalLine> lines;
    for (const HealthLine &l : readHealthLines(operatorKey, portalKeys))
        lines << portal::PortalLine{l.key,
                                    l.cells.value(code).toString(),
                                    qint32(qRound64(l.prescribed)),
                                    wholeCell(l.cells.value(timesADay)),
                                    wholeCell(l.cells.value(dose)),
                                    qint32(l.price.value())};
    return lines;
}

QList<qint64> writePortalComparison(const portal::PortalComparison &comparison)
{
    QList<qint64> added;
    db::Transaction tx;
    for (const auto &[key, mark] : comparison.marks)
        db::exec(QStringLiteral("UPDATE \"CINTERNET\" SET \"CONTOROL1\" = ? WHERE \"PRIMAR\" = ?"), {mark, key});
    for (const portal::TPrescriptionDetail &d : comparison.unusedDetails)
        added << db::insertReturningKey(
            db::insertStatement(QStringLiteral("CINTERNET"),
                                {QStringLiteral("COD5"), QStringLiteral("NAMBER"), QStringLiteral("TEDADROZE"),
                                 QStringLiteral("TEDADJAM"), QStringLiteral("SALE"), QStringLiteral("CONTOROL1")}),
            QStringLiteral("PRIMAR"), {d.Code, d.Count, d.TimesADay, d.Dose, d.Price, int(portal::OnlyTyped)});
    tx.commit();
    return added;
}

bool setPortalCount(const QString &operatorKey, const QList<qint64> &portalKeys, qint64 lineKey, PortalCount which,
                    const QString &typed)
{
    QVariant value;
    if (which == PortalCount::TimesADay) {
        const std::optional<Quantity> q = parseTypedQuantity(foldDigits(typed));
        if (!q)
            return false;
        value = q->toSqlValue();
    } else {
        const std::optional<int> n = parseInt32(foldDigits(typed));
        if (!n)
            return false;
        value = *n;
    }
    const QString column = which == PortalCount::TimesADay ? QStringLiteral("TEDADROZE") : QStringLiteral("TEDADJAM");
    if (portalKeys.contains(lineKey))
        db::exec(QStringLiteral("UPDATE \"CINTERNET\" SET \"%1\" = ? WHERE \"PRIMAR\" = ? AND (\"OPRATO\" IS NULL OR "
                                "\"OPRATO\" = '')")
                     .arg(column),
                 {value, lineKey});
    else
        db::exec(QStringLiteral("UPDATE \"CINTERNET\" SET \"%1\" = ? WHERE \"PRIMAR\" = ? AND \"OPRATO\" = ?").arg(column),
                 {value, lineKey, operatorKey});
    return true;
}

} // namespace tarvan::insurers
