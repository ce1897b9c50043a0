// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/hidden_settings_code.h"

#include "db/database.h"
#include "db/schema.h"
#include "platform/settings.h"
#include "shell/password_hash.h"

#include <optional>
#include <sodium.h>

namespace tarvan {

namespace {

const QString DefaultHiddenSettingsCode = QStringLiteral("51846295");

// The code keyed with the database's key; nullopt when the key cannot be had.
std::optional<QString> keyed(const QString &code)
{
    if (sodium_init() < 0)
        return std::nullopt;
    QByteArray key;
    try {
        key = db::codeHashKey();
    } catch (const db::DbError &) {
        return std::nullopt;
    }
    const QByteArray in = code.toUtf8();
    unsigned char out[crypto_generichash_BYTES];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char *>(in.constData()),
                       static_cast<unsigned long long>(in.size()),
                       reinterpret_cast<const unsigned char *>(key.constData()), static_cast<size_t>(key.size()));
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(out), sizeof out).toBase64());
}

} // namespace

bool hiddenSettingsCodeMatches(const QString &typed)
{
    if (typed.isEmpty())
        return false;
    const std::optional<QString> typedKeyed = keyed(typed);
    if (!typedKeyed)
        return false;
    const QString key = QString::fromLatin1(HiddenSettingsCodeSetting);
    QString stored = Settings::value(key).toString();
    if (!looksHashed(stored)) {
        // First use, or a code written by hand into the file: keep only its hash.
        const std::optional<QString> plain = keyed(stored.isEmpty() ? DefaultHiddenSettingsCode : stored);
        if (!plain)
            return false;
        stored = hashSecret(*plain);
        Settings::setValue(key, stored);
    }
    return verifySecret(*typedKeyed, stored);
}

void setHiddenSettingsCode(const QString &plain)
{
    if (plain.isEmpty())
        return;
    if (const std::optional<QString> k = keyed(plain))
        Settings::setValue(QString::fromLatin1(HiddenSettingsCodeSetting), hashSecret(*k));
}

} // namespace tarvan
