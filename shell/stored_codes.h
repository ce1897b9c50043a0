// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace tarvan {

// An access code that unlocks a guarded step (the maintenance step, the hidden settings...).
// Its salted hash is kept in the database, so every workstation accepts the same code; the
// plain code is never stored. Until someone sets it, the code is the one written in the
// workstation's settings file under `settingKey`, or else `defaultCode`; a code written there
// that cannot be read back as written opens nothing.
struct StoredCode {
    const char *markName;
    const char *settingKey;
    const char *defaultCode;
};

// Whether `typed` is the code; its digits count alike in Persian and ASCII (codeText), when
// set and when checked. A wrong code makes the next checks of this code wait, longer
// after each wrong one in a row (shell/guess_delay.h): within the wait every check is
// false without looking at the typed text.
bool storedCodeMatches(const StoredCode &code, const QString &typed);
void setStoredCode(const StoredCode &code, const QString &plain);

// The settings of these codes written in the settings file in a way that cannot be read back
// as written, while the database holds no code of its own for them: until the line is
// mended such a code opens nothing.
QStringList unreadableCodeSettings(std::initializer_list<const StoredCode *> codes);
// Says once which they are, as the program starts.
void tellUnreadableCodeSettings(std::initializer_list<const StoredCode *> codes);

} // namespace tarvan
