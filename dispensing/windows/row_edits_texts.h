// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Captions of the row-edit controls of the dispensing window.
#include <QString>

namespace tarvan::dispensing::row_edit_texts {

inline QString discountPercent() { return QStringLiteral(u"\u062f\u0631\u0635\u062f \u062a\u062e\u0641\u064a\u0641"); } // درصد تخفيف
inline QString colLine() { return QStringLiteral(u"\u0631\u062f\u064a\u0641"); } // رديف
inline QString colBrandName() { return QStringLiteral(u"                          \u0646\u0627\u0645 \u062a\u062c\u0627\u0631\u064a "); } // نام تجاري
inline QString colForm() { return QStringLiteral(u"\u0634\u06a9\u0644"); } // شکل
inline QString colDose() { return QStringLiteral(u"\u06a9\u0627\u0644\u0627"); } // کالا
inline QString colQuantity() { return QStringLiteral(u"      \u062a\u0639\u062f\u0627\u062f"); } // تعداد
inline QString colUnitSale() { return QStringLiteral(u" \u0641\u0631\u0648\u0634 \u0648\u0627\u062d\u062f"); } // فروش واحد
inline QString colTotalSale() { return QStringLiteral(u"\u0641\u0631\u0648\u0634 \u06a9\u0644 "); } // فروش کل
inline QString colDifference() { return QStringLiteral(u" \u0627\u062e\u062a\u0644\u0627\u0641"); } // اختلاف
inline QString colOrganisation() { return QStringLiteral(u"\u0633 \u0633\u0627\u0632\u0645\u0627\u0646"); } // س سازمان
inline QString colInsured() { return QStringLiteral(u"\u0633 \u0628\u064a\u0645\u0647 \u0634\u062f\u0647"); } // س بيمه شده
inline QString colCondition() { return QStringLiteral(u"\u0627"); } // ا
inline QString itemName() { return QStringLiteral(u"\u0646\u0627\u0645 \u06a9\u0627\u0644\u0627"); } // نام کالا
inline QString registeredQuantity() { return QStringLiteral(u"\u062a\u0639\u062f\u0627\u062f\u062b\u0628\u062a \u0634\u062f\u0647:"); } // تعدادثبت شده:
inline QString registeredPrice() { return QStringLiteral(u"\u0642\u064a\u0645\u062a \u0628\u064a\u0645\u0647 \u0627\u064a \u0642\u064a\u0644"); } // قيمت بيمه اي قيل
inline QString newQuantity() { return QStringLiteral(u"\u062a\u0639\u062f\u0627\u062f\u062c\u062f\u064a\u062f:"); } // تعدادجديد:
inline QString newPrice() { return QStringLiteral(u":\u0642\u064a\u0645\u062a \u0628\u064a\u0645\u0647 \u062c\u062f\u064a\u062f"); } // :قيمت بيمه جديد
inline QString saveQuantityEdit() { return QStringLiteral(u"\u062b\u0628\u062a \u0648\u064a\u0631\u0627\u064a\u0634 \u062a\u0639\u062f\u0627\u062f"); } // ثبت ويرايش تعداد
inline QString moveLastLine() { return QStringLiteral(u"\u0622\u062e\u0631\u064a\u0646 \u0631\u062f\u064a\u0641 \u0628\u0647 \u0631\u062f\u064a\u0641 \u0645\u0642\u0627\u0628\u0644 \u0645\u0646\u062a\u0642\u0644 \u06af\u0631\u062f\u062f"); } // آخرين رديف به رديف مقابل منتقل گردد
inline QString trackingCode() { return QStringLiteral(u"\u06a9\u062f \u0631\u0647\u06af\u064a\u0631\u064a"); } // کد رهگيري
inline QString enterSave() { return QStringLiteral(u"Enter \u062b\u0628\u062a"); } // Enter ثبت
inline QString cancel() { return QStringLiteral(u"\u0627\u0646\u0635\u0631\u0627\u0641"); } // انصراف
inline QString priceTotal() { return QStringLiteral(u"\u062c\u0645\u0639 \u0642\u064a\u0645\u062a"); } // جمع قيمت
inline QString organisationPayment() { return QStringLiteral(u"\u067e\u0631\u062f\u0627\u062e\u062a\u064a \u0633\u0627\u0632\u0645\u0627\u0646"); } // پرداختي سازمان
inline QString patientPayment() { return QStringLiteral(u"\u067e\u0631\u062f\u0627\u062e\u062a\u064a \u0628\u064a\u0645\u0627\u0631"); } // پرداختي بيمار
inline QString subsidy() { return QStringLiteral(u"\u064a\u0627\u0631\u0627\u0646\u0647 \u064a\u0627 \u0633\u0647\u0645 \u0627\u0631\u0632"); } // يارانه يا سهم ارز
inline QString usageInstruction() { return QStringLiteral(u"\u062f\u0633\u062a\u0648\u0631 \u0645\u0635\u0631\u0641"); } // دستور مصرف
inline QString save() { return QStringLiteral(u"\u062b\u0628\u062a"); } // ثبت
inline QString technicalFee() { return QStringLiteral(u"\u062d\u0642 \u0641\u0646\u064a"); } // حق فني
inline QString totalAmount() { return QStringLiteral(u"\u0645\u0628\u0644\u063a \u06a9\u0644"); } // مبلغ کل
inline QString colItemCode() { return QStringLiteral(u"\u06a9\u062f\u06a9\u0627\u0645\u067e\u064a\u0648\u062a\u0631"); } // کدکامپيوتر
inline QString colOperator() { return QStringLiteral(u"\u0627\u067e\u0631\u0627\u062a\u0648\u0631"); } // اپراتور
inline QString reveal() { return QStringLiteral(u"\u0622\u0634\u06a9\u0627\u0631"); } // آشکار

} // namespace tarvan::dispensing::row_edit_texts
