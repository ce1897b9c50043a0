// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/stored_codes.h"

#include "db/schema.h"
#include "platform/settings.h"
#include "shell/guess_delay.h"
#include "shell/password_hash.h"

namespace tarvan {

namespace {

QString storedHash(const StoredCode &code)
{
    const QString mark = QString::fromLatin1(code.markName);
    QString stored = db::databaseMarkValue(mark);
    if (looksHashed(stored))
        return stored;
    // First use on this database: take the code this workstation was given (a hash kept by
    // an older version, or a plain code written into the file by hand), else the default.
    const QString key = QString::fromLatin1(code.settingKey);
    const QString fromFile = Settings::value(key).toString();
    stored = looksHashed(fromFile)
        ? fromFile
        : hashSecret(fromFile.isEmpty() ? QString::fromUtf8(code.defaultCode) : fromFile);
    // Another workstation may have stored its hash meanwhile; the first one written holds.
    if (!db::setDatabaseMark(mark, stored, true))
        stored = db::databaseMarkValue(mark);
    if (!fromFile.isEmpty()) {
        // The database holds it now; a plain code must not stay readable in the file.
        auto settings = Settings::open();
        settings->remove(key);
        settings->sync();
    }
    return stored;
}

} // namespace

bool storedCodeMatches(const StoredCode &code, const QString &typed)
{
    const QString name = QString::fromLatin1(code.markName);
    if (typed.isEmpty() || guessWaitRunning(name))
        return false;
    if (verifySecret(typed, storedHash(code))) {
        guessSucceeded(name);
        return true;
    }
    guessFailed(name);
    return false;
}

void setStoredCode(const StoredCode &code, const QString &plain)
{
    if (plain.isEmpty())
        return;
    db::setDatabaseMark(QString::fromLatin1(code.markName), hashSecret(plain));
    guessSucceeded(QString::fromLatin1(code.markName));
}

} // namespace tarvan
