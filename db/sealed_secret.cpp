// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/sealed_secret.h"

#include "db/schema.h"

#include <sodium.h>

namespace tarvan::db {

namespace {

constexpr QLatin1StringView Prefix("sealed1:");
// The derivation context: the secrets' key is not the key of the staff-code hashes.
constexpr char Context[crypto_kdf_CONTEXTBYTES + 1] = "secrets1";
constexpr quint64 SubkeyId = 1;

QByteArray secretKey(const QSqlDatabase &db)
{
    if (sodium_init() < 0)
        throw DbError(QStringLiteral("libsodium init failed"));
    const QByteArray master = codeHashKey(db);
    if (master.size() != crypto_kdf_KEYBYTES)
        throw DbError(QStringLiteral("code key of unexpected size"));
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    crypto_kdf_derive_from_key(reinterpret_cast<unsigned char *>(key.data()), size_t(key.size()), SubkeyId, Context,
                               reinterpret_cast<const unsigned char *>(master.constData()));
    return key;
}

struct WipedKey {
    QByteArray bytes;
    ~WipedKey() { sodium_memzero(bytes.data(), size_t(bytes.size())); }
};

} // namespace

bool isSealedSecret(const QString &stored)
{
    return stored.startsWith(Prefix);
}

QString sealSecret(const QString &plain, const QSqlDatabase &db)
{
    if (plain.isEmpty())
        return {};
    const WipedKey key{secretKey(db)};
    QByteArray message = plain.toUtf8();
    QByteArray out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), Qt::Uninitialized);
    auto *nonce = reinterpret_cast<unsigned char *>(out.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char *>(message.constData()),
                          quint64(message.size()), nonce, reinterpret_cast<const unsigned char *>(key.bytes.constData()));
    sodium_memzero(message.data(), size_t(message.size()));
    return Prefix + QString::fromLatin1(out.toBase64());
}

std::optional<QString> openSealedSecret(const QString &stored, const QSqlDatabase &db)
{
    if (!isSealedSecret(stored))
        return std::nullopt;
    const QByteArray raw = QByteArray::fromBase64(stored.mid(Prefix.size()).toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (raw.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return std::nullopt;
    const WipedKey key{secretKey(db)};
    const auto *nonce = reinterpret_cast<const unsigned char *>(raw.constData());
    const qsizetype cipherSize = raw.size() - crypto_secretbox_NONCEBYTES;
    QByteArray plain(cipherSize - crypto_secretbox_MACBYTES, Qt::Uninitialized);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   quint64(cipherSize), nonce,
                                   reinterpret_cast<const unsigned char *>(key.bytes.constData()))
        != 0)
        return std::nullopt;
    QString text = QString::fromUtf8(plain);
    sodium_memzero(plain.data(), size_t(plain.size()));
    return text;
}

} // namespace tarvan::db
