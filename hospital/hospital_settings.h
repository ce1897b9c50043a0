// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings the hospital window copies when it is shown: the technical-fee settings of
// CHAGHF and the stock-keeping switch. Read through the fee settings' own reader.
#include <QHash>
#include <QString>

namespace tarvan::hospital {

struct HospitalSettings {
    QHash<QString, QString> fee; // by CHAGHF column; empty text when unset
    QString stockSwitch;         // CANBAR.ANBAR
    bool read = false;
};

// The columns the technical fee reads. Throws db::DbError when the database fails.
HospitalSettings readHospitalSettings();

} // namespace tarvan::hospital
