// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/social_security_eligibility.h"

#include "db/text_fold.h"

#include <QStringList>

namespace tarvan::insurers {

namespace {

const QString FirstNameLine = QStringLiteral(u"نام                :  ");
const QString LastNameLine = QStringLiteral(u"نام خانوادگي :  ");
const QString BirthDateLine = QStringLiteral(u"تاريخ تولد       :  ");
const QString TrackingCodeLine = QStringLiteral(u"کد رهگيري     :   ");
const QString Entitled = QStringLiteral(u"استحقاق درمان  :  دارد");
const QString NotEntitled = QStringLiteral(u"استحقاق درمان :  ندارد");
const QString ProblemRule = QStringLiteral("---------------------------------");

// yyyymmdd as yyyy/mm/dd; nothing for any other text.
std::optional<QString> slashedBirthDate(const QString &birthDate)
{
    const QString digits = foldDigits(birthDate);
    if (digits.size() != 8 || !std::all_of(digits.begin(), digits.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        }))
        return std::nullopt;
    return digits.left(4) + u'/' + digits.mid(4, 2) + u'/' + digits.mid(6, 2);
}

} // namespace

EligibilityAnswer eligibilityAnswer(const SocialReply &reply, const social_security::TPatientInfoOut &info)
{
    EligibilityAnswer a;
    QStringList lines;
    if (reply.granted()) {
        a.granted = true;
        a.entitled = info.hasHealthDeserve == QLatin1String("true");
        a.firstName = info.firstName;
        a.lastName = info.lastName;
        for (const QString &line : {FirstNameLine + info.firstName, LastNameLine + info.lastName,
                                    BirthDateLine + info.birthDate, TrackingCodeLine + info.trackingCode})
            lines << line << QString();
        lines << (a.entitled ? Entitled : NotEntitled);
        a.birthDate = slashedBirthDate(info.birthDate);
        if (!a.birthDate)
            lines << eligibility_texts::BadBirthDate;
    } else {
        // The count says how many entries are used; an answer carrying fewer lists those.
        const int used = std::clamp<int>(info.Count, 0, int(std::min<qsizetype>(info.problems.size(),
                                                                                  info.Capacity)));
        for (int n = 0; n < used; ++n) {
            const social_security::TPatientProblem &p = info.problems.at(n);
            const QString head = QString::number(n) + QStringLiteral(" : ");
            lines << head + QStringLiteral("Code:") + p.Code << head + QStringLiteral("problemType:") + p.problemType
                  << head + QStringLiteral("section:") + p.section << head + p.description
                  << head + QStringLiteral("technicalInfo:") + p.technicalInfo << ProblemRule;
        }
        lines << QStringLiteral("Status:") + QString::number(reply.status) << QStringLiteral("Warning:") + reply.warning
              << QStringLiteral("Error:") + reply.error;
    }
    a.text = lines.join(u'\n');
    return a;
}

} // namespace tarvan::insurers
