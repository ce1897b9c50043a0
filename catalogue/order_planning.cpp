// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/order_planning.h"

#include "catalogue/stock_common.h"
#include "db/item_vocabulary.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "db/transaction.h"

#include <QHash>
#include <QList>
#include <cmath>

namespace tarvan::catalogue {

using namespace Qt::StringLiterals;
using namespace stock;

namespace {

const QString kFallback = u"5"_s;

QString coefficientText(const QString &text)
{
    const QString t = foldDigits(text.trimmed());
    return t.isEmpty() ? u"1"_s : t;
}

bool divides(const QString &method)
{
    return method.trimmed() == u"تقسيم"_s;
}

QString notANumber(const QString &text)
{
    return u"ضريب وارد شده عدد نيست: %1"_s.arg(text);
}

// The sales divided by the coefficient or multiplied by it, as the method says; nothing
// when that would divide by zero.
std::optional<QString> scaledSales(qint64 sales, qint64 coefficient, const QString &method)
{
    if (!divides(method))
        return QString::number(sales * coefficient);
    if (coefficient == 0)
        return std::nullopt;
    return QString::number(sales / coefficient);
}

QString divisionByZero()
{
    return u"تقسيم بر صفر: ضريب نمي تواند صفر باشد."_s;
}

} // namespace

QString shownOrderCoefficient(const QString &text)
{
    const QString t = coefficientText(text);
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return t;
    return QString::number(qint64(std::trunc(v)));
}

PlanStep planItem(std::optional<Quantity> sales, const PlanningInput &input)
{
    if (!sales)
        return {PlannedValues{kFallback, kFallback}, {}};
    const qint64 s = sales->hundredths() / 100; // the fraction dropped, towards zero
    PlannedValues out;

    // Minimum stock: the coefficient must be a whole number once the sales reach it.
    const QString minText = coefficientText(input.minimumCoefficient);
    bool ok = false;
    const double c = minText.toDouble(&ok);
    if (!ok || !std::isfinite(c))
        return {std::nullopt, notANumber(minText)};
    if (double(s) >= c) {
        bool whole = false;
        const qint64 ci = minText.toLongLong(&whole);
        if (!whole)
            return {std::nullopt, notANumber(minText)};
        const std::optional<QString> mintot = scaledSales(s, ci, input.minimumMethod);
        if (!mintot)
            return {std::nullopt, divisionByZero()};
        out.mintot = *mintot;
    } else {
        out.mintot = kFallback;
    }

    // Order quantity: sales of exactly 5 keep the fallback whatever the coefficient.
    if (QString::number(s) == kFallback) {
        out.sefaresh = kFallback;
        return {out, {}};
    }
    const QString orderText = coefficientText(input.orderCoefficient);
    const double o = orderText.toDouble(&ok);
    if (!ok || !std::isfinite(o))
        return {std::nullopt, notANumber(orderText)};
    const qint64 oi = qint64(std::trunc(o));
    if (s >= oi) {
        const std::optional<QString> sefaresh = scaledSales(s, oi, input.orderMethod);
        if (!sefaresh)
            return {std::nullopt, divisionByZero()};
        out.sefaresh = *sefaresh;
    } else {
        out.sefaresh = kFallback;
    }
    return {out, {}};
}

QString planningDoneMessage(const PlanningOutcome &outcome)
{
    return u"تنظيم سفارش خريد براي %1 کالاي در حال مصرف ثبت شد؛ حداقل موجودي %2 کالا تغيير کرد."_s.arg(outcome.planned)
        .arg(outcome.minimumsChanged);
}

void resetOrderPlanning()
{
    db::exec(u"UPDATE %1 SET %2 = 5, %3 = 5, %4 = 5"_s.arg(table(u"D"_s), db::quoted(u"MINTOT"_s),
                                                           db::quoted(u"SEFARESH"_s), db::quoted(u"MINDUR"_s)));
}

PlanningOutcome runOrderPlanning(const PlanningInput &input)
{
    PlanningOutcome outcome;
    // Sales per item in the period, prescription lines only.
    QHash<qint64, Quantity> sales;
    QSqlQuery q = db::exec(u"SELECT %1, %2 FROM %3 WHERE %4"_s.arg(col({}, u"COD1"_s), col({}, u"NAMBER"_s),
                                                                   table(u"C22"_s), dateRange(col({}, u"TARIKH"_s))),
                           dateParams(input.fromDate, input.toDate));
    while (q.next()) {
        if (q.value(1).isNull())
            continue;
        sales[wholeOf(q.value(0))] += quantityOf(q.value(1));
    }

    db::Transaction tx;
    QList<qint64> codes;
    QSqlQuery items = db::exec(u"SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %1"_s.arg(
                                   col({}, u"COD1"_s), table(u"D"_s), col({}, u"USABLE"_s)),
                               {items::inUse()});
    while (items.next())
        codes << items.value(0).toLongLong();

    QList<QPair<qint64, PlannedValues>> plan;
    for (qint64 code : codes) {
        const auto it = sales.constFind(code);
        const PlanStep step = planItem(it == sales.cend() ? std::nullopt : std::optional<Quantity>(*it), input);
        if (!step.values) {
            outcome.error = step.error;
            return outcome; // the transaction rolls back: nothing written
        }
        plan.append({code, *step.values});
    }

    // The minimums as they stand, read in full before anything is written: the run writes
    // over them, and the user is told how many it changed.
    QHash<qint64, std::pair<std::optional<Quantity>, std::optional<Quantity>>> before;
    QSqlQuery minimums = db::exec(u"SELECT %1, %2, %3 FROM %4"_s.arg(col({}, u"COD1"_s), col({}, u"MINTOT"_s),
                                                                   col({}, u"MINDUR"_s), table(u"D"_s)));
    while (minimums.next())
        before.insert(minimums.value(0).toLongLong(),
                      {Quantity::fromVariant(minimums.value(1)), Quantity::fromVariant(minimums.value(2))});
    const Quantity fallback = Quantity::fromUnits(kFallback.toLongLong());
    QHash<qint64, Quantity> plannedMinimum;
    for (const auto &[code, values] : plan)
        plannedMinimum.insert(code, Quantity::parse(values.mintot).value_or(fallback));
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const Quantity mintot = plannedMinimum.value(it.key(), fallback);
        if (it->first != std::optional<Quantity>(mintot) || it->second != std::optional<Quantity>(fallback))
            ++outcome.minimumsChanged;
    }

    resetOrderPlanning();
    const QString update = u"UPDATE %1 SET %2 = CAST(? AS NUMERIC), %3 = CAST(? AS NUMERIC) WHERE %4 = ?"_s.arg(
        table(u"D"_s), db::quoted(u"MINTOT"_s), db::quoted(u"SEFARESH"_s), db::quoted(u"COD1"_s));
    for (const auto &[code, values] : plan)
        db::exec(update, {values.mintot, values.sefaresh, code});
    tx.commit();
    outcome.ok = true;
    outcome.planned = int(plan.size());
    return outcome;
}

} // namespace tarvan::catalogue
