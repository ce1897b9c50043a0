// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/access_codes.h"

#include "db/schema.h"
#include "platform/settings.h"
#include "shell/password_hash.h"

#include <QRegularExpression>
#include <sodium.h>

namespace tarvan::insurers {

namespace {

const QString DefaultPlanGridCode = QStringLiteral("8697");
const QString DefaultWipeCode = QStringLiteral("597326");

// The code keyed with the database's key; this, not the code itself, is what gets hashed.
QString keyed(const QString &plain)
{
    if (sodium_init() < 0)
        return {};
    const QByteArray key = db::codeHashKey();
    const QByteArray in = plain.toUtf8();
    unsigned char out[crypto_generichash_BYTES];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char *>(in.constData()),
                       static_cast<unsigned long long>(in.size()),
                       reinterpret_cast<const unsigned char *>(key.constData()), static_cast<size_t>(key.size()));
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(out), sizeof out).toBase64());
}

void store(const char *setting, const QString &plain)
{
    Settings::setValue(QString::fromLatin1(setting), hashSecret(keyed(plain)));
}

bool matches(const char *setting, const QString &fallback, const QString &typed)
{
    if (typed.isEmpty())
        return false;
    QString stored = Settings::value(QString::fromLatin1(setting)).toString();
    if (!looksHashed(stored)) {
        // First use, or a code written by hand into the file: keep only its hash.
        store(setting, stored.isEmpty() ? fallback : stored);
        stored = Settings::value(QString::fromLatin1(setting)).toString();
    }
    return verifySecret(keyed(typed), stored);
}

} // namespace

bool isPlanGridCodeForm(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,7}$"));
    return form.match(text).hasMatch();
}

bool planGridCodeMatches(const QString &typed)
{
    return isPlanGridCodeForm(typed) && matches(PlanGridCodeSetting, DefaultPlanGridCode, typed);
}

bool setPlanGridCode(const QString &plain)
{
    if (!isPlanGridCodeForm(plain))
        return false;
    store(PlanGridCodeSetting, plain);
    return true;
}

bool wipeCodeMatches(const QString &typed)
{
    return matches(WipeCodeSetting, DefaultWipeCode, typed);
}

bool setWipeCode(const QString &plain)
{
    if (plain.isEmpty())
        return false;
    store(WipeCodeSetting, plain);
    return true;
}

} // namespace tarvan::insurers
