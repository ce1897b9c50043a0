// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>

namespace tarvan {

// Where each of the management window's on/off options is stored, in the order of its boxes.
struct ManagementOption {
    QString table;
    QString column;
};

const QList<ManagementOption> &managementOptions();

// Loads every option by the option-load rule into the options object.
void loadManagementOptions();

} // namespace tarvan
