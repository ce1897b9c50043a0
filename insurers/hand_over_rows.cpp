// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/hand_over_rows.h"

#include "catalogue/generic_code_item.h"
#include "db/database.h"
#include "db/row_reader.h"
#include "db/statement_cache.h"
#include "platform/shown_path.h"

#include <QHash>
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
    static const QStringList columns{QStringLiteral("ADRES1"), QStringLiteral("ADRES2"), QStringLiteral("ADRES3"),
                                     QStringLiteral("ADRES4"), QStringLiteral("ADRES5"), QStringLiteral("ADRES6"),
                                     QStringLiteral("ADRES7"), QStringLiteral("ADRES8"), QStringLiteral("ADRES9"),
                                     QStringLiteral("ADRES10")};
    QList<QVariantList> values;
    values.reserve(rows.size());
    for (const HandOverRowValues &r : rows)
        values << QVariantList{r.itemCode,    r.name,       r.genericCode,  integerColumn(r.approved),
                               integerColumn(r.price.value()), operatorKey, r.coverage, r.instruction, r.prescribed,
                               r.subsidy};
    db::insertRowsCached(QStringLiteral("PADRES"), columns, values);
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

std::optional<qint64> catalogueItemOf(const QString &itemCode, const QString &genericCode)
{
    bool known = false;
    const qint64 code = itemCode.trimmed().toLongLong(&known);
    if (known && code != 0 && catalogue::itemExists(code))
        return code;
    const QString generic = genericCode.trimmed();
    if (generic.isEmpty())
        return std::nullopt;
    if (const std::optional<catalogue::Item> item = catalogue::readItemByGenericCode(generic, catalogue::ItemView::Codes))
        return item->cod1;
    return std::nullopt;
}

QString shownItemCode(const QString &itemCode, const QString &genericCode)
{
    const std::optional<qint64> item = catalogueItemOf(itemCode, genericCode);
    return item ? QString::number(*item) : itemCode;
}

bool namesCatalogueItem(const QString &itemCode, const QString &genericCode)
{
    return catalogueItemOf(itemCode, genericCode).has_value();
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

QString notOnInsurerListText(const QString &name, const QString &genericCode)
{
    return QStringLiteral(u"«%1» (کد ژنريک %2) را بيمه در اين نسخه پذيرفته است، ولي فهرست خدمات درماني داروخانه "
                          u"براي آن قيمتي ندارد؛ اين رديف غيربيمه اي فروخته مي شود.\n"
                          u"فهرست را در کارت کالا (F10) با «قيمت» و «بروزرساني خدمات درماني» از فايل بيمه بار کنيد "
                          u"و رديف را دوباره بزنيد.")
        .arg(shownName(name), genericCode.isEmpty() ? QStringLiteral("-") : genericCode);
}

void markWorkingLines(const QString &operatorKey, const QString &trackingText,
                      const QList<std::pair<qint64, QString>> &firstLineTexts)
{
    const qsizetype marked =
        db::writeCached(QStringLiteral("UPDATE \"C\" SET \"DOZ1\" = ? WHERE \"OPRATO\" = ?"), {trackingText, operatorKey});
    // No working line, so no first line of any item either.
    if (marked == 0 || firstLineTexts.isEmpty())
        return;
    // Of an item handed over twice the later text stands, as it would written line by line.
    QList<qint64> items;
    QHash<qint64, QString> textOf;
    for (const auto &[item, text] : firstLineTexts) {
        if (!textOf.contains(item))
            items << item;
        textOf.insert(item, text);
    }
    QStringList cases;
    QVariantList params;
    for (const qint64 item : std::as_const(items)) {
        cases << QStringLiteral("WHEN ? THEN ?");
        params << item << textOf.value(item);
    }
    params << operatorKey << QVariantList(items.cbegin(), items.cend());
    db::writeCached(QStringLiteral("UPDATE \"C\" SET \"FORM1\" = CASE \"COD1\" %1 ELSE \"FORM1\" END WHERE \"PRIMAR\" IN "
                                   "(SELECT MIN(\"PRIMAR\") FROM \"C\" WHERE \"OPRATO\" = ? AND \"COD1\" IN (%2) "
                                   "GROUP BY \"COD1\")")
                        .arg(cases.join(QLatin1Char(' ')), QStringList(int(items.size()), QStringLiteral("?")).join(QStringLiteral(", "))),
                    params);
}

} // namespace tarvan::insurers
