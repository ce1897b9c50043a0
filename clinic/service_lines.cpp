// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/service_lines.h"

#include "dispensing/record_rows.h"
#include "clinic/service_texts.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"

namespace tarvan::clinic {

namespace {

// A sum of amounts that refuses to wrap.
bool addChecked(Rials &sum, Rials value)
{
    qint64 total = 0;
    if (__builtin_add_overflow(sum.value(), value.value(), &total))
        return false;
    sum = Rials(total);
    return true;
}

} // namespace

QString coefficientText(int tenths)
{
    if (tenths == FullShare)
        return QStringLiteral("1");
    if (tenths == 0)
        return QStringLiteral("0");
    return QStringLiteral("0.%1").arg(tenths);
}

std::optional<int> coefficientOfPercent(qint64 percent)
{
    if (percent < 0 || percent > 100 || percent % 10 != 0)
        return std::nullopt;
    return int(percent / 10);
}

PlanCoefficient coefficientFromPlan(const QString &plan, int current)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"S\" FROM \"CNOEFR\" WHERE \"NOF\" = ? ORDER BY \"COD\""), {plan});
    if (!q.next())
        return {PlanCoefficient::Outcome::UnknownPlan, current};
    if (q.value(0).isNull())
        return {PlanCoefficient::Outcome::Kept, current};
    const std::optional<int> tenths = coefficientOfPercent(q.value(0).toLongLong());
    if (!tenths)
        return {PlanCoefficient::Outcome::Kept, current};
    return {PlanCoefficient::Outcome::Set, *tenths};
}

PricedLine priceLine(const QString &quantity, const QString &insuredUnit, const QString &freeUnit, int tenths)
{
    PricedLine line;
    const std::optional<qint64> q = parseWholeNumber(quantity, Sign::NotNegative);
    if (!q) {
        line.outcome = PricedLine::Outcome::QuantityNotNumber;
        return line;
    }
    const std::optional<Rials> insured = parseTypedRials(insuredUnit);
    // An empty free price is none: 0.
    const std::optional<Rials> free = parseOptionalRials(freeUnit).orZero();
    if (!insured || !free) {
        line.outcome = PricedLine::Outcome::PriceNotNumber;
        return line;
    }
    line.quantity = *q;
    line.insuredUnit = *insured;
    line.freeUnit = *free;
    const std::optional<qint64> total = mulDivRounded(*q, insured->value(), 1, Rounding::HalfEven);
    const std::optional<qint64> freeTotal = mulDivRounded(*q, free->value(), 1, Rounding::HalfEven);
    const std::optional<qint64> share =
        total ? mulDivRounded(*total, tenths, FullShare, Rounding::HalfEven) : std::nullopt;
    qint64 rest = 0;
    if (!total || !freeTotal || !share || __builtin_sub_overflow(*total, *share, &rest)) {
        line.outcome = PricedLine::Outcome::TooLarge;
        return line;
    }
    line.amounts = {Rials(*total), Rials(*share), Rials(rest), Rials(*freeTotal)};
    return line;
}

Totals completedTotals(Rials insured, Rials insurerShare, Rials insuredShare, Rials free)
{
    Totals t{insured, insurerShare, insuredShare, free, Rials(), Rials()};
    // The patient pays the larger of the two totals, less the insurer's share.
    if (free > insured) {
        t.difference = free - insured;
        t.payable = free - insurerShare;
    } else {
        t.payable = insured - insurerShare;
    }
    return t;
}

LineAdded addLine(const LineEntry &entry, const QString &quantity, const QString &insuredUnit,
                  const QString &freeUnit, int tenths)
{
    const PricedLine line = priceLine(quantity, insuredUnit, freeUnit, tenths);
    switch (line.outcome) {
    case PricedLine::Outcome::QuantityNotNumber: return LineAdded::QuantityNotNumber;
    case PricedLine::Outcome::PriceNotNumber: return LineAdded::PriceNotNumber;
    case PricedLine::Outcome::TooLarge: return LineAdded::TooLarge;
    case PricedLine::Outcome::Priced: break;
    }
    const auto textOrNull = [](const QString &s) {
        return s.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s.left(50));
    };
    db::Transaction t;
    db::exec(db::insertStatement(QStringLiteral("P"),
                                 {QStringLiteral("NAME"), QStringLiteral("NAMBER"), QStringLiteral("BAHAUONIT"),
                                  QStringLiteral("BAHATOTAL"), QStringLiteral("b1"), QStringLiteral("b2"),
                                  QStringLiteral("SAHMSAZMAN"), QStringLiteral("SAHMBEMHSHODE"), QStringLiteral("a9"),
                                  QStringLiteral("COD1"), QStringLiteral("COD2"), QStringLiteral("COD3"),
                                  QStringLiteral("COD4"), QStringLiteral("GROHKAREI"), QStringLiteral("NOEFRO"),
                                  QStringLiteral("OPRATO"), QStringLiteral("TARIKH")}),
             {entry.name.left(50), double(line.quantity), line.insuredUnit, line.amounts.insuredTotal,
              line.amounts.freeTotal, line.freeUnit, line.amounts.insurerShare, line.amounts.insuredShare,
              entry.free ? service_texts::FreeLine : service_texts::InsuredLine, textOrNull(entry.codes[0]),
              textOrNull(entry.codes[1]), textOrNull(entry.codes[2]), textOrNull(entry.codes[3]),
              textOrNull(entry.group), textOrNull(entry.plan), entry.operatorKey.left(100), textOrNull(entry.date)});
    try {
        workingTotals(entry.operatorKey);
    } catch (const db::DbError &) {
        return LineAdded::TooLarge; // rolled back by the guard
    }
    t.commit();
    return LineAdded::Added;
}

QList<QSqlRecord> workingLines(const QString &operatorKey)
{
    return allRecords(db::exec(QStringLiteral("SELECT * FROM \"P\" WHERE \"OPRATO\" = ? ORDER BY \"PRIMAR\""),
                               {operatorKey}));
}

std::optional<Totals> workingTotals(const QString &operatorKey)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"a9\", \"BAHATOTAL\", \"SAHMSAZMAN\", \"SAHMBEMHSHODE\", \"b1\" "
                                          "FROM \"P\" WHERE \"OPRATO\" = ?"),
                           {operatorKey});
    Rials insured, insurer, patient, free;
    bool any = false;
    while (q.next()) {
        any = true;
        bool ok = addChecked(free, storedRialsOrZero(q.value(4)));
        if (q.value(0).toString() != service_texts::FreeLine)
            ok = ok && addChecked(insured, storedRialsOrZero(q.value(1)))
                 && addChecked(insurer, storedRialsOrZero(q.value(2))) && addChecked(patient, storedRialsOrZero(q.value(3)));
        if (!ok)
            throw db::DbError(service_texts::AmountTooLarge, service_texts::AmountTooLarge);
    }
    if (!any)
        return std::nullopt;
    qint64 check = 0;
    if (__builtin_sub_overflow(std::max(free, insured).value(), insurer.value(), &check))
        throw db::DbError(service_texts::AmountTooLarge, service_texts::AmountTooLarge);
    return completedTotals(insured, insurer, patient, free);
}

void deleteWorkingLine(const QString &operatorKey, qint64 key)
{
    db::exec(QStringLiteral("DELETE FROM \"P\" WHERE \"OPRATO\" = ? AND \"PRIMAR\" = ?"), {operatorKey, key});
}

void discardWorkingLines(const QString &operatorKey)
{
    db::exec(QStringLiteral("DELETE FROM \"P\" WHERE \"OPRATO\" = ?"), {operatorKey});
}

} // namespace tarvan::clinic
