// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dispensed-goods list: the posted lines of stays not yet discharged and of ward
// consumables, narrowed by six prefix boxes.
#include "db/quantity.h"

#include <QList>
#include <QString>

namespace tarvan::hospital {

// The six boxes; each matches the values that begin with its text, "%" and "_" matching
// themselves. An empty box matches every value.
struct GoodsFilter {
    QString name1;  // NAME1
    QString form;   // FORM
    QString doz;    // DOZ
    QString name3;  // NAME3
    QString date;   // TARIK1 (yyyymmdd, so a year, a month or a day)
    QString ward;   // NBKHSH
};

struct GoodsLine {
    QString name1, form, doz;
    Quantity quantity; // NAMBER
    QString antgal, n, nk, p, nbkhsh, r, marjoo;
    bool isReturn() const;
};

// The first listing: every open line by admission date. Throws db::DbError.
QList<GoodsLine> dispensedGoods();
// The open lines the boxes match, in the database's order. Throws db::DbError.
QList<GoodsLine> dispensedGoods(const GoodsFilter &filter);

} // namespace tarvan::hospital
