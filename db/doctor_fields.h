// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "db/database.h"

#include <QList>
#include <QString>

namespace tarvan::db {

// The doctors' medical fields a pharmacy needs before its first insured prescription: a new
// doctor can only be registered with a medical field whose group is known, and no window adds
// medical fields. Each text has a code of its own; the group is the text the prescription cap
// and the free-line rule compare.
struct FieldSeed {
    QString code;
    QString description; // CNEZAT.Desc, the text the prescription's header keeps
    QString group;       // CNEZAG.GrpDesc
};

namespace field_groups {
inline const QString General = QStringLiteral(u"عمومي");
inline const QString Consultant = QStringLiteral(u"متخصص");
inline const QString Midwife = QStringLiteral(u"مامايي");
inline const QString Dentist = QStringLiteral(u"دندانپزشك");
} // namespace field_groups

const QList<FieldSeed> &doctorFieldSeed();

// Writes the medical fields and their groups when both tables are empty (a fresh database, or
// one that never had any); a database that holds medical fields of its own keeps them as they
// are. Tells whether it wrote. Joins the open transaction, or runs in one of its own.
bool seedDoctorFields(const QSqlDatabase &db = Database::connection());

} // namespace tarvan::db
