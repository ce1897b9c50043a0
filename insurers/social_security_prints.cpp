// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/social_security_prints.h"

#include "insurers/eprescription_log.h"
#include "insurers/prescription_reports.h"
#include "db/database.h"
#include "insurers/social_security_work.h"

#include <QSqlQuery>

namespace tarvan::insurers {

namespace {

const QString FixedLine = QString::fromLatin1(SocialFixedLineCode);
constexpr int RuleLength = 185;

} // namespace

QString shownPrescriptionDate(const QString &text)
{
    const QString slashed = dispensing::slashedReportDate(text.trimmed());
    return slashed.isEmpty() ? text : slashed;
}

QString prescriptionDateDigits(const QString &text)
{
    const QString t = text.trimmed();
    if (t.size() == 10 && t.at(4) == QLatin1Char('/') && t.at(7) == QLatin1Char('/')) {
        const QString digits = t.left(4) + t.mid(5, 2) + t.mid(8, 2);
        if (!dispensing::slashedReportDate(digits).isEmpty())
            return digits;
    }
    return text;
}

QString socialPrintTemplate(SocialPrint print)
{
    switch (print) {
    case SocialPrint::PrescribingA5:
        return QStringLiteral("C\\printtajvizA5");
    case SocialPrint::PrescribingReceipt:
        return QStringLiteral("C\\printtajvizfish");
    case SocialPrint::DeliveryA4:
        break;
    }
    return QStringLiteral("C\\printtahvila4");
}

reporting::ReportData socialPrintData(const QString &operatorKey, const SocialPrintHead &head)
{
    QVariantMap row = dispensing::replaceInsurerPrintHead(
        operatorKey, {head.doctorSpecialty, head.patientFirstName, head.patientLastName,
                      shownPrescriptionDate(head.prescDate), head.doctorId,
                      head.nationalCode});
    row.insert(QStringLiteral("doctorName"), head.doctorName);
    reporting::ReportData data;
    data.headers.insert(dispensing::InsurerPrintHeadTable, {row});
    data.rows = reporting::rowsOf(QStringLiteral("SELECT * FROM \"taminc2\" WHERE \"OPRATO\" = ? AND "
                                                 "(\"COD5\" IS NULL OR \"COD5\" <> ?) ORDER BY \"PRIMAR\""),
                                  {operatorKey, FixedLine});
    for (QVariantMap &line : data.rows)
        for (const char *figure : {"RequestedCount", "TotalNumber", "AvailableCount", "MaxDrugPrice"})
            line.insert(QString::fromLatin1(figure), socialFigureText(line.value(QString::fromLatin1(figure))));
    return data;
}

QString socialLogText(const SocialLogHead &h, const QList<SocialLogLine> &lines)
{
    const QString rule(RuleLength, u'-');
    QString text = QStringLiteral(u"تامين اجتماعي                    ") + rule;
    text += QStringLiteral(u" نام بيمار: ") + h.patientFirstName + QStringLiteral(u"  ") + h.patientLastName + QStringLiteral(u"          کد ملي بيمار:   ") + h.nationalCode
            + QStringLiteral(u"           تاريخ نسخه:  ") + h.prescDate + QStringLiteral(u"    کد رهگيري:  ") + h.headId + rule;
    text += QStringLiteral(u" نام پزشک: ") + h.doctorName + QStringLiteral(u"      کد نظامپزشکي:   ") + h.doctorId + QStringLiteral(u"           تخصص:  ") + h.doctorSpecialty
            + QStringLiteral(u"        نام مرکز:  ") + h.centreName + QStringLiteral(u"             تعداد اقلام در نسخه: ") + QString::number(lines.size())
            + QStringLiteral(u" ") + rule;
    for (const SocialLogLine &l : lines)
        text += l.name + QStringLiteral(u"               | ") + l.total + QStringLiteral(u" | ") + l.instruction + rule;
    text += QStringLiteral(u" توضيحات پزشک: ") + h.comments + QStringLiteral(u"      ");
    return text;
}

bool writeSocialLog(const QString &operatorKey, const SocialLogHead &head)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"NAME1\", \"TotalNumber\", \"DrugInstruction\" FROM \"taminc2\" "
                                          "WHERE \"OPRATO\" = ? AND (\"COD5\" IS NULL OR \"COD5\" <> ?) ORDER BY \"PRIMAR\""),
                           {operatorKey, FixedLine});
    QList<SocialLogLine> lines;
    while (q.next())
        lines << SocialLogLine{socialText(q.value(0)), socialFigureText(q.value(1)), socialText(q.value(2))};
    q.finish();
    return dispensing::appendEPrescriptionLog(socialLogText(head, lines));
}

} // namespace tarvan::insurers
