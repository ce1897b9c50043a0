// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/item_corrections.h"

#include "db/database.h"
#include "db/text_fold.h"
#include "db/typed_number.h"
#include "shell/options.h"

namespace tarvan::catalogue {

bool priceLockApplies(bool optionOn, const QString &jobCode, const QString &itemName)
{
    if (!optionOn || jobCode == QLatin1String("1") || jobCode == QLatin1String("25"))
        return false;
    return itemName != QLatin1String("FREE") && itemName != QLatin1String("FREE1")
           && itemName != QLatin1String("FREE2");
}

bool priceLockAppliesNow(const QString &jobCode, const QString &itemName)
{
    return priceLockApplies(Options::instance().isSet(QStringLiteral("APRIN10"), QStringLiteral("TAR2")), jobCode,
                            itemName);
}

std::optional<Rials> readWholePrice(const QString &typed)
{
    return parseTypedRials(foldDigits(typed), Separators::Refused, Sign::NotNegative);
}

QString priceNotWholeMessage()
{
    return QStringLiteral(u"قيمت بايد عدد صحيح باشد؛ چيزي ثبت نشد.");
}

void saveOptionalCode(qint64 item, const QString &code)
{
    db::exec(QStringLiteral("UPDATE \"D\" SET \"COD2\" = ? WHERE \"COD1\" = ?"), {code, item});
}

void saveSalePrice(qint64 item, Rials price)
{
    db::exec(QStringLiteral("UPDATE \"D\" SET \"SALE1\" = ? WHERE \"COD1\" = ?"), {price.toSqlValue(), item});
}

void saveSecondPrice(qint64 item, std::optional<Rials> price)
{
    // The column is text: an empty box leaves it empty, as the item card does.
    db::exec(QStringLiteral("UPDATE \"D\" SET \"SALE\" = ? WHERE \"COD1\" = ?"),
             {price ? price->toString() : QString(QLatin1String("")), item});
}

} // namespace tarvan::catalogue
