// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A prescription fetched from the health-insurance service by its print code: the header
// values it gives the window, its items turned into the operator's lines (CINTERNET), and
// its fields as the log lists them. Every statement keys the rows by the operator key
// compared for equality.
#include "platform/health_insurance_service.h"

#include <QString>
#include <QStringList>

namespace tarvan::insurers {

// The operator's lines of the health-insurance prescription.
inline const QString HealthInsuranceLines = QStringLiteral("CINTERNET");

// A number in its shortest decimal form: 2 as "2", 0.5 as "0.5", 2.5 as "2.5".
QString shortestDecimal(double value);
// A count from the service as the two-decimal count columns keep it; throws db::DbError
// with a Persian message when they cannot hold it.
QString storedCount(double count);

// What the fetched prescription writes into the window's header.
struct FetchedHeader {
    QString samadCode;         // the prescription's SAMAD code
    QString creationDate;      // the day it was written
    QString contractPartyName; // the prescriber's name
    QString councilNumber;     // the prescriber's council number
    QString partner;           // phone, a blank, licence name
};
FetchedHeader fetchedHeader(const health_insurance::TFetchPrescriptionInfoByPrintCodeResult &answer);

// The line an item becomes, its values as the table stores them.
struct FetchedLine {
    QString genericCode;    // COD5
    QString name;           // NAME1
    QString count;          // NAMBER and SALEINTERNET, shortest decimal
    QString shape;          // a1
    QString instruction;    // b5, the service's frequency word
    QString dose;           // a3
    double perPeriod = 0;   // TEDADROZE
    QString checkCode;      // a10 and b6
    qint32 price = 0;       // SALE
    qint32 references = 0;  // id
    qint32 combination = 0; // b1
    QString description;    // a4
    QString dosageText;     // a6: the Persian frequency text, the count per period, the description
    QString nationalNumber; // a2
};
FetchedLine fetchedLine(const health_insurance::SubscriptionInfo &item);

// Replaces the operator's lines by one line per item of the answer (item code 0, no line
// number), in one transaction. A value that no column can hold refuses the whole answer
// and leaves the earlier lines. Throws db::DbError.
void replaceWithFetchedLines(const QString &operatorKey,
                             const health_insurance::TFetchPrescriptionInfoByPrintCodeResult &answer);

// The answer's fields as the log lists them, each its name, a blank and its value: the
// header, then each item with its delivered entries.
QStringList fetchedPrescriptionLog(const health_insurance::TFetchPrescriptionInfoByPrintCodeResult &answer);

} // namespace tarvan::insurers
