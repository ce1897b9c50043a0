// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/claim_forms.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "insurers/plan_names.h"

using namespace Qt::StringLiterals;

namespace tarvan::insurers {

namespace {

const QString FormTable = u"PCARTSALAMATpzeshk2"_s;

QString sumText(const QVariant &value)
{
    // PostgreSQL returns the sum of a bigint column as numeric; both read as 64-bit.
    return value.isNull() ? QString() : QString::number(value.toLongLong());
}

} // namespace

void clearFormRows(const QString &operatorKey)
{
    db::exec(u"DELETE FROM \"PCARTSALAMATpzeshk2\" WHERE \"OPRATO\" = ?"_s, {operatorKey});
}

void insertFormRow(const QVariantMap &values, const QString &operatorKey)
{
    QStringList names;
    QVariantList params;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        names << it.key();
        params << (it.value().isNull() ? QVariant(QString()) : it.value());
    }
    names << u"OPRATO"_s;
    params << operatorKey;
    db::exec(db::insertStatement(u"PCARTSALAMATpzeshk2"_s, names), params);
}

namespace {

QVariantMap computedRow(const FormHeading &heading, const ClaimChoice &choice, const QString &fileName,
                        const QString &title, const PlanSums &sums)
{
    return {{u"A1"_s, heading.month},          {u"A2"_s, heading.year},
            {u"A3"_s, heading.province},       {u"A4"_s, heading.pharmacyName},
            {u"A5"_s, choice.insurerCode},     {u"A6"_s, fileName},
            {u"A7"_s, title},                  {u"B1"_s, sums.count},
            {u"B2"_s, sums.insurerShare},      {u"B3"_s, QString()},
            {u"B4"_s, sums.patientShare},      {u"B5"_s, sums.insuredTotal}};
}

const QStringList &particularColumns()
{
    static const QStringList columns = {u"A11"_s, u"A12"_s, u"A13"_s, u"A14"_s, u"A15"_s, u"A16"_s,
                                        u"A18"_s, u"A19"_s, u"A20"_s, u"A21"_s, u"A22"_s, u"A23"_s,
                                        u"A25"_s, u"A26"_s, u"A27"_s, u"A28"_s, u"A30"_s, u"A31"_s,
                                        u"A32"_s};
    return columns;
}

} // namespace

QStringList formMonths()
{
    return {u"فروردين"_s, u"ارديبهشت"_s, u"خرداد"_s, u"تير"_s, u"مرداد"_s, u"شهريور"_s,
            u"مهر"_s,     u"آبان"_s,     u"آذر"_s,   u"دي "_s, u"بهمن "_s, u"اسفند"_s};
}

QStringList formProvinces()
{
    return {u"تهران"_s,   u"مرکزي"_s,   u"همدان"_s,          u"البرز"_s,   u"قم "_s,     u"اروميه"_s,
            u"رشت"_s,     u"فارس"_s,    u"آذربايجان شرقي"_s, u"خوزستان"_s, u"آذربايجان غربي"_s,
            u"گيلان"_s,   u"سيستان و بلوچستان"_s, u"کرمان"_s, u"يزد"_s,   u"هرمزگان"_s, u"زنجان "_s,
            u"قزوين"_s,   u"مازندران"_s, u"بوشهر"_s,         u"کردستان"_s, u"لرستان"_s,   u"گلستان"_s,
            u"کرمانشاه"_s};
}

QStringList formYears(int currentYear)
{
    QStringList years;
    for (int y = 1396; y <= std::max(currentYear, 1396); ++y)
        years << QString::number(y);
    return years;
}

const QList<TitledPlan> &healthServicesPlans()
{
    static const QList<TitledPlan> plans = {
        {plan_names::ServicesGovernment, u"کارکنان دولت"_s},
        {plan_names::ServicesSelfEmployed, u"ايرانيان"_s},
        {plan_names::ServicesOtherGroups, u"ساير اقشار"_s},
        {plan_names::ServicesRural, u"روستايي"_s},
        {plan_names::ServicesGovernmentSpecial, u"بيماران خاص"_s},
        {plan_names::ServicesRuralSpecial, u"بيمه همگاني سلامت"_s},
        {plan_names::ServicesSelfEmployedSpecial, u"اتباع خارجي خاص"_s},
    };
    return plans;
}

QString socialSecurityPlan()
{
    return plan_names::SocialNormal;
}

QString markCondition(const QString &column, bool negate)
{
    const QString test = db::likePrefix(u"COALESCE(%1, '')"_s.arg(db::quoted(column)));
    return negate ? u"NOT (%1)"_s.arg(test) : test;
}

