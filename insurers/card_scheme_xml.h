// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card scheme's file of a period: the members' clinic visits and pharmacy sales as
// "NonXml" records of a "ReaderDataset", in Windows-1256 with CR LF line ends.
#include "db/money.h"

#include <QVariantMap>
#include <QByteArray>
#include <QString>
#include <optional>

namespace tarvan::insurers {

// The pharmacy's centre code in the scheme (first row of its settings table), and storing
// the one chosen from the list of centres.
QString schemeCentreCode();
void storeSchemeCentreCode(const QString &code);

// "1" for hours 06 to 13, "2" for 14 to 21, "3" for 22 to 05; empty when the time does not
// begin with an hour from 00 to 23.
QString shiftOfTime(const QString &time);

struct SchemeFile {
    qint64 visits = 0;
    Rials visitTotal;
    qint64 sales = 0;
    Rials saleTotal;
    QByteArray bytes;   // the whole file, when it could be built
    QString error;      // why it could not (a payment that is no number, a character)
};

// Builds the file of the period ("yyyy/mm/dd" texts, both ends included) for `centre`;
// the counts and totals hold what was added up to a failure.
SchemeFile buildSchemeFile(const QString &from, const QString &to, const QString &centre);

// The candidate visits and sales of the period, as the window lists them.
QString schemeVisitsQuery();
QString schemeSalesQuery();
// The rows those statements give for a period, and the list of centres to choose from.
QList<QVariantMap> schemeVisits(const QString &from, const QString &to);
QList<QVariantMap> schemeSales(const QString &from, const QString &to);
QList<QVariantMap> schemeCentres();

} // namespace tarvan::insurers
