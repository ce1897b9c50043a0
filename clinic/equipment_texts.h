// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the equipment register tells the user.
#include <QString>

namespace tarvan::equipment_texts {

// Text typed into a choice box instead of a pick from its list: the box is emptied.
inline const QString PickFromList = QStringLiteral(u"فقط يکي از گزينه هاي فهرست پذيرفته مي شود؛ متن تايپ شده پاک شد.");

} // namespace tarvan::equipment_texts
