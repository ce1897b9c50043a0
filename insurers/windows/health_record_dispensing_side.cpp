// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_record_dispensing_side.h"

namespace tarvan::insurers {

namespace {
HealthRecordDispensingSide *&currentSide()
{
    static HealthRecordDispensingSide *side = nullptr;
    return side;
}
} // namespace

HealthRecordDispensingSide *healthRecordDispensingSide() { return currentSide(); }
void setHealthRecordDispensingSide(HealthRecordDispensingSide *side) { currentSide() = side; }

} // namespace tarvan::insurers
