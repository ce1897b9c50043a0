// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An item master, a stay and sheet lines for the hospital sheet tests.
#include "db/database.h"
#include "db/quantity.h"
#include "db_fixture.h"
#include "hospital/sheet_lines.h"
#include "hospital/sheet_posting.h"

#include <QVariantMap>

namespace tarvan::test::sheets {

using namespace tarvan::hospital;

inline const QString Me = QStringLiteral("Karimi Sara");
inline const QString Ward = QStringLiteral(u"بخش جراحي");

inline Quantity qty(const char *text)
{
    return *Quantity::parse(QString::fromLatin1(text));
}

// An item with its counters; every other counter 0.
inline qint64 item(const QString &name, const QVariantMap &columns = {})
{
    const qint64 code = test::insertItem(name);
    db::exec(QStringLiteral("UPDATE \"D\" SET \"SUPDRU\" = 0, \"STO1\" = 0, \"STO2\" = 0, \"STO3\" = 0, \"DR1\" = 0, "
                            "\"DR2\" = 0, \"DR3\" = 0, \"DR4\" = 0, \"DR5\" = 0, \"DR6\" = 0, \"DR7\" = 0, \"SUPSTO\" = 0, "
                            "\"STODRU\" = 0, \"DRTOTA\" = 0, \"SUPPLY\" = 0, \"GROHKA\" = ? WHERE \"COD1\" = ?"),
             {QStringLiteral(u"دارو"), code});
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        db::exec(QStringLiteral("UPDATE \"D\" SET %1 = ? WHERE \"COD1\" = ?").arg(db::quoted(it.key())), {it.value(), code});
    return code;
}

inline QVariant itemValue(qint64 code, const char *column)
{
    return db::scalar(QStringLiteral("SELECT %1 FROM \"D\" WHERE \"COD1\" = ?").arg(db::quoted(QLatin1String(column))), {code});
}

inline QString number(const QVariant &v)
{
    return v.isNull() ? QStringLiteral("null") : Quantity::fromVariant(v).value_or(Quantity()).toDisplayString();
}

inline qint64 openStay(const QString &insurer = QStringLiteral("SS"), const QString &caseRecord = QStringLiteral("120"))
{
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"A\" (\"R\", \"NK\", \"N\", \"P\", \"T\", \"B\", \"NB\", \"PZ\", \"TB\", \"SB\", \"TT\", "
                       "\"ST\", \"STAR\") VALUES ('301', ?, ?, ?, '4', ?, ?, '-', '1403/02/10', '10:00:00', '-', '-', '*')"),
        QStringLiteral("COD"), {QStringLiteral(u"رضايي"), QStringLiteral(u"علي"), caseRecord, Ward, insurer});
}

inline NewSheetLine line(qint64 code, const char *quantity, qint64 stay, const QString &location = QStringLiteral(u"داروخانه"))
{
    NewSheetLine l;
    l.operatorKey = Me;
    l.item = code;
    l.quantity = qty(quantity);
    l.price.priced = true;
    l.price.unit = Rials(1000);
    l.price.total = *l.quantity.times(Rials(1000), Rounding::HalfEven);
    l.location = location;
    l.place = Ward;
    l.sheetKind = QStringLiteral("A");
    l.stay = stay;
    return l;
}

inline SheetPostRequest request(qint64 stay, const QString &kind = QStringLiteral("A"))
{
    SheetPostRequest r;
    r.operatorKey = Me;
    r.sheetKind = kind;
    r.place = Ward;
    r.stay = stay;
    r.date = QStringLiteral("1403/05/02");
    r.time = QStringLiteral("10:15:00");
    r.goods = Rials(2000);
    r.payable = Rials(2000);
    return r;
}

inline qint64 count(const char *table)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::quoted(QLatin1String(table)))).toLongLong();
}

} // namespace tarvan::test::sheets
