// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-insurance window's work rows: the operator's lines (CINTERNET), unit codes
// (APRIN7), prescriber records (APRIN3) and hand-off rows (PADRES). Every statement keys
// the rows by the operator key compared for equality. Every function throws db::DbError.
#include "platform/health_insurance_service.h"

#include "db/money.h"

#include <QList>
#include <QString>
#include <QVariantList>

namespace tarvan::insurers {

// One line of the operator's prescription: the values the drawing and the line editor
// read, and the grid's cells in the order of lineGridColumns().
struct HealthLine {
    qint64 key = 0;               // PRIMAR
    double prescribed = 0;        // NAMBER
    double covered = 0;           // a7
    Rials price;                  // SALE
    Rials sitePrice;              // SALE1
    QString uniqueCodes;          // b3
    QString insuredShare;         // CONTOROL2
    QString organisationShare;    // a9
    QString message;              // NAME3
    QString description;          // a4
    QVariantList cells;
};

// The operator's lines, then the keyless lines among `portalKeys` (rows this workstation's
// portal comparison added).
QList<HealthLine> readHealthLines(const QString &operatorKey, const QList<qint64> &portalKeys = {});

// The texts the line editor writes into one line of the operator.
enum class LineText { Shape, Instruction, Dose }; // a1, b5, a3
void setLineText(const QString &operatorKey, qint64 lineKey, LineText which, const QString &typed);

// What a start-up clears of the operator's rows.
void deleteHandOffRows(const QString &operatorKey);
void deleteHealthLines(const QString &operatorKey);
void deleteUnitCodes(const QString &operatorKey);

// Replaces the operator's prescriber records by the partner answer's entries in one
// transaction; with `write` false only deletes them.
void replacePrescribers(const QString &operatorKey, const health_insurance::TPartnerInfo &answer, bool write);

// Deletes the lines among `keys` that still have no operator key (rows this workstation's
// portal comparison added); keyless rows of other workstations stay.
void deleteKeylessLines(const QList<qint64> &keys);

bool hasHandOffRows(const QString &operatorKey);

} // namespace tarvan::insurers
