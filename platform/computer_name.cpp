// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/computer_name.h"

#include "platform/settings.h"

#include <QSysInfo>

namespace tarvan {

QString computerNameFromHost(const QString &hostName)
{
    const QString label = hostName.section(QLatin1Char('.'), 0, 0).trimmed();
    // Upper-case first: a few characters grow when upper-cased, and the cut must hold after.
    return label.toUpper().left(ComputerNameMaxLength);
}

QString ComputerNameOf()
{
    const QString overridden =
        Settings::value(QStringLiteral("workstation/computerName")).toString().trimmed();
    if (!overridden.isEmpty())
        return overridden.left(ComputerNameMaxLength);
    return computerNameFromHost(QSysInfo::machineHostName());
}

} // namespace tarvan
