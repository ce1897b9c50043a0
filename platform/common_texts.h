// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message texts that several parts of the program tell or ask in the same words: one
// spelling each, so that a window and the rule behind it never drift apart.
#include <QString>

namespace tarvan::common_texts {

// Asked before a record is deleted.
inline const QString DeleteQuestion = QStringLiteral(u"آيا براي حذف مطمئن هستيد؟");
// An item that already stands on the document (or is already named in the catalogue).
inline const QString ItemAlreadyListed = QStringLiteral(u"نام اين کالا قبلا ثبت گرديده است.");
// %1: the file that is not there.
inline const QString FileMissing = QStringLiteral(u"فايل %1 پيدا نشد؛ چيزي تغيير نکرد.");
// An insurer plan that still has coverage exceptions is not removed.
inline const QString RemovePlanExceptionsFirst = QStringLiteral(u"ابتدا خارج از تعهد هاي ثبت شده مربوط به اين بيمه را حذف کنيد.");
// %1: the item code that the item master lacks.
inline const QString ItemCodeUnknown = QStringLiteral(u"کالايي با کد %1 در فهرست کالاها نيست.");

} // namespace tarvan::common_texts
