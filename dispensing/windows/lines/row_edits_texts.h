// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Captions of the row-edit controls of the dispensing window.
#include <QString>

namespace tarvan::dispensing::row_edit_texts {

inline QString discountPercent() { return QStringLiteral(u"درصد تخفيف"); } // درصد تخفيف
inline QString colLine() { return QStringLiteral(u"رديف"); } // رديف
inline QString colBrandName() { return QStringLiteral(u"                          نام تجاري "); } // نام تجاري
inline QString colForm() { return QStringLiteral(u"شکل"); } // شکل
inline QString colDose() { return QStringLiteral(u"کالا"); } // کالا
inline QString colQuantity() { return QStringLiteral(u"      تعداد"); } // تعداد
inline QString colUnitSale() { return QStringLiteral(u" فروش واحد"); } // فروش واحد
inline QString colTotalSale() { return QStringLiteral(u"فروش کل "); } // فروش کل
inline QString colDifference() { return QStringLiteral(u" اختلاف"); } // اختلاف
inline QString colOrganisation() { return QStringLiteral(u"س سازمان"); } // س سازمان
inline QString colInsured() { return QStringLiteral(u"س بيمه شده"); } // س بيمه شده
inline QString colCondition() { return QStringLiteral(u"ا"); } // ا
inline QString itemName() { return QStringLiteral(u"نام کالا"); } // نام کالا
inline QString registeredQuantity() { return QStringLiteral(u"تعدادثبت شده:"); } // تعدادثبت شده:
inline QString registeredPrice() { return QStringLiteral(u"قيمت بيمه اي قيل"); } // قيمت بيمه اي قيل
inline QString newQuantity() { return QStringLiteral(u"تعدادجديد:"); } // تعدادجديد:
inline QString newPrice() { return QStringLiteral(u":قيمت بيمه جديد"); } // :قيمت بيمه جديد
inline QString saveQuantityEdit() { return QStringLiteral(u"ثبت ويرايش تعداد"); } // ثبت ويرايش تعداد
inline QString moveLastLine() { return QStringLiteral(u"آخرين رديف به رديف مقابل منتقل گردد"); } // آخرين رديف به رديف مقابل منتقل گردد
inline QString trackingCode() { return QStringLiteral(u"کد رهگيري"); } // کد رهگيري
inline QString enterSave() { return QStringLiteral(u"Enter ثبت"); } // Enter ثبت
inline QString cancel() { return QStringLiteral(u"انصراف"); } // انصراف
inline QString priceTotal() { return QStringLiteral(u"جمع قيمت"); } // جمع قيمت
inline QString organisationPayment() { return QStringLiteral(u"پرداختي سازمان"); } // پرداختي سازمان
inline QString patientPayment() { return QStringLiteral(u"پرداختي بيمار"); } // پرداختي بيمار
inline QString subsidy() { return QStringLiteral(u"يارانه يا سهم ارز"); } // يارانه يا سهم ارز
inline QString usageInstruction() { return QStringLiteral(u"دستور مصرف"); } // دستور مصرف
inline QString save() { return QStringLiteral(u"ثبت"); } // ثبت
inline QString technicalFee() { return QStringLiteral(u"حق فني"); } // حق فني
inline QString totalAmount() { return QStringLiteral(u"مبلغ کل"); } // مبلغ کل
inline QString colItemCode() { return QStringLiteral(u"کدکامپيوتر"); } // کدکامپيوتر
inline QString colOperator() { return QStringLiteral(u"اپراتور"); } // اپراتور
// F11 with no line of the prescription to edit.
inline QString noLineToEdit() { return QStringLiteral(u"رديفي براي ويرايش تعداد انتخاب نشده است؛ ابتدا رديفي را در جدول نسخه انتخاب کنيد."); }
inline QString reveal() { return QStringLiteral(u"آشکار"); } // آشکار

} // namespace tarvan::dispensing::row_edit_texts
