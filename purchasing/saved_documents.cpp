// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/saved_documents.h"

#include "db/dialect.h"
#include "db/schema.h"
#include "db/tables.h"
#include "db/text_fold.h"
#include "db/transaction.h"

namespace tarvan::purchasing {

Search openingHeaderList(Family family)
{
    return {Search::Kind::Query,
            QStringLiteral("SELECT * FROM %1 ORDER BY \"TARIKH\", \"SAAT\", \"NUMFA\"").arg(db::quoted(headerTable(family))),
            {}};
}

Search filteredHeaderList(Family family, const HeaderFilter &f)
{
    QStringList conditions;
    QVariantList params;
    if (!f.from.isEmpty() && !f.to.isEmpty()) {
        conditions << QStringLiteral("\"TARIK1\" >= ?") << QStringLiteral("\"TARIK1\" <= ?");
        params << f.from << f.to;
    }
    const auto number = [&](const char *column, const QString &text) {
        conditions << db::numberStartsWith(QString::fromLatin1(column));
        params << db::prefixPattern(foldDigits(text));
    };
    const auto prefix = [&](const char *column, const QString &text) {
        conditions << db::startsWithIgnoringCase(QString::fromLatin1(column));
        params << db::prefixPattern(text);
    };
    number("JAMTOT", f.grandTotal);
    prefix("TARIKH", f.date);
    prefix("SAAT", f.time);
    prefix("NUMEOP", f.operatorName);
    prefix("NUMEFR", f.seller);
    prefix("NUMFAM", f.reference);
    number("SHOMAR", f.number);
    prefix("VRAISH", f.edited);
    if (f.remarks) {
        conditions << QStringLiteral("\"TOZIHT\" LIKE ? ESCAPE '\\'");
        params << QLatin1Char('%') + escapeLike(*f.remarks) + QLatin1Char('%');
    }
    return {Search::Kind::Query,
            QStringLiteral("SELECT * FROM %1 WHERE %2")
                .arg(db::quoted(headerTable(family)), conditions.join(QStringLiteral(" AND "))),
            params};
}

std::optional<GrandTotalSum> sumGrandTotals(QAbstractItemModel &list, int jamtotColumn)
{
    while (list.canFetchMore({}))
        list.fetchMore({});
    GrandTotalSum sum;
    sum.count = list.rowCount();
    for (int row = 0; row < list.rowCount(); ++row) {
        const QVariant v = list.index(row, jamtotColumn).data();
        if (v.isNull() || v.toString().trimmed().isEmpty())
            continue;
        bool ok = false;
        const qint64 amount = v.toString().trimmed().toLongLong(&ok);
        if (!ok || qAddOverflow(sum.total, amount, &sum.total))
            return std::nullopt;
    }
    return sum;
}

namespace {

// The counters of the stores and the main pharmacy with their totals.
const QStringList &stockAndPharmacyCounters()
{
    static const QStringList l{QStringLiteral("STO1"),   QStringLiteral("STO2"),   QStringLiteral("STO3"),
                               QStringLiteral("SUPSTO"), QStringLiteral("SUPDRU"), QStringLiteral("STODRU")};
    return l;
}

} // namespace

int copySavedRowsForReview(Family family, qint64 numfa, const QString &operatorKey)
{
    // The totals of the sub-pharmacies and of the whole stock are not part of the copy.
    QStringList columns;
    for (const QString &c : documentRowColumns(family)) {
        const QString counter = c.startsWith(QLatin1Char('1')) ? c.mid(1) : c;
        if (!db::stockCounterColumns().contains(counter) || stockAndPharmacyCounters().contains(counter))
            columns << c;
    }
    QStringList quotedColumns;
    for (const QString &c : columns)
        quotedColumns << db::quoted(c);
    const QString list = quotedColumns.join(QStringLiteral(", "));
    db::Transaction tx;
    db::exec(QStringLiteral("INSERT INTO %1 (%2, \"OPRATO\") SELECT %2, ? FROM %3 WHERE \"NUMFA\" = ? ORDER BY \"RADEF\"")
                 .arg(db::quoted(workingTable(family)), list, db::quoted(savedRowsTable(family))),
             {operatorKey, numfa});
    const int copied = workingRowCount(family, operatorKey);
    tx.commit();
    return copied;
}

} // namespace tarvan::purchasing