PlanSums planSums(const ClaimChoice &choice, const QString &planName)
{
    // Plan names may carry a trailing blank on one side only: they match as equal.
    QSqlQuery q = db::exec(u"SELECT SUM(\"SAHMSA\"), COUNT(\"SAHMSA\"), SUM(\"SAHMBE\"), SUM(\"JAMBEM\") FROM \"C2\" "
                           "WHERE \"TARIWW\" >= ? AND \"TARIWW\" <= ? AND RTRIM(\"NOEFRO\") = RTRIM(?) AND "_s
                               + markCondition(u"NUMEBK"_s),
                           {choice.periodStart, choice.periodEnd, planName, db::prefixPattern(choice.mark)});
    PlanSums sums;
    sums.count = u"0"_s;
    if (q.next()) {
        sums.count = QString::number(q.value(1).toLongLong());
        sums.insurerShare = sumText(q.value(0));
        sums.patientShare = sumText(q.value(2));
        sums.insuredTotal = sumText(q.value(3));
    }
    return sums;
}

QString writeSocialSecurityForm(const ClaimChoice &choice, const FormHeading &heading,
                                const QList<TypedFormRow> &typedRows, const QString &operatorKey)
{
    const PlanSums sums = planSums(choice, socialSecurityPlan());
    db::Transaction tx;
    clearFormRows(operatorKey);
    insertFormRow(computedRow(heading, choice, u"NOS1"_s, u"نسخ عادي و ماما"_s, sums), operatorKey);
    for (const TypedFormRow &typed : typedRows) {
        if (typed.count.isEmpty())
            continue;
        insertFormRow({{u"A6"_s, typed.fileName},
                   {u"A7"_s, typed.title},
                   {u"B1"_s, typed.count},
                   {u"B2"_s, typed.organisationShare},
                   {u"B3"_s, typed.total},
                   {u"B5"_s, typed.total}},
                  operatorKey);
    }
    tx.commit();
    return u"T"_s;
}

QString writeHealthServicesForm(const ClaimChoice &choice, const FormHeading &heading, const QString &operatorKey)
{
    db::Transaction tx;
    clearFormRows(operatorKey);
    for (const TitledPlan &plan : healthServicesPlans())
        insertFormRow(computedRow(heading, choice, choice.claimFileName, plan.title, planSums(choice, plan.planName)),
                  operatorKey);
    tx.commit();
    return u"s"_s;
}

QString writeOtherInsurersForm(const ClaimChoice &choice, const FormHeading &heading, const QString &insurerName,
                               const QString &operatorKey)
{
    const PlanSums sums = planSums(choice, choice.planName);
    db::Transaction tx;
    clearFormRows(operatorKey);
    insertFormRow(computedRow(heading, choice, choice.claimFileName, insurerName, sums), operatorKey);
    tx.commit();
    return u"Q"_s;
}

QList<QVariantMap> formRows(const QString &operatorKey)
{
    return reporting::rowsOf(u"SELECT * FROM \"PCARTSALAMATpzeshk2\" WHERE \"OPRATO\" = ? ORDER BY \"RADIF\""_s,
                             {operatorKey});
}

reporting::ReportData formReportData(const QString &operatorKey)
{
    reporting::ReportData data;
    const QVariantMap particulars = readParticulars();
    if (!particulars.isEmpty())
        data.rows = {particulars};
    data.headers.insert(FormTable, formRows(operatorKey));
    return data;
}

QVariantMap readParticulars()
{
    const QList<QVariantMap> rows = reporting::rowsOf(u"SELECT * FROM \"PCARTSALAMATpzeshk1\""_s);
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

void saveParticulars(const QVariantMap &values)
{
    QStringList sets;
    QVariantList params;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!particularColumns().contains(it.key()))
            continue;
        sets << db::quoted(it.key()) + u" = ?"_s;
        params << it.value().toString();
    }
    if (sets.isEmpty())
        return;
    db::Transaction tx;
    // The table holds one row; the first save makes it.
    if (db::scalar(u"SELECT COUNT(*) FROM \"PCARTSALAMATpzeshk1\""_s).toLongLong() == 0)
        db::exec(db::insertStatement(u"PCARTSALAMATpzeshk1"_s, {}, db::FixedValues{{u"A11"_s, u"NULL"_s}}));
    db::exec(u"UPDATE \"PCARTSALAMATpzeshk1\" SET "_s + sets.join(u", "_s), params);
    tx.commit();
}

} // namespace tarvan::insurers
