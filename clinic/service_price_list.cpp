// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/service_price_list.h"

#include "dispensing/record_rows.h"
#include "clinic/service_texts.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/money.h"
#include "db/number_prefix.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"

namespace tarvan::clinic {

namespace {

QString selectAll()
{
    QStringList names;
    for (const GridColumn &c : priceListColumns())
        names << c.column;
    return QStringLiteral("SELECT %1 FROM \"PPSAYRKALA\" ").arg(db::quotedList(names));
}

const QString ByKey = QStringLiteral(" ORDER BY \"primar\"");

// A typed whole number; an empty box gives no value.
std::optional<std::optional<qint64>> optionalWhole(const QString &typed)
{
    const OptionalTyped<Rials> value = parseOptionalRials(typed);
    if (value.blank)
        return std::optional<qint64>{};
    if (!value.value)
        return std::nullopt;
    return std::optional<qint64>{value.value->value()};
}

QVariant valueOrNull(const std::optional<qint64> &v)
{
    return v ? QVariant(*v) : QVariant(QMetaType::fromType<qint64>());
}

QVariant typedTextOrNull(const QString &typed, int width = 50)
{
    const QString text = foldInput(typed).trimmed().left(width);
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

} // namespace

const QList<GridColumn> &priceListColumns()
{
    static const QList<GridColumn> columns = {
        {QStringLiteral("primar"), QStringLiteral(u"")},
        {QStringLiteral("NAME"), QStringLiteral(u"نام خدمات/کالا")},
        {QStringLiteral("BAHAUONIT"), QStringLiteral(u"تعرفه بيمه")},
        {QStringLiteral("b1"), QStringLiteral(u"تعرفه آزاد")},
        {QStringLiteral("a1"), QStringLiteral(u"ش دندان")},
        {QStringLiteral("a2"), QStringLiteral(u"بالا/پايين")},
        {QStringLiteral("a3"), QStringLiteral(u"چپ/راست")},
        {QStringLiteral("a4"), QStringLiteral(u"سه حرف اول")},
        {QStringLiteral("COD2"), QStringLiteral(u"کداختياري")},
        {QStringLiteral("a9"), QStringLiteral(u"آزاد-بيمه")},
        {QStringLiteral("a5"), QStringLiteral(u"گروه")},
        {QStringLiteral("COD4"), QStringLiteral(u"کدبيمه")},
        {QStringLiteral("COD1"), QStringLiteral(u"")},
        {QStringLiteral("COD3"), QStringLiteral(u"کدسازماني")},
        {QStringLiteral("NAME2"), QStringLiteral(u"")},
        {QStringLiteral("b2"), QStringLiteral(u"ضريب")},
        {QStringLiteral("a7"), QStringLiteral(u"ناحيه2")},
        {QStringLiteral("a6"), QStringLiteral(u"ناحيه1")},
        {QStringLiteral("a8"), QStringLiteral(u"ناحيه3")},
        {QStringLiteral("GROHKAREI"), QStringLiteral(u"گروه کاري")},
    };
    return columns;
}

QList<QSqlRecord> priceListOfGroup(const QString &group)
{
    return allRecords(db::exec(selectAll() + QStringLiteral("WHERE \"GROHKAREI\" = ?") + ByKey, {group}));
}

QList<QSqlRecord> priceListByGroupPrefix(const QString &group)
{
    return allRecords(db::exec(selectAll() + QStringLiteral("WHERE ") + db::startsWithIgnoringCase(QStringLiteral("GROHKAREI"))
                                   + ByKey,
                               {db::prefixPattern(group)}));
}

QList<QSqlRecord> searchPriceList(const QString &group, const PriceSearch &search)
{
    QStringList tests{db::startsWithIgnoringCase(QStringLiteral("GROHKAREI"))};
    QVariantList params{db::prefixPattern(group)};
    const auto textPrefix = [&](const char *column, const QString &typed, bool digits = false) {
        const QString text = searchText(digits ? foldDigits(typed) : foldInput(typed));
        if (text.isEmpty())
            return;
        tests << db::startsWithIgnoringCase(QLatin1String(column));
        params << db::prefixPattern(text);
    };
    const auto numberPrefix = [&](const char *column, const QString &typed) {
        const QString digits = searchText(foldDigits(typed)).trimmed();
        if (digits.isEmpty())
            return;
        const db::NumberPrefixTest t = db::numberPrefixTest(QLatin1String(column), digits);
        tests << t.sql;
        params << t.params;
    };
    const QString name = searchText(foldInput(search.name));
    if (!name.isEmpty()) {
        tests << db::startsWithIgnoringCase(QStringLiteral("NAME"));
        params << (search.nameFromStart ? db::prefixPattern(name) : QLatin1Char('%') + db::prefixPattern(name));
    }
    numberPrefix("BAHAUONIT", search.insuredTariff);
    numberPrefix("b1", search.freeTariff);
    textPrefix("a1", search.tooth, true);
    textPrefix("a2", search.jaw);
    textPrefix("a3", search.side);
    textPrefix("a4", search.shortKey);
    textPrefix("COD2", search.code, true);
    return allRecords(db::exec(selectAll() + QStringLiteral("WHERE ") + tests.join(QStringLiteral(" AND ")) + ByKey,
                               params));
}

void updatePriceRow(qint64 key, const QString &name, const QString &insuredTariff, const QString &freeTariff,
                    const QString &code)
{
    const auto insured = optionalWhole(insuredTariff);
    const auto free = optionalWhole(freeTariff);
    const QString folded = foldInput(name).trimmed().left(50);
    if (!insured || !free || folded.isEmpty())
        throw db::DbError(service_texts::PriceNotNumber, service_texts::PriceNotNumber);
    db::exec(QStringLiteral("UPDATE \"PPSAYRKALA\" SET \"NAME\" = ?, \"BAHAUONIT\" = ?, \"b1\" = ?, \"COD2\" = ? "
                            "WHERE \"primar\" = ?"),
             {folded, valueOrNull(*insured), valueOrNull(*free), typedTextOrNull(foldDigits(code)), key});
}

void deletePriceRow(qint64 key)
{
    db::exec(QStringLiteral("DELETE FROM \"PPSAYRKALA\" WHERE \"primar\" = ?"), {key});
}

PriceRegistration registerPriceRow(const QString &jobCode, const QString &windowGroup, const NewPriceRow &row)
{
    if (jobCode != service_texts::ManagerJobCode)
        return PriceRegistration::NotManager;
    const QString name = foldInput(row.name).trimmed().left(50);
    if (name.isEmpty() || windowGroup.isEmpty() || row.group.isEmpty())
        return PriceRegistration::Ignored;
    const auto tariff = optionalWhole(row.insuredTariff);
    if (!tariff)
        return PriceRegistration::TariffNotWhole;
    db::exec(db::insertStatement(QStringLiteral("PPSAYRKALA"),
                                 {QStringLiteral("NAME"), QStringLiteral("BAHAUONIT"), QStringLiteral("COD1"),
                                  QStringLiteral("COD2"), QStringLiteral("COD3"), QStringLiteral("COD4"),
                                  QStringLiteral("GROHKAREI")}),
             {name, valueOrNull(*tariff), typedTextOrNull(row.code, 70), typedTextOrNull(row.helperCode),
              typedTextOrNull(row.organisationCode), typedTextOrNull(row.insuranceCode), row.group});
    return PriceRegistration::Registered;
}

Recompute recomputeTariffs(const QString &group, const QString &unitValue)
{
    const OptionalTyped<qint64> unit = parseOptionalWholeNumber(unitValue);
    if (unit.blank)
        return Recompute::Ignored;
    if (!unit.value)
        return Recompute::UnitValueNotWhole;
    db::Transaction t;
    QSqlQuery rows = db::exec(QStringLiteral("SELECT \"primar\", \"b2\" FROM \"PPSAYRKALA\" "
                                             "WHERE \"GROHKAREI\" = ? AND \"b2\" IS NOT NULL ORDER BY \"primar\""),
                              {group});
    QList<std::pair<qint64, qint64>> tariffs;
    while (rows.next()) {
        const std::optional<qint64> product = mulDivRounded(rows.value(1).toLongLong(), *unit.value, 1, Rounding::HalfEven);
        if (!product)
            return Recompute::TooLarge;
        tariffs.append({rows.value(0).toLongLong(), *product});
    }
    for (const auto &[key, tariff] : tariffs)
        db::exec(QStringLiteral("UPDATE \"PPSAYRKALA\" SET \"BAHAUONIT\" = ? WHERE \"primar\" = ?"), {tariff, key});
    t.commit();
    return Recompute::Done;
}

} // namespace tarvan::clinic
