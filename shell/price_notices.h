// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last price changes the update brought (table `momo`), as the update window lists them.
#include <QList>
#include <QStringList>

namespace tarvan {

// Column titles of the list, in the order of each row's texts.
QStringList priceNoticeTitles();

// Every row: generic code, drug name, then the prices of the three insurers and the free price.
// Throws db::DbError, so a failed read is told rather than shown as an empty list.
QList<QStringList> priceNotices();

} // namespace tarvan
