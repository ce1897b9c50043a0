// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/password_hash.h"

#include "db/text_fold.h"

#include <QByteArray>
#include <QStringList>
#include <algorithm>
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

bool hashCostBounded(const QString &value)
{
    if (!looksHashed(value))
        return false;
    // "$argon2id$v=19$m=65536,t=2,p=1$salt$hash": the parameters are the fourth piece, or the
    // third in the older form without a version.
    const QStringList pieces = value.split(QLatin1Char('$'));
    const qsizetype at = pieces.size() == 6 ? 3 : pieces.size() == 5 ? 2 : -1;
    if (at < 0)
        return false;
    unsigned long long memory = 0;
    unsigned long long passes = 0;
    unsigned long long lanes = 0;
    const QStringList parameters = pieces.at(at).split(QLatin1Char(','));
    if (parameters.size() != 3)
        return false;
    const std::pair<const char *, unsigned long long *> named[] = {{"m=", &memory}, {"t=", &passes}, {"p=", &lanes}};
    for (qsizetype i = 0; i < 3; ++i) {
        const QString &p = parameters.at(i);
        if (!p.startsWith(QLatin1String(named[i].first)))
            return false;
        const QString digits = p.mid(2);
        // Digits only: no sign, no blank, no leading zero, at most ten of them.
        if (digits.isEmpty() || digits.size() > 10 || (digits.size() > 1 && digits.front() == QLatin1Char('0'))
            || !std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return false;
        *named[i].second = digits.toULongLong();
    }
    return memory >= 1 && passes >= 1 && lanes >= 1 && memory <= MaxHashMemoryKiB && lanes <= MaxHashLanes
        && memory * passes <= MaxHashWorkKiB;
}

QString codeText(const QString &typed)
{
    return asciiDigits(typed);
}

CodeMatch verifyCode(const QString &typed, const QString &stored)
{
    const QString folded = codeText(typed);
    if (verifySecret(folded, stored))
        return CodeMatch::Yes;
    if (std::none_of(folded.cbegin(), folded.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; })
        || !hashCostBounded(stored))
        return CodeMatch::No;
    // The same code with its digits in either of the other spellings a code could have been
    // hashed from before codes were folded.
    for (const char16_t zero : {char16_t(0x06F0), char16_t(0x0660)}) {
        QString spelled = folded;
        for (QChar &c : spelled)
            if (c >= u'0' && c <= u'9')
                c = QChar(char16_t(zero + (c.unicode() - u'0')));
        if (verifySecret(spelled, stored))
            return CodeMatch::OldSpelling;
    }
    return CodeMatch::No;
}

bool verifySecret(const QString &plain, const QString &stored)
{
    if (!hashCostBounded(stored) || !sodiumReady())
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
