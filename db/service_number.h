// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers as a service's reply writes them in text, apart from what people type.
#include "db/typed_number.h"

namespace tarvan {

// An optional "-", digits, and "." as the decimal point whatever the workstation's
// regional settings; blanks around it are ignored, group separators and exponents refused.
// An empty text is blank, not refused.
OptionalTyped<double> parseServiceNumber(const QString &text);

} // namespace tarvan
