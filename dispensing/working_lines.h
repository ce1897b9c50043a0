// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-operator working rows of the dispensing window: the lines being typed (C) and
// the edit copy of a saved prescription (CC), and the workstation's print options.
#include "db/quantity.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace tarvan::dispensing {

// The operator key of the user row `id` of table u (operatorKeyOf: family name, one blank,
// first name, or the user name when the user has neither). Empty when there is no such user.
QString operatorKeyOfUser(const QString &userId);

// Deletes the operator's working lines of C; other operators' rows stay. Returns how many
// rows went. Throws DbError.
int deleteWorkingLines(const QString &operatorKey);

// Deletes the edit-copy rows (CC) of every operator who is not signed in anywhere; the
// rows of a signed-in operator stay so an edit in progress keeps its old lines. An
// operator key is signed in when a user whose family and first name make that key holds
// its sign-in lock. Returns how many rows went. Throws DbError.
int deleteEditCopiesOfSignedOutOperators();

// Print options of one workstation (APRIN5, keyed by the computer name): 1 ticks a box.
struct WorkstationPrintOptions {
    bool contractCopy = false;   // TADY
    bool patientCopy = false;    // TMARJO
    bool prescriptionText = false; // TAMAL
    bool printOnSave = false;    // TTAK
    bool historyFill = false;    // BNOS
};

// The row of this computer name, or nothing when the workstation has none. Throws DbError.
std::optional<WorkstationPrintOptions> workstationPrintOptions(const QString &computerName);
// Stores one box of this computer's print options ("TADY", "TMARJO", "TAMAL", "TTAK",
// "BNOS"): the row is made on first use with only that column set; the other columns keep
// what they hold. Throws DbError.
void setWorkstationPrintOption(const QString &computerName, const QString &column, bool on);
// The header's history-fill box, stored the same way.
void setWorkstationHistoryFill(const QString &computerName, bool on);

// The item and quantity of one working line (C by its key); none when the line is gone.
// Throws DbError.
struct WorkingLineItem {
    qint64 itemKey = 0;
    Quantity quantity;
};
std::optional<WorkingLineItem> readWorkingLineItem(qint64 line);

// The operator's working lines as the lines grid shows them, in line order: per line the
// values of `WorkingLineGridColumns`, as stored. Throws DbError.
inline const QStringList WorkingLineGridColumns{
    QStringLiteral("RADEF"),  QStringLiteral("NAME1"),  QStringLiteral("FORM"),   QStringLiteral("DOZ"),
    QStringLiteral("NAMBER"), QStringLiteral("SALE"),   QStringLiteral("SALTOT"), QStringLiteral("AKHTEL"),
    QStringLiteral("SAHMSA"), QStringLiteral("SAHMBE"), QStringLiteral("ARTICL"), QStringLiteral("TARKEB"),
    QStringLiteral("COD1"),   QStringLiteral("OPRATO"), QStringLiteral("MOSHAB"), QStringLiteral("PRIMAR")};
QList<QVariantList> readWorkingLineGrid(const QString &operatorKey);

// Of the operator's working lines charged non-insured, the keys (PRIMAR) of those whose item
// the health-services list prices nowhere (no row of its generic code with a price): under a
// plan priced by that list, those lines went non-insured for that reason. Throws DbError.
QSet<qint64> workingLinesOffServicesList(const QString &operatorKey);

} // namespace tarvan::dispensing
