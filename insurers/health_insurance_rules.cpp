// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_insurance_rules.h"

#include "db/text_fold.h"
#include "db/typed_number.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>

namespace tarvan::insurers {

using health_insurance::TCitizenSession;
using health_insurance::TPartnerInfo;
using health_insurance::TUserSession;


QString fundName(qint32 fundId)
{
    static const QHash<qint32, QString> names{
        {1, QStringLiteral(u"بيمه سلامت همگاني")},
        {2, QStringLiteral(u"کارکنان دولت")},
        {4, QStringLiteral(u"سايراقشار-بهزيستي")},
        {6, QStringLiteral(u"ايرانيان")},
        {8, QStringLiteral(u"روستاييان")},
        {100, QStringLiteral(u"بيماران خاص")},
        {101, QStringLiteral(u"تالاسمي[101]")},
        {102, QStringLiteral(u"هموفيلي[102]")},
        {103, QStringLiteral(u"ام اس[103]")},
        {104, QStringLiteral(u"همو دياليزي[104]")},
        {105, QStringLiteral(u"پيوند کليه[105]")},
        {121, QStringLiteral(u"سايراقشار-ايثارگران")},
        {140, QStringLiteral(u"سايراقشار")},
        {160, QStringLiteral(u"سايراقشار-اتباع خارجي آسيب پذير")},
        {221, QStringLiteral(u"سايراقشار-طلاب و روحانيون")},
        {222, QStringLiteral(u"سايراقشار-مجتمع امام خميني(ره)")},
        {241, QStringLiteral(u"سايراقشار-دانشجويان")},
        {266, QStringLiteral(u"سايراقشار-سازمان زندانها و اقدامات تاميني")},
        {1200, QStringLiteral(u"کارکنان دولت - ماده 6")},
        {1242, QStringLiteral(u"صفاقي[1242]")},
        {1360, QStringLiteral(u"سايراقشار-کارآموزان قضايي قوه قضائيه")},
        {1362, QStringLiteral(u"سايراقشار-نظام ارجاع 1")},
        {1400, QStringLiteral(u"سايراقشار- مجهول الهويه")},
        {1440, QStringLiteral(u"سايراقشار-اتباع غيرآسيب پذير")},
        {1486, QStringLiteral(u"کارکنان دولت")},
        {1568, QStringLiteral(u"روستائيان بيمه پرداز")},
        {1602, QStringLiteral(u"معرفينامه بستري صندوق ايرانيان")},
        {1604, QStringLiteral(u"صدور معرفينامه بستري")},
        {1608, QStringLiteral(u"معرفينامه بستري صندوق کارکنان دولت")},
        {1610, QStringLiteral(u"معرفينامه بستري صندوق سايراقشار")},
        {1642, QStringLiteral(u"معرفينامه بستري روستاييان بيمه پرداز")},
        {1644, QStringLiteral(u"معرفينامه بستري بيمه سلامت همگاني")},
        {1646, QStringLiteral(u"معرفينامه بستري صندوق روستاييان")},
    };
    return names.value(fundId);
}

QString fundLine(qint32 fundId)
{
    return FundLinePrefix + fundName(fundId);
}

namespace {

// The word for a letter, or the letter as it is.
QString wordOf(const QString &letter, std::initializer_list<std::pair<QString, QString>> words)
{
    for (const auto &[key, word] : words)
        if (letter == key)
            return word;
    return letter;
}

} // namespace

QStringList patientSummary(const TCitizenSession &s)
{
    return {
        s.coverage.isEmpty() ? QStringLiteral(u"تحت پوشش بيمه:     نمي باشد") : QStringLiteral(u"تحت پوشش بيمه:     مي باشد"),
        QStringLiteral(u"بيمه صادر کننده:") + wordOf(s.insurer, {{QStringLiteral(u"I"), QStringLiteral(u"بيمه سلامت")}, {QStringLiteral(u"T"), QStringLiteral(u"تامين اجتماعي")},
                                        {QStringLiteral(u"B"), QStringLiteral(u"بيتسا(آزاد)")}, {QStringLiteral(u"M"), QStringLiteral(u"نا مشخص")}}),
        QStringLiteral(u"صندوق بيمه:  ") + s.fundName,
        fundLine(s.fundId),
        QStringLiteral(u"نوع بيماري خاص: ") + s.specialDisease,
        QStringLiteral(u"پذيرش بيمار از مسير ارجاع وجود ") + wordOf(s.referral, {{QStringLiteral(u"true"), QStringLiteral(u"دارد")}, {QStringLiteral(u"false"), QStringLiteral(u"ندارد")}}),
        QStringLiteral(u"نام:   ") + s.firstName,
        QStringLiteral(u"نام خانوادگي:  ") + s.lastName,
        QStringLiteral(u"شماره تماس: ") + s.telephone,
        QStringLiteral(u"سن:   ") + QString::number(s.age),
        QStringLiteral(u"اعتباردفترچه: ") + shownDate(s.validityDate),
        QStringLiteral(u"نسبت با سرپرست:  ") + wordOf(s.relation, {{QStringLiteral(u"R"), QStringLiteral(u"سرپرست")}, {QStringLiteral(u"C"), QStringLiteral(u"فرزند")},
                                         {QStringLiteral(u"S"), QStringLiteral(u"همسر")}, {QStringLiteral(u"T"), QStringLiteral(u"خواهر")},
                                         {QStringLiteral(u"B"), QStringLiteral(u"برادر")}, {QStringLiteral(u"F"), QStringLiteral(u"پدر")},
                                         {QStringLiteral(u"M"), QStringLiteral(u"مادر")}, {QStringLiteral(u"O"), QStringLiteral(u"متفرقه")}}),
        QStringLiteral(u"جنسيت:   ") + wordOf(s.gender, {{QStringLiteral(u"M"), QStringLiteral(u"مرد")}, {QStringLiteral(u"F"), QStringLiteral(u"زن")}}),
        QStringLiteral(u"تعداد افراد موجود در خانوار:   ") + QString::number(s.householdCount),
        QStringLiteral(u"آدرس:  ") + s.address,
        QStringLiteral(u"کد پستي: ") + s.postalCode,
        QStringLiteral(u"نام سرپرست: ") + s.headName,
        QStringLiteral(u"کد ملي سرپرست:  ") + s.headNationalCode,
        QStringLiteral(u"پيام:   ") + s.message,
    };
}

ValidityParts validityParts(const QString &validityDate)
{
    const QString whole = validityDate.isEmpty() ? QStringLiteral(u"14201111") : validityDate;
    return {whole, whole.mid(0, 4), whole.mid(4, 2), whole.mid(6, 2)};
}

std::optional<QString> partnerWord(const QString &group)
{
    for (const auto &[persian, word] : std::initializer_list<std::pair<QString, QString>>{
             {QStringLiteral(u"ماما"), QStringLiteral(u"midwife")}, {QStringLiteral(u"پزشک"), QStringLiteral(u"doctor")}, {QStringLiteral(u"متخصص"), QStringLiteral(u"expert")},
             {QStringLiteral(u"فوق تخصص"), QStringLiteral(u"specialty")}, {QStringLiteral(u"فلو شيپ متخصص"), QStringLiteral(u"expert fellowship")}, {QStringLiteral(u"فلوشيپ فوق تخصص"), QStringLiteral(u"subspecialty fellowship")}})
        if (group == persian)
            return word;
    return std::nullopt;
}

QString visitDigits(const QString &visitDate)
{
    return visitDate.mid(0, 4) + visitDate.mid(5, 2) + visitDate.mid(8, 2);
}

QString shownDate(const QString &serviceDate)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{8}$"));
    const QString t = serviceDate.trimmed();
    if (!digits.match(t).hasMatch())
        return serviceDate;
    return t.left(4) + u'/' + t.mid(4, 2) + u'/' + t.mid(6, 2);
}

