// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/sheet_templates.h"

#include "catalogue/item_reader.h"
#include "db/database.h"
#include "db/insert_statement.h"
#include "db/money.h"
#include "db/statement_cache.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"

namespace tarvan::hospital {

QList<PrescriptionTemplate> prescriptionTemplates()
{
    db::CachedQuery q =
        db::execCached(QStringLiteral("SELECT \"PRIMAR\", \"NAMENOSKHH\" FROM \"ACT1\" ORDER BY \"PRIMAR\""));
    QList<PrescriptionTemplate> out;
    while (q.next())
        out << PrescriptionTemplate{q.value(0).toLongLong(), q.value(1).toString()};
    return out;
}

qint64 addPrescriptionTemplate(const QString &typedName)
{
    const QString name = foldInput(typedName);
    if (name.isEmpty())
        return 0;
    return db::insertReturningKeyCached(db::insertStatement(QStringLiteral("ACT1"), {QStringLiteral("NAMENOSKHH")}),
                                        QStringLiteral("PRIMAR"), {name});
}

void renamePrescriptionTemplate(qint64 key, const QString &typedName)
{
    db::execCached(QStringLiteral("UPDATE \"ACT1\" SET \"NAMENOSKHH\" = ? WHERE \"PRIMAR\" = ?"),
                   {foldInput(typedName), key});
}

void deletePrescriptionTemplate(qint64 key)
{
    db::Transaction tx;
    db::execCached(QStringLiteral("DELETE FROM \"ACT2\" WHERE \"PRIMAR\" = ?"), {key});
    db::execCached(QStringLiteral("DELETE FROM \"ACT1\" WHERE \"PRIMAR\" = ?"), {key});
    tx.commit();
}

QList<TemplateLine> templateLines(qint64 templ)
{
    db::CachedQuery q = db::execCached(QStringLiteral("SELECT \"PRIMAR1\", \"PRIMAR\", \"COD1\", \"TEDAD\" FROM \"ACT2\" "
                                                      "WHERE \"PRIMAR\" = ? ORDER BY \"PRIMAR1\""),
                                       {templ});
    QList<TemplateLine> out;
    while (q.next()) {
        const std::optional<qint64> code = storedWholeNumber(q.value(2));
        out << TemplateLine{q.value(0).toLongLong(), q.value(1).toLongLong(),
                            code ? QString::number(*code) : QString(), q.value(3).toString()};
    }
    return out;
}

TemplateLineInput readTemplateLineInput(const QString &code, const QString &quantity)
{
    TemplateLineInput in;
    if (foldDigits(code).trimmed().isEmpty() || foldDigits(quantity).trimmed().isEmpty()) {
        in.empty = true;
        return in;
    }
    const std::optional<qint64> c = parseWholeNumber(code, Sign::NotNegative);
    if (!c) {
        in.message = template_texts::CodeNotANumber;
        return in;
    }
    const std::optional<Quantity> q = parseTypedQuantity(quantity);
    if (!q || q->isNegative()) {
        in.message = template_texts::QuantityNotANumber;
        return in;
    }
    in.code = *c;
    in.quantity = *q;
    return in;
}

QString addTemplateLine(qint64 templ, const QString &code, const QString &quantity)
{
    const TemplateLineInput in = readTemplateLineInput(code, quantity);
    if (in.empty || !in.message.isEmpty())
        return in.message;
    db::execCached(db::insertStatement(QStringLiteral("ACT2"),
                                       {QStringLiteral("PRIMAR"), QStringLiteral("COD1"), QStringLiteral("TEDAD")}),
                   {templ, in.code, in.quantity.toDisplayString()});
    return QString();
}

QString changeTemplateLine(qint64 key, const QString &code, const QString &quantity)
{
    const TemplateLineInput in = readTemplateLineInput(code, quantity);
    if (in.empty)
        return !foldDigits(code).trimmed().isEmpty() ? template_texts::QuantityNotANumber : template_texts::CodeNotANumber;
    if (!in.message.isEmpty())
        return in.message;
    db::execCached(QStringLiteral("UPDATE \"ACT2\" SET \"COD1\" = ?, \"TEDAD\" = ? WHERE \"PRIMAR1\" = ?"),
                   {in.code, in.quantity.toDisplayString(), key});
    return QString();
}

void deleteTemplateLine(qint64 key)
{
    db::execCached(QStringLiteral("DELETE FROM \"ACT2\" WHERE \"PRIMAR1\" = ?"), {key});
}

std::optional<Quantity> readMultiplier(const QString &typed)
{
    if (foldDigits(typed).trimmed().isEmpty())
        return Quantity::fromUnits(1);
    const std::optional<Quantity> q = parseTypedQuantity(typed);
    if (!q || q->isNegative())
        return std::nullopt;
    return q;
}

std::optional<Quantity> templateQuantity(Quantity stored, Quantity multiplier)
{
    // Both carry hundredths: the product in whole units is a * b / 10000.
    const std::optional<qint64> units =
        mulDivRounded(stored.hundredths(), multiplier.hundredths(), 10000, Rounding::HalfEven);
    if (!units || *units > 999999999999999LL)
        return std::nullopt;
    return Quantity::fromUnits(*units);
}

std::optional<Quantity> appliedQuantity(const TemplateLine &line, Quantity multiplier)
{
    const std::optional<Quantity> stored = parseTypedQuantity(line.quantity);
    if (!stored || stored->isNegative())
        return std::nullopt;
    return templateQuantity(*stored, multiplier);
}

TemplateStep prepareTemplateLine(const QString &operatorKey, qint64 item, Quantity quantity, const QString &location,
                                 const QString &insurer)
{
    TemplateStep step;
    step.quantity = quantity;
    const std::optional<catalogue::Item> found = catalogue::readItem(item, catalogue::ItemView::Line);
    if (!found || !found->sale1 || found->sale1->isZero()) {
        step.stop = TemplateStop::NoPrice;
        return step;
    }
    db::CachedQuery q = db::execCached(
        QStringLiteral("SELECT \"PRIMAR\", \"NAMBER\" FROM \"hospital_AA\" WHERE \"COD1\" = ? AND \"NAME1\" = ? "
                       "AND \"FORM\" = ? AND \"DOZ\" = ? AND \"OPRATO\" = ? ORDER BY \"RADEF\", \"PRIMAR\" LIMIT 1"),
        {item, found->name1, found->form, found->doz, operatorKey});
    if (q.next()) {
        step.replacing = q.value(0).toLongLong();
        step.quantity += Quantity::fromVariant(q.value(1)).value_or(Quantity());
    }
    if (aboveCeiling(step.quantity, found->masraf)) {
        step.stop = TemplateStop::Ceiling;
        step.ceiling = found->masraf;
        return step;
    }
    if (location.isEmpty()) {
        step.stop = TemplateStop::NoLocation;
        return step;
    }
    LineItem line;
    line.code = found->cod1;
    line.sale1 = found->sale1;
    line.sale = found->sale;
    line.ceiling = found->masraf;
    step.price = priceSheetLine(line, insurer, step.quantity);
    if (!step.price.priced)
        step.stop = TemplateStop::NoPrice;
    return step;
}

} // namespace tarvan::hospital
