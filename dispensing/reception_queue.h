// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clinic's admissions of a day as the dispensing window lists them, their fee rows, the
// drug-delivery mark of a fee row and the scanned pictures of an admission's prescription.
#include "dispensing/reception_texts.h"
#include "shell/grid_column.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <array>

namespace tarvan::dispensing {

using tarvan::GridColumn;

// The windows that list the day's admissions: the dispensing window and the clinic's service
// counter.
enum class AdmissionGrid { Dispensing, ServiceCounter };
// The admission grid's visible columns, in order, with that window's titles; every
// admission row also holds PRIMAR and NAMECO.
const QList<GridColumn> &admissionColumns(AdmissionGrid grid = AdmissionGrid::Dispensing);
// The fee grid's visible columns, in order; every fee row also holds PRIM and PRIMAR.
const QList<GridColumn> &feeColumns();

enum class AdmissionOrder { ByKey, ByQueueNumber };

// The admissions of the date (a Persian date text). Throws DbError.
QList<QSqlRecord> admissionsOfDay(const QString &date, AdmissionOrder order);
// The admissions of the date with this queue number; a text that is no whole number finds none.
QList<QSqlRecord> admissionsWithQueueNumber(const QString &date, const QString &number);
// The admissions of the date with this booklet number.
QList<QSqlRecord> admissionsWithBooklet(const QString &date, const QString &booklet);

// The fee rows of an admission, the newest last. Throws DbError.
QList<QSqlRecord> feeRowsOf(qint64 admission);

// Marks the drugs of a paid fee row as delivered; a row not paid as stored stays as it is.
// True when the row was marked. Throws DbError.
bool markDelivered(qint64 feeRow);
// Marks the drugs of a fee row as not delivered, whatever its payment state. Throws DbError.
void markNotDelivered(qint64 feeRow);

// The files of the admission's first, second and third picture: the scan folder text followed
// by the admission key and "A.JPG", "B.JPG", "C.JPG", matched without regard to letter case; an
// empty folder text names files of the current folder. An empty path where there is no file.
std::array<QString, 3> admissionPictures(const QString &scanFolder, qint64 admission);

} // namespace tarvan::dispensing