QString serviceDate(const QString &shown)
{
    static const QRegularExpression slashed(QStringLiteral("^([0-9]{4})/([0-9]{2})/([0-9]{2})$"));
    const QString t = foldDigits(shown).trimmed();
    if (const QRegularExpressionMatch m = slashed.match(t); m.hasMatch())
        return m.captured(1) + m.captured(2) + m.captured(3);
    return t;
}

QString userSessionCaption(const TUserSession &s)
{
    return s.partnerName + u' ' + s.fullName + u' ' + QStringLiteral("HIX") + u' ' + QString::number(s.HIX) + u' '
         + QStringLiteral("GLN") + u' ' + QString::number(s.GLN);
}

namespace {

QString logLine(const QString &label, const QString &value)
{
    return label + u' ' + value;
}

} // namespace

QStringList userSessionLog(const TUserSession &s)
{
    const auto n = [](qint64 v) { return QString::number(v); };
    QStringList lines{
        logLine(QStringLiteral("sessionId"), s.sessionId),
        logLine(QStringLiteral("accessNodes"), s.accessNodes),
        logLine(QStringLiteral("GLN"), n(s.GLN)),
        logLine(QStringLiteral("HIX"), n(s.HIX)),
        logLine(QStringLiteral("LATITUDE"), s.LATITUDE),
        logLine(QStringLiteral("LONGITUDE"), s.LONGITUDE),
        logLine(QStringLiteral("Asnad_ID"), n(s.Asnad_ID)),
        logLine(QStringLiteral("Partner_Rank_FirstHalfYear96"), s.Partner_Rank_FirstHalfYear96),
        logLine(QStringLiteral("siamCode"), s.siamCode),
        logLine(QStringLiteral("HDK_HasGenerateSamadCode"), s.HDK_HasGenerateSamadCode),
        logLine(QStringLiteral("HDK_TwoStepVerification"), s.HDK_TwoStepVerification),
        logLine(QStringLiteral("HDK_IsOrderChangeable"), s.HDK_IsOrderChangeable),
        logLine(QStringLiteral("HasOwnershipPart"), s.HasOwnershipPart),
        logLine(QStringLiteral("RECIEPT_NO_DAYS"), n(s.RECIEPT_NO_DAYS)),
        logLine(QStringLiteral("Partner_Contract_Template_File"), s.Partner_Contract_Template_File),
        logLine(QStringLiteral("RECIEPT_NO_DAYS "), n(s.RECIEPT_NO_DAYS_2)),
        logLine(QStringLiteral("Prescription_Acce_Ex_Duration"), s.Prescription_Acce_Ex_Duration),
        logLine(QStringLiteral("HDK_PartnerType"), s.HDK_PartnerType),
        logLine(QStringLiteral("Partner_Finance_Code"), s.Partner_Finance_Code),
        logLine(QStringLiteral("SANAPartnerType"), n(s.SANAPartnerType)),
        logLine(QStringLiteral("HDK_ServiceBlackList"), s.HDK_ServiceBlackList),
        logLine(QStringLiteral("HDK_OrderPartnerBlackList"), s.HDK_OrderPartnerBlackList),
        logLine(QStringLiteral("userId"), n(s.userId)),
    };
    for (const auto &licence : s.licences) {
        lines << QStringLiteral("---");
        lines << logLine(QStringLiteral("contractingPartyLicense name"), licence.name);
        lines << logLine(QStringLiteral("contractingPartyLicense noMedicalSystem"), licence.noMedicalSystem);
    }
    lines << logLine(QStringLiteral("cellPhone"), s.cellPhone) << logLine(QStringLiteral("fullName"), s.fullName)
          << logLine(QStringLiteral("gender"), s.gender) << logLine(QStringLiteral("partnerName"), s.partnerName)
          << logLine(QStringLiteral("partnerNN"), s.partnerNN) << logLine(QStringLiteral("partnerId"), n(s.partnerId))
          << logLine(QStringLiteral("cPartyId"), n(s.cPartyId)) << logLine(QStringLiteral("istwoStep"), s.istwoStep);
    return lines;
}

