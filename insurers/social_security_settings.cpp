// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/social_security_settings.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "db/schema.h"
#include "db/sealed_secret.h"
#include "db/text_fold.h"
#include "db/transaction.h"

#include <QSqlQuery>
#include <QStringList>

namespace tarvan::insurers {

namespace {

const QString CredentialsTable = QStringLiteral("tamintoken");

QString credentialColumn(SocialCredential c)
{
    switch (c) {
    case SocialCredential::Username: return QStringLiteral("E_username");
    case SocialCredential::Password: return QStringLiteral("E_Password");
    case SocialCredential::ClientId: return QStringLiteral("E_SoftwareClientID");
    case SocialCredential::ClientSecret: return QStringLiteral("E_SoftwareClientSecret");
    }
    return {};
}

bool isSecret(SocialCredential c)
{
    return c == SocialCredential::Password || c == SocialCredential::ClientSecret;
}

// Editing a field of an empty table creates the row.
void storeCredential(const QString &column, const QString &value)
{
    if (!db::scalar(QStringLiteral("SELECT 1 FROM \"tamintoken\"")).isValid())
        db::exec(db::insertStatement(QStringLiteral("tamintoken"), {},
                                     db::FixedValues{{QStringLiteral("E_username"), QStringLiteral("''")}}));
    db::exec(QStringLiteral("UPDATE \"tamintoken\" SET %1 = ?").arg(db::quoted(column)), {value});
}

QString openSecret(SocialCredential c, const QString &stored)
{
    if (stored.isEmpty())
        return {};
    if (!db::isSealedSecret(stored)) {
        storeCredential(credentialColumn(c), db::sealSecret(stored));
        return stored;
    }
    return db::openSealedSecret(stored).value_or(QString());
}

} // namespace

SocialCredentials readSocialCredentials()
{
    db::Transaction tx;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"E_username\", \"E_Password\", \"E_SoftwareClientID\", "
                                          "\"E_SoftwareClientSecret\" FROM \"tamintoken\""));
    SocialCredentials s;
    if (q.next()) {
        s.username = q.value(0).toString();
        const QString password = q.value(1).toString();
        s.clientId = q.value(2).toString();
        const QString secret = q.value(3).toString();
        q.finish();
        s.password = openSecret(SocialCredential::Password, password);
        s.clientSecret = openSecret(SocialCredential::ClientSecret, secret);
    }
    q.finish();
    tx.commit();
    return s;
}

void writeSocialCredential(SocialCredential which, const QString &typed)
{
    const QString column = credentialColumn(which);
    // A secret is kept as typed (only control characters removed): the service compares
    // it letter for letter.
    const QString value =
        isSecret(which) ? db::sealSecret(withoutControls(typed)) : db::savedText(CredentialsTable, column, typed);
    db::Transaction tx;
    storeCredential(column, value);
    tx.commit();
}

QString missingSocialCredentialsText(const SocialCredentials &c)
{
    QStringList missing;
    if (c.username.trimmed().isEmpty())
        missing << QStringLiteral(u"«نام کاربري»");
    if (c.password.trimmed().isEmpty())
        missing << QStringLiteral(u"«رمز عبور»");
    if (missing.isEmpty())
        return {};
    return QStringLiteral(u"براي دريافت توکن از سرويس تامين اجتماعي اين موارد خالي است: %1.\n"
                          u"دکمه «مشخصات» را بزنيد، کد دسترسي تنظيمات پنهان را در کادر بالاي آن بنويسيد و "
                          u"Enter بزنيد، سپس کادرها را پر کنيد و «توکن» را بزنيد.")
        .arg(missing.join(QStringLiteral(u"، ")));
}

} // namespace tarvan::insurers
