// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/saved_documents.h"

#include "db/dialect.h"
#include "db/schema.h"
#include "db/tables.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "purchasing/header_conditions.h"

namespace tarvan::purchasing {

Search openingHeaderList(Family family)
{
    return {Search::Kind::Query,
            QStringLiteral("SELECT * FROM %1 ORDER BY \"TARIKH\", \"SAAT\", \"NUMFA\"").arg(db::quoted(headerTable(family))),
            {}};
}

Search filteredHeaderList(Family family, const HeaderFilter &f)
{
    HeaderConditions c;
    c.dateRange(f.from, f.to);
    c.number("JAMTOT", foldDigits(f.grandTotal));
    c.prefix("TARIKH", f.date);
    c.prefix("SAAT", f.time);
    c.prefix("NUMEOP", f.operatorName);
    c.prefix("NUMEFR", f.seller);
    c.prefix("NUMFAM", f.reference);
    c.number("SHOMAR", foldDigits(f.number));
    c.prefix("VRAISH", f.edited);
    if (f.remarks) {
        c.tests << QStringLiteral("\"TOZIHT\" LIKE ? ESCAPE '\\'");
        c.params << QLatin1Char('%') + escapeLike(*f.remarks) + QLatin1Char('%');
    }
    return {Search::Kind::Query,
            QStringLiteral("SELECT * FROM %1 WHERE %2").arg(db::quoted(headerTable(family)), c.joined()), c.params};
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
        const std::optional<Rials> amount = storedRials(v);
        qint64 total = sum.total.value();
        if (!amount || qAddOverflow(total, amount->value(), &total))
            return std::nullopt;
        sum.total = Rials(total);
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
