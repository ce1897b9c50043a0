// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts the clinic reception and the pharmacy's view of it store and compare literally. Each
// keeps the code points of the stored data: the Arabic kaf (U+0643) and yeh (U+064A) where
// the stored words have them, so "شركت نفت" here is not the plan "شرکت نفت".
#include <QString>

namespace tarvan::reception_texts {

// Plan names.
inline const QString OilCompanyPlan = QStringLiteral(u"شركت نفت");   // no booklet recall
inline const QString FreePrescriptionPlan = QStringLiteral(u"نسخه آزاد");
inline const QString OrgansPlan = QStringLiteral("ORGANS");          // deleted by management only
// Work groups.
inline const QString ReceptionDeskGroup = QStringLiteral(u"مسول پذيرش"); // admits nobody
inline const QString EmergencyGroup = QStringLiteral(u"اورژانس");        // removed by management only
inline const QString PharmacyGroup = QStringLiteral(u"داروخانه");        // an admission without a group
// Visit status of an admission.
inline const QString Visited = QStringLiteral(u"ويزيت گرديد");
inline const QString Waiting = QStringLiteral("-");
// Marks of a fee row: received at the reception, drugs delivered at the pharmacy.
inline const QString Paid = QStringLiteral(u"دريافت گرديد");
inline const QString NotPaid = QStringLiteral("-");
inline const QString Delivered = QStringLiteral(u"داروتحويل گرديد");
inline const QString NotDelivered = QStringLiteral("-");
// An admission without a doctor's code.
inline const QString NoDoctorCode = QStringLiteral("-");
// The clock of a fee row added after its admission; only such rows may be removed.
inline const QString AddedFeeRowTime = QStringLiteral("00.00.00");

// The staff list's unlock box and what the panel says about it.
inline const QString AccessCodeNotSet = QStringLiteral(
    u"کد دسترسي مديريت هنوز تعيين نشده است: مدير آن را در پنجره اصلي با F7 (مديريت) و سپس F4 (کددسترسي) تعيين مي کند.");
inline const QString AccessCodeWrong = QStringLiteral(u"کد دسترسي مديريت درست نيست؛ فهرست باز نشد.");
inline const QString StaffPickHint =
    QStringLiteral(u"براي پذيرش، روي رديف پزشک دوبار کليک کنيد يا Enter بزنيد.");
inline const QString StaffUnlockHint =
    QStringLiteral(u"براي ويرايش فهرست، کد دسترسي مديريت را بنويسيد و Enter بزنيد.");
inline const QString StaffListUnlockedHint = QStringLiteral(
    u"فهرست براي ويرايش باز است: خانه اي را با يک کليک انتخاب کنيد، بنويسيد و با Enter ثبت کنيد؛ «+» پزشک تازه، "
    u"«-» حذف پزشک. دوبار کليک روي گروه کاري، آن را به پزشک رديف انتخاب شده مي دهد؛ دوبار کليک روي رديف پزشک، "
    u"او را براي پذيرش برمي گزيند.");

} // namespace tarvan::reception_texts
