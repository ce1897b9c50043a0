// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Making a row of a grid current whether or not the grid has been laid out yet.
#include "shell/windows/record_grid.h"

#include <QTableView>

namespace tarvan::clinic {

inline void makeCurrentRow(QTableView *grid, int row)
{
    windows::makeCurrentGridRow(grid, row);
}

} // namespace tarvan::clinic
