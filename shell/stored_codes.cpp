// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/stored_codes.h"

#include "db/schema.h"
#include "platform/settings.h"
#include "shell/guess_delay.h"
#include "shell/messages.h"
#include "shell/password_hash.h"

namespace tarvan {

namespace {

// The code's line of the settings file as it may be used: a hash written there that asks
// more of each check than hashCostBounded allows is as unreadable as a line that cannot be
// read back as written.
Settings::Written writtenCode(const StoredCode &code)
{
    Settings::Written fromFile = Settings::written(QString::fromLatin1(code.settingKey));
    if (fromFile.state == Settings::Written::State::Readable && looksHashed(fromFile.text)
        && !hashCostBounded(fromFile.text))
        return {Settings::Written::State::Unreadable, {}};
    return fromFile;
}

QString storedHash(const StoredCode &code)
{
    const QString mark = QString::fromLatin1(code.markName);
    QString stored = db::databaseMarkValue(mark);
    if (looksHashed(stored))
        return stored;
    // First use on this database: take the code this workstation was given (a hash kept by
    // an older version, or a plain code written into the file by hand), else the default.
    // A code written in a way that cannot be read back as written opens nothing (the start
    // said so): it must never fall back to the default every installation shares.
    const QString key = QString::fromLatin1(code.settingKey);
    const Settings::Written fromFile = writtenCode(code);
    if (fromFile.state == Settings::Written::State::Unreadable)
        return {};
    const bool given = fromFile.state == Settings::Written::State::Readable;
    stored = !given ? hashSecret(QString::fromUtf8(code.defaultCode))
             : looksHashed(fromFile.text) ? fromFile.text
                                          : hashSecret(codeText(fromFile.text));
    // Another workstation may have stored its hash meanwhile; the first one written holds.
    if (!db::setDatabaseMark(mark, stored, true))
        stored = db::databaseMarkValue(mark);
    // The database holds it now; a plain code must not stay readable in the file.
    if (given)
        Settings::removeWritten(key);
    return stored;
}

} // namespace

bool storedCodeMatches(const StoredCode &code, const QString &typed)
{
    const QString name = QString::fromLatin1(code.markName);
    if (typed.isEmpty() || guessWaitRunning(name))
        return false;
    const CodeMatch match = verifyCode(typed, storedHash(code));
    if (match != CodeMatch::No) {
        // A hash made from the code's Persian digits gives way to one of its folded spelling,
        // which one check opens.
        if (match == CodeMatch::OldSpelling) {
            const QString folded = hashSecret(codeText(typed));
            if (!folded.isEmpty())
                db::setDatabaseMark(name, folded);
        }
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
    db::setDatabaseMark(QString::fromLatin1(code.markName), hashSecret(codeText(plain)));
    guessSucceeded(QString::fromLatin1(code.markName));
}

QStringList unreadableCodeSettings(std::initializer_list<const StoredCode *> codes)
{
    QStringList keys;
    for (const StoredCode *code : codes) {
        const QString key = QString::fromLatin1(code->settingKey);
        // Once the database holds a code the file's line is no longer read; a held hash that
        // asks too much of each check opens nothing either.
        const QString held = db::databaseMarkValue(QString::fromLatin1(code->markName));
        if (looksHashed(held) ? !hashCostBounded(held) : writtenCode(*code).state == Settings::Written::State::Unreadable)
            keys << key;
    }
    return keys;
}

void tellUnreadableCodeSettings(std::initializer_list<const StoredCode *> codes)
{
    const QStringList keys = unreadableCodeSettings(codes);
    if (keys.isEmpty())
        return;
    Messages::tell(QStringLiteral("اين رمزها در فايل تنظيمات %1 به همان صورتي که نوشته شده اند خوانده نمي شوند "
                                  "(خالي اند، دو بار نوشته شده اند، نام يا گروهشان با حروف ديگري نوشته شده است، "
                                  "رمز درهم شده اي دارند که براي هر بررسي بيش از اندازه حافظه و زمان مي خواهد، "
                                  "يا نويسه اي چون ; يا \\ يا \" يا @ در آن هاست) و تا درست نوشته نشوند "
                                  "هيچ قفلي را باز نمي کنند: %2")
                      .arg(Settings::filePath(), keys.join(QStringLiteral("، "))),
                  Messages::Icon::Warning);
}

} // namespace tarvan
