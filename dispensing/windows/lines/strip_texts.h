// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixed texts of the dispensing window's item strip, barcode box and sale-type picker.
#include "platform/common_texts.h"

#include <QString>

namespace tarvan::dispensing::strip_texts {

inline QString gridCod2() { return QStringLiteral(u"کداختياري"); }
inline QString gridName1() { return QStringLiteral(u"نام ژنريک کالا"); }
inline QString gridForm() { return QStringLiteral(u"شکل کالا"); }
inline QString gridDoz() { return QStringLiteral(u"دوزکالا"); }
inline QString gridName2() { return QStringLiteral(u"نام تجاري کالا  "); }
inline QString gridName3() { return QStringLiteral(u"نام فارسي کالا"); }
inline QString gridCod1() { return QStringLiteral(u"کدکامپيوتر"); }
inline QString hintTable() { return QStringLiteral(u"ENTER=انتخاب جدول"); }
inline QString hintQuantity() { return QStringLiteral(u"ENTER=انتخاب تعداد"); }
inline QString followUpLabel() { return QStringLiteral(u"افزايش پيرو"); }
inline QString followUpDoubleLabel() { return QStringLiteral(u"افزايش پيرو  دوبل"); }
inline QString repeatAllowedLabel() { return QStringLiteral(u"امكان تكرار"); }
inline QString unitSale() { return QStringLiteral(u"F8 فروش واحد"); }
inline QString quantitySale() { return QStringLiteral(u"F8 فروش تعداد"); }
inline QString priceLabel() { return QStringLiteral(u"قيمت"); }
inline QString freePriceLabel() { return QStringLiteral(u"قيمت آزاد"); }
inline QString exchangeQuantity() { return QStringLiteral(u"تعدادتبادل"); }
inline QString similarDrug() { return QStringLiteral(u"مشابه دارد"); }
inline QString goodsRequest() { return QStringLiteral(u" درخواست کالا    "); }
inline QString purchaseOrder() { return QStringLiteral(u" سفارش خريد   "); }
inline QString confirmDelete() { return common_texts::DeleteQuestion; }
inline QString yes() { return QStringLiteral(u"بله"); }
inline QString no() { return QStringLiteral(u"خير"); }
inline QString pickerCode() { return QStringLiteral(u"كداختياري"); }
inline QString pickerName() { return QStringLiteral(u"نوع فروش"); }
// The sale-type list has nothing to offer.
inline QString noSaleTypes() { return QStringLiteral(u"هيچ نوع فروشي ثبت نشده است. با دکمه «#» کنار «نوع فروش» صفحه نوع فروش را باز کنيد و نوع فروش را ثبت کنيد."); }
// F12 while the item search waits for the prescription's head to be entered.
inline QString searchStripClosed() { return QStringLiteral(u"جستجوي کالا هنوز باز نيست؛ ابتدا نوع فروش و مشخصات بيمار و پزشک را وارد کنيد."); }
// F6 with the search and the line strip already empty.
inline QString stripsAlreadyEmpty() { return QStringLiteral(u"جستجوي کالا و رديف در دست ورود خالي است؛ نام کالا را بنويسيد."); }
// The strip's item buttons with no item chosen, "آزاد" with no quantity, "!" with no line.
inline QString noItemChosen() { return QStringLiteral(u"کالايي انتخاب نشده است؛ ابتدا کالا را جستجو و انتخاب کنيد."); }
inline QString noQuantityTyped() { return QStringLiteral(u"تعداد خالي است؛ ابتدا کالا و تعداد آن را وارد کنيد."); }
inline QString noLineChosen() { return QStringLiteral(u"رديفي از نسخه انتخاب نشده است؛ ابتدا رديفي را در جدول نسخه انتخاب کنيد."); }
inline QString patientFirst() { return QStringLiteral(u"انتخاب نام بيمار"); }
inline QString insuranceCheck() { return QStringLiteral(u"كنترل بيمه"); }
inline QString cosmeticsOnly() { return QStringLiteral(u"انتخاب آرايشي-بهداشتي"); }
inline QString similarDrugOff() { return QStringLiteral(u"خير"); }

} // namespace tarvan::dispensing::strip_texts
