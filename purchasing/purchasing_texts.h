// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message texts that several purchase, return and transfer rules say in the same words.
#include <QString>

namespace tarvan::purchasing::purchasing_texts {

// %1: the item code; %2: why its row was refused.
inline const QString ItemRowUnchanged = QStringLiteral(u"کالاي با کد %1: %2؛ چيزي تغيير نکرد.");

} // namespace tarvan::purchasing::purchasing_texts
