// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The product search panel's lists (TJ1, per operator) and the unit codes of the lines
// (APRIN7): what the searches and the unit-code inquiry store and list. Every statement
// keys the rows by the operator key compared for equality. Functions that touch the
// database throw db::DbError.
#include "platform/health_insurance_service.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tarvan::insurers {

// The result list of the search by generic code, each product followed by a rule of
// `ruleLength` "-" (72 in the result text, 31 in the copy of a chosen code's list).
QStringList genericSearchListing(const QList<health_insurance::IrcProduct> &products, int ruleLength = 72);
// The result lists of the two quick searches.
QStringList quickIrcListing(const QList<health_insurance::QuickProduct> &products);
// The combination search's list: the quick IRC listing's lines, each product followed by a
// rule of 31 "-".
QStringList combinationListing(const QList<health_insurance::QuickProduct> &products);
QStringList quickGenericListing(const QList<health_insurance::QuickProduct> &products);
// The separator of the quick IRC listing, where the list turns blue again.
QString quickIrcSeparator();

// Replaces the operator's product list by the search's products, in one transaction.
void replaceProductList(const QString &operatorKey, const QList<health_insurance::IrcProduct> &products);

// One row of the product list, as its grid shows it.
struct ProductRow {
    QString fullName;       // MADAREKFANI
    QString shape;          // CODSHENASAE
    QString covered;        // NAMDASTGAH
    QString price;          // KESHVARSAZANDH
    QString description;    // SHOMARHSERIAL
    QString interfaceName;  // SHERKATSAZANDH
    QString nationalNumber; // TAJHEZATJANBI1
};
QList<ProductRow> readProductList(const QString &operatorKey);

// The unit codes of one line.
struct UnitCodeRow {
    qint64 key = 0;  // PRIMAR
    QString code;    // NBE
    QString count;   // TARHK1
};
QList<UnitCodeRow> readUnitCodes(const QString &operatorKey, qint64 lineKey);
// Stores a unit code the service accepted for the line (its operator key, its key).
void addUnitCode(const QString &operatorKey, qint64 lineKey, const QString &code, const QString &count);
void deleteUnitCode(const QString &operatorKey, qint64 key);

} // namespace tarvan::insurers
