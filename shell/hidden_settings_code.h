// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include "shell/stored_codes.h"

namespace tarvan {

// The access code that shows the hidden settings panels (terminal registration, insurer
// credentials): one code for every window that asks for it, kept by the database.
inline constexpr StoredCode HiddenSettingsCode{"hidden_settings_code", "security/hiddenSettingsCode", "51846295"};

inline bool hiddenSettingsCodeMatches(const QString &typed)
{
    return storedCodeMatches(HiddenSettingsCode, typed);
}
inline void setHiddenSettingsCode(const QString &plain)
{
    setStoredCode(HiddenSettingsCode, plain);
}

} // namespace tarvan
