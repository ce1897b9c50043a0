// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <utility>

namespace tarvan {

// One entry of the main window's function-key menu: its key ("F1"..; empty for the exit)
// and the object names of its label and button.
struct MenuEntry {
    QString key;
    QString label;
    QString button;
};

// The menu entries in order, the exit last.
const QList<MenuEntry> &menuEntries();
// The clinic panel's buttons whose state the login decides.
const QStringList &clinicButtons();
// Every object name the login enables or disables: all entries' labels and buttons and the
// clinic buttons above. Those not in a user's enabled set are disabled.
QSet<QString> rightsControlledEntries();

struct JobRights {
    bool known = false;             // the code is one of the defined job codes
    QSet<QString> enabledEntries;   // object names to enable; the rest of the list is disabled
    QString message;                // told to the user when the code is unknown
};

// The rights of a job code ("1".."26", compared as exact text). An unknown code enables
// only the exit entry.
JobRights rightsForJobCode(const QString &jobCode);

// Each job code with its title, in code order (code "26" has no title).
QList<std::pair<QString, QString>> jobTitles();

} // namespace tarvan
