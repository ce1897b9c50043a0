// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace tarvan {

// The access code that shows the hidden settings panels (terminal registration, insurer
// credentials). One setting for every window that asks for it, kept in the settings file
// only as a salted hash of the code keyed with the database's own key, so that the file alone
// does not let the code be guessed offline. The first check stores the hash of the default.
inline constexpr const char *HiddenSettingsCodeSetting = "security/hiddenSettingsCode";

// True when `typed` is the code. False for an empty text, and when the database's key cannot
// be read. A hash stored for another database never matches; removing the setting brings the
// default code back.
bool hiddenSettingsCodeMatches(const QString &typed);
// Stores the hash of `plain` as the code; an empty text changes nothing.
void setHiddenSettingsCode(const QString &plain);

} // namespace tarvan
