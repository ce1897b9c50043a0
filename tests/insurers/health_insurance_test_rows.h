// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the health-insurance window tests read back: the stand-in's recorded calls and the
// operator's lines.
#include "db/database.h"
#include "platform/health_insurance_service.h"

#include <QSqlQuery>
#include <QStringList>

namespace tarvan::test {

inline health_insurance::LocalHealthInsuranceService &service()
{
    return *health_insurance::healthInsuranceService();
}

inline QStringList operationsCalled()
{
    QStringList names;
    for (const auto &call : service().calls())
        names << call.operation;
    return names;
}

// The names of the operator's health-insurance lines, in the order they were written.
inline QStringList lineNames(const QString &op)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"NAME1\" FROM \"CINTERNET\" WHERE \"OPRATO\" = ? ORDER BY \"PRIMAR\""),
                           {op});
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

} // namespace tarvan::test
