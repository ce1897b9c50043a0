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

// The first sentence of each department button's refusal, shown when the signed-in user is
// not a member of any work group.
inline const QString DentistNotValidated = QStringLiteral(u"نام دکتر دندانپزشک اعتبارسنجي نمي شود.");
inline const QString PhysiotherapistNotValidated = QStringLiteral(u"نام فيزيوتراپ اعتبارسنجي نمي شود.");
inline const QString EmergencyOperatorNotValidated = QStringLiteral(u"نام اپراتور اورژانس اعتبارسنجي نمي شود.");
inline const QString ImagingOperatorNotValidated = QStringLiteral(u"نام اپراتور تصويربرداري اعتبارسنجي نمي شود.");
inline const QString LaboratoryOperatorNotValidated = QStringLiteral(u"نام اپراتور آزمايشگاه اعتبارسنجي نمي شود.");

// The whole refusal: the department's sentence, whose names were looked for, and where a
// manager registers the department's doctor.
QString departmentRefusal(const QString &departmentSentence, const QString &family, const QString &firstName);
// A member outside the department whose button was pressed: the counter opens in the
// member's own group, and this says so.
QString otherGroupNotice(const QString &department, const QString &ownGroup, const QString &family,
                         const QString &firstName);
// The counter of a member whose doctor has no admission today.
QString noAdmissionsToday(const QString &councilNumber);

// The work-group browser's "ثبت": the user shown (`family` as in the users list) joins the
// work group `group` under the council number of the staff-list doctor with the same two
// names. Refused, with the reason, when there is no such doctor, the doctor has no council
// number, no group is shown or the member is already in it. Throws db::DbError.
struct BrowserRegistration {
    bool done = false;
    QString message;
};
BrowserRegistration registerUserInWorkGroup(const QString &family, const QString &firstName, const QString &group);

} // namespace tarvan
