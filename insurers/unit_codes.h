// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The unit code (UID) of a pack as the insurers' unit-code inquiries take it from what was
// typed or scanned into the code box.
#include <QString>

namespace tarvan::insurers {

// Exactly 20 characters are the code itself; 35 or more are a pack's scanned data, whose
// characters 19 to 38 (fewer when the text ends sooner) are the code; the code is trimmed.
// Any other length gives an empty text: nothing to inquire.
QString unitCodeOfScan(const QString &scan);

} // namespace tarvan::insurers
