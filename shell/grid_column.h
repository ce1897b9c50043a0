// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A grid column as the logic names it: the column of the row and the title shown over it
// (an empty title: the column is read but not shown).
#include <QString>

namespace tarvan {

struct GridColumn {
    QString column;
    QString title;
};

} // namespace tarvan
