// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/unit_codes.h"

namespace tarvan::insurers {

namespace {
constexpr qsizetype CodeLength = 20;
constexpr qsizetype ShortestFramedScan = 35;
constexpr qsizetype CodeStart = 18; // the 19th character
} // namespace

QString unitCodeOfScan(const QString &scan)
{
    if (scan.size() == CodeLength)
        return scan;
    if (scan.size() < ShortestFramedScan)
        return {};
    return scan.mid(CodeStart, CodeLength);
}

} // namespace tarvan::insurers
