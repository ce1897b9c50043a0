// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How lists of items show the columns of the item master: the catalogue grid's columns in
// their order, and the Persian title of each column.
#include <QString>
#include <QStringList>

namespace tarvan::catalogue {

// The columns the catalogue grid shows, in order; any other column of the list is hidden.
QStringList itemGridColumns();

// The Persian title of an item-master column, or an empty text for a column without one.
QString itemColumnTitle(const QString &column);

// The caption of a column beside its box on the stock panel.
QString stockPanelTitle(const QString &column);

} // namespace tarvan::catalogue
