// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a prescription print writes and reads: the operator's header and totals rows that
// the templates take their header from, the running number, the lines the templates print.
#include "db/money.h"
#include "shell/report_request.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

namespace tarvan::dispensing {

// The payable box as a print reads it: a whole number of rials, 64 bits wide.
struct PrintPayable {
    enum class State { Ok, Empty, NotNumber, Negative };
    State state = State::Empty;
    Rials rials;
};
PrintPayable readPrintPayable(const QString &text);

// The message for a payable that is empty or no number; nothing is staged or printed then.
QString unreadablePayableMessage(const QString &text);

// Column and value, in the order written; every value is stored as text.
using PrintColumns = QList<QPair<QString, QString>>;

// The columns of the header row, in the order a print writes them.
const QStringList &printHeaderColumns();
// The columns of the totals row.
const QStringList &printTotalsColumns();

// Replaces the operator's header and totals rows by these, in one transaction, so the
// templates never see the header of one print with the totals of another. Only known
// columns are written. Throws DbError.
void stagePrintRows(const QString &operatorKey, const PrintColumns &header, const PrintColumns &totals);

// The saved prescriptions of this visit date (yyyymmdd) and sale type: where the running
// number starts when the box is empty. Throws DbError.
qint64 savedPrescriptionsOfDay(const QString &visitCompact, const QString &saleType);

// The lines a print hands to its templates and how many of them are non-insured: the
// operator's working lines, or the saved lines of a prescription just saved (whose working
// lines the save has already removed), both in line order. Throw DbError.
QList<QVariantMap> workingPrintLines(const QString &operatorKey);
QList<QVariantMap> savedPrintLines(qint64 number);
int nonInsuredCount(const QList<QVariantMap> &lines);

// The lines with the operator's staged header and totals rows, as the templates take them.
// Throws DbError.
reporting::ReportData printData(const QString &operatorKey, const QList<QVariantMap> &lines);

} // namespace tarvan::dispensing
