// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small item master for the lookup of the purchase and return windows, and suppliers.
#include "db/database.h"
#include "db_fixture.h"

#include <QVariantMap>

namespace tarvan::test {

// Inserts an item in use with the given columns (NAME1 and whatever else) and returns its code.
inline qint64 lookupItem(const QVariantMap &columns)
{
    const qint64 code = insertItem(columns.value(QStringLiteral("NAME1")).toString());
    for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
        db::exec(QStringLiteral("UPDATE \"D\" SET \"%1\" = ? WHERE \"COD1\" = ?").arg(it.key()), {it.value(), code});
    return code;
}

struct LookupItems {
    qint64 amoxB, amoxA, amoxOld, syrup, scanned, generic, optional, apostrophe, label, percent;
};

inline LookupItems insertLookupItems()
{
    LookupItems i{};
    const auto s = [](const char *t) { return QString::fromUtf8(t); };
    i.amoxB = lookupItem({{s("NAME1"), s("AMOXICILLIN 500")}, {s("GROHKA"), s("B")}, {s("FORM"), s("CAP")},
                          {s("SALE1"), 12000}, {s("NAME2"), s("AMOXICILLIN")}});
    i.amoxA = lookupItem({{s("NAME1"), s("Amoxiclav")}, {s("GROHKA"), s("A")}, {s("FORM"), s("TAB")}});
    i.amoxOld = lookupItem({{s("NAME1"), s("AMOXOLD")}, {s("GROHKA"), s("A")}, {s("USABLE"), s("ندارد")}});
    i.syrup = lookupItem({{s("NAME1"), s("COUGH")}, {s("FORM"), s("SYRUP")}, {s("SALE"), s("5000")}});
    i.scanned = lookupItem({{s("NAME1"), s("SCANNED")}, {s("BARCOD1"), s("6260000000099")},
                            {s("BARCOD3"), s("6260000000013")}, {s("BARCOD2"), s("1234567890123456")}});
    i.generic = lookupItem({{s("NAME1"), s("BRANDX")}, {s("NAME2"), s("abcdefghijklmn")}});
    i.optional = lookupItem({{s("NAME1"), s("OPTIONAL")}, {s("COD2"), s("qwertyuiopas")}});
    i.apostrophe = lookupItem({{s("NAME1"), s("O'NEIL DROPS")}, {s("ARTICL"), s("غيربيمه  اي")}});
    i.label = lookupItem({{s("NAME1"), s("LABELLED")}, {s("BARCOD5"), s("4321")}});
    i.percent = lookupItem({{s("NAME1"), s("PLAIN")}, {s("FORM"), s("X_Y")}});
    return i;
}

} // namespace tarvan::test
