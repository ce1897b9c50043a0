// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clinic site's staff lookups of the main window's department buttons.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan {

// The medical council number (`pgroh.cod1`) of the work-group member with these names: the
// family name is matched with `name`, the first name with `nameb`. nullopt when no member
// matches. A member filed under several groups is taken in `group` where one of the rows is
// of it, so that each department's button opens that department. Throws db::DbError.
std::optional<QString> workGroupMemberCode(const QString &family, const QString &firstName,
                                           const QString &group = QString());
// The work group's name (`pgroh.grohkari`) of the same member, of the row with the council
// number `code` where there is one. Throws db::DbError.
std::optional<QString> workGroupOfMember(const QString &family, const QString &firstName,
                                         const QString &code = QString());

// The departments of the work-group buttons, as the work groups are named.
inline const QString DentistGroup = QStringLiteral(u"دندانپزشک");
inline const QString PhysiotherapyGroup = QStringLiteral(u"فيزيوتراپي");
inline const QString EmergencyGroup = QStringLiteral(u"اورژانس");
inline const QString ImagingGroup = QStringLiteral(u"تصويربرداري");
inline const QString LaboratoryGroup = QStringLiteral(u"آزمايشگاه");

// The browser's two look-up lists: the users' family and first names, and the group names,
// each in key order. Throw db::DbError.
struct UserNames {
    QString family;
    QString firstName;
};
QList<UserNames> userNamesForBrowser();
QStringList workGroupNames();

// Asked before a work-group member row is deleted.
inline const QString DeleteWorkGroupMemberQuestion = QStringLiteral("اين رديف حذف شود؟");

// Department warnings shown when the signed-in user is not a member of the department.
inline const QString DentistNotValidated = QStringLiteral("نام دکتردندانپزشک اعتبارسنجي نمي شودبامديرسيستم تماس بگيريد");
inline const QString PhysiotherapistNotValidated = QStringLiteral("نام فيزيوتراپ اعتبارسنجي نمي شود بامديرسيستم تماس بگيريد");
inline const QString EmergencyOperatorNotValidated = QStringLiteral("نام اپراتوراورژانس اعتبارسنجي نمي شود بامديرسيستم تماس بگيريد");
inline const QString ImagingOperatorNotValidated = QStringLiteral("نام اپراتورتصويربرداري اعتبارسنجي نمي شودبامديرسيستم تماس بگيريد");
inline const QString LaboratoryOperatorNotValidated = QStringLiteral("نام اپراتورآزمايشگاه اعتبارسنجي نمي شودبامديرسيستم تماس بگيريد");

} // namespace tarvan
