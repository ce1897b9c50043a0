// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/hospital_settings.h"
#include "insurers/fee_settings.h"

namespace tarvan::hospital {

HospitalSettings readHospitalSettings()
{
    HospitalSettings settings;
    for (const insurers::FeeField &field : insurers::technicalFeeFields())
        if (field.table == QLatin1String("CHAGHF"))
            settings.fee.insert(field.column, insurers::readFeeValue(field));
    settings.stockSwitch = insurers::stockSwitch();
    settings.read = true;
    return settings;
}

} // namespace tarvan::hospital
