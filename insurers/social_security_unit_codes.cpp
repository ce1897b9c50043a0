// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/social_security_unit_codes.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "insurers/stored_text.h"
#include "insurers/unit_codes.h"

#include <QSqlQuery>

namespace tarvan::insurers {

using namespace social_security;

namespace {

const QString UnitCodeTable = QStringLiteral("taminbarcod");
const QString BadCount = QStringLiteral(u"تعداد بارکد بايد عدد باشد");

} // namespace

const QStringList &socialUnitCodeHeadings()
{
    static const QStringList headings{QStringLiteral(u"کد دارو"), QStringLiteral(u"تعداد"),
                                      QStringLiteral(u"کد يکتا"), QStringLiteral(u"شناسه فعال سازي")};
    return headings;
}

QVariantList socialUnitCodeCells(const SocialUnitCode &code)
{
    return {code.drugCode, code.count, code.identifier, code.answerLine};
}

QList<SocialUnitCode> readSocialUnitCodes(const QString &operatorKey, const QString &headId)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"PRIMAR\", \"DrugCode\", \"Identifier\", \"s2\", \"BarcodeCount\", "
                                          "\"s7\", \"b1\" FROM \"taminbarcod\" WHERE \"OPRATO\" = ? "
                                          "AND \"HeadEprscId\" = ? ORDER BY \"PRIMAR\""),
                           {operatorKey, headId});
    QList<SocialUnitCode> out;
    while (q.next())
        out << SocialUnitCode{q.value(0).toLongLong(),
                              storedText(q.value(1)),
                              storedText(q.value(2)),
                              storedText(q.value(3)),
                              q.value(4),
                              storedText(q.value(5)),
                              q.value(6)};
    return out;
}

QString firstAnswerLine(const QString &answer)
{
    QString line = answer.section(QLatin1Char('\n'), 0, 0);
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line;
}

QStringList statusLines(const SocialReply &reply)
{
    return {QStringLiteral("Status:") + QString::number(reply.status), QStringLiteral("Warning:") + reply.warning,
            QStringLiteral("Error:") + reply.error};
}

QString answerWithStatus(const QString &answer, const SocialReply &reply)
{
    return (QStringList{answer} + statusLines(reply)).join(QLatin1Char('\n'));
}

UnitCodeOutcome inquireUnitCode(SocialSecurityClient &client, const UnitCodeInquiry &inquiry)
{
    UnitCodeOutcome out;
    out.unitCode = unitCodeOfScan(inquiry.scan);
    if (out.unitCode.isEmpty())
        return out;
    const QString countText = foldDigits(inquiry.count).trimmed();
    const OptionalTyped<Quantity> count{countText.isEmpty(), countText.isEmpty() ? std::nullopt
                                                                                 : parseTypedQuantity(countText)};
    if (count.refused()) {
        out.refusal = BadCount;
        return out;
    }
    const TInquiryBarcodeIN request{inquiry.drugCode.trimmed(), countText, out.unitCode.trimmed(),
                                    inquiry.headId.trimmed()};
    out.called = true;
    out.reply = client.inquireUnitCode(request, out.answer);
    if (!out.reply.granted())
        return out;
    db::Transaction tx;
    out.recordedKey = db::insertReturningKey(
        db::insertStatement(QStringLiteral("taminbarcod"),
                            {QStringLiteral("HeadEprscId"), QStringLiteral("DrugCode"), QStringLiteral("Identifier"),
                             QStringLiteral("s2"), QStringLiteral("BarcodeCount"), QStringLiteral("b1"),
                             QStringLiteral("s7"), QStringLiteral("OPRATO")}),
        QStringLiteral("PRIMAR"),
        {db::cutSavedText(UnitCodeTable, QStringLiteral("HeadEprscId"), request.HeadEprscId),
         db::cutSavedText(UnitCodeTable, QStringLiteral("DrugCode"), request.DrugCode),
         db::cutSavedText(UnitCodeTable, QStringLiteral("Identifier"), request.Identifier),
         db::cutSavedText(UnitCodeTable, QStringLiteral("s2"), out.unitCode),
         count.value ? QVariant(count.value->toString().toDouble()) : QVariant(),
         inquiry.lineKey ? QVariant(*inquiry.lineKey) : QVariant(),
         db::cutSavedText(UnitCodeTable, QStringLiteral("s7"), firstAnswerLine(out.answer).trimmed()),
         inquiry.operatorKey});
    tx.commit();
    return out;
}

void deleteSocialUnitCode(const QString &operatorKey, qint64 key)
{
    db::Transaction tx;
    db::exec(QStringLiteral("DELETE FROM \"taminbarcod\" WHERE \"PRIMAR\" = ? AND \"OPRATO\" = ?"), {key, operatorKey});
    tx.commit();
}

} // namespace tarvan::insurers
