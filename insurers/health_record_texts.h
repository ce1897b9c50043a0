// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-record window's own messages and the formats its answers are shown in.
#include <QString>
#include <QStringList>

namespace tarvan::health::texts {

inline QString birthYearNotNumber()
{
    return QStringLiteral(u"سال تولد بايد عددي صحيح باشد؛ چيزي فرستاده نشد.");
}

inline QString datePartNotNumber(const QString &what)
{
    return QStringLiteral(u"«%1» تاريخ يا ساعت درستي نيست؛ چيزي فرستاده نشد.").arg(what);
}

inline QString shareNotWholeNumber(const QString &what)
{
    return QStringLiteral(u"«%1» عدد صحيح نيست؛ رديفي ثبت نشد.").arg(what);
}

inline QString cellNotWholeNumber(const QString &what)
{
    return QStringLiteral(u"«%1» عدد صحيح نيست؛ اين ستون فقط عدد مي پذيرد.").arg(what);
}

inline QString cellNotEditable()
{
    return QStringLiteral(u"اين ستون را نمي توان تغيير داد.");
}

inline QString tooManyDispensedLines(int count, int capacity)
{
    return QStringLiteral(u"نسخه %1 رديف دارد و هر نسخه حداکثر %2 رديف مي پذيرد؛ چيزي فرستاده نشد.").arg(count).arg(capacity);
}

inline QString rowKeyNotNumber(const QString &row)
{
    return QStringLiteral(u"کليد رديف %1 عدد صحيح نيست؛ چيزي فرستاده نشد.").arg(row);
}

inline constexpr char16_t DrugFormat[] =
    u"ConsumerPrice: %s\r\n DistributerPrice: %s\r\n\tDrugGenericName: %s\r\n EnFullTradeName: %s\r\n\t"
    u"FaFullTradeName: %s\r\n GTIN: %s %s %s\r\n IRC: %s %s %s\r\n\tLicenseOwnerCompanyID: %s\r\n "
    u"LicenseOwnerCompanyName: %s\r\nPharmacyPrice: %s\r\n ProducerCompanyID: %s\r\n\tProducerCompanyName: %s\r\n";

inline constexpr char16_t DoctorFormat[] =
    u"FirstName: %s\r\nFullName:%s\r\nIdentifier: %s\r\nLastName: %s\r\nRole: %s %s %s\r\nSpecialty: %s %s %s\r\n";

inline constexpr char16_t EquipmentFormat[] =
    u"FaFullTradeName: %s\r\nEnFullTradeName:%s\r\nGTIN.Coded_string: %s\r\nGTIN.Terminology_id: %s\r\n "
    u"GTIN.Value: %s\r\nLicenseOwnerCompanyName: %s\r\n IRC.Coded_string: %s\r\nIRC.Terminology_id: %s\r\n"
    u"IRC.Value: %s\r\n LicenseOwnerCompanyID.Assigner: %s\r\nIRC.LicenseOwnerCompanyID.ID: %s\r\n"
    u"LicenseOwnerCompanyID.Issuer: %s\r\n LicenseOwnerCompanyID.Type_: %s\r\n ";

// One line of a compound item's ingredient, for the pharmacist: the labels in Persian, the
// record's values as they came (the ingredient, its amount and maximum with their units,
// its role, each coded value with its code and code list), then the free text when there is one.
inline constexpr char16_t IngredientFormat[] =
    u"ماده: %s (کد %s، فهرست %s)؛ مقدار: %f %s؛ حداکثر: %f %s؛ "
    u"نقش: %s (کد %s، فهرست %s)";
inline constexpr char16_t IngredientTextFormat[] = u"؛ توضيح: %s";

inline constexpr char16_t IngredientSeparator[] = u"*****************";

// The format with each "%s" or "%f" replaced, in order, by the next value; the values are
// put in as they are (a "%" inside one is not read again).
QString filled(const QString &format, const QStringList &values);

} // namespace tarvan::health::texts
