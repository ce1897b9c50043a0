// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two buttons of the hospital window's hidden work panel, reached only by moving the
// keyboard focus onto it: a step through the file-number pool, and the removal of every
// posted sheet.
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan::hospital {

// The file numbers of the pool ATAKHT, in file-number order. Throws db::DbError.
QStringList filePoolNumbers();

// Removing every posted sheet is the manager's: job code "1", or anybody who types the
// management access code (`typedCode`, nothing when nobody was asked).
bool mayClearPostedSheets(const QString &jobCode, const std::optional<QString> &typedCode);
// Deletes every posted sheet header and line in one transaction. Throws db::DbError, and
// then nothing is deleted.
void clearPostedSheets();

} // namespace tarvan::hospital
