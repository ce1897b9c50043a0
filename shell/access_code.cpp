// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/access_code.h"

#include "db/database.h"
#include "shell/password_hash.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>

namespace tarvan {

namespace {

const QString SelectCodeSql = QStringLiteral("SELECT \"DASTRE\" FROM \"ADASTR\"");
const QString UpdateCodeSql = QStringLiteral("UPDATE \"ADASTR\" SET \"DASTRE\" = ?");
const QString InsertCodeSql = QStringLiteral("INSERT INTO \"ADASTR\" (\"DASTRE\") VALUES (?)");

// When the last wrong code was typed, on a monotonic clock (wall-clock changes do not
// shorten or stretch the delay).
struct FailureClock {
    QMutex mutex;
    QElapsedTimer sinceFailure; // invalid while no failure is pending
};

FailureClock &failureClock()
{
    static FailureClock clock;
    return clock;
}

bool withinRetryDelay()
{
    FailureClock &clock = failureClock();
    QMutexLocker lock(&clock.mutex);
    return clock.sinceFailure.isValid() && clock.sinceFailure.elapsed() < AccessCodeRetryDelayMs;
}

void recordFailure()
{
    FailureClock &clock = failureClock();
    QMutexLocker lock(&clock.mutex);
    clock.sinceFailure.start();
}

void forgetFailure()
{
    FailureClock &clock = failureClock();
    QMutexLocker lock(&clock.mutex);
    clock.sinceFailure.invalidate();
}

} // namespace

bool checkManagementAccessCode(const QString &typed)
{
    if (typed.isEmpty() || withinRetryDelay())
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

    if (verifySecret(typed, stored))
        return true;
    recordFailure();
    return false;
}

void setManagementAccessCode(const QString &plain)
{
    if (plain.isEmpty())
        return;
    const QString hash = hashSecret(plain);
    if (hash.isEmpty())
        throw db::DbError(QStringLiteral("the access code could not be hashed"));
    // The table keeps one row; a database created without it gets it here.
    QSqlQuery update = db::exec(UpdateCodeSql, {hash});
    if (update.numRowsAffected() == 0)
        db::exec(InsertCodeSql, {hash});
    forgetFailure();
}

} // namespace tarvan
