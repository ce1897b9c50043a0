// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/insured_register.h"

#include "db/database.h"
#include "db/schema.h"
#include "db/typed_number.h"
#include "dispensing/record_field.h"

namespace tarvan::insured {

std::optional<QString> statusText(const QString &statusCode)
{
    if (statusCode == QLatin1String("1"))
        return texts::Employed;
    if (statusCode == QLatin1String("2"))
        return texts::Retired;
    if (statusCode == QLatin1String("3"))
        return texts::Other;
    return std::nullopt;
}

QString codeName(const QString &table, const QStringList &keys, const QVariantList &values)
{
    QStringList where;
    QVariantList bound;
    for (int i = 0; i < keys.size(); ++i) {
        const QVariant v = values.value(i);
        // The keys are whole numbers: a null or any other text matches no row.
        const std::optional<qint64> n = v.isNull() ? std::nullopt : parseWholeNumber(v.toString());
        if (!n)
            return {};
        where << db::quoted(keys.at(i)) + QStringLiteral(" = ?");
        bound << *n;
    }
    return db::scalar(QStringLiteral("SELECT \"Name\" FROM %1 WHERE %2")
                          .arg(db::quoted(table), where.join(QStringLiteral(" AND "))),
                      bound)
        .toString();
}

QString exitReasonName(const QSqlRecord &row)
{
    return codeName(QStringLiteral("NTbl_ExitReason"), {QStringLiteral("IDGrade"), QStringLiteral("IDExitReason")},
                    {dispensing::fieldValue(row, QStringLiteral("IDGrade")),
                     dispensing::fieldValue(row, QStringLiteral("IDExitReason"))});
}

QString relationName(const QString &relation)
{
    return codeName(QStringLiteral("NTbl_Relation"), {QStringLiteral("IDSJ")}, {relation});
}

std::optional<int> ageInYears(const QString &date, const QString &birthDate)
{
    bool okDate = false, okBirth = false;
    const int year = date.left(4).toInt(&okDate);
    const int born = birthDate.left(4).toInt(&okBirth);
    if (!okDate || !okBirth)
        return std::nullopt;
    return year - born;
}

std::optional<int> relationColour(const QString &relation, int zeroOrEight)
{
    if (relation == QLatin1String("1"))
        return 3713208; // 184, 168, 56
    if (relation == QLatin1String("2"))
        return 9997015; // 215, 138, 152
    if (relation == QLatin1String("3"))
        return 13874700; // 12, 182, 211
    if (relation == QLatin1String("4") || relation == QLatin1String("5") || relation == QLatin1String("6")
        || relation == QLatin1String("7"))
        return 4042809; // 57, 176, 61
    if (relation == QLatin1String("8") || relation == QLatin1String("0"))
        return zeroOrEight;
    return std::nullopt;
}

QString shownText(const QSqlRecord &row, const QString &column)
{
    const QVariant v = dispensing::fieldValue(row, column);
    return v.isNull() ? QString() : v.toString();
}

} // namespace tarvan::insured
