// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grids of the service counter and its browser: the columns they read, in order, with
// their titles (an empty title: read, not shown).
#include "shell/grid_column.h"

#include <QList>

namespace tarvan::clinic {

const QList<GridColumn> &counterFeeColumns();
const QList<GridColumn> &workingLineColumns();
const QList<GridColumn> &savedHeaderColumns();
const QList<GridColumn> &savedLineColumns();

} // namespace tarvan::clinic