QStringList partnerLog(const TPartnerInfo &p)
{
    QStringList lines;
    for (const auto &e : p.entries)
        lines << logLine(QStringLiteral("name"), e.name) << logLine(QStringLiteral("lastName"), e.lastName)
              << logLine(QStringLiteral("cellphoneNumber"), e.cellphoneNumber)
              << logLine(QStringLiteral("partnerType"), e.partnerType)
              << logLine(QStringLiteral("contractPartyType"), e.contractPartyType)
              << logLine(QStringLiteral("address"), e.address) << logLine(QStringLiteral("licenseType"), e.licenseType)
              << logLine(QStringLiteral("nomedicalSystem"), QString::number(e.nomedicalSystem))
              << logLine(QStringLiteral("partnerContractingPartyId"), QString::number(e.partnerContractingPartyId));
    return lines;
}

QStringList shapeItems()
{
    return {QStringLiteral(u"T قرص"), QStringLiteral(u"A آمپول"), QStringLiteral(u"C کپسول"), QStringLiteral(u"G قطره"), QStringLiteral(u"S شربت"),
            QStringLiteral(u"I انسولين"), QStringLiteral(u"R اسپري"), QStringLiteral(u"Z ژل"), QStringLiteral(u"D پودر"), QStringLiteral(u"O نامشخص")};
}

