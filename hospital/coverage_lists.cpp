// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/coverage_lists.h"

#include "catalogue/item_corrections.h"
#include "db/database.h"
#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"

namespace tarvan::hospital {

namespace {

bool insurerListed(const QString &name)
{
    return db::exec(QStringLiteral("SELECT 1 FROM \"ABEMEH\" WHERE \"NUMEBE\" = ?"), {name}).next();
}

// An insurer's name as typed: folded, blanks around it dropped.
QString insurerName(const QString &typed)
{
    return foldInput(typed).trimmed();
}

// A copied name the item master leaves empty is stored as "-".
QString copied(const char *column)
{
    return QStringLiteral("COALESCE(NULLIF(CAST(%1 AS TEXT), ''), '-')").arg(db::quoted(QLatin1String(column)));
}

} // namespace

bool insurerHasCoverageRows(const QString &insurer)
{
    return db::exec(QStringLiteral("SELECT 1 FROM \"AKHARG\" WHERE \"NUMEBE\" = ? LIMIT 1"), {insurer}).next();
}

QString insurerMessage(InsurerOutcome outcome)
{
    switch (outcome) {
    case InsurerOutcome::Done: return {};
    case InsurerOutcome::Taken: return coverage_texts::InsurerTaken;
    case InsurerOutcome::Empty: return coverage_texts::InsurerEmpty;
    case InsurerOutcome::InUse: return coverage_texts::InsurerInUse;
    }
    return {};
}

InsurerOutcome addInsurer(const QString &typed)
{
    const QString name = insurerName(typed);
    if (name.isEmpty())
        return InsurerOutcome::Empty;
    db::Transaction tx;
    // The unique index keeps a name inserted meanwhile elsewhere out as well.
    const QSqlQuery q = db::exec(db::insertStatement(QStringLiteral("ABEMEH"), {QStringLiteral("NUMEBE")}) +
                                     QStringLiteral(" ON CONFLICT (\"NUMEBE\") DO NOTHING"),
                                 {name});
    if (q.numRowsAffected() == 0)
        return InsurerOutcome::Taken;
    tx.commit();
    return InsurerOutcome::Done;
}

InsurerOutcome renameInsurer(const QString &current, const QString &typed)
{
    const QString name = insurerName(typed);
    if (name.isEmpty())
        return InsurerOutcome::Empty;
    if (name == current)
        return InsurerOutcome::Done;
    db::Transaction tx;
    if (insurerHasCoverageRows(current))
        return InsurerOutcome::InUse;
    if (insurerListed(name))
        return InsurerOutcome::Taken;
    db::exec(QStringLiteral("UPDATE \"ABEMEH\" SET \"NUMEBE\" = ? WHERE \"NUMEBE\" = ?"), {name, current});
    tx.commit();
    return InsurerOutcome::Done;
}

InsurerOutcome deleteInsurer(const QString &name)
{
    db::Transaction tx;
    if (insurerHasCoverageRows(name))
        return InsurerOutcome::InUse;
    db::exec(QStringLiteral("DELETE FROM \"ABEMEH\" WHERE \"NUMEBE\" = ?"), {name});
    tx.commit();
    return InsurerOutcome::Done;
}

catalogue::Search coverageItemSearch(const CoverageItemFilter &filter)
{
    catalogue::SearchBoxes b;
    if (!filter.everyItem) {
        b.cod1 = filter.cod1;
        b.name1 = filter.name1;
        b.form = filter.form;
        b.doz = filter.doz;
        b.name2 = filter.name2;
        b.name3 = filter.name3;
        b.cod2 = filter.cod2;
        b.usable = filter.usable;
    }
    return catalogue::combinedSearch(b);
}

RegisterOutcome registerCoverage(std::optional<qint64> item, const QString &insurer, const QString &mark,
                                 const QString &typedPrice)
{
    if (insurer.isEmpty())
        return RegisterOutcome::NoInsurer;
    if (!item)
        return RegisterOutcome::NoItem;
    std::optional<Rials> price = Rials();
    if (!foldDigits(typedPrice).trimmed().isEmpty())
        price = catalogue::readWholePrice(typedPrice);
    if (!price)
        return RegisterOutcome::PriceNotWhole;
    db::Transaction tx;
    if (db::exec(QStringLiteral("SELECT 1 FROM \"AKHARG\" WHERE \"COD1\" = ? AND \"NUMEBE\" = ?"), {*item, insurer}).next())
        return RegisterOutcome::AlreadyListed;
    if (!db::exec(QStringLiteral("SELECT 1 FROM \"D\" WHERE \"COD1\" = ?"), {*item}).next())
        return RegisterOutcome::NoItem;
    // A row inserted meanwhile by another workstation meets the unique index: nothing is
    // inserted then, and the registration is refused as a second one.
    const QSqlQuery q = db::exec(
        QStringLiteral("INSERT INTO \"AKHARG\" (\"COD1\", \"COD2\", \"NAME1\", \"FORM\", \"DOZ\", \"NAME2\", \"NAME3\", "
                       "\"KHAREJ\", \"NUMEBE\", \"SAL\") SELECT \"COD1\", %1, %2, %3, %4, %5, %6, ?, ?, ? FROM \"D\" "
                       "WHERE \"COD1\" = ? ON CONFLICT (\"COD1\", \"NUMEBE\") DO NOTHING")
            .arg(copied("COD2"), copied("NAME1"), copied("FORM"), copied("DOZ"), copied("NAME2"), copied("NAME3")),
        {mark, insurer, price->toSqlValue(), *item});
    if (q.numRowsAffected() == 0)
        return RegisterOutcome::AlreadyListed;
    tx.commit();
    return RegisterOutcome::Registered;
}

QList<CoverageRow> coverageRows(const QString &insurer)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"PRIMAR\", \"COD1\", \"COD2\", \"NAME1\", \"FORM\", \"DOZ\", \"NAME2\", "
                                          "\"NAME3\", \"KHAREJ\", \"NUMEBE\", \"SAL\" FROM \"AKHARG\" WHERE \"NUMEBE\" = ? "
                                          "ORDER BY \"NAME1\", \"PRIMAR\""),
                           {insurer});
    QList<CoverageRow> rows;
    while (q.next()) {
        CoverageRow r;
        r.key = q.value(0).toLongLong();
        r.cod1 = storedWholeNumber(q.value(1)).value_or(0);
        r.cod2 = q.value(2).toString();
        r.name1 = q.value(3).toString();
        r.form = q.value(4).toString();
        r.doz = q.value(5).toString();
        r.name2 = q.value(6).toString();
        r.name3 = q.value(7).toString();
        r.kharej = q.value(8).toString();
        r.numebe = q.value(9).toString();
        r.sal = storedRials(q.value(10)).value_or(Rials());
        rows << r;
    }
    return rows;
}

bool setContractedPrice(qint64 key, const QString &typedPrice)
{
    const std::optional<Rials> price = catalogue::readWholePrice(typedPrice);
    if (!price)
        return false;
    db::exec(QStringLiteral("UPDATE \"AKHARG\" SET \"SAL\" = ? WHERE \"PRIMAR\" = ?"), {price->toSqlValue(), key});
    return true;
}

void deleteCoverageRow(qint64 key)
{
    db::exec(QStringLiteral("DELETE FROM \"AKHARG\" WHERE \"PRIMAR\" = ?"), {key});
}

} // namespace tarvan::hospital
