// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The social-security service's credentials, the one row of tamintoken. The password and
// the client secret are stored encrypted and come back here as typed.
#include <QString>

namespace tarvan::insurers {

struct SocialCredentials {
    QString username;     // E_username
    QString password;     // E_Password
    QString clientId;     // E_SoftwareClientID
    QString clientSecret; // E_SoftwareClientSecret
};

enum class SocialCredential { Username, Password, ClientId, ClientSecret };

// Reads the row; an empty table gives empty credentials. A secret found in the clear is
// encrypted in place; one that cannot be opened reads as empty. Throws db::DbError.
SocialCredentials readSocialCredentials();

// Writes one edit's text into its column only (the row made when missing; a secret
// encrypted). Throws db::DbError.
void writeSocialCredential(SocialCredential which, const QString &typed);

// The credentials a token needs that are empty (the user name and the password), in one
// Persian message that names them as the credentials panel labels them and says how to fill
// them; empty when none is.
QString missingSocialCredentialsText(const SocialCredentials &c);

} // namespace tarvan::insurers
