// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/transfer_stock.h"

#include "db/stock_counters.h"

namespace tarvan::purchasing {

const QStringList &transferLocationNames()
{
    static const QStringList names{
        QStringLiteral(u"انبار1"),         QStringLiteral(u"انبار2"),         QStringLiteral(u"انبار3"),
        QStringLiteral(u"داروخانه"),       QStringLiteral(u"داروخانه فرعي1"), QStringLiteral(u"داروخانه فرعي2"),
        QStringLiteral(u"داروخانه فرعي3"), QStringLiteral(u"داروخانه فرعي4"), QStringLiteral(u"داروخانه فرعي5"),
        QStringLiteral(u"داروخانه فرعي6"), QStringLiteral(u"داروخانه فرعي7"),
    };
    return names;
}

std::optional<db::Location> transferLocation(const QString &name)
{
    static const QList<db::Location> locations{
        db::Location::Store1,       db::Location::Store2,       db::Location::Store3,
        db::Location::Pharmacy,     db::Location::SubPharmacy1, db::Location::SubPharmacy2,
        db::Location::SubPharmacy3, db::Location::SubPharmacy4, db::Location::SubPharmacy5,
        db::Location::SubPharmacy6, db::Location::SubPharmacy7,
    };
    const int i = transferLocationNames().indexOf(name);
    if (i < 0)
        return std::nullopt;
    return locations.at(i);
}

StockSnapshot recomputeStockTotals(StockSnapshot s)
{
    db::recomputeStockTotals(s.values);
    return s;
}

StockSnapshot applyLocationStep(const StockSnapshot &snapshot, const QString &location, Quantity delta)
{
    StockSnapshot s = snapshot;
    if (const auto where = transferLocation(location))
        s.set(db::counterOf(*where), s.value(db::counterOf(*where)) + delta);
    return recomputeStockTotals(s);
}

db::StockMove postLocationStep(db::StockDocumentPosting &posting, qint64 code, const QString &location,
                               Quantity delta)
{
    if (const auto where = transferLocation(location))
        return posting.move(code, *where, delta);
    // Adding nothing to one counter is the same statement: it rewrites the totals from the
    // counters, which is all a step at no location does.
    return posting.move(code, db::Location::Pharmacy, Quantity());
}

QString plainQuantity(Quantity q)
{
    QString text = q.toDisplayString();
    if (text.contains(QLatin1Char('.')) && text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

} // namespace tarvan::purchasing
