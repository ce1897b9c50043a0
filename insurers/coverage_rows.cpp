// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/coverage_rows.h"

#include "db/database.h"
#include "db/schema.h"
#include "db/quantity.h"

#include <QSqlQuery>

namespace tarvan::insurers {

using db::quoted;

std::optional<dispensing::PriceListRow> readPriceListRow(const QString &genericCode)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ?")
                               .arg(quoted(QStringLiteral("SALTOT")), quoted(QStringLiteral("FORM")),
                                    quoted(QStringLiteral("AA")), quoted(QStringLiteral("NAME3"))),
                           {genericCode});
    if (!q.next())
        return std::nullopt;
    return dispensing::PriceListRow{parseAmount(Quantity::displayTextOf(q.value(0))),
                                    Quantity::displayTextOf(q.value(1))};
}

std::optional<dispensing::CoverageException> readCoverageException(qint64 itemKey, const QString &saleType)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1, %2, %3, %4 FROM %5 WHERE %6 = ? AND %7 = ? ORDER BY %8")
                               .arg(quoted(QStringLiteral("KHAREJ")), quoted(QStringLiteral("SALE1")),
                                    quoted(QStringLiteral("TAKHAS")), quoted(QStringLiteral("PRODUC")),
                                    quoted(QStringLiteral("CKHARG")), quoted(QStringLiteral("COD1")),
                                    quoted(QStringLiteral("NUMEBE")), quoted(QStringLiteral("PRIMAR"))),
                           {itemKey, saleType});
    if (!q.next())
        return std::nullopt;
    return dispensing::CoverageException{
        Quantity::displayTextOf(q.value(0)), parseAmount(Quantity::displayTextOf(q.value(1))),
        Quantity::displayTextOf(q.value(2)), dispensing::readNumberText(Quantity::displayTextOf(q.value(3)))};
}

std::optional<dispensing::PlanRow> readPlanRow(const QString &saleType)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ? ORDER BY %6")
                               .arg(quoted(QStringLiteral("S")), quoted(QStringLiteral("S1")),
                                    quoted(QStringLiteral("PRDAHK")), quoted(QStringLiteral("CNOEFR")),
                                    quoted(QStringLiteral("NOF")), quoted(QStringLiteral("COD"))),
                           {saleType});
    if (!q.next())
        return std::nullopt;
    return dispensing::PlanRow{parseTypedQuantity(Quantity::displayTextOf(q.value(0))),
                               parseTypedQuantity(Quantity::displayTextOf(q.value(1))),
                               Quantity::displayTextOf(q.value(2))};
}

} // namespace tarvan::insurers
