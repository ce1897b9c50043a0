// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts the service counter and its browser store, compare or say.
#include "platform/common_texts.h"
#include "shell/clinic_site.h"

#include <QString>

namespace tarvan::service_texts {

// Kinds of a line, stored in its a9.
inline const QString FreeLine = QStringLiteral(u"آزاد");
inline const QString InsuredLine = QStringLiteral(u"بيمه");
// The work group whose counter and browser follow the dentistry rules.
inline const QString &DentistGroup = tarvan::DentistGroup;
// The job code of a manager, who registers price-list rows.
inline const QString ManagerJobCode = QStringLiteral("1");

// The question before a price-list row or a saved prescription is deleted.
inline const QString &DeleteQuestion = common_texts::DeleteQuestion;
inline const QString DeleteYes = QStringLiteral(u"بله");
inline const QString DeleteNo = QStringLiteral(u"خير");

// Messages.
inline const QString UnitValueNotWhole = QStringLiteral(u"ارزش واحد بايد عدد صحيح باشد.");
inline const QString TariffTooLarge = QStringLiteral(u"حاصل ضرب ضريب در ارزش واحد بيش از حد بزرگ است؛ تعرفه‌ها تغيير نکرد.");
inline const QString TariffNotWhole = QStringLiteral(u"تعرفه بيمه بايد عدد صحيح باشد.");
inline const QString QuantityNotNumber = QStringLiteral(u"تعداد بايد عدد باشد.");
inline const QString PriceNotNumber = QStringLiteral(u"بهاء واحد بايد عدد صحيح باشد.");
inline const QString AmountTooLarge = QStringLiteral(u"مبلغ رديف بيش از حد بزرگ است.");
inline const QString PlanUnknown = QStringLiteral(u"طرح بيمه در فهرست طرح‌ها نيست؛ ضريب سهم تغيير نکرد.");
inline const QString AdmissionGone = QStringLiteral(u"پذيرش اين بيمار حذف شده است؛ نسخه ثبت نشد.");
inline const QString SaveFailed = QStringLiteral(u"ثبت نسخه انجام نشد؛ هيچ تغييري ذخيره نشد.");
inline const QString DeleteFailed = QStringLiteral(u"حذف نسخه انجام نشد؛ هيچ تغييري ذخيره نشد.");
inline const QString NoPictureFolder = QStringLiteral(u"پوشه تصاوير در تنظيمات تعيين نشده يا وجود ندارد.");
inline const QString PictureNotRead = QStringLiteral(u"تصوير خوانده نشد.");
inline const QString PictureNotWritten = QStringLiteral(u"تصوير ذخيره نشد.");
inline const QString NoPatientPicked = QStringLiteral(u"ابتدا بيمار را از فهرست پذيرش امروز انتخاب کنيد (F4 پذيرش).");
inline const QString NoServicePicked =
    QStringLiteral(u"ابتدا خدمت را از فهرست «نمايش خدمت» با دو بار کليک روي رديف آن انتخاب کنيد.");
inline const QString NoLinesToSave = QStringLiteral(u"نسخه رديفي ندارد؛ ابتدا خدمت را با «ثبت» به نسخه بيفزاييد.");
inline const QString PriceNameMissing = QStringLiteral(u"نام خدمت و گروه کاري آن را وارد کنيد؛ چيزي ثبت نشد.");
inline const QString NotManagerForPrices = QStringLiteral(u"فقط مدير سيستم (کد شغلي 1) خدمت تازه ثبت مي کند.");
inline QString prescriptionSavedText(qint64 number, const QString &patient)
{
    return QStringLiteral(u"نسخه خدمات شماره %1 براي «%2» ثبت شد.").arg(number).arg(patient);
}
inline QString priceRowSavedText(const QString &name, const QString &group)
{
    return QStringLiteral(u"خدمت «%1» در فهرست قيمت گروه کاري «%2» ثبت شد.").arg(name, group);
}
inline const QString PicturesFull = QStringLiteral(u"چهار تصوير اين نسخه پر است؛ تصوير جديد ذخيره نشد و در محل خود ماند.");

} // namespace tarvan::service_texts
