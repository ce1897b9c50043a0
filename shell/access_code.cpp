// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/access_code.h"

#include "db/database.h"
#include "shell/password_hash.h"

#include <QMutex>
#include <QMutexLocker>
#include <chrono>
#include <optional>

namespace tarvan {

namespace {

const QString SelectCodeSql = QStringLiteral("SELECT \"DASTRE\" FROM \"ADASTR\"");
const QString UpdateCodeSql = QStringLiteral("UPDATE \"ADASTR\" SET \"DASTRE\" = ?");
const QString InsertCodeSql = QStringLiteral("INSERT INTO \"ADASTR\" (\"DASTRE\") VALUES (?)");

// When the last wrong code was typed, on a monotonic clock (wall-clock changes do not
// shorten or stretch the delay).
struct FailureClock {
    QMutex mutex;
    std::function<qint64()> now;
    std::optional<qint64> failedAt; // empty while no failure is pending
};

qint64 steadyNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

FailureClock &failureClock()
{
    static FailureClock clock{{}, steadyNow, {}};
    return clock;
}

bool withinRetryDelay()
{
    FailureClock &clock = failureClock();
    QMutexLocker lock(&clock.mutex);
    return clock.failedAt && clock.now() - *clock.failedAt < AccessCodeRetryDelayMs;
}

void recordFailure()
{
    FailureClock &clock = failureClock();
    QMutexLocker lock(&clock.mutex);
    clock.failedAt = clock.now();
}

void forgetFailure()
{
    FailureClock &clock = failureClock();
    QMutexLocker lock(&clock.mutex);
    clock.failedAt.reset();
}

} // namespace

void setAccessCodeClock(std::function<qint64()> clock)
{
    FailureClock &c = failureClock();
    QMutexLocker lock(&c.mutex);
    c.now = clock ? std::move(clock) : std::function<qint64()>(steadyNow);
    c.failedAt.reset();
}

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
