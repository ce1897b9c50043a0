// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>

#include "shell/stored_codes.h"

namespace tarvan {

// Which items a zeroing touches: every item, or the items of one group (GROHKA).
enum class ZeroingScope { All, Drugs, Cosmetics, Equipment };

// Full: the pharmacy and store counters (and, for every item, the minimum stocks and the
// order flag). StoresOnly: the three store counters. Sub-pharmacy counters are never
// written; every total is recomputed from the counters in the same statement.
enum class ZeroingKind { Full, StoresOnly };

// The group caption a scope selects (empty for All).
QString zeroingGroup(ZeroingScope scope);

// The zero-stock log's operator text: family, two blanks, first name.
QString zeroingOperatorLabel(const QString &family, const QString &firstName);

// Writes one log row (APRIN12) and zeroes the chosen items, all in one transaction.
// Returns the number of items changed. Throws db::DbError; then nothing is changed.
int zeroStock(ZeroingScope scope, ZeroingKind kind, const QString &operatorLabel,
              const QString &persianDate, const QString &clockText);

// The zero-stock log, oldest first: who zeroed, on which date, at what time.
struct ZeroingLogRow {
    QString operatorLabel, persianDate, clockText;
};
QList<ZeroingLogRow> zeroingLog();

// Marks every item whose total stock is numerically zero as out of use ("ندارد");
// returns the number of items changed. One transaction.
int deactivateItemsWithoutStock();

// The maintenance code that unlocks the deactivation, one for the whole database.
inline constexpr StoredCode MaintenanceCode{"maintenance_code", "management/maintenanceCode", "6284k"};
bool maintenanceCodeMatches(const QString &typed);
void setMaintenanceCode(const QString &plain);

// Clinic doctors (`ppezeshk`) as the work-group registration steps through them.
struct ClinicDoctor {
    QString firstName;     // NAMEPZ
    QString familyName;    // NAMEPZB
    QString group;         // GROHKAR
    QString councilNumber; // NEZAMPEZESHKI
};
QList<ClinicDoctor> clinicDoctors();

// A row of the work-group staff list `pgroh`.
struct WorkGroupMember {
    qint64 key = 0;
    QString group, name, familyName, councilNumber;
};
QList<WorkGroupMember> workGroupMembers();

// What a work-group registration came to: done, or refused; `message` says which, and why.
struct WorkGroupRegistration {
    bool done = false;
    QString message;
};
// Adds the doctor to `pgroh` (name = first name, nameb = family name, grohkari = group,
// cod1 = council number). Refused (nothing written) when a doctor value is empty, the
// council number is "-", or the chosen user has no job code. The same doctor may be added
// more than once.
WorkGroupRegistration registerWorkGroupMember(const ClinicDoctor &doctor, const QString &userJobCode);
// The same without the user row: for a caller that has chosen the member's user itself.
WorkGroupRegistration addWorkGroupMember(const ClinicDoctor &doctor);
// The texts of the registration: the refusals say what the manager fills in, and where.
QString workGroupMemberAddedText(const ClinicDoctor &doctor);
inline const QString NoDoctorToRegister = QStringLiteral(
    u"پزشکي براي ثبت نمايش داده نشده است. ابتدا پزشک را با گروه کاري و شماره نظام پزشکي در فهرست پزشکان پذيرش "
    u"(صفحه اصلي، «درمانگاهي»، F2) ثبت کنيد.");
inline const QString DoctorWithoutCouncilNumber = QStringLiteral(
    u"شماره نظام پزشکي اين پزشک ثبت نشده است؛ آن را در فهرست پزشکان پذيرش (صفحه اصلي، «درمانگاهي»، F2) وارد کنيد.");
inline const QString DoctorWithoutGroup = QStringLiteral(
    u"گروه کاري اين پزشک تعيين نشده است؛ آن را در فهرست پزشکان پذيرش (صفحه اصلي، «درمانگاهي»، F2) انتخاب کنيد.");
inline const QString UserWithoutJobCode = QStringLiteral(
    u"رديف کاربر پزشک در فهرست کاربران انتخاب نشده است يا کد شغلي ندارد؛ آن را در فهرست بالا انتخاب کنيد.");
void deleteWorkGroupMember(qint64 key);

} // namespace tarvan
