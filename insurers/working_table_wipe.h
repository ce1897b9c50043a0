// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wipe of the document windows' working tables: the rows being typed and the edit copies
// of the prescription, purchase, return and transfer windows, for every operator at once,
// except those of operators who are signed in on another workstation (their documents may be
// open right now).
#include <QList>
#include <QString>
#include <QStringList>

namespace tarvan::insurers {

// The tables the wipe empties, in the order it empties them.
QStringList wipedTables();

struct WipeResult {
    int rowsDeleted = 0;
    QStringList keptOperators; // operator keys whose rows stayed because they are signed in
};

// Empties the tables in one transaction. `runningOperator` is the operator key of whoever
// runs the wipe: their own rows go even though they are signed in. Throws db::DbError; then
// nothing is deleted.
WipeResult wipeWorkingTables(const QString &runningOperator);

} // namespace tarvan::insurers
