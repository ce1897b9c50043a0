// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saved sales of several days, letters, sale types and operators for the cash box's tests.
#include "db/database.h"

#include <QString>

namespace tarvan::test {

struct CashBoxSales {
    static inline const QString Today = QStringLiteral("1403/09/24");
    static inline const QString Yesterday = QStringLiteral("1403/09/23");

    // NUMFA SHOMAR date time letter type operator payable family note
    //  1  10001 today     08:00 -  آزاد      احمد 10000 احمدي  -
    //  2  10002 today     09:00 $  آزاد      احمد 20000 اکبري
    //  3  10003 today     10:00 -  اماني     رضا  30000 بهرامي
    //  4  10004 today     11:00 -  مرجوعي100 احمد  5000 تهراني "پس از ويرايش" (edited)
    //  5  10005 yesterday 12:00 -  آزاد      رضا      0 x%y
    //  6  10006 1403/08/30 12:00 N آزاد      رضا      0 xy
    //  7  10001 yesterday 13:00 -  آزاد      احمد     0 x_y
    static void insert()
    {
        struct Row {
            qint64 numfa, shomar;
            QString date, time, letter, type, op;
            qint64 payable;
            QString family, note, edited;
        };
        const QString free = QStringLiteral("آزاد");
        const QString ahmad = QStringLiteral("احمد");
        const QString reza = QStringLiteral("رضا");
        const QList<Row> rows = {
            {1, 10001, Today, QStringLiteral("08:00:00"), QStringLiteral("-"), free, ahmad, 10000, QStringLiteral("احمدي"), {}, {}},
            {2, 10002, Today, QStringLiteral("09:00:00"), QStringLiteral("$"), free, ahmad, 20000, QStringLiteral("اکبري"), {}, {}},
            {3, 10003, Today, QStringLiteral("10:00:00"), QStringLiteral("-"), QStringLiteral("اماني"), reza, 30000,
             QStringLiteral("بهرامي"), {}, {}},
            {4, 10004, Today, QStringLiteral("11:00:00"), QStringLiteral("-"), QStringLiteral("مرجوعي100"), ahmad, 5000,
             QStringLiteral("تهراني"), QStringLiteral("پس از ويرايش"), QStringLiteral("ويرايش")},
            {5, 10005, Yesterday, QStringLiteral("12:00:00"), QStringLiteral("-"), free, reza, 0, QStringLiteral("x%y"), {}, {}},
            {6, 10006, QStringLiteral("1403/08/30"), QStringLiteral("12:00:00"), QStringLiteral("N"), free, reza, 0,
             QStringLiteral("xy"), {}, {}},
            {7, 10001, Yesterday, QStringLiteral("13:00:00"), QStringLiteral("-"), free, ahmad, 0, QStringLiteral("x_y"), {}, {}},
        };
        for (const Row &r : rows)
            db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"SAATSA\", \"DRYFT\", "
                                    "\"NOEFRO\", \"NUMEOP\", \"GHABEL\", \"NUMEBB\", \"NUMEBK\", \"aas\", \"VRAISH\") "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {r.numfa, r.shomar, r.date, r.time, r.letter, r.type, r.op, r.payable, r.family,
                      QStringLiteral("نام"), r.note.isEmpty() ? QVariant() : QVariant(r.note),
                      r.edited.isEmpty() ? QVariant() : QVariant(r.edited)});
    }
};

} // namespace tarvan::test
