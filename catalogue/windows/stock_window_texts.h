// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Captions and fixed texts of the stock windows, written as escapes so that their exact
// code points (U+064A, U+06A9, double blanks) survive any editor.
#include "db/item_vocabulary.h"

#include <QList>
#include <QPair>
#include <QString>

namespace tarvan::catalogue::stocktexts {

inline QString correctionProgress() { return QStringLiteral("در حال اصلاح موجودي کالاها..."); }
inline QString form126Caption() { return QStringLiteral(u"کنترل"); } // کنترل
inline QString technicalFee() { return QStringLiteral(u"محاسبه حق فني"); } // محاسبه حق فني
inline QString runTechnicalFee() { return QStringLiteral(u"انجام محاسبه حق فني"); } // انجام محاسبه حق فني
inline QString sellers() { return QStringLiteral(u"کالاهاي پرمصرف و کم مصرف"); } // کالاهاي پرمصرف و کم مصرف
inline QString sellerCount() { return QStringLiteral(u"تعدادکالا"); } // تعدادکالا
inline QString bestSellers() { return QStringLiteral(u"کالاهاي پرفروش"); } // کالاهاي پرفروش
inline QString worstSellers() { return QStringLiteral(u"کالا هاي کم فروش"); } // کالا هاي کم فروش
inline QString codeCaption() { return QStringLiteral(u"کدکامپيوتر"); } // کدکامپيوتر
inline QString nameCaption() { return QStringLiteral(u"نام کالا"); } // نام کالا
inline QString formCaption() { return QStringLiteral(u"شکل"); } // شکل
inline QString dozCaption() { return QStringLiteral(u"دوز"); } // دوز
inline QString countCaption() { return QStringLiteral(u"تعداد"); } // تعداد
inline QString profit() { return QStringLiteral(u"محاسبه سود"); } // محاسبه سود
inline QString profitCaption() { return QStringLiteral(u"سود"); } // سود
inline QString control() { return QStringLiteral(u"کنترل"); } // کنترل
inline QString buyBelow() { return QStringLiteral(u"ليست قيمت خريد کالا هاي کمتر از"); } // ليست قيمت خريد کالا هاي کمتر از
inline QString stockBelow() { return QStringLiteral(u"ليست  موجودي کمتر از"); } // ليست  موجودي کمتر از
inline QString buyCaption() { return QStringLiteral(u"خريد"); } // خريد
inline QString saleCaption() { return QStringLiteral(u"فروش "); } // فروش 
inline QString freeSaleCaption() { return QStringLiteral(u"فروش آزاد"); } // فروش آزاد
inline QString supplyCaption() { return QStringLiteral(u"موجودي"); } // موجودي
inline QString back() { return QStringLiteral(u"بازگشت"); } // بازگشت
inline QString stockControl() { return QStringLiteral(u"کنترل موجودي"); } // کنترل موجودي
inline QString groupDrug() { return items::groupDrug(); }
inline QString groupCosmetic() { return items::groupCosmetic(); }
inline QString groupEquipment() { return items::groupEquipment(); }
inline QString periodStart() { return QStringLiteral(u"ازتاريخ اولين انبارگرداني"); } // ازتاريخ اولين انبارگرداني
inline QString periodEnd() { return QStringLiteral(u"تاتاريخ"); } // تاتاريخ
inline QString itemCode() { return QStringLiteral(u"کدکامپيوترازکالا"); } // کدکامپيوترازکالا
inline QString inUse() { return items::inUse(); }
inline QString notInUse() { return items::notInUse(); }
inline QString itemGroup() { return QStringLiteral(u"گروه کالا"); } // گروه کالا
inline QString fromStock() { return QStringLiteral(u"ازتعداد موجودي"); } // ازتعداد موجودي
inline QString toStock() { return QStringLiteral(u"تاتعدادموجودي"); } // تاتعدادموجودي
inline QString withDetail() { return QStringLiteral(u"با جزييات"); } // با جزييات
inline QString correct() { return QStringLiteral(u"اصلاح موجودي"); } // اصلاح موجودي
inline QString runStockControl() { return QStringLiteral(u"محاسبه کنترل موجودي"); } // محاسبه کنترل موجودي
inline QString cosmeticsPrice() { return QStringLiteral(u"قيمت آرايشي ازآخرين فاکتور"); } // قيمت آرايشي ازآخرين فاکتور
inline QString drugPrice() { return QStringLiteral(u"قيمت دارو غيربيمه ازآخرين فاکتور"); } // قيمت دارو غيربيمه ازآخرين فاکتور
inline QString totalBuyWorth() { return QStringLiteral(u"جمع مبلغ کالا براساس آخرين قيمت خريد: "); } // جمع مبلغ کالا براساس آخرين قيمت خريد: 
inline QString totalFactorWorth() { return QStringLiteral(u"جمع مبلغ کالابراساس آخرين قيمت فروش: "); } // جمع مبلغ کالابراساس آخرين قيمت فروش: 
inline QString totalFSud() { return QStringLiteral(u"سود فروش: "); } // سود فروش: 
inline QString totalSudPerMojudi() { return QStringLiteral(u"سود براساس موجودي: "); } // سود براساس موجودي: 
inline QString stockExportName() { return QStringLiteral(u"موجودي"); } // موجودي
inline QString sellersExportName() { return QStringLiteral(u"فروش"); } // فروش
inline QString reportsButton() { return QStringLiteral(u"F2 گزارش"); } // F2 گزارش
inline QString reportsBack() { return QStringLiteral(u"F9 بازگشت"); } // F9 بازگشت
inline QString reportY() { return QStringLiteral(u"F1 گزارش موجودي .داروخانه .داروخانه هاي فرعي .انبارها.به تفکيک"); } // F1 گزارش موجودي .داروخانه .داروخانه هاي فرعي .انبارها.به تفکيک
inline QString reportT() { return QStringLiteral(u"F2 گزارش موجودي .داروخانه .داروخانه هاي فرعي .انبارها"); } // F2 گزارش موجودي .داروخانه .داروخانه هاي فرعي .انبارها
inline QString reportK() { return QStringLiteral(u"F3 گزارش موچودي .داروخانه .داروخانه هاي فرعي"); } // F3 گزارش موچودي .داروخانه .داروخانه هاي فرعي
inline QString reportZ() { return QStringLiteral(u"F4 گزارش موجودي.داروخانه.انبارها"); } // F4 گزارش موجودي.داروخانه.انبارها
inline QString groupAll() { return QStringLiteral(u"همه"); } // همه
inline QString groupEquipmentShort() { return QStringLiteral(u"تجهيزات"); } // تجهيزات
inline QString english() { return QStringLiteral(u"انگليسي"); } // انگليسي
inline QString persian() { return QStringLiteral(u"فارسي"); } // فارسي
inline QString movementButton() { return QStringLiteral(u"F7 كاردكس كالا براساس ميانگين موزون"); } // F7 كاردكس كالا براساس ميانگين موزون
inline QString cardButton() { return QStringLiteral(u"Shift+F1    کارتکس"); } // Shift+F1    کارتکس
inline QString turnoverButton() { return QStringLiteral(u"Shift+F2    گردش کالا"); } // Shift+F2    گردش کالا
inline QString movementBack() { return QStringLiteral(u"F9     بازگشت"); } // F9     بازگشت
inline QString planningButton() { return QStringLiteral(u"تنظيم سفارش خريد"); } // تنظيم سفارش خريد
inline QString fromDate() { return QStringLiteral(u"ازتاريخ:"); } // ازتاريخ:
inline QString toDate() { return QStringLiteral(u"تاتاريخ:"); } // تاتاريخ:
inline QString orderCoefficient() { return QStringLiteral(u"ضريب سفارش"); } // ضريب سفارش
inline QString orderMethod() { return QStringLiteral(u"نحوه اعمال ضريب سفارش"); } // نحوه اعمال ضريب سفارش
inline QString multiply() { return QStringLiteral(u"ضرب"); } // ضرب
inline QString divide() { return QStringLiteral(u"تقسيم"); } // تقسيم
inline QString minimumCoefficient() { return QStringLiteral(u"ضريب حداقل موجودي"); } // ضريب حداقل موجودي
inline QString minimumMethod() { return QStringLiteral(u"نحوه اعمال ضريب حداقل موجودي"); } // نحوه اعمال ضريب حداقل موجودي
inline QString runPlanning() { return QStringLiteral(u"محاسبات"); } // محاسبات
inline QString planningBack() { return QStringLiteral(u"بازگشت"); } // بازگشت
inline QString takingHint1() { return QStringLiteral(u"قبل ازشمارش کالا تکمه  /صفرکردن موجودي انبارگرداني/راکليک کنيد سپس تکمه/ذخيره موجودي قبل ازانبارداري/را"); } // قبل ازشمارش کالا تکمه  /صفرکردن موجودي انبارگرداني/راکليک کنيد سپس تکمه/ذخيره موجودي قبل ازانبارداري/را
inline QString takingHint2() { return QStringLiteral(u"کليک کنيد بعد ازشمارش کالا تکمه/ذخيره موجودي بعد ازانبارداري/راکليک کليک کنيد"); } // کليک کنيد بعد ازشمارش کالا تکمه/ذخيره موجودي بعد ازانبارداري/راکليک کليک کنيد
inline QString takingReset() { return QStringLiteral(u"صفرکردن موجودي انبارگرداني"); } // صفرکردن موجودي انبارگرداني
inline QString takingBefore() { return QStringLiteral(u"ذخيره موجودي قبل ازانبارداري"); } // ذخيره موجودي قبل ازانبارداري
inline QString takingAfter() { return QStringLiteral(u"ذخيره موجودي بعد ازانبارداري"); } // ذخيره موجودي بعد ازانبارداري
inline QString takingReport() { return QStringLiteral(u"گزارش انبارداري"); } // گزارش انبارداري

// The stock-control grid: result field and column caption, in the order shown.
inline QList<QPair<QString, QString>> stockGridColumns()
{
    return {
        {QStringLiteral("Code"), QStringLiteral(u"کد کامپيوتر")}, // کد کامپيوتر
        {QStringLiteral("NAME1"), QStringLiteral(u"نام کالا")}, // نام کالا
        {QStringLiteral("FORM"), QStringLiteral(u"شکل")}, // شکل
        {QStringLiteral("DOZ"), QStringLiteral(u"دوز")}, // دوز
        {QStringLiteral("FSud"), QStringLiteral(u"سود فروش")}, // سود فروش
        {QStringLiteral("Kharid1"), QStringLiteral(u"تعدادخريدداروخانه")}, // تعدادخريدداروخانه
        {QStringLiteral("Kharid2"), QStringLiteral(u"تعدادخريدانبار")}, // تعدادخريدانبار
        {QStringLiteral("BKharid"), QStringLiteral(u"برگشت از خريد")}, // برگشت از خريد
        {QStringLiteral("Forush"), QStringLiteral(u"تعدادفروش")}, // تعدادفروش
        {QStringLiteral("Marjuee"), QStringLiteral(u"مرجوعي")}, // مرجوعي
        {QStringLiteral("Mojudi1"), QStringLiteral(u"موجودي داروخانه")}, // موجودي داروخانه
        {QStringLiteral("Mojudi2"), QStringLiteral(u"موجودري انبار")}, // موجودري انبار
        {QStringLiteral("Mojudi"), QStringLiteral(u"موجودي کل")}, // موجودي کل
        {QStringLiteral("Fi"), QStringLiteral(u"مبلغ واحد")}, // مبلغ واحد
        {QStringLiteral("FFi"), QStringLiteral(u"بهاءفروش کل")}, // بهاءفروش کل
        {QStringLiteral("KFi"), QStringLiteral(u"بهاءخريدکل")}, // بهاءخريدکل
        {QStringLiteral("MFi"), QStringLiteral(u"بهاءبرگشت از فروش کل")}, // بهاءبرگشت از فروش کل
        {QStringLiteral("BFi"), QStringLiteral(u"بهاء برگشت از خريد کل")}, // بهاء برگشت از خريد کل
        {QStringLiteral("BuyWorth"), QStringLiteral(u"ارزش موجودي بر اساس آخرين خريد")}, // ارزش موجودي بر اساس آخرين خريد
        {QStringLiteral("FactorWorth"), QStringLiteral(u"ارزش موجودي بر اساس آخرين فروش")}, // ارزش موجودي بر اساس آخرين فروش
        {QStringLiteral("SudPerMojudi"), QStringLiteral(u"سود بر اساس موجودي")}, // سود بر اساس موجودي
        {QStringLiteral("GrohKa"), QStringLiteral(u"گروه")}, // گروه
    };
}

// Messages of the stock windows.
inline QString badDate() { return QStringLiteral(u"تاريخ نادرست است. تاريخ را به شکل 1402/01/31 وارد کنيد."); } // تاريخ نادرست است. تاريخ را به شکل 1402/01/31 وارد کنيد.
inline QString noItemForCard() { return QStringLiteral(u"کالايي انتخاب نشده است؛ براي کارت حرکت کالا ابتدا کالا را در فهرست انتخاب کنيد."); }
inline QString badSellerCount() { return QStringLiteral(u"تعداد کالا بايد عددي صحيح و بزرگتر از صفر باشد."); } // تعداد کالا بايد عددي صحيح و بزرگتر از صفر باشد.
inline QString badNumber() { return QStringLiteral(u"عدد نادرست است."); } // عدد نادرست است.

} // namespace tarvan::catalogue::stocktexts
