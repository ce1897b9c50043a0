// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixed texts of the side panels, the dose texts and the price lists.
#include "db/item_vocabulary.h"
#include "platform/common_texts.h"

#include <QString>

namespace tarvan::catalogue::paneltexts {

inline QString nonInsured1() { return QString::fromUtf16(u"غيربيمه اي"); }
inline QString nonInsured2() { return QString::fromUtf16(u"غير بيمه اي"); }
inline QString nonInsured3() { return QString::fromUtf16(u"غير بيمه  اي"); }
inline QString nonInsured4() { return QString::fromUtf16(u"غيربيمه  اي"); }
inline QString nonInsured5() { return QString::fromUtf16(u"غير   بيمه اي"); }
inline QString hCode() { return QString::fromUtf16(u"كد دارو"); }
inline QString hName() { return QString::fromUtf16(u"نام دارو"); }
inline QString hForm() { return QString::fromUtf16(u"شكل دارو"); }
inline QString hDose() { return QString::fromUtf16(u"دوز دارو"); }
inline QString hCondition() { return QString::fromUtf16(u"شرط تعهد بيمه"); }
inline QString hPrice() { return QString::fromUtf16(u"قيمت (ريال)"); }
inline QString hChanged() { return QString::fromUtf16(u"تغيير قيمت"); }
inline QString hRow() { return QString::fromUtf16(u"رديف"); }
inline QString hProducer() { return QString::fromUtf16(u"نام توليد كننده و يا توزيع كننده"); }
inline QString specialist() { return QString::fromUtf16(u"متخصص"); }
inline QString specialistStored() { return QString::fromUtf16(u"باتجويزمتخصص"); }
inline QString domestic1() { return QString::fromUtf16(u"توليد داخل"); }
inline QString domestic2() { return QString::fromUtf16(u"توليد  داخل"); }
inline QString every() { return QString::fromUtf16(u"هر"); }
inline QString hours() { return QString::fromUtf16(u"ساعت"); }
inline QString unitCount() { return QString::fromUtf16(u"عدد"); }
inline QString unitCc() { return QString::fromUtf16(u"سي سي"); }
inline QString unitDrop() { return QString::fromUtf16(u"قطره"); }
inline QString unitPuff() { return QString::fromUtf16(u"پاف"); }
inline QString unitTimes() { return QString::fromUtf16(u" مرتبه"); }
inline QString drugGroup() { return items::groupDrug(); }
inline QString cosmetics() { return items::groupCosmetic(); }
inline QString inUse() { return items::inUse(); }
inline QString equipment() { return items::groupEquipment(); }
inline QString probeCode() { return QString::fromUtf16(u"00001"); }
inline QString fileMissing() { return common_texts::FileMissing; }
inline QString fileUnreadable() { return QString::fromUtf16(u"فايل %1 يک فايل اکسل (xls) خوانا نيست؛ چيزي تغيير نکرد."); }
inline QString sheetMissing() { return QString::fromUtf16(u"برگه %1 در فايل پيدا نشد؛ چيزي تغيير نکرد."); }
inline QString columnMissing() { return QString::fromUtf16(u"ستون «%1» در سطر اول برگه پيدا نشد؛ چيزي تغيير نکرد."); }
inline QString notWholeNumber() { return QString::fromUtf16(u"مقدار «%1» در سطر %2 برگه عدد صحيح نيست؛ چيزي تغيير نکرد."); }
inline QString confirmFreeSale() { return QString::fromUtf16(u"قيمت آزاد همه کالاهاي داراي کد پنج رقمي «%1» شود؟"); }
inline QString confirmWipe() { return QString::fromUtf16(u"کد کنترل و دستور مصرف همه کالاها پاک شود؟"); }
inline QString pricesCopied() { return QString::fromUtf16(u"قيمت %1 کالا منتقل شد."); }
inline QString listLoaded() { return QString::fromUtf16(u"فهرست خدمات درماني با %1 سطر بارگذاري شد."); }
inline QString wrongAccessCode() { return QString::fromUtf16(u"كددسترسي درست نيست."); }

} // namespace tarvan::catalogue::paneltexts
