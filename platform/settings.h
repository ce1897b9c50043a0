// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSettings>
#include <QString>
#include <memory>

namespace tarvan {

// The installation's settings file (INI). Its path is TARVAN_SETTINGS when set, otherwise
// "Tarvan/tarvan.ini" in the user's configuration folder. Tests point TARVAN_SETTINGS at a
// temporary file. Keys are grouped: "database/...", "site/...", "workstation/...".
class Settings
{
public:
    static QString filePath();
    // A fresh QSettings on the settings file; cheap, do not keep it across calls.
    static std::unique_ptr<QSettings> open();
    static QVariant value(const QString &key, const QVariant &fallback = {});
    static void setValue(const QString &key, const QVariant &value);
};

} // namespace tarvan
