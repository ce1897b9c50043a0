// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/transfer_selection.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/item_vocabulary.h"
#include "db/row_reader.h"
#include "db/text_fold.h"
#include "insurers/coverage_decision.h"
#include "insurers/plan_names.h"

#include <QSqlQuery>

namespace tarvan::insurers {

namespace {

const QString HeadColumns = QStringLiteral(
    "\"SHOMAR\", \"TARIKS\", \"SAATSA\", \"NOEFRO\", \"NUMBEM\", \"TARIW1\", \"NUMSAF\", \"NUNZAM\", \"TAKHAS\", "
    "\"JAMBEM\", \"HAGHFA\", \"SAHMBE\"");

// The statement: the plan prefixes are bound, one LIKE each. A generic code counts as 0
// when it is empty or only zeros (blanks around it ignored); any other text, letters
// included, is a code. NULLs keep SQL's three-valued logic, as the item's condition does.
QString selectionStatement()
{
    QStringList plans;
    for (qsizetype i = 0; i < transferPlans().size(); ++i)
        plans << db::likePrefix(QStringLiteral("\"C2\".\"NOEFRO\""));
    return QStringLiteral("SELECT %1 FROM \"C2\" WHERE \"C2\".\"TARIK1\" >= ? AND \"C2\".\"TARIK1\" <= ? "
                          "AND \"C2\".\"SAATSA\" >= ? AND \"C2\".\"SAATSA\" <= ? AND (%2) "
                          "AND NOT EXISTS (SELECT 1 FROM \"C22\" JOIN \"D\" ON \"C22\".\"COD1\" = \"D\".\"COD1\" "
                          "WHERE \"C22\".\"NUMFA\" = \"C2\".\"NUMFA\" "
                          "AND REPLACE(TRIM(\"D\".\"COD5\"), '0', '') = '' AND \"D\".\"ARTICL\" <> ?) "
                          "ORDER BY \"C2\".\"TARIK1\", \"C2\".\"SAATSA\", \"C2\".\"NUMFA\"")
        .arg(HeadColumns, plans.join(QStringLiteral(" OR ")));
}

Rials rials(const QVariant &v) { return Rials(v.toLongLong()); }

} // namespace

const QList<TransferPlan> &transferPlans()
{
    namespace n = plan_names;
    static const QList<TransferPlan> plans = {
        {n::SocialNormal, 1},
        {n::SocialMidwife, 1},
        {n::SocialSpecial, 1},
        {n::SocialKidneyTransplant, 1},
        {n::SocialMs, 1},
        {n::SocialCancer, 1},
        {n::ServicesGovernment, 2},
        {n::ServicesSelfEmployed, 2},
        {n::ServicesOtherGroups, 2},
        {n::ServicesRural, 2},
        {n::ServicesGovernmentSpecial, 2},
        {n::ServicesSelfEmployedSpecial, 2},
        {n::ServicesOtherGroupsSpecial, 2},
        {n::ServicesRuralSpecial, 2},
        {n::ArmedForces, 3},
        {n::ArmedForcesVeterans, 3},
        {n::ReliefOrdinary, 4},
    };
    return plans;
}

std::optional<int> insurerCodeOf(const QString &planName)
{
    std::optional<int> code;
    qsizetype longest = -1;
    for (const TransferPlan &p : transferPlans())
        if (planName.startsWith(p.name) && p.name.size() > longest) {
            longest = p.name.size();
            code = p.insurerCode;
        }
    return code;
}

std::optional<QString> eightDigitDate(const QString &typed)
{
    QString digits = foldDigits(typed);
    digits.remove(QLatin1Char('/'));
    digits.remove(QLatin1Char(' '));
    if (digits.size() != 8)
        return std::nullopt;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return digits;
}

TransferSelection selectTransferPrescriptions(const TransferRange &range)
{
    TransferSelection result;
    const std::optional<QString> from = eightDigitDate(range.fromDate);
    const std::optional<QString> to = eightDigitDate(range.toDate);
    if (!from || !to) {
        result.message = QStringLiteral(u"تاريخ بايد هشت رقم باشد (سال، ماه و روز)، مانند 1399/07/05.");
        return result;
    }
    QVariantList params{*from, *to, foldDigits(range.fromTime).trimmed(), foldDigits(range.toTime).trimmed()};
    for (const TransferPlan &p : transferPlans())
        params << db::prefixPattern(p.name);
    params << dispensing::coverage_texts::NonInsured;
    // A day and a month want different plans: the statement is planned for its dates.
    db::RowReader q = db::readPlannedForValues(selectionStatement(), params);
    while (q.next()) {
        TransferHead h;
        h.number = q.value(0).toLongLong();
        h.date = q.value(1).toString();
        h.time = q.value(2).toString();
        h.plan = q.value(3).toString();
        h.insuredNumber = q.value(4).toString();
        h.visitDate = q.value(5).toString();
        h.bookletPage = q.value(6).toLongLong();
        h.councilNumber = q.value(7).toString();
        h.specialty = q.value(8).toString();
        h.total = rials(q.value(9));
        h.technicalFee = rials(q.value(10));
        h.insuredShare = rials(q.value(11));
        result.heads << h;
    }
    return result;
}

QList<TransferLine> transferLines(qint64 number)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"D\".\"COD5\", \"C22\".\"NAMBER\", \"C22\".\"SALE1T\", "
                                          "\"C22\".\"SAHMSA\", \"C22\".\"SAHMBE\" FROM \"C22\" "
                                          "LEFT JOIN \"D\" ON \"D\".\"COD1\" = \"C22\".\"COD1\" "
                                          "WHERE \"C22\".\"NUMFA\" = ? AND \"C22\".\"GROHKA\" = ? "
                                          "AND \"C22\".\"ARTICL\" <> ? ORDER BY \"C22\".\"RADEF\", \"C22\".\"PRIMAR\""),
                           {number, items::groupDrug(), dispensing::coverage_texts::NonInsured});
    QList<TransferLine> lines;
    while (q.next()) {
        TransferLine l;
        l.genericCode = q.value(0).toString();
        l.quantity = Quantity::fromVariant(q.value(1)).value_or(Quantity());
        l.total = rials(q.value(2));
        l.insurerShare = rials(q.value(3));
        l.insuredShare = rials(q.value(4));
        lines << l;
    }
    return lines;
}

} // namespace tarvan::insurers
