// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings.h"

#include <QDir>
#include <QStandardPaths>

namespace tarvan {

QString Settings::filePath()
{
    const QString overridden = qEnvironmentVariable("TARVAN_SETTINGS");
    if (!overridden.isEmpty())
        return overridden;
    // The folder is named here rather than taken from the application's names, so that the
    // file is where the README says (~/.config/Tarvan/tarvan.ini) whatever the program is
    // called and in tools and tests too.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                        + QStringLiteral("/Tarvan");
    QDir().mkpath(dir);
    return dir + QStringLiteral("/tarvan.ini");
}

std::unique_ptr<QSettings> Settings::open()
{
    return std::make_unique<QSettings>(filePath(), QSettings::IniFormat);
}

QVariant Settings::value(const QString &key, const QVariant &fallback)
{
    return open()->value(key, fallback);
}

void Settings::setValue(const QString &key, const QVariant &value)
{
    auto settings = open();
    settings->setValue(key, value);
    settings->sync();
}

} // namespace tarvan
