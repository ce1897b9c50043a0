// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Captions and fixed texts of the stock windows, written as escapes so that their exact
// code points (U+064A, U+06A9, double blanks) survive any editor.
#include <QList>
#include <QPair>
#include <QString>

namespace tarvan::catalogue::stocktexts {

inline QString correctionProgress() { return QStringLiteral("در حال اصلاح موجودي کالاها..."); }
inline QString form126Caption() { return QStringLiteral(u"\u06a9\u0646\u062a\u0631\u0644"); } // کنترل
inline QString technicalFee() { return QStringLiteral(u"\u0645\u062d\u0627\u0633\u0628\u0647 \u062d\u0642 \u0641\u0646\u064a"); } // محاسبه حق فني
inline QString runTechnicalFee() { return QStringLiteral(u"\u0627\u0646\u062c\u0627\u0645 \u0645\u062d\u0627\u0633\u0628\u0647 \u062d\u0642 \u0641\u0646\u064a"); } // انجام محاسبه حق فني
inline QString sellers() { return QStringLiteral(u"\u06a9\u0627\u0644\u0627\u0647\u0627\u064a \u067e\u0631\u0645\u0635\u0631\u0641 \u0648 \u06a9\u0645 \u0645\u0635\u0631\u0641"); } // کالاهاي پرمصرف و کم مصرف
inline QString sellerCount() { return QStringLiteral(u"\u062a\u0639\u062f\u0627\u062f\u06a9\u0627\u0644\u0627"); } // تعدادکالا
inline QString bestSellers() { return QStringLiteral(u"\u06a9\u0627\u0644\u0627\u0647\u0627\u064a \u067e\u0631\u0641\u0631\u0648\u0634"); } // کالاهاي پرفروش
inline QString worstSellers() { return QStringLiteral(u"\u06a9\u0627\u0644\u0627 \u0647\u0627\u064a \u06a9\u0645 \u0641\u0631\u0648\u0634"); } // کالا هاي کم فروش
inline QString codeCaption() { return QStringLiteral(u"\u06a9\u062f\u06a9\u0627\u0645\u067e\u064a\u0648\u062a\u0631"); } // کدکامپيوتر
inline QString nameCaption() { return QStringLiteral(u"\u0646\u0627\u0645 \u06a9\u0627\u0644\u0627"); } // نام کالا
inline QString formCaption() { return QStringLiteral(u"\u0634\u06a9\u0644"); } // شکل
inline QString dozCaption() { return QStringLiteral(u"\u062f\u0648\u0632"); } // دوز
inline QString countCaption() { return QStringLiteral(u"\u062a\u0639\u062f\u0627\u062f"); } // تعداد
inline QString profit() { return QStringLiteral(u"\u0645\u062d\u0627\u0633\u0628\u0647 \u0633\u0648\u062f"); } // محاسبه سود
inline QString profitCaption() { return QStringLiteral(u"\u0633\u0648\u062f"); } // سود
inline QString control() { return QStringLiteral(u"\u06a9\u0646\u062a\u0631\u0644"); } // کنترل
inline QString buyBelow() { return QStringLiteral(u"\u0644\u064a\u0633\u062a \u0642\u064a\u0645\u062a \u062e\u0631\u064a\u062f \u06a9\u0627\u0644\u0627 \u0647\u0627\u064a \u06a9\u0645\u062a\u0631 \u0627\u0632"); } // ليست قيمت خريد کالا هاي کمتر از
inline QString stockBelow() { return QStringLiteral(u"\u0644\u064a\u0633\u062a  \u0645\u0648\u062c\u0648\u062f\u064a \u06a9\u0645\u062a\u0631 \u0627\u0632"); } // ليست  موجودي کمتر از
inline QString buyCaption() { return QStringLiteral(u"\u062e\u0631\u064a\u062f"); } // خريد
inline QString saleCaption() { return QStringLiteral(u"\u0641\u0631\u0648\u0634 "); } // فروش 
inline QString freeSaleCaption() { return QStringLiteral(u"\u0641\u0631\u0648\u0634 \u0622\u0632\u0627\u062f"); } // فروش آزاد
inline QString supplyCaption() { return QStringLiteral(u"\u0645\u0648\u062c\u0648\u062f\u064a"); } // موجودي
inline QString back() { return QStringLiteral(u"\u0628\u0627\u0632\u06af\u0634\u062a"); } // بازگشت
inline QString stockControl() { return QStringLiteral(u"\u06a9\u0646\u062a\u0631\u0644 \u0645\u0648\u062c\u0648\u062f\u064a"); } // کنترل موجودي
inline QString groupDrug() { return QStringLiteral(u"\u062f\u0627\u0631\u0648"); } // دارو
inline QString groupCosmetic() { return QStringLiteral(u"\u0644\u0648\u0627\u0632\u0645 \u0622\u0631\u0627\u064a\u0634\u064a-\u0628\u0647\u062f\u0627\u0634\u062a\u064a"); } // لوازم آرايشي-بهداشتي
inline QString groupEquipment() { return QStringLiteral(u"\u062a\u062c\u0647\u064a\u0632\u0627\u062a \u067e\u0632\u0634\u06a9\u064a"); } // تجهيزات پزشکي
inline QString periodStart() { return QStringLiteral(u"\u0627\u0632\u062a\u0627\u0631\u064a\u062e \u0627\u0648\u0644\u064a\u0646 \u0627\u0646\u0628\u0627\u0631\u06af\u0631\u062f\u0627\u0646\u064a"); } // ازتاريخ اولين انبارگرداني
inline QString periodEnd() { return QStringLiteral(u"\u062a\u0627\u062a\u0627\u0631\u064a\u062e"); } // تاتاريخ
inline QString itemCode() { return QStringLiteral(u"\u06a9\u062f\u06a9\u0627\u0645\u067e\u064a\u0648\u062a\u0631\u0627\u0632\u06a9\u0627\u0644\u0627"); } // کدکامپيوترازکالا
inline QString inUse() { return QStringLiteral(u"\u062f\u0627\u0631\u062f"); } // دارد
inline QString notInUse() { return QStringLiteral(u"\u0646\u062f\u0627\u0631\u062f"); } // ندارد
inline QString itemGroup() { return QStringLiteral(u"\u06af\u0631\u0648\u0647 \u06a9\u0627\u0644\u0627"); } // گروه کالا
inline QString fromStock() { return QStringLiteral(u"\u0627\u0632\u062a\u0639\u062f\u0627\u062f \u0645\u0648\u062c\u0648\u062f\u064a"); } // ازتعداد موجودي
inline QString toStock() { return QStringLiteral(u"\u062a\u0627\u062a\u0639\u062f\u0627\u062f\u0645\u0648\u062c\u0648\u062f\u064a"); } // تاتعدادموجودي
inline QString withDetail() { return QStringLiteral(u"\u0628\u0627 \u062c\u0632\u064a\u064a\u0627\u062a"); } // با جزييات
inline QString correct() { return QStringLiteral(u"\u0627\u0635\u0644\u0627\u062d \u0645\u0648\u062c\u0648\u062f\u064a"); } // اصلاح موجودي
inline QString runStockControl() { return QStringLiteral(u"\u0645\u062d\u0627\u0633\u0628\u0647 \u06a9\u0646\u062a\u0631\u0644 \u0645\u0648\u062c\u0648\u062f\u064a"); } // محاسبه کنترل موجودي
inline QString cosmeticsPrice() { return QStringLiteral(u"\u0642\u064a\u0645\u062a \u0622\u0631\u0627\u064a\u0634\u064a \u0627\u0632\u0622\u062e\u0631\u064a\u0646 \u0641\u0627\u06a9\u062a\u0648\u0631"); } // قيمت آرايشي ازآخرين فاکتور
inline QString drugPrice() { return QStringLiteral(u"\u0642\u064a\u0645\u062a \u062f\u0627\u0631\u0648 \u063a\u064a\u0631\u0628\u064a\u0645\u0647 \u0627\u0632\u0622\u062e\u0631\u064a\u0646 \u0641\u0627\u06a9\u062a\u0648\u0631"); } // قيمت دارو غيربيمه ازآخرين فاکتور
inline QString totalBuyWorth() { return QStringLiteral(u"\u062c\u0645\u0639 \u0645\u0628\u0644\u063a \u06a9\u0627\u0644\u0627 \u0628\u0631\u0627\u0633\u0627\u0633 \u0622\u062e\u0631\u064a\u0646 \u0642\u064a\u0645\u062a \u062e\u0631\u064a\u062f: "); } // جمع مبلغ کالا براساس آخرين قيمت خريد: 
inline QString totalFactorWorth() { return QStringLiteral(u"\u062c\u0645\u0639 \u0645\u0628\u0644\u063a \u06a9\u0627\u0644\u0627\u0628\u0631\u0627\u0633\u0627\u0633 \u0622\u062e\u0631\u064a\u0646 \u0642\u064a\u0645\u062a \u0641\u0631\u0648\u0634: "); } // جمع مبلغ کالابراساس آخرين قيمت فروش: 
inline QString totalFSud() { return QStringLiteral(u"\u0633\u0648\u062f \u0641\u0631\u0648\u0634: "); } // سود فروش: 
inline QString totalSudPerMojudi() { return QStringLiteral(u"\u0633\u0648\u062f \u0628\u0631\u0627\u0633\u0627\u0633 \u0645\u0648\u062c\u0648\u062f\u064a: "); } // سود براساس موجودي: 
inline QString stockExportName() { return QStringLiteral(u"\u0645\u0648\u062c\u0648\u062f\u064a"); } // موجودي
inline QString sellersExportName() { return QStringLiteral(u"\u0641\u0631\u0648\u0634"); } // فروش
inline QString reportsButton() { return QStringLiteral(u"F2 \u06af\u0632\u0627\u0631\u0634"); } // F2 گزارش
inline QString reportsBack() { return QStringLiteral(u"F9 \u0628\u0627\u0632\u06af\u0634\u062a"); } // F9 بازگشت
inline QString reportY() { return QStringLiteral(u"F1 \u06af\u0632\u0627\u0631\u0634 \u0645\u0648\u062c\u0648\u062f\u064a .\u062f\u0627\u0631\u0648\u062e\u0627\u0646\u0647 .\u062f\u0627\u0631\u0648\u062e\u0627\u0646\u0647 \u0647\u0627\u064a \u0641\u0631\u0639\u064a .\u0627\u0646\u0628\u0627\u0631\u0647\u0627.\u0628\u0647 \u062a\u0641\u06a9\u064a\u06a9"); } // F1 گزارش موجودي .داروخانه .داروخانه هاي فرعي .انبارها.به تفکيک
inline QString reportT() { return QStringLiteral(u"F2 \u06af\u0632\u0627\u0631\u0634 \u0645\u0648\u062c\u0648\u062f\u064a .\u062f\u0627\u0631\u0648\u062e\u0627\u0646\u0647 .\u062f\u0627\u0631\u0648\u062e\u0627\u0646\u0647 \u0647\u0627\u064a \u0641\u0631\u0639\u064a .\u0627\u0646\u0628\u0627\u0631\u0647\u0627"); } // F2 گزارش موجودي .داروخانه .داروخانه هاي فرعي .انبارها
inline QString reportK() { return QStringLiteral(u"F3 \u06af\u0632\u0627\u0631\u0634 \u0645\u0648\u0686\u0648\u062f\u064a .\u062f\u0627\u0631\u0648\u062e\u0627\u0646\u0647 .\u062f\u0627\u0631\u0648\u062e\u0627\u0646\u0647 \u0647\u0627\u064a \u0641\u0631\u0639\u064a"); } // F3 گزارش موچودي .داروخانه .داروخانه هاي فرعي
inline QString reportZ() { return QStringLiteral(u"F4 \u06af\u0632\u0627\u0631\u0634 \u0645\u0648\u062c\u0648\u062f\u064a.\u062f\u0627\u0631\u0648\u062e\u0627\u0646\u0647.\u0627\u0646\u0628\u0627\u0631\u0647\u0627"); } // F4 گزارش موجودي.داروخانه.انبارها
inline QString groupAll() { return QStringLiteral(u"\u0647\u0645\u0647"); } // همه
inline QString groupEquipmentShort() { return QStringLiteral(u"\u062a\u062c\u0647\u064a\u0632\u0627\u062a"); } // تجهيزات
inline QString english() { return QStringLiteral(u"\u0627\u0646\u06af\u0644\u064a\u0633\u064a"); } // انگليسي
inline QString persian() { return QStringLiteral(u"\u0641\u0627\u0631\u0633\u064a"); } // فارسي
inline QString movementButton() { return QStringLiteral(u"F7 \u0643\u0627\u0631\u062f\u0643\u0633 \u0643\u0627\u0644\u0627 \u0628\u0631\u0627\u0633\u0627\u0633 \u0645\u064a\u0627\u0646\u06af\u064a\u0646 \u0645\u0648\u0632\u0648\u0646"); } // F7 كاردكس كالا براساس ميانگين موزون
inline QString cardButton() { return QStringLiteral(u"Shift+F1    \u06a9\u0627\u0631\u062a\u06a9\u0633"); } // Shift+F1    کارتکس
inline QString turnoverButton() { return QStringLiteral(u"Shift+F2    \u06af\u0631\u062f\u0634 \u06a9\u0627\u0644\u0627"); } // Shift+F2    گردش کالا
inline QString movementBack() { return QStringLiteral(u"F9     \u0628\u0627\u0632\u06af\u0634\u062a"); } // F9     بازگشت
inline QString planningButton() { return QStringLiteral(u"\u062a\u0646\u0638\u064a\u0645 \u0633\u0641\u0627\u0631\u0634 \u062e\u0631\u064a\u062f"); } // تنظيم سفارش خريد
inline QString fromDate() { return QStringLiteral(u"\u0627\u0632\u062a\u0627\u0631\u064a\u062e:"); } // ازتاريخ:
inline QString toDate() { return QStringLiteral(u"\u062a\u0627\u062a\u0627\u0631\u064a\u062e:"); } // تاتاريخ:
inline QString orderCoefficient() { return QStringLiteral(u"\u0636\u0631\u064a\u0628 \u0633\u0641\u0627\u0631\u0634"); } // ضريب سفارش
inline QString orderMethod() { return QStringLiteral(u"\u0646\u062d\u0648\u0647 \u0627\u0639\u0645\u0627\u0644 \u0636\u0631\u064a\u0628 \u0633\u0641\u0627\u0631\u0634"); } // نحوه اعمال ضريب سفارش
inline QString multiply() { return QStringLiteral(u"\u0636\u0631\u0628"); } // ضرب
inline QString divide() { return QStringLiteral(u"\u062a\u0642\u0633\u064a\u0645"); } // تقسيم
inline QString minimumCoefficient() { return QStringLiteral(u"\u0636\u0631\u064a\u0628 \u062d\u062f\u0627\u0642\u0644 \u0645\u0648\u062c\u0648\u062f\u064a"); } // ضريب حداقل موجودي
inline QString minimumMethod() { return QStringLiteral(u"\u0646\u062d\u0648\u0647 \u0627\u0639\u0645\u0627\u0644 \u0636\u0631\u064a\u0628 \u062d\u062f\u0627\u0642\u0644 \u0645\u0648\u062c\u0648\u062f\u064a"); } // نحوه اعمال ضريب حداقل موجودي
inline QString runPlanning() { return QStringLiteral(u"\u0645\u062d\u0627\u0633\u0628\u0627\u062a"); } // محاسبات
inline QString planningBack() { return QStringLiteral(u"\u0628\u0627\u0632\u06af\u0634\u062a"); } // بازگشت
inline QString takingHint1() { return QStringLiteral(u"\u0642\u0628\u0644 \u0627\u0632\u0634\u0645\u0627\u0631\u0634 \u06a9\u0627\u0644\u0627 \u062a\u06a9\u0645\u0647  /\u0635\u0641\u0631\u06a9\u0631\u062f\u0646 \u0645\u0648\u062c\u0648\u062f\u064a \u0627\u0646\u0628\u0627\u0631\u06af\u0631\u062f\u0627\u0646\u064a/\u0631\u0627\u06a9\u0644\u064a\u06a9 \u06a9\u0646\u064a\u062f \u0633\u067e\u0633 \u062a\u06a9\u0645\u0647/\u0630\u062e\u064a\u0631\u0647 \u0645\u0648\u062c\u0648\u062f\u064a \u0642\u0628\u0644 \u0627\u0632\u0627\u0646\u0628\u0627\u0631\u062f\u0627\u0631\u064a/\u0631\u0627"); } // قبل ازشمارش کالا تکمه  /صفرکردن موجودي انبارگرداني/راکليک کنيد سپس تکمه/ذخيره موجودي قبل ازانبارداري/را
inline QString takingHint2() { return QStringLiteral(u"\u06a9\u0644\u064a\u06a9 \u06a9\u0646\u064a\u062f \u0628\u0639\u062f \u0627\u0632\u0634\u0645\u0627\u0631\u0634 \u06a9\u0627\u0644\u0627 \u062a\u06a9\u0645\u0647/\u0630\u062e\u064a\u0631\u0647 \u0645\u0648\u062c\u0648\u062f\u064a \u0628\u0639\u062f \u0627\u0632\u0627\u0646\u0628\u0627\u0631\u062f\u0627\u0631\u064a/\u0631\u0627\u06a9\u0644\u064a\u06a9 \u06a9\u0644\u064a\u06a9 \u06a9\u0646\u064a\u062f"); } // کليک کنيد بعد ازشمارش کالا تکمه/ذخيره موجودي بعد ازانبارداري/راکليک کليک کنيد
inline QString takingReset() { return QStringLiteral(u"\u0635\u0641\u0631\u06a9\u0631\u062f\u0646 \u0645\u0648\u062c\u0648\u062f\u064a \u0627\u0646\u0628\u0627\u0631\u06af\u0631\u062f\u0627\u0646\u064a"); } // صفرکردن موجودي انبارگرداني
inline QString takingBefore() { return QStringLiteral(u"\u0630\u062e\u064a\u0631\u0647 \u0645\u0648\u062c\u0648\u062f\u064a \u0642\u0628\u0644 \u0627\u0632\u0627\u0646\u0628\u0627\u0631\u062f\u0627\u0631\u064a"); } // ذخيره موجودي قبل ازانبارداري
inline QString takingAfter() { return QStringLiteral(u"\u0630\u062e\u064a\u0631\u0647 \u0645\u0648\u062c\u0648\u062f\u064a \u0628\u0639\u062f \u0627\u0632\u0627\u0646\u0628\u0627\u0631\u062f\u0627\u0631\u064a"); } // ذخيره موجودي بعد ازانبارداري
inline QString takingReport() { return QStringLiteral(u"\u06af\u0632\u0627\u0631\u0634 \u0627\u0646\u0628\u0627\u0631\u062f\u0627\u0631\u064a"); } // گزارش انبارداري

// The stock-control grid: result field and column caption, in the order shown.
inline QList<QPair<QString, QString>> stockGridColumns()
{
    return {
        {QStringLiteral("Code"), QStringLiteral(u"\u06a9\u062f \u06a9\u0627\u0645\u067e\u064a\u0648\u062a\u0631")}, // کد کامپيوتر
        {QStringLiteral("NAME1"), QStringLiteral(u"\u0646\u0627\u0645 \u06a9\u0627\u0644\u0627")}, // نام کالا
        {QStringLiteral("FORM"), QStringLiteral(u"\u0634\u06a9\u0644")}, // شکل
        {QStringLiteral("DOZ"), QStringLiteral(u"\u062f\u0648\u0632")}, // دوز
        {QStringLiteral("FSud"), QStringLiteral(u"\u0633\u0648\u062f \u0641\u0631\u0648\u0634")}, // سود فروش
        {QStringLiteral("Kharid1"), QStringLiteral(u"\u062a\u0639\u062f\u0627\u062f\u062e\u0631\u064a\u062f\u062f\u0627\u0631\u0648\u062e\u0627\u0646\u0647")}, // تعدادخريدداروخانه
        {QStringLiteral("Kharid2"), QStringLiteral(u"\u062a\u0639\u062f\u0627\u062f\u062e\u0631\u064a\u062f\u0627\u0646\u0628\u0627\u0631")}, // تعدادخريدانبار
        {QStringLiteral("BKharid"), QStringLiteral(u"\u0628\u0631\u06af\u0634\u062a \u0627\u0632 \u062e\u0631\u064a\u062f")}, // برگشت از خريد
        {QStringLiteral("Forush"), QStringLiteral(u"\u062a\u0639\u062f\u0627\u062f\u0641\u0631\u0648\u0634")}, // تعدادفروش
        {QStringLiteral("Marjuee"), QStringLiteral(u"\u0645\u0631\u062c\u0648\u0639\u064a")}, // مرجوعي
        {QStringLiteral("Mojudi1"), QStringLiteral(u"\u0645\u0648\u062c\u0648\u062f\u064a \u062f\u0627\u0631\u0648\u062e\u0627\u0646\u0647")}, // موجودي داروخانه
        {QStringLiteral("Mojudi2"), QStringLiteral(u"\u0645\u0648\u062c\u0648\u062f\u0631\u064a \u0627\u0646\u0628\u0627\u0631")}, // موجودري انبار
        {QStringLiteral("Mojudi"), QStringLiteral(u"\u0645\u0648\u062c\u0648\u062f\u064a \u06a9\u0644")}, // موجودي کل
        {QStringLiteral("Fi"), QStringLiteral(u"\u0645\u0628\u0644\u063a \u0648\u0627\u062d\u062f")}, // مبلغ واحد
        {QStringLiteral("FFi"), QStringLiteral(u"\u0628\u0647\u0627\u0621\u0641\u0631\u0648\u0634 \u06a9\u0644")}, // بهاءفروش کل
        {QStringLiteral("KFi"), QStringLiteral(u"\u0628\u0647\u0627\u0621\u062e\u0631\u064a\u062f\u06a9\u0644")}, // بهاءخريدکل
        {QStringLiteral("MFi"), QStringLiteral(u"\u0628\u0647\u0627\u0621\u0628\u0631\u06af\u0634\u062a \u0627\u0632 \u0641\u0631\u0648\u0634 \u06a9\u0644")}, // بهاءبرگشت از فروش کل
        {QStringLiteral("BFi"), QStringLiteral(u"\u0628\u0647\u0627\u0621 \u0628\u0631\u06af\u0634\u062a \u0627\u0632 \u062e\u0631\u064a\u062f \u06a9\u0644")}, // بهاء برگشت از خريد کل
        {QStringLiteral("BuyWorth"), QStringLiteral(u"\u0627\u0631\u0632\u0634 \u0645\u0648\u062c\u0648\u062f\u064a \u0628\u0631 \u0627\u0633\u0627\u0633 \u0622\u062e\u0631\u064a\u0646 \u062e\u0631\u064a\u062f")}, // ارزش موجودي بر اساس آخرين خريد
        {QStringLiteral("FactorWorth"), QStringLiteral(u"\u0627\u0631\u0632\u0634 \u0645\u0648\u062c\u0648\u062f\u064a \u0628\u0631 \u0627\u0633\u0627\u0633 \u0622\u062e\u0631\u064a\u0646 \u0641\u0631\u0648\u0634")}, // ارزش موجودي بر اساس آخرين فروش
        {QStringLiteral("SudPerMojudi"), QStringLiteral(u"\u0633\u0648\u062f \u0628\u0631 \u0627\u0633\u0627\u0633 \u0645\u0648\u062c\u0648\u062f\u064a")}, // سود بر اساس موجودي
        {QStringLiteral("GrohKa"), QStringLiteral(u"\u06af\u0631\u0648\u0647")}, // گروه
    };
}

// Messages of the stock windows.
inline QString badDate() { return QStringLiteral(u"\u062a\u0627\u0631\u064a\u062e \u0646\u0627\u062f\u0631\u0633\u062a \u0627\u0633\u062a. \u062a\u0627\u0631\u064a\u062e \u0631\u0627 \u0628\u0647 \u0634\u06a9\u0644 1402/01/31 \u0648\u0627\u0631\u062f \u06a9\u0646\u064a\u062f."); } // تاريخ نادرست است. تاريخ را به شکل 1402/01/31 وارد کنيد.
inline QString badSellerCount() { return QStringLiteral(u"\u062a\u0639\u062f\u0627\u062f \u06a9\u0627\u0644\u0627 \u0628\u0627\u064a\u062f \u0639\u062f\u062f\u064a \u0635\u062d\u064a\u062d \u0648 \u0628\u0632\u0631\u06af\u062a\u0631 \u0627\u0632 \u0635\u0641\u0631 \u0628\u0627\u0634\u062f."); } // تعداد کالا بايد عددي صحيح و بزرگتر از صفر باشد.
inline QString badNumber() { return QStringLiteral(u"\u0639\u062f\u062f \u0646\u0627\u062f\u0631\u0633\u062a \u0627\u0633\u062a."); } // عدد نادرست است.

} // namespace tarvan::catalogue::stocktexts
