// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clinic staff list `ppezeshk` and the work groups `PGROHCAR` as the reception reads and
// edits them. A personal code is stored only as its keyed hash and never read back.
#include <QList>
#include <QString>
#include <optional>

namespace tarvan::clinic {

// What the staff list shows for a personal code that is set (the code itself is never shown).
inline const QString StaffCodeSet = QStringLiteral(u"ثبت شده");

struct StaffRow {
    qint64 id = 0;
    QString firstName;     // NAMEPZ
    QString lastName;      // NAMEPZB
    QString specialty;     // TAKHASOS
    QString tariff;        // TARIFH
    QString workGroup;     // GROHKAR
    QString specialtyCode; // MOJAVEZ
    QString councilNumber; // NEZAMPEZESHKI
    bool hasCode = false;  // a personal code is set (`pasword` holds only its hash)
};

// Every staff row, by work group and last name.
QList<StaffRow> staffList();
// The staff rows whose last name begins with the typed text (all of them for an empty text),
// in the order they were registered.
QList<StaffRow> staffByLastNamePrefix(const QString &typed);
// The first staff row whose personal code is `typedCode`; nothing for an empty text.
std::optional<StaffRow> staffByCode(const QString &typedCode);

// Saves a grid edit (id 0 inserts a row and returns its id). A non-empty `newCode` replaces
// the stored personal code by its hash; an empty one keeps it. Texts are folded and checked
// against their widths. Throws db::DbError.
qint64 saveStaffRow(const StaffRow &row, const QString &newCode = {});
void deleteStaffRow(qint64 id);
// Files the staff row under a work group.
void setStaffGroup(qint64 id, const QString &group);

struct WorkGroup {
    qint64 id = 0;
    QString name; // grohcar
};
QList<WorkGroup> workGroups();
// Inserts (id 0) or renames a work group; returns its id. Throws db::DbError.
qint64 saveWorkGroup(const WorkGroup &group);
void deleteWorkGroup(qint64 id);

} // namespace tarvan::clinic
