// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>

namespace tarvan {

namespace attendance_texts {
inline const QString CodeTaken = QStringLiteral("اين رمز ورود را کارمند ديگري دارد؛ رمز ديگري انتخاب کنيد. چيزي ثبت نشد.");
} // namespace attendance_texts

inline constexpr const char *EntryMarker = "???I";
inline constexpr const char *ExitMarker = "I???";

struct StaffMember {
    qint64 key = 0;
    QString name;         // GROH1
    QString nationalCode; // GROH2, the person's key in the punches
    QString shift;        // COD: "0" day, "1" night
    bool isValid() const { return key != 0; }
};

struct Punch {
    qint64 key = 0;
    QString date, time, name, nationalCode, shift, marker;
};

// The login code as stored: a keyed hash (libsodium generic hash) under a per-installation
// key kept in the settings file and created on first use. Equal codes give equal texts, so
// a lookup is an indexed equality.
QString staffCodeHash(const QString &loginCode);

// Register rows. The login code is hashed before it is written and is never read back; a
// code another row already holds is refused (db::DbError with attendance_texts::CodeTaken)
// and nothing is written. Names and national codes are folded and kept within their columns.
qint64 addStaff(const QString &name, const QString &nationalCode, const QString &loginCode,
                const QString &shift);
void setStaffLoginCode(qint64 staffKey, const QString &loginCode);
StaffMember staffByKey(qint64 staffKey);
// The first register row whose login code is `loginCode`; invalid when none.
StaffMember findStaffByCode(const QString &loginCode);

// Register rows for the grid (the login code is never read back). With a login code, only
// the rows carrying that code.
QList<StaffMember> listStaff(const QString &loginCode = {});
// Saves a grid edit of a register row; an empty login code keeps the stored one.
void updateStaff(qint64 staffKey, const QString &name, const QString &nationalCode, const QString &shift);
void deleteStaff(qint64 staffKey);

// Every punch, in stored order (the punch panel's "Refresh").
QList<Punch> allPunches();
// Saves a grid edit of a punch row.
void updatePunch(const Punch &punch);
void deletePunch(qint64 punchKey);

// A person's punches of one date, in stored order.
QList<Punch> punchesOn(const QString &nationalCode, const QString &date);
// A person's punches whose date begins with `period` (all when empty), by date then time.
QList<Punch> punchesInPeriod(const QString &nationalCode, const QString &period);

// Which punch buttons a lookup shows, by shift and the number of today's punches.
struct PunchButtons {
    bool entry = false;
    bool exit = false;
};
PunchButtons punchButtonsFor(const QString &shift, int punchesToday);

// Whether a manual punch's date ("yyyy/mm/dd") and time ("hh:mm:ss") are fully filled.
bool manualPunchComplete(const QString &date, const QString &time);

// Records an entry or exit with the night-shift split at midnight, in one transaction.
// Does nothing and returns false when the person has no name.
bool recordPunch(const StaffMember &staff, const QString &date, const QString &time, bool entry);

// Worked time of a period: pairs of punches, each pair's time difference in seconds.
struct WorkedTime {
    bool ok = false;
    qint64 seconds = 0;
    QString oddDate;      // a date whose punches do not pair up
    QString invalidTime;  // a punch time that is not a clock time
};
WorkedTime computeWorkedTime(const QString &nationalCode, const QString &period);
// Seconds after midnight of "hh:mm:ss" ("24:00:00" is the end of the day); -1 when invalid.
int clockSeconds(const QString &time);
// "h:mm:ss", hours unpadded and not wrapped at 24.
QString formatWorkedTime(qint64 seconds);

// Before printing the sheet: the shown person's total for the period goes into table `s`.
// Returns the worked time computed (not ok when the punches do not pair up).
WorkedTime preparePrint(const QString &nationalCode, const QString &period);

// The manager's panels: job code "1" or the management access code.
bool attendanceManagerAllowed(const QString &jobCode, const QString &typedAccessCode);

} // namespace tarvan
