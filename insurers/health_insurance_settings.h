// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-insurance service's connection settings, the one row of APRIN8. The two
// passwords are stored encrypted and come back here as typed.
#include <QString>

namespace tarvan::insurers {

struct HealthConnectionSettings {
    QString terminal;      // R
    QString tokenUser;     // NK
    QString tokenPassword; // B
    QString sessionUser;   // N
    QString sessionPassword; // P
    QString clientIp;      // TB
    QString clientInfo;    // SB
};

enum class HealthSetting { Terminal, TokenUser, TokenPassword, SessionUser, SessionPassword, ClientIp, ClientInfo };

// Reads the row. A password found in the clear (put there outside the program) is
// encrypted in place. A password that cannot be opened reads as empty. Throws db::DbError.
HealthConnectionSettings readHealthConnectionSettings();

// Writes one box's text into its column only (folded; a password encrypted). Throws
// db::DbError (with a Persian message for a text too long for the column).
void writeHealthSetting(HealthSetting setting, const QString &typed);

// What a token and a user session need that the settings leave empty, in one Persian
// message that names each box as the settings panel labels it and says how to fill them;
// empty when nothing is missing.
QString missingHealthSettingsText(const HealthConnectionSettings &s);

// Empties TT, STAR, NP and ST of the row, as every start-up does. Throws db::DbError.
void clearHealthSessionColumns();

} // namespace tarvan::insurers
