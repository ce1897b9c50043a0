// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the catalogue's and the stock windows read from the database beside the item list.
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace tarvan::catalogue {

// The health-services price list as the list window shows it: per row the key, name,
// price, insurance condition and five-digit code, in that order. The name prefix wins
// while it holds text; otherwise the code; otherwise the whole list. Throws db::DbError.
QList<QVariantList> healthServiceRows(const QString &namePrefix, const QString &code);

// The operator's report header row(s) that the stock reports print. Throws db::DbError.
QList<QVariantMap> operatorReportHeader(const QString &operatorKey);

} // namespace tarvan::catalogue
