// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The unit code (UID) of a pack read from a scan, shared by both insurers' windows.
#include <QString>

namespace tarvan::insurers {

// A scan of exactly 20 characters is the unit code itself; one of 35 characters or more
// carries it from its 19th character on (20 characters, fewer when the scan ends sooner);
// any other length holds none and gives an empty text. The scan is taken as it is, blanks
// included.
QString unitCodeOfScan(const QString &scan);

} // namespace tarvan::insurers
