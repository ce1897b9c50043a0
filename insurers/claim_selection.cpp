// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/claim_selection.h"

#include "catalogue/item_reader.h"
#include "db/database.h"
#include "db/dialect.h"
#include "db/schema.h"
#include "db/statement_cache.h"
#include "db/typed_number.h"
#include "insurers/plan_names.h"

#include <QSqlRecord>

namespace tarvan::insurers {

QList<ClaimPlan> claimPlans()
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"NOF\", \"CODB\", \"NUMEB\", \"CODBAR\", \"PRDAHK\", \"CODBET\", \"S\", \"S1\" "
                                          "FROM \"CNOEFR\" WHERE \"CODAKH\" > 4 ORDER BY \"COD\""));
    QList<ClaimPlan> plans;
    while (q.next()) {
        plans << ClaimPlan{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                           q.value(4).toString(), q.value(5).toString(), q.value(6).toString(), q.value(7).toString()};
    }
    return plans;
}

int planStartingWith(const QList<ClaimPlan> &plans, const QString &name)
{
    for (int i = 0; i < plans.size(); ++i)
        if (plans.at(i).name.startsWith(name, Qt::CaseSensitive))
            return i;
    return -1;
}

QString twinPlanName(const QString &plan)
{
    if (plan.endsWith(QLatin1Char('*')))
        return plan.left(plan.size() - 1).trimmed();
    return plan + QLatin1Char('*');
}

QStringList claimYears(int currentYear)
{
    QStringList years;
    for (int y = 1385; y <= currentYear; ++y)
        years << QString::number(y);
    return years;
}

QString twoDigitPart(const QString &text)
{
    if (text.size() == 1 && text.at(0) >= QLatin1Char('1') && text.at(0) <= QLatin1Char('9'))
        return QLatin1Char('0') + text;
    return text;
}

QString claimSelectionCondition(const ClaimSelection &s, QVariantList &params)
{
    const QString date = s.byRegistration && !s.armedForces ? QStringLiteral("\"TARIK1\"") : QStringLiteral("\"TARIWW\"");
    QString condition = QStringLiteral("%1 >= ? AND %1 <= ? AND \"NOEFRO\" IN (?, ?)").arg(date);
    params << s.from << s.to;
    if (s.armedForces) {
        params << plan_names::ArmedForces << plan_names::ArmedForcesVeterans;
        if (!s.mark.isEmpty()) {
            condition += QStringLiteral(" AND ") + db::likePrefix(QStringLiteral("\"NUMEBK\""));
            params << db::prefixPattern(s.mark);
        }
    } else {
        params << s.plan << twinPlanName(s.plan);
    }
    return condition;
}

QString claimPrescriptionsSql(const ClaimSelection &s, const QStringList &columns, QVariantList &params)
{
    QStringList selected;
    for (const QString &c : columns)
        selected << db::quoted(c);
    return QStringLiteral("SELECT %1 FROM \"C2\" WHERE ")
               .arg(selected.isEmpty() ? QStringLiteral("*") : selected.join(QStringLiteral(", ")))
           + claimSelectionCondition(s, params) + QStringLiteral(" ORDER BY \"TARIWW\", \"SHOMAR\"");
}

QSqlQuery selectClaimPrescriptions(const ClaimSelection &s, const QStringList &columns)
{
    QVariantList params;
    const QString sql = claimPrescriptionsSql(s, columns, params);
    return db::exec(sql, params);
}

} // namespace tarvan::insurers

namespace tarvan::insurers {

namespace {

const QVariantList NonInsuredSpellings{QStringLiteral("غيربيمه اي"), QStringLiteral("غير بيمه اي")};

} // namespace

QList<qint64> sharesNotMatchingLines(const QList<ListedPrescription> &listed)
{
    QList<qint64> numbers;
    const QString sql = QStringLiteral("SELECT COALESCE(SUM(\"SAHMSA\"), 0) FROM \"C22\" WHERE \"NUMFA\" = ? "
                                       "AND \"ARTICL\" NOT IN (?, ?)");
    for (const ListedPrescription &p : listed) {
        const Rials sum = storedRialsOrZero(db::scalarCached(sql, QVariantList{p.number} + NonInsuredSpellings));
        if (sum != p.organisationShare)
            numbers << p.number;
    }
    return numbers;
}

QStringList zeroGenericCodeLines(const QList<ListedPrescription> &listed)
{
    QStringList lines;
    const QString sql = QStringLiteral("SELECT l.\"COD1\", d.\"NAME1\", l.\"NUMFA\" FROM \"C22\" l JOIN \"D\" d ON d.\"COD1\" = l.\"COD1\" "
                                       "WHERE l.\"NUMFA\" = ? AND l.\"ARTICL\" NOT IN (?, ?) AND d.\"COD5\" = '0' "
                                       "ORDER BY l.\"RADEF\", l.\"PRIMAR\"");
    for (const ListedPrescription &p : listed) {
        db::CachedQuery q = db::execCached(sql, QVariantList{p.number} + NonInsuredSpellings);
        while (q.next())
            lines << q.value(0).toString() + QStringLiteral("کد کامپيوتر") + QStringLiteral("   ") + q.value(1).toString()
                         + QStringLiteral("   ") + q.value(2).toString() + QStringLiteral("شماره نسخه");
    }
    return lines;
}

namespace {

QList<QVariantMap> upperCaseRows(QSqlQuery &q)
{
    QList<QVariantMap> rows;
    while (q.next()) {
        QVariantMap row;
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            row.insert(rec.fieldName(i).toUpper(), q.value(i));
        rows << row;
    }
    return rows;
}

} // namespace

QList<QVariantMap> claimPrescriptionRows(const ClaimSelection &selection)
{
    QSqlQuery q = selectClaimPrescriptions(selection);
    return upperCaseRows(q);
}

QList<QVariantMap> savedLineRows(const QVariant &number)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT * FROM \"C22\" WHERE \"NUMFA\" = ? ORDER BY \"RADEF\", \"PRIMAR\""), {number});
    return upperCaseRows(q);
}

QString genericCodeOf(const QVariant &itemCode)
{
    // Saved lines may hold the code as a decimal ("125.00").
    const std::optional<Quantity> code = Quantity::fromVariant(itemCode);
    if (!code || code->hundredths() % 100 != 0)
        return {};
    const std::optional<catalogue::Item> item = catalogue::readItem(code->hundredths() / 100, catalogue::ItemView::Codes);
    return item ? item->cod5 : QString();
}

} // namespace tarvan::insurers
