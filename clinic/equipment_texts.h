// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the equipment register tells the user.
#include <QString>

namespace tarvan::equipment_texts {

// Text typed into a choice box instead of a pick from its list: the box is emptied.
inline const QString PickFromList = QStringLiteral(u"فقط يکي از گزينه هاي فهرست پذيرفته مي شود؛ متن تايپ شده پاک شد.");
// Said after a save: the device's name, or the repaired device's identification code.
inline const QString DeviceSaved = QStringLiteral(u"دستگاه «%1» ثبت شد.");
// The device search runs within one health centre: none was picked yet.
inline const QString SearchNeedsCentre = QStringLiteral(u"براي جستجو ابتدا مرکز درماني را انتخاب کنيد.");
inline const QString RepairSaved = QStringLiteral(u"تعمير دستگاه «%1» ثبت شد.");

} // namespace tarvan::equipment_texts
