// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/management_options.h"

#include "shell/options.h"

namespace tarvan {

const QList<ManagementOption> &managementOptions()
{
    static const QList<ManagementOption> options{
        {QStringLiteral("AP"), QStringLiteral("NUMEPE")},
        {QStringLiteral("APRIN10"), QStringLiteral("OPRATO")},
        {QStringLiteral("APRIN10"), QStringLiteral("TAR1")},
        {QStringLiteral("APRIN10"), QStringLiteral("TAR2")},
        {QStringLiteral("APRIN1"), QStringLiteral("NK")},
        {QStringLiteral("APRIN1"), QStringLiteral("N")},
        {QStringLiteral("APRIN1"), QStringLiteral("NB")},
    };
    return options;
}

void loadManagementOptions()
{
    for (const ManagementOption &o : managementOptions())
        Options::instance().load(o.table, o.column);
}

} // namespace tarvan