QString shapeLetter(const QString &chosen)
{
    // Each item begins with its letter and a blank.
    return shapeItems().contains(chosen) ? chosen.left(1) : chosen;
}

QList<InstructionChoice> instructionChoices()
{
    const QStringList items{
        QStringLiteral(u"طبق دستور"),
        QStringLiteral(u"روزي يکعدد"),
        QStringLiteral(u"هر صبح"),
        QStringLiteral(u"هر شب"),
        QStringLiteral(u"يک شب در ميان"),
        QStringLiteral(u"هر12ساعت"),
        QStringLiteral(u"هر8ساعت"),
        QStringLiteral(u"هر6ساعت"),
        QStringLiteral(u"هر هفته"),
        QStringLiteral(u"هر دو هفته"),
        QStringLiteral(u"هر ماه"),
        QStringLiteral(u"هر 28 روز"),
        QStringLiteral(u"هر 10 روز"),
        QStringLiteral(u"درصورت نياز"),
        QStringLiteral(u"هر4ساعت"),
        QStringLiteral(u"هر3ساعت"),
        QStringLiteral(u"هر2ساعت "),
        QStringLiteral(u"هر ساعت"),
        QStringLiteral(u"هر36ساعت"),
        QStringLiteral(u"هر سه هفته"),
        QStringLiteral(u"دو روز در هفته"),
        QStringLiteral(u"پنج روز در هفته"),
        QStringLiteral(u"هر سه ماه"),
        QStringLiteral(u"هر شش ماه"),
        QStringLiteral(u"هر سال"),
    };
    QList<InstructionChoice> choices;
    for (const QString &item : std::as_const(items))
        choices.append({item, item});
    // The three Latin abbreviations stay, as prescriptions write them; the service's value
    // keeps its English words.
    choices.append({QStringLiteral(u"BID دو بار در روز"), QStringLiteral("BID Twice a day")});
    choices.append({QStringLiteral(u"TDS سه بار در روز"), QStringLiteral("TDS Three times a day")});
    choices.append({QStringLiteral(u"QD چهار بار در روز"), QStringLiteral("QD Four times a day")});
    for (int i = 0; i < 16; ++i)
        choices.append(InstructionChoice{});
    return choices;
}

QString instructionValue(const QString &shown)
{
    for (const InstructionChoice &choice : instructionChoices())
        if (!choice.shown.isEmpty() && choice.shown == shown)
            return choice.stored.trimmed();
    return shown.trimmed();
}

CellLook cellLook(const LineLook &line, LineColumn column)
{
    constexpr int Black = 0, Red = 0x0000FF, Blue = 0xFF0000;
    CellLook look{16777190, Black};
    const bool covered = line.covered != 0;
    if (covered && column == LineColumn::Counts && line.prescribed != std::round(line.covered))
        look.background = 65021;
    if (covered && column == LineColumn::Prices && line.price != line.sitePrice)
        look.background = 16747263;
    if (!covered)
        look.text = Red;
    else if (line.uniqueCodes.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        look.text = Blue;
    return look;
}

QString uniqueCodesWord(const QString &b3)
{
    return b3.compare(QStringLiteral(u"True"), Qt::CaseInsensitive) == 0 ? QStringLiteral(u"نيازمند") : QString();
}

QString coveredWord(const QString &flag)
{
    return flag.compare(QStringLiteral(u"True"), Qt::CaseInsensitive) == 0 ? QStringLiteral(u"است") : QStringLiteral(u"نيست");
}

QString contractWord(const QString &a8)
{
    return a8.compare(QStringLiteral(u"Y"), Qt::CaseInsensitive) == 0 ? QStringLiteral(u"دارد") : QStringLiteral(u"ندارد");
}

QString drugMessage(const QString &name3, const QString &a4)
{
    return name3 + QString(7, u' ') + a4;
}

} // namespace tarvan::insurers
