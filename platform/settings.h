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

    // A text setting as the installation wrote it, read from its line in the file ("group/name"
    // is the line "name=..." under "[group]"). QSettings reads some texts otherwise than they
    // were written: a comma makes a list, ";" starts a comment, "\" an escape and "@" a typed
    // value. A text with a comma is taken as written; one with ";", "\", a quote inside or a
    // leading "@", or an empty one, is Unreadable, never mistaken for an absent setting; so
    // is a setting written on more than one line, or on a line that spells its group or name
    // otherwise (another letter case, the "[General]" section's "group\name").
    struct Written {
        enum class State { Absent, Readable, Unreadable } state = State::Absent;
        QString text; // as written, when Readable
    };
    static Written written(const QString &key);
    // Removes the setting's lines from the file, leaving every other line as it was written
    // (QSettings would write the whole file again, in its own spelling).
    static bool removeWritten(const QString &key);
};

} // namespace tarvan
