// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours that handlers set and test as state are kept as the platform's colour numbers,
// blue in the high byte and red in the low one (9105396 is RGB F4 EF 8A).
#include <QColor>

namespace tarvan {

inline QColor fromBgr(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The highlight a box takes while it is typed into.
inline constexpr int FocusColourNumber = 9105396;

} // namespace tarvan
