// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/access_code.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "shell/guess_delay.h"
#include "shell/password_hash.h"

namespace tarvan {

namespace {

const QString SelectCodeSql = QStringLiteral("SELECT \"DASTRE\" FROM \"ADASTR\"");
const QString UpdateCodeSql = QStringLiteral("UPDATE \"ADASTR\" SET \"DASTRE\" = ?");
const QString InsertCodeSql = db::insertStatement(QStringLiteral("ADASTR"), {QStringLiteral("DASTRE")});

const QString GuessName = QStringLiteral("management access code");

} // namespace

void setAccessCodeClock(std::function<qint64()> clock)
{
    setGuessClock(std::move(clock));
}

bool checkManagementAccessCode(const QString &typed)
{
    if (typed.isEmpty() || guessWaitRunning(GuessName))
        return false;

    QString stored;
    try {
        stored = db::scalar(SelectCodeSql).toString();
    } catch (const db::DbError &) {
        return false;
    }
    // No code set yet: nothing unlocks, and the typed text is no wrong guess.
    if (stored.isEmpty())
        return false;

    const CodeMatch match = verifyCode(typed, stored);
    if (match != CodeMatch::No) {
        // A hash made from the code's Persian digits gives way to one of its folded spelling.
        if (match == CodeMatch::OldSpelling) {
            try {
                if (const QString folded = hashSecret(codeText(typed)); !folded.isEmpty())
                    db::exec(UpdateCodeSql, {folded});
            } catch (const db::DbError &) {
                // The old hash stays and still opens; the next check tries again.
            }
        }
        guessSucceeded(GuessName);
        return true;
    }
    guessFailed(GuessName);
    return false;
}

bool managementAccessCodeSet()
{
    try {
        return !db::scalar(SelectCodeSql).toString().isEmpty();
    } catch (const db::DbError &) {
        return false;
    }
}

void setManagementAccessCode(const QString &plain)
{
    if (plain.isEmpty())
        return;
    const QString hash = hashSecret(codeText(plain));
    if (hash.isEmpty())
        throw db::DbError(QStringLiteral("the access code could not be hashed"));
    // The table keeps one row; a database created without it gets it here.
    QSqlQuery update = db::exec(UpdateCodeSql, {hash});
    if (update.numRowsAffected() == 0)
        db::exec(InsertCodeSql, {hash});
    guessSucceeded(GuessName);
}

} // namespace tarvan
