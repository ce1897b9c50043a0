// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/password_hash.h"

#include <QByteArray>
#include <atomic>
#include <mutex>
#include <sodium.h>

namespace tarvan {

namespace {

bool sodiumReady()
{
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = sodium_init() >= 0; });
    return ready;
}

std::atomic<bool> &lowestCost()
{
    static std::atomic<bool> lowest{false};
    return lowest;
}

bool fastHashRequested()
{
    return lowestCost().load();
}

// Wipes the clear text's bytes once they are no longer needed.
struct WipedBytes {
    QByteArray bytes;
    explicit WipedBytes(const QString &text) : bytes(text.toUtf8()) {}
    ~WipedBytes()
    {
        if (!bytes.isEmpty())
            sodium_memzero(bytes.data(), size_t(bytes.size()));
    }
    WipedBytes(const WipedBytes &) = delete;
    WipedBytes &operator=(const WipedBytes &) = delete;
};

} // namespace

QString hashSecret(const QString &plain)
{
    if (!sodiumReady())
        return {};
    const bool fast = fastHashRequested();
    const unsigned long long ops =
        fast ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
    const size_t mem =
        fast ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;

    WipedBytes secret(plain);
    char out[crypto_pwhash_argon2id_STRBYTES] = {};
    if (crypto_pwhash_argon2id_str(out, secret.bytes.constData(),
                                   static_cast<unsigned long long>(secret.bytes.size()), ops, mem)
        != 0)
        return {};
    return QString::fromLatin1(out);
}

bool looksHashed(const QString &value)
{
    return (value.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX))
            || value.startsWith(QLatin1String(crypto_pwhash_argon2i_STRPREFIX)))
        && value.size() < int(crypto_pwhash_STRBYTES);
}

bool verifySecret(const QString &plain, const QString &stored)
{
    if (!looksHashed(stored) || !sodiumReady())
        return false;
    const QByteArray encoded = stored.toLatin1();
    // An embedded NUL or a non-Latin-1 character (turned into '?') is not a hash we wrote.
    if (encoded.contains('\0') || QString::fromLatin1(encoded) != stored)
        return false;
    WipedBytes secret(plain);
    return crypto_pwhash_str_verify(encoded.constData(), secret.bytes.constData(),
                                    static_cast<unsigned long long>(secret.bytes.size()))
        == 0;
}

void useLowestHashCost(bool lowest)
{
    lowestCost().store(lowest);
}

} // namespace tarvan
