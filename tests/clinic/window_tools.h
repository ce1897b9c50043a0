// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the clinic's window tests do alike: find a control of a window by its name, and click
// a grid row where a person would.
#include "screen_driver.h"

#include <QTableView>
#include <QWidget>

namespace tarvan::test {

template <typename T = QWidget>
T *ctl(QWidget *window, const char *name)
{
    T *w = window->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// Clicks the middle of a grid row (of its first shown column).
inline bool clickRow(QTableView *grid, int row, bool doubleClick = false)
{
    int column = 0;
    while (grid->isColumnHidden(column))
        ++column;
    const QModelIndex index = grid->model()->index(row, column);
    grid->scrollTo(index);
    return clickAt(grid->viewport(), grid->visualRect(index).center(), Qt::LeftButton, doubleClick) != nullptr;
}

} // namespace tarvan::test
