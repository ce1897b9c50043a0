// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/window_parts.h"

namespace tarvan::dispensing {

void installRowEditsPart(TForm29 *) {}

} // namespace tarvan::dispensing
