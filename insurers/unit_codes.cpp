// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/unit_codes.h"

namespace tarvan::insurers {

QString unitCodeOfScan(const QString &scan)
{
    if (scan.size() == 20)
        return scan.trimmed();
    if (scan.size() >= 35)
        return scan.mid(18, 20).trimmed();
    return {};
}

} // namespace tarvan::insurers
