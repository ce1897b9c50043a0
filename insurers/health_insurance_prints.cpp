// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_insurance_prints.h"

#include "catalogue/generic_code_item.h"
#include "insurers/prescription_reports.h"
#include "db/database.h"
#include "db/quantity.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "insurers/eprescription_log.h"

#include <QSqlQuery>

#include <algorithm>

namespace tarvan::insurers {

QString drugGroupText()
{
    return QStringLiteral(u"دارو");
}

QString ruralPlanText()
{
    return QStringLiteral(u"خدمات درماني-بيمه روستايي سطح يکم.");
}

QList<qint64> markRuralExclusions(const QString &operatorKey, const QString &drugGroup, const QString &planName)
{
    QList<std::pair<qint64, QVariant>> lines;
    {
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"PRIMAR\", \"COD5\" FROM \"CINTERNET\" WHERE \"OPRATO\" = ? "
                                              "ORDER BY \"PRIMAR\""),
                               {operatorKey});
        while (q.next())
            lines.append({q.value(0).toLongLong(), q.value(1)});
    }
    const QString planPrefix = escapeLike(planName) + u'%';
    QList<qint64> marked;
    db::Transaction tx;
    for (const auto &[key, genericCode] : std::as_const(lines)) {
        if (genericCode.isNull())
            continue;
        // Several drug items may share a generic code: the first by item code in the group decides.
        std::optional<qint64> item;
        const QList<catalogue::Item> found = catalogue::itemsByGenericCode(genericCode.toString(), catalogue::ItemView::Line);
        for (const catalogue::Item &i : found)
            if (!i.grohka.isNull() && i.grohka.startsWith(drugGroup)) {
                item = i.cod1;
                break;
            }
        if (!item)
            continue;
        const QVariant excluded = db::scalar(QStringLiteral("SELECT 1 FROM \"CKHARG\" WHERE \"COD1\" = ? AND "
                                                            "\"NUMEBE\" LIKE ? ESCAPE '\\' LIMIT 1"),
                                             {*item, planPrefix});
        if (!excluded.isValid())
            continue;
        db::exec(QStringLiteral("UPDATE \"CINTERNET\" SET \"NAMBER\" = 0, \"a5\" = 'false' "
                                "WHERE \"PRIMAR\" = ? AND \"OPRATO\" = ?"),
                 {key, operatorKey});
        marked << key;
    }
    tx.commit();
    return marked;
}

QString healthLogText(const HealthLogHead &h, const QList<HealthLogLine> &lines)
{
    const QString rule(182, u'-');
    QString text = QStringLiteral(u"خدمات درماني                ") + rule;
    text += QStringLiteral(u" نام بيمار: ") + h.firstName + QStringLiteral("  ") + h.familyName
            + QStringLiteral(u"          کد ملي بيمار:   ") + h.nationalCode + QStringLiteral(u"           تاريخ نسخه:  ") + h.date
            + QStringLiteral(u"    کد رهگيري:  ") + h.trackingCode + rule;
    text += QStringLiteral(u" نام پزشک: ") + h.doctorName + QStringLiteral(u"      کد نظامپزشکي:   ") + h.councilNumber
            + QStringLiteral(u"           تخصص:  ") + h.specialty + QStringLiteral(u"           تعداد اقلام در نسخه: ")
            + QString::number(lines.size()) + u' ' + rule;
    for (const HealthLogLine &l : lines)
        text += l.name + QStringLiteral("   | ") + l.count + QStringLiteral(" | ") + l.instruction + QString(169, u'-');
    return text;
}

bool writeHealthLog(const QString &operatorKey, const HealthLogHead &head)
{
    QList<HealthLogLine> lines;
    {
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"NAME1\", \"NAMBER\", \"b5\" FROM \"CINTERNET\" "
                                              "WHERE \"OPRATO\" = ? ORDER BY \"PRIMAR\""),
                               {operatorKey});
        while (q.next())
            lines << HealthLogLine{q.value(0).toString(), Quantity::displayTextOf(q.value(1)), q.value(2).toString()};
    }
    return dispensing::appendEPrescriptionLog(healthLogText(head, lines));
}

PartnerLine splitPartnerLine(const QString &line)
{
    const QString text = line.trimmed();
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    const QString first = space < 0 ? text : text.left(space);
    const bool phone = !first.isEmpty() && std::all_of(first.begin(), first.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (!phone)
        return {QString(), text};
    return {first, space < 0 ? QString() : text.mid(space + 1).trimmed()};
}

QString healthPrintTemplate(HealthPrint print)
{
    return print == HealthPrint::A5 ? QStringLiteral("C\\KprinttajvizA5") : QStringLiteral("C\\Kprinttajvizfish");
}

reporting::ReportData healthPrintData(const QString &operatorKey, const HealthPrintHead &head)
{
    QVariantMap row = dispensing::replaceInsurerPrintHead(operatorKey, head);
    // The prescriber line is the partner's phone and licence text, each printed under its
    // own heading.
    const PartnerLine partner = splitPartnerLine(head.prescriber);
    row.insert(QStringLiteral("partnerPhone"), partner.phone);
    row.insert(QStringLiteral("partnerLicence"), partner.licence);
    row.insert(QStringLiteral("doctorName"), head.doctorName);
    reporting::ReportData data;
    data.headers.insert(dispensing::InsurerPrintHeadTable, {row});
    data.rows = reporting::rowsOf(QStringLiteral("SELECT * FROM \"CINTERNET\" WHERE \"OPRATO\" = ? "
                                                 "ORDER BY \"PRIMAR\""),
                                  {operatorKey});
    for (QVariantMap &line : data.rows)
        for (const char *count : {"NAMBER", "SALEINTERNET", "a7"})
            line.insert(QString::fromLatin1(count), Quantity::displayTextOf(line.value(QString::fromLatin1(count))));
    return data;
}

} // namespace tarvan::insurers
