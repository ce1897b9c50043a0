// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-record window's own messages and the formats its answers are shown in.
#include <QString>
#include <QStringList>
#include <iterator>

namespace tarvan::health::texts {

inline QString birthYearNotNumber()
{
    return QStringLiteral(u"سال تولد بايد عددي صحيح باشد؛ چيزي فرستاده نشد.");
}

// The labels of the head's date and time boxes, as the head panel shows them.
inline const QString AdmissionDateLabel = QStringLiteral(u"تاريخ پذيرش");
inline const QString AdmissionTimeLabel = QStringLiteral(u"ساعت پذيرش");
inline const QString DispensingDateLabel = QStringLiteral(u"تاريخ نسخه پيچي");
inline const QString DispensingTimeLabel = QStringLiteral(u"ساعت نسخه پيچي");
inline const QString InsuranceExpiryLabel = QStringLiteral(u"تاريخ انقضا بيمه");
inline const QString BirthDateLabel = QStringLiteral(u"تاريخ تولد");

// A date or time box of the head that does not read, named by its label; an empty box is
// told as empty rather than shown as an empty pair of quotes.
inline QString datePartNotNumber(const QString &box, const QString &what)
{
    if (what.trimmed().isEmpty())
        return QStringLiteral(u"«%1» خالي است؛ تاريخ يا ساعت را در آن بنويسيد. چيزي فرستاده نشد.").arg(box);
    return QStringLiteral(u"«%2» در «%1» تاريخ يا ساعت درستي نيست؛ چيزي فرستاده نشد.").arg(box, what);
}

// The save's answer: the record's three identifiers, each under the head box's label that
// keeps it, and the record's own remark when it made one.
inline QString prescriptionSaved(const QString &composition, const QString &patient, const QString &message,
                                 const QString &remark)
{
    QString text = QStringLiteral(u"نسخه در پرونده سلامت ثبت شد.\nشناسه سند نسخه: %1\nشناسه بيمار در پرونده: %2\n"
                                  u"شناسه پيام: %3")
                       .arg(composition, patient, message);
    if (!remark.trimmed().isEmpty())
        text += QStringLiteral(u"\nپيام سامانه: %1").arg(remark);
    return text;
}

// The validator's critical finding, each part under its Persian name.
inline QString validationRefused(const QStringList &parts)
{
    static const char16_t *const names[] = {u"خطاي بحراني", u"منبع خطا", u"نوع خطا", u"شرح خطا",
                                            u"پيام خطا",   u"راه حل",   u"شناسه پيام", u"پيام استاندارد خطا"};
    QString text = QStringLiteral(u"سامانه نسخه را نپذيرفت؛ چيزي ثبت نشد.");
    for (qsizetype i = 0; i < parts.size() && i < qsizetype(std::size(names)); ++i)
        if (!parts.at(i).trimmed().isEmpty())
            text += QLatin1Char('\n') + QString::fromUtf16(names[i]) + QStringLiteral(": ") + parts.at(i);
    return text;
}

inline QString shareNotWholeNumber(const QString &what)
{
    return QStringLiteral(u"«%1» عدد صحيح نيست؛ رديفي ثبت نشد.").arg(what);
}

inline QString noItemChosen()
{
    return QStringLiteral(u"دارويي انتخاب نشده است؛ ابتدا دارو را از فهرست داروها انتخاب کنيد. رديفي ثبت نشد.");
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
