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

} // namespace tarvan::reception_texts
