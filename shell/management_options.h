// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>

namespace tarvan {

// The management window's option boxes and where each is stored.
struct ManagementOption {
    QString box;     // check box of the management window
    QString table;
    QString column;
};

const QList<ManagementOption> &managementOptions();

// Loads every option by the option-load rule into the options object.
void loadManagementOptions();

} // namespace tarvan
