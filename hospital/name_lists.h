// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hospital's short name lists, each one name column and a row key: the wards, the
// operating rooms, the names under which ward consumables are issued, and the doctors. The
// editors change one row at a time by its key.
#include <QList>
#include <QString>
#include <QStringList>

namespace tarvan::hospital {

enum class NameList { Wards, OperatingRooms, Consumables, Doctors };

struct NameRow {
    qint64 key = 0;
    QString name;
};

// The rows in stored order. Throws db::DbError.
QList<NameRow> nameRows(NameList list);
QStringList names(NameList list);
// Typed names are folded before they are stored. Throws db::DbError.
qint64 addName(NameList list, const QString &name);
void renameName(NameList list, qint64 key, const QString &name);
void removeName(NameList list, qint64 key);

} // namespace tarvan::hospital
