// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/sheet_rules.h"
#include "hospital/hospital_markers.h"

namespace tarvan::hospital {

QString dateDigits(const QString &persianDate)
{
    return persianDate.mid(0, 4) + persianDate.mid(5, 2) + persianDate.mid(8, 2);
}

QString dateYear(const QString &persianDate)
{
    return persianDate.left(4);
}

bool sheetNotDischarged(const QString &dischargeDate)
{
    return dischargeDate == QLatin1String(markers::EmptyText) || dischargeDate == QLatin1String(markers::EmptyDate);
}

bool stayOpen(const QString &dischargeDate)
{
    return dischargeDate == QLatin1String(markers::EmptyText);
}

BrowserButtons browserButtons(const QString &numfa, const QString &dischargeDate)
{
    return BrowserButtons{!numfa.isEmpty(), sheetNotDischarged(dischargeDate)};
}

} // namespace tarvan::hospital
