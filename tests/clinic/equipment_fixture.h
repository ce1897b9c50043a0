// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small equipment register: two centres, two places, and a device whose every box is
// filled, to be varied by each test.
#include "clinic/equipment_register.h"
#include "db/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace tarvan::test::equipment {

using namespace tarvan::clinic::equipment;

inline const QString CentreCode = QStringLiteral("12");
inline const QString CentreName = QStringLiteral(u"درمانگاه مرکزي");
inline const QString OtherCentreCode = QStringLiteral("31");
inline const QString OtherCentreName = QStringLiteral(u"درمانگاه شرق");
inline const QString PlaceCode = QStringLiteral("4");
inline const QString PlaceName = QStringLiteral(u"اتاق عمل");

inline QString stateActive() { return choiceItems(QStringLiteral("VAZEATFELIDASTGAH")).at(0); }
inline QString stateHalf() { return choiceItems(QStringLiteral("VAZEATFELIDASTGAH")).at(1); }

// Every box filled as a person fills them; dates as their boxes show them.
inline BoxTexts fullDevice(const QString &code = QStringLiteral("EQ-100"), const QString &name = QStringLiteral(u"الکتروشوک"),
                           const QString &year = QStringLiteral("1402/03/15"), const QString &centre = CentreCode)
{
    BoxTexts b;
    for (const QString &column : deviceTextColumns())
        b.texts.insert(column, column.toLower() + QStringLiteral("-x"));
    b.texts[QStringLiteral("CODSHENASAE")] = code;
    b.texts[QStringLiteral("NAMDASTGAH")] = name;
    b.texts[QStringLiteral("SHOMARHSERIAL")] = QStringLiteral("SN-") + code;
    b.texts[QStringLiteral("SHOMARHAMVAL")] = QStringLiteral("77") + code.right(3);
    b.texts[QStringLiteral("SALRAHANDAZI")] = year;
    b.texts[QStringLiteral("GARANTI_AS")] = QStringLiteral("1402/03/  ");
    b.texts[QStringLiteral("GARANTI_TA")] = QStringLiteral("    /  /  ");
    b.texts[QStringLiteral("MAHALNASB_D")] = PlaceName;
    b.texts[QStringLiteral("CODMAHAL")] = PlaceCode;
    b.texts[QStringLiteral("MARKAZDARMANI")] = centre == CentreCode ? CentreName : OtherCentreName;
    b.texts[QStringLiteral("CODMARKAZ")] = centre;
    b.texts[QStringLiteral("VAZEATFELIDASTGAH")] = stateActive();
    b.texts[QStringLiteral("SERVISDEHITAVASOT")] = choiceItems(QStringLiteral("SERVISDEHITAVASOT")).at(1);
    b.texts[QStringLiteral("MOTEVASETBRKARI")] = choiceItems(QStringLiteral("MOTEVASETBRKARI")).at(0);
    b.ticked = {QStringLiteral("SERVISDEHIMONAZAM"), QStringLiteral("PARASTAR"), QStringLiteral("DOKTOR")};
    return b;
}

inline QSqlRecord storedRow(const QString &table, qint64 key)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT * FROM \"%1\" WHERE \"PRIMAR\" = ?").arg(table), {key});
    return q.next() ? q.record() : QSqlRecord();
}

inline qint64 rowCount(const QString &table)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toLongLong();
}

} // namespace tarvan::test::equipment
