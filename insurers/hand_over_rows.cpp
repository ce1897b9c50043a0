// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/hand_over_rows.h"

#include "catalogue/generic_code_item.h"
#include "db/database.h"
#include "platform/shown_path.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <limits>

namespace tarvan::insurers {

namespace {

// An integer column takes the value whole, or the hand-over stops before writing.
QVariant integerColumn(qint64 value)
{
    if (value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min())
        throw db::DbError(QStringLiteral("hand-over value %1 out of range").arg(value),
                          QStringLiteral(u"عدد «%1» در رديفهاي انتقال به تاروان نمي گنجد؛ چيزي ثبت نشد.").arg(value));
    return QVariant(qint32(value));
}

} // namespace

void insertHandOverRows(const QString &operatorKey, const QList<HandOverRowValues> &rows)
{
    for (const HandOverRowValues &r : rows)
        db::exec(QStringLiteral("INSERT INTO \"PADRES\" (\"ADRES1\", \"ADRES2\", \"ADRES3\", \"ADRES4\", \"ADRES5\", "
                                "\"ADRES6\", \"ADRES7\", \"ADRES8\", \"ADRES9\", \"ADRES10\") "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {r.itemCode, r.name, r.genericCode, integerColumn(r.approved), integerColumn(r.price), operatorKey,
                  r.coverage, r.instruction, r.prescribed, r.subsidy});
}

QList<UnmatchedHandOver> unmatchedHandOverRows(const QString &operatorKey)
{
    QList<std::pair<QString, UnmatchedHandOver>> handed;
    {
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"ADRES1\", \"ADRES2\", \"ADRES3\" FROM \"PADRES\" "
                                              "WHERE \"ADRES6\" = ? AND \"ADRES7\" IN ('0', '1') ORDER BY \"ADRES\""),
                               {operatorKey});
        while (q.next())
            handed.append({q.value(0).toString(), {q.value(1).toString(), q.value(2).toString()}});
    }
    QList<UnmatchedHandOver> unmatched;
    for (const auto &[itemCode, row] : std::as_const(handed))
        if (!namesCatalogueItem(itemCode, row.genericCode))
            unmatched << row;
    return unmatched;
}

bool namesCatalogueItem(const QString &itemCode, const QString &genericCode)
{
    bool known = false;
    const qint64 code = itemCode.trimmed().toLongLong(&known);
    if (known && code != 0 && catalogue::itemExists(code))
        return true;
    const QString generic = genericCode.trimmed();
    return !generic.isEmpty() && catalogue::readItemByGenericCode(generic, catalogue::ItemView::Codes).has_value();
}

QString unmatchedHandOverText(const QList<UnmatchedHandOver> &rows)
{
    if (rows.isEmpty())
        return {};
    QStringList drugs;
    for (const UnmatchedHandOver &r : rows)
        drugs << QStringLiteral(u"«%1» با کد ژنريک %2")
                     .arg(shownName(r.name), r.genericCode.isEmpty() ? QStringLiteral("-") : r.genericCode);
    return QStringLiteral(u"اين داروهاي نسخه در فهرست کالاهاي داروخانه کالايي ندارند:\n%1\n"
                          u"براي هر کدام، کد ژنريک آن را در کارت کالا (F10) در «کد5رقمي» کالاي آن بنويسيد، "
                          u"يا در پنجره فروش کالا را با نام آن جستجو کنيد و تعداد را بزنيد.")
        .arg(drugs.join(u'\n'));
}

std::optional<qint64> firstWorkingLineOf(const QString &operatorKey, qint64 itemCode)
{
    const QVariant first = db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"C\" WHERE \"OPRATO\" = ? AND \"COD1\" = ? "
                                                     "ORDER BY \"PRIMAR\" LIMIT 1"),
                                      {operatorKey, itemCode});
    if (!first.isValid() || first.isNull())
        return std::nullopt;
    return first.toLongLong();
}

} // namespace tarvan::insurers
