// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/attendance_list.h"

#include "db/dialect.h"
#include "shell/report_request.h"

namespace tarvan {

QList<QVariantMap> attendanceSheetRows(const QString &nationalCode, const QString &period)
{
    return reporting::rowsOf(QStringLiteral("SELECT * FROM \"SANDOG\" WHERE \"GHRO3\" = ? AND %1 "
                                            "ORDER BY \"TAREKH\", \"GHRO1\", \"PRIMAR\"")
                                 .arg(db::startsWithIgnoringCase(QStringLiteral("TAREKH"))),
                             {nationalCode, db::prefixPattern(period)});
}

QList<QVariantMap> attendanceSheetTotals()
{
    return reporting::rowsOf(QStringLiteral("SELECT * FROM \"s\""));
}

} // namespace tarvan
