// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clinic's medical equipment register: devices (`clinic_TJ1`) with their installation
// place (`TJ3`) and health centre (`TJ4`), and each device's breakdowns and repairs (`TJ2`).
// Devices and repairs are only added and deleted, never changed in place; places and centres
// are kept through their pickers. Every value is written as text from its box.
#include "clinic/reception_lookups.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlRecord>
#include <QVariantMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan::clinic::equipment {

inline const QString DeviceTable = QStringLiteral("clinic_TJ1");
inline const QString RepairTable = QStringLiteral("TJ2");
inline const QString PlaceTable = QStringLiteral("TJ3");
inline const QString CentreTable = QStringLiteral("TJ4");

// A flag column as stored: ticked or not.
inline const QString Ticked = QStringLiteral("TRUE");
inline const QString NotTicked = QStringLiteral("FALSE");

// The device's text columns in the table's order (date columns among them), its six flag
// columns, its date columns, and the columns a save requires in the order it tests them.
const QStringList &deviceTextColumns();
const QStringList &deviceFlagColumns();
const QStringList &deviceDateColumns();
const QStringList &deviceRequiredColumns();
// The columns the device search compares with its boxes.
const QStringList &deviceSearchColumns();
// The repair's text columns, its date columns and its required ones in test order
// ("CODSHENASAE" first: a repair needs a chosen device).
const QStringList &repairTextColumns();
const QStringList &repairDateColumns();
const QStringList &repairRequiredColumns();

// The grids' columns with their titles (the key `PRIMAR` is not among them).
const QList<ListColumn> &deviceListColumns();
const QList<ListColumn> &repairListColumns();

// The values a choice column takes: "VAZEATFELIDASTGAH", "SERVISDEHITAVASOT" and
// "MOTEVASETBRKARI"; empty for any other column.
QStringList choiceItems(const QString &column);

// What the boxes hold: each text column's text as shown (a date box's shown text with its
// separators, "1402/03/  "), and the flag columns whose box is ticked.
struct BoxTexts {
    QHash<QString, QString> texts;
    QSet<QString> ticked;
};

// A save's outcome: the first required column left empty (nothing was written), or the
// new row's key.
struct Saved {
    std::optional<QString> missing;
    qint64 key = 0;
};

// What a save that stopped at `column` tells: the box left empty, or for the place and the
// centre (which are picked, never typed) the button that picks them; nothing was written.
QString missingDeviceBox(const QString &column);
QString missingRepairBox(const QString &column);

// Adds a device from the boxes: dates as their digits ("14020315", "140203", "" for an
// untouched box), every other text folded as typed text is, flags "TRUE" or "FALSE". A text
// longer than its column throws db::DbError with a Persian message and writes nothing.
Saved saveDevice(const BoxTexts &boxes);
// The devices of a centre (`CODMARKAZ`), in the order they were added.
QList<QSqlRecord> devicesOfCentre(const QString &centreCode);
// The devices each of whose searched columns begins with its box's text (dates by their
// digits; an empty box matches any stored text). Nothing while no centre is picked
// (`CODMARKAZ` empty): the search does not run.
std::optional<QList<QSqlRecord>> searchDevices(const QHash<QString, QString> &boxes);
// Deletes a device; its repairs stay.
void deleteDevice(qint64 key);
// The boxes' texts for a listed device: dates shown with their separators, and every flag
// ticked unless it is stored as exactly "FALSE" (an empty flag shows ticked).
BoxTexts deviceBoxes(const QSqlRecord &device);
// A listed device as the register's print shows it: every column by its name, dates with
// their separators ("1404/01/15", not the stored digits).
QVariantMap deviceReportRow(const QSqlRecord &device);

// Adds a repair of `device` from the repair boxes; without a device the save stops at
// "CODSHENASAE" as it does for an empty box.
Saved saveRepair(std::optional<qint64> device, const QHash<QString, QString> &texts);
QList<QSqlRecord> repairsOf(qint64 device);
void deleteRepair(qint64 key);

// Installation places and health centres as their pickers list and edit them.
enum class PickList { Places, Centres };
struct PickRow {
    qint64 key = 0; // PRIMAR; 0 for a row not stored yet
    QString code;   // COD
    QString name;   // MAHALNASB or NAMEDARMANGH
};
QList<PickRow> pickRows(PickList list);
// Inserts (key 0) or changes a row; returns its key. Throws db::DbError, with a Persian
// message when the code or the name is empty (a row nobody could tell from another).
qint64 savePickRow(PickList list, const PickRow &row);
void deletePickRow(PickList list, qint64 key);

} // namespace tarvan::clinic::equipment
