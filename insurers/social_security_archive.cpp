// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/social_security_archive.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "insurers/social_security_unit_codes.h"

#include <QSqlQuery>

namespace tarvan::insurers {

namespace {

constexpr int DoctorCodeLength = 10;

QString archiveSelectList()
{
    QStringList names{QStringLiteral("\"PRIMAR\"")};
    for (const SocialArchiveColumn &c : socialArchiveColumns())
        names << db::quoted(QString::fromLatin1(c.name));
    return names.join(QStringLiteral(", "));
}

} // namespace

const QList<SocialArchiveColumn> &socialArchiveColumns()
{
    static const QList<SocialArchiveColumn> columns{
        {"codmli", QStringLiteral(u"کد ملي")},
        {"E_RequestId", QStringLiteral(u"رهگيري نسخه")},
        {"EHeadEprscId", QStringLiteral(u"رهگيري تجويز")},
        {"tarekh", QStringLiteral(u"تاريخ")},
        {"dEocId", QStringLiteral(u"نظام پزشکي")},
        {"SALTOT", QStringLiteral(u"کل مبلغ")},
        {"SATOTM", QStringLiteral(u"مبلغ بيمار")},
        {"NAME3", QStringLiteral(u"کد پيگيري")},
        {"MOSHAB", QStringLiteral(u"کد موقت ثبت")},
        {"DOZ1", QStringLiteral(u"شرح پاسخ")},
    };
    return columns;
}

QVariant SocialArchiveRow::value(const char *column) const
{
    const QList<SocialArchiveColumn> &columns = socialArchiveColumns();
    for (int i = 0; i < columns.size() && i < values.size(); ++i)
        if (qstrcmp(columns.at(i).name, column) == 0)
            return values.at(i);
    return {};
}

QString archiveDoctorCode(const QString &typed)
{
    QString code = typed.left(DoctorCodeLength);
    if (code.size() < DoctorCodeLength)
        code.prepend(QString(DoctorCodeLength - code.size(), QLatin1Char('0')));
    return code;
}

QList<SocialArchiveRow> searchSocialArchive(SocialArchiveSearch search, const QString &typed)
{
    QString condition;
    QVariant bound;
    switch (search) {
    case SocialArchiveSearch::NationalCode:
        condition = QStringLiteral("\"codmli\" = ?");
        bound = foldDigits(typed);
        break;
    case SocialArchiveSearch::RequestId:
        condition = QStringLiteral("\"E_RequestId\" = ?");
        bound = foldDigits(typed);
        break;
    case SocialArchiveSearch::HeadId:
        condition = QStringLiteral("\"EHeadEprscId\" = ?");
        bound = foldDigits(typed);
        break;
    case SocialArchiveSearch::Date:
        condition = QStringLiteral("\"tarekh\" LIKE ? ESCAPE '\\'");
        bound = db::prefixPattern(foldDigits(typed));
        break;
    case SocialArchiveSearch::Doctor:
        condition = QStringLiteral("\"dEocId\" = ?");
        bound = archiveDoctorCode(foldDigits(typed));
        break;
    }
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1 FROM \"taminc2save\" WHERE %2 ORDER BY \"PRIMAR\"")
                               .arg(archiveSelectList(), condition),
                           {bound});
    QList<SocialArchiveRow> out;
    const int columns = int(socialArchiveColumns().size());
    while (q.next()) {
        SocialArchiveRow row;
        row.key = q.value(0).toLongLong();
        for (int i = 0; i < columns; ++i)
            row.values << q.value(i + 1);
        out << row;
    }
    return out;
}

const QStringList &socialArchivedCodeHeadings()
{
    static const QStringList headings{QStringLiteral(u"کد دارو"), QStringLiteral(u"تعداد"),
                                      QStringLiteral(u"کد يکتا"), QStringLiteral(u"شناسه فعال سازي"),
                                      QStringLiteral(u"کاربر")};
    return headings;
}

QList<SocialArchivedCode> readArchivedUnitCodes(const QString &headId)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"PRIMAR\", \"DrugCode\", \"BarcodeCount\", \"Identifier\", \"s7\", "
                                          "\"OPRATO\" FROM \"taminbarcodsave1\" WHERE \"HeadEprscId\" = ? "
                                          "ORDER BY \"PRIMAR\""),
                           {headId});
    QList<SocialArchivedCode> out;
    while (q.next())
        out << SocialArchivedCode{q.value(0).toLongLong(),
                                  {q.value(1), q.value(2), q.value(3), q.value(4), q.value(5)},
                                  q.value(4).isNull() ? QString() : q.value(4).toString()};
    return out;
}

SocialRemoval removeRegistration(SocialSecurityClient &client, const QString &requestId)
{
    SocialRemoval out;
    out.reply = client.removePrescription(requestId, out.answer);
    db::Transaction tx;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"PRIMAR\" FROM \"taminc2save\" WHERE \"E_RequestId\" = ? "
                                          "ORDER BY \"PRIMAR\""),
                           {requestId});
    QList<qint64> keys;
    while (q.next())
        keys << q.value(0).toLongLong();
    q.finish();
    out.rowsFound = int(keys.size());
    // A refused removal is still registered at the service: its archive row stays.
    if (out.reply.granted() && !keys.isEmpty()) {
        db::exec(QStringLiteral("DELETE FROM \"taminc2save\" WHERE \"PRIMAR\" = ?"), {keys.first()});
        out.deleted = true;
    }
    tx.commit();
    return out;
}

SocialRemoval removeArchivedRegistration(SocialSecurityClient &client, const SocialArchiveRow &row)
{
    SocialRemoval out;
    const QVariant requestId = row.value("E_RequestId");
    out.reply = client.removePrescription(requestId.isNull() ? QString() : requestId.toString().trimmed(), out.answer);
    if (out.reply.granted()) {
        db::Transaction tx;
        db::exec(QStringLiteral("DELETE FROM \"taminc2save\" WHERE \"PRIMAR\" = ?"), {row.key});
        tx.commit();
        out.deleted = true;
    }
    return out;
}

SocialReactivation reactivateArchivedCode(SocialSecurityClient &client, const SocialArchivedCode &code)
{
    SocialReactivation out;
    out.reply = client.reactivateUnitCode(code.answerLine, out.answer);
    if (out.reply.granted()) {
        db::Transaction tx;
        db::exec(QStringLiteral("DELETE FROM \"taminbarcodsave1\" WHERE \"PRIMAR\" = ?"), {code.key});
        tx.commit();
    }
    return out;
}

SocialReactivation reactivateRecordedCode(SocialSecurityClient &client, const QString &operatorKey, qint64 key,
                                          const QString &prescriptionId)
{
    SocialReactivation out;
    out.reply = client.reactivateUnitCode(prescriptionId.trimmed(), out.answer);
    if (out.reply.granted())
        deleteSocialUnitCode(operatorKey, key);
    return out;
}

} // namespace tarvan::insurers
