// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/social_security_handback.h"

#include "db/database.h"
#include "db/row_reader.h"
#include "db/saved_text.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "insurers/social_security_work.h"


namespace tarvan::insurers {

namespace {

const QString MidwifePrefix = QStringLiteral(u"م-");
constexpr int DoctorCodeWidth = 10;

// A stored figure as a whole number, an exact half to the even neighbour; 0 when empty.
qint64 whole(const QVariant &value)
{
    return storedWholeNumber(value).value_or(0);
}

QString cutHandOverText(const char *column, const QString &text)
{
    return db::cutSavedText(HandOverTable, QString::fromLatin1(column), text);
}

} // namespace

QString socialHandBackDoctorCode(const QString &doctorId)
{
    QString code = doctorId.left(DoctorCodeWidth);
    if (code.size() == DoctorCodeWidth && code.startsWith(u'0') && code != QString(DoctorCodeWidth, u'0')) {
        int zeros = 0;
        while (zeros < code.size() && code.at(zeros) == u'0')
            ++zeros;
        code = code.mid(zeros);
    }
    const int star = code.indexOf(u'*', 1);
    if (star >= 1 && star < DoctorCodeWidth)
        code = MidwifePrefix + code.left(star);
    return code.left(DoctorCodeWidth);
}

SocialHandBackRow socialHandBackRow(const SocialHandBackLine &line, HandBackFrom from)
{
    SocialHandBackRow r;
    r.itemCode = cutHandOverText("ADRES1", line.itemCode);
    r.name = cutHandOverText("ADRES2", line.name);
    r.genericCode = cutHandOverText("ADRES3", line.genericCode);
    const qint64 requested = whole(line.requested);
    const bool organisationPaysNothing =
        from == HandBackFrom::ResultPanel && !line.organisation.isNull() && socialFigureText(line.organisation) == u"0";
    r.approved = organisationPaysNothing ? 0 : requested;
    r.price = Rials(whole(line.maxPrice));
    // A line with nothing requested is handed as not covered, whatever the service said.
    const bool nothingRequested = line.requested.isNull() || line.requested.toDouble() == 0;
    if (nothingRequested)
        r.coverage = QStringLiteral("1");
    else
        r.coverage = socialFigureText(line.insuranceStatus) == u"1" ? QStringLiteral("0") : QStringLiteral("1");
    r.instruction = cutHandOverText("ADRES8", line.instruction);
    r.prescribed = cutHandOverText("ADRES9", QString::number(whole(line.total)));
    if (from == HandBackFrom::ResultPanel)
        r.subsidy = cutHandOverText("ADRES10", socialFigureText(line.subsidy));
    return r;
}

int handBackSocialLines(const QString &operatorKey, const QString &requestId, HandBackFrom from)
{
    db::Transaction tx;
    db::writeCached(QStringLiteral("DELETE FROM \"PADRES\" WHERE \"ADRES6\" = ?"), {operatorKey});
    QList<SocialHandBackLine> lines;
    {
        db::RowReader q = db::readCached(QStringLiteral("SELECT \"COD1\", \"NAME1\", \"COD5\", \"RequestedCount\", "
                                                        "\"MaxDrugPrice\", \"InsuranceStatus\", \"TotalNumber\", \"DRTOTA\", "
                                                        "\"TTY\", \"DrugInstruction\" FROM \"taminc2\" WHERE \"OPRATO\" = ? "
                                                        "ORDER BY \"PRIMAR\""),
                                         {operatorKey});
        while (q.next()) {
            SocialHandBackLine l;
            l.itemCode = socialText(q.value(0));
            l.name = socialText(q.value(1));
            l.genericCode = socialText(q.value(2));
            l.requested = q.value(3);
            l.maxPrice = q.value(4);
            l.insuranceStatus = q.value(5);
            l.total = q.value(6);
            l.organisation = q.value(7);
            l.subsidy = q.value(8);
            l.instruction = socialText(q.value(9));
            lines << l;
        }
    }
    QList<SocialHandBackRow> rows;
    QList<std::pair<qint64, QString>> instructions;
    for (const SocialHandBackLine &l : std::as_const(lines)) {
        rows << socialHandBackRow(l, from);
        if (const std::optional<qint64> item = storedWholeNumber(l.itemCode))
            instructions.push_back({*item, db::cutSavedText(WorkingLinesTable, QStringLiteral("FORM1"), l.instruction)
                                               .left(InstructionsWidth)});
    }
    insertHandOverRows(operatorKey, rows);
    markWorkingLines(operatorKey, db::cutSavedText(WorkingLinesTable, QStringLiteral("DOZ1"), requestId), instructions);
    tx.commit();
    return int(lines.size());
}

} // namespace tarvan::insurers
