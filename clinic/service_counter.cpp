// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/service_counter.h"

#include "db/database.h"

namespace tarvan::clinic {

QString workGroupOfUser(const QString &family, const QString &firstName)
{
    return db::scalar(QStringLiteral("SELECT \"grohkari\" FROM \"pgroh\" WHERE \"name\" = ? AND \"nameb\" = ? "
                                     "ORDER BY \"primar\""),
                      {family, firstName})
        .toString();
}

} // namespace tarvan::clinic
