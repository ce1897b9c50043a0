// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The e-prescription text log the insurer windows append to: read one entry at a time in
// the order of insertion, and kept short.
#include <QList>
#include <QString>

namespace tarvan::dispensing {

// Above this many entries a trim removes the oldest TrimmedEntries.
inline constexpr int LogKeptEntries = 100;
inline constexpr int TrimmedEntries = 50;

// Removes the 50 oldest entries when the log holds more than 100, in one statement, so an
// entry appended meanwhile by another workstation is never the one removed. Throws
// db::DbError.
void trimEPrescriptionLog();

// Appends an entry, only when the log already holds one (the log is written only where it
// has been started: an empty log stays empty); true when the entry was written. Throws
// db::DbError.
bool appendEPrescriptionLog(const QString &text);

// The keys of the entries, oldest first. Throws db::DbError.
QList<qint64> ePrescriptionLogKeys();

// The text of one entry; empty when it is gone. Throws db::DbError.
QString ePrescriptionLogText(qint64 key);

} // namespace tarvan::dispensing
