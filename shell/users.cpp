// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/users.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/signin_lock.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "shell/password_hash.h"

#include <QDateTime>
#include <QStringList>

#include <optional>
#include <utility>

namespace tarvan {

namespace {

const QString WrongLoginText = QStringLiteral("نام کاربر يا کدعبورصحيح نمي باشد.");
const QString DuplicateUserText = QStringLiteral("نام يا نام خانوادگي يا کد کاربر يا کدعبور تکراري مي باشد امکان ثبت نمي باشد.");
const QString AlreadySignedInText = QStringLiteral("اين کاربر هم اکنون در ايستگاه ديگري وارد شده است.");
const QString SelfDeleteText = QStringLiteral("کاربري که وارد شده است را نمي توان حذف کرد.");
const QString WrongCurrentPasswordText = QStringLiteral("کدعبور فعلي صحيح نمي باشد.");
const QString LastManagerText = QStringLiteral("آخرين کاربر با کد شغل 1 (مدير) را نمي توان حذف کرد يا کد شغل او را تغيير داد.");
const QString FirstStartClosedText = QStringLiteral("ثبت مدير اول ديگر ممکن نيست؛ کاربري از قبل ثبت شده است.");
const QString ManagerJobCode = QStringLiteral("1");
const QString DelayedText = QStringLiteral("ورود با اين نام کاربر تا %1 ثانيه ديگر ممکن نيست.");

const QString UserColumns = QStringLiteral("\"id\", \"family\", \"name\", \"username\", \"user_type\"");

// User names compare without case, as the unique index on them does.
QString sameUserName()
{
    return db::equalsIgnoringCase(QStringLiteral("username"));
}

UserRow rowFrom(const QSqlQuery &q)
{
    return UserRow{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                   q.value(3).toString(), q.value(4).toString()};
}

// A second user with the same user name or first name is refused: the name would sign in as
// two people, and the first name is part of the operator key every working table is kept by.
bool clashes(const UserRow &row, const QString &exceptId)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM \"u\" WHERE (%1 OR \"name\" = ?)").arg(sameUserName());
    QVariantList params{row.userName, row.name};
    if (!exceptId.isEmpty()) {
        sql += QStringLiteral(" AND \"id\" <> ?");
        params << exceptId.toLongLong();
    }
    return db::scalar(sql, params).toLongLong() > 0;
}

// User names are compared as folded text, as every typed text is: a name typed with the
// Persian yeh finds the same name stored with the Arabic one.
UserRow folded(UserRow row)
{
    row.userName = foldInput(row.userName);
    row.family = foldInput(row.family);
    row.name = foldInput(row.name);
    return row;
}

// The last user with the manager's job code cannot go: without one nobody could manage
// users again. On PostgreSQL the managers' rows are locked, so two managers removing each
// other at once cannot both succeed.
bool isLastManager(qint64 id)
{
    QString sql = QStringLiteral("SELECT \"id\" FROM \"u\" WHERE \"user_type\" = ?");
    if (db::Database::dialect() == db::Dialect::PostgreSQL)
        sql += QStringLiteral(" FOR UPDATE");
    QSqlQuery q = db::exec(sql, {ManagerJobCode});
    bool listed = false;
    int managers = 0;
    while (q.next()) {
        ++managers;
        listed = listed || q.value(0).toLongLong() == id;
    }
    return listed && managers == 1;
}

qint64 insertUser(const UserRow &row, const QString &hash)
{
    return db::insertReturningKey(
        db::insertStatement(QStringLiteral("u"),
                            {QStringLiteral("family"), QStringLiteral("name"), QStringLiteral("username"),
                             QStringLiteral("password"), QStringLiteral("user_type")}),
        QStringLiteral("id"), {row.family, row.name, row.userName, hash, row.jobCode});
}

// Wrong attempts are kept under the name as typed, folded and in lower case, so that
// spelling variants of one name share their count.
QString delayKey(const QString &userName)
{
    return foldInput(userName).trimmed().toLower().left(100);
}

qint64 remainingDelayMs(const QString &key)
{
    const QVariant until = db::scalar(
        QStringLiteral("SELECT \"wait_until\" FROM \"signin_delay\" WHERE \"username\" = ?"), {key});
    return until.isValid() ? qMax<qint64>(0, until.toLongLong() - QDateTime::currentMSecsSinceEpoch()) : 0;
}

void recordFailure(const QString &key)
{
    db::Transaction tx;
    QSqlQuery counted = db::exec(
        QStringLiteral("UPDATE \"signin_delay\" SET \"failures\" = \"failures\" + 1 WHERE \"username\" = ?"), {key});
    if (counted.numRowsAffected() == 0)
        db::exec(db::insertStatement(QStringLiteral("signin_delay"), {QStringLiteral("username")},
                                     db::FixedValues{{QStringLiteral("failures"), QStringLiteral("1")},
                                                     {QStringLiteral("wait_until"), QStringLiteral("0")}}),
                 {key});
    const int failures =
        db::scalar(QStringLiteral("SELECT \"failures\" FROM \"signin_delay\" WHERE \"username\" = ?"), {key}).toInt();
    db::exec(QStringLiteral("UPDATE \"signin_delay\" SET \"wait_until\" = ? WHERE \"username\" = ?"),
             {QDateTime::currentMSecsSinceEpoch() + SignIn::delayAfter(failures), key});
    tx.commit();
}

bool requiredMissing(const UserRow &row)
{
    return row.jobCode.isEmpty() || row.userName.isEmpty();
}

// The refusal of a user row with empty required boxes, naming them by their captions.
QString missingBoxesText(const UserRow &row, const QString *password)
{
    QStringList missing;
    if (row.userName.isEmpty())
        missing << QStringLiteral("کد کاربر");
    if (password && password->isEmpty())
        missing << QStringLiteral("کد عبور");
    if (row.jobCode.isEmpty())
        missing << QStringLiteral("کدشغل کاربر");
    return QStringLiteral("اين خانه ها خالي است: %1؛ کاربر ثبت نشد.").arg(missing.join(QStringLiteral("، ")));
}

// Registers the row with its password unless `refusal`, asked inside the registration's
// transaction, names a reason; nothing is done when a required value is missing.
template <typename Refusal>
UserChange insertWithPassword(const UserRow &row, const QString &password, Refusal refusal)
{
    UserChange change;
    if (requiredMissing(row) || password.isEmpty()) {
        change.message = missingBoxesText(row, &password);
        return change;
    }
    const QString hash = hashSecret(password);
    if (hash.isEmpty())
        throw db::DbError(QStringLiteral("password hashing failed"));
    db::Transaction tx;
    if (const QString reason = refusal(); !reason.isEmpty()) {
        change.message = reason;
        return change;
    }
    const qint64 id = insertUser(row, hash);
    tx.commit();
    change.done = true;
    change.id = QString::number(id);
    return change;
}

} // namespace

qint64 SignIn::delayAfter(int failures)
{
    if (failures <= FailuresBeforeDelay)
        return 0;
    const int doublings = failures - FailuresBeforeDelay - 1;
    return doublings >= 6 ? MaxDelayMs : qMin(MaxDelayMs, FirstDelayMs << doublings);
}

SignInResult SignIn::attempt(const QString &userName, const QString &password)
{
    SignInResult result;
    if (userName.isEmpty()) {
        result.status = SignInStatus::EmptyUserName;
        return result;
    }
    if (password.isEmpty()) {
        result.status = SignInStatus::EmptyPassword;
        return result;
    }
    const QString key = delayKey(userName);
    if (const qint64 wait = remainingDelayMs(key); wait > 0) {
        result.status = SignInStatus::Delayed;
        result.message = DelayedText.arg((wait + 999) / 1000);
        return result;
    }

    // Id, names, stored user name and job code all come from the one row whose password
    // verified. The row is read and its statement finished before the slow hash check: a
    // statement left open would keep this connection on an old snapshot of a SQLite
    // database, and the writes below would then fail at once while another workstation
    // saves, instead of waiting their turn.
    std::optional<std::pair<UserRow, QString>> stored;
    {
        QSqlQuery q = db::exec(QStringLiteral("SELECT %1, \"password\" FROM \"u\" WHERE %2").arg(UserColumns, sameUserName()),
                               {foldInput(userName)});
        if (q.next())
            stored.emplace(rowFrom(q), q.value(5).toString());
    }
    bool verified = false;
    if (stored) {
        result.user = stored->first;
        verified = verifySecret(password, stored->second);
    }
    if (!verified) {
        result.user = UserRow();
        recordFailure(key);
        ++m_failures;
        result.status = m_failures >= MaxFailures ? SignInStatus::WrongThirdTime : SignInStatus::Wrong;
        result.message = WrongLoginText;
        return result;
    }

    if (!db::SignInLock::acquire(result.user.userName)) {
        result.status = SignInStatus::AlreadySignedIn;
        result.message = AlreadySignedInText;
        result.user = UserRow();
        return result;
    }
    m_failures = 0;
    db::exec(QStringLiteral("DELETE FROM \"signin_delay\" WHERE \"username\" = ?"), {key});
    // Someone signed in, so the database is past its first start for good: an emptied user
    // table later must not offer the first-manager registration again.
    if (db::hasDatabaseMark(QString::fromLatin1(db::FirstStartMark)))
        db::takeDatabaseMark(QString::fromLatin1(db::FirstStartMark));
    result.status = SignInStatus::SignedIn;
    result.rights = rightsForJobCode(result.user.jobCode);
    result.message = result.rights.message;
    return result;
}

QList<UserRow> listUsers()
{
    QList<UserRow> rows;
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1 FROM \"u\" ORDER BY \"id\"").arg(UserColumns));
    while (q.next())
        rows << rowFrom(q);
    return rows;
}

bool anyUserExists()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"u\"")).toLongLong() > 0;
}

bool firstStartPending()
{
    return db::hasDatabaseMark(QString::fromLatin1(db::FirstStartMark)) && !anyUserExists();
}

UserChange registerFirstManager(const QString &userName, const QString &password, const QString &family,
                                const QString &name)
{
    UserRow row;
    row.userName = foldInput(userName);
    row.family = foldInput(family).trimmed();
    row.name = foldInput(name).trimmed();
    row.jobCode = ManagerJobCode;
    return insertWithPassword(row, password, [] {
        // Taking the mark is what allows the registration, so of two workstations registering
        // at once only one does.
        const bool closed = anyUserExists() || !db::takeDatabaseMark(QString::fromLatin1(db::FirstStartMark));
        return closed ? FirstStartClosedText : QString();
    });
}

UserChange registerUser(const UserRow &typed, const QString &password)
{
    const UserRow row = folded(typed);
    return insertWithPassword(row, password,
                              [&] { return clashes(row, QString()) ? DuplicateUserText : QString(); });
}

UserChange updateUser(const UserRow &typed)
{
    UserChange change;
    const UserRow row = folded(typed);
    if (requiredMissing(row)) {
        change.message = missingBoxesText(row, nullptr);
        return change;
    }
    db::Transaction tx;
    if (clashes(row, row.id)) {
        change.message = DuplicateUserText;
        return change;
    }
    if (row.jobCode != ManagerJobCode && isLastManager(row.id.toLongLong())) {
        change.message = LastManagerText;
        return change;
    }
    db::exec(QStringLiteral("UPDATE \"u\" SET \"family\" = ?, \"name\" = ?, \"username\" = ?, \"user_type\" = ? "
                            "WHERE \"id\" = ?"),
             {row.family, row.name, row.userName, row.jobCode, row.id.toLongLong()});
    tx.commit();
    change.done = true;
    change.id = row.id;
    return change;
}

UserChange deleteUser(const QString &id, const QString &signedInId)
{
    UserChange change;
    if (id.isEmpty())
        return change;
    if (id == signedInId) {
        change.message = SelfDeleteText;
        return change;
    }
    db::Transaction tx;
    if (isLastManager(id.toLongLong())) {
        change.message = LastManagerText;
        return change;
    }
    db::exec(QStringLiteral("DELETE FROM \"u\" WHERE \"id\" = ?"), {id.toLongLong()});
    tx.commit();
    change.done = true;
    return change;
}

UserChange setUserPassword(const QString &id, const QString &newPassword)
{
    UserChange change;
    if (id.isEmpty() || newPassword.isEmpty())
        return change;
    const QString hash = hashSecret(newPassword);
    if (hash.isEmpty())
        throw db::DbError(QStringLiteral("password hashing failed"));
    db::exec(QStringLiteral("UPDATE \"u\" SET \"password\" = ? WHERE \"id\" = ?"), {hash, id.toLongLong()});
    change.done = true;
    change.id = id;
    return change;
}

namespace {

QString shownName(const UserRow &row)
{
    const QString names = (row.family.trimmed() + QLatin1Char(' ') + row.name.trimmed()).trimmed();
    return names.isEmpty() ? row.userName.trimmed() : names;
}

} // namespace

QString userRegisteredText(const UserRow &row)
{
    return QStringLiteral(u"کاربر «%1» ثبت شد.").arg(shownName(row));
}

QString userEditedText(const UserRow &row, bool passwordSet)
{
    return passwordSet ? QStringLiteral(u"ويرايش کاربر «%1» و کدعبور تازه او ثبت شد.").arg(shownName(row))
                       : QStringLiteral(u"ويرايش کاربر «%1» ثبت شد.").arg(shownName(row));
}

bool accessCodeIsSet()
{
    return !db::scalar(QStringLiteral("SELECT \"DASTRE\" FROM \"ADASTR\"")).toString().isEmpty();
}

UserChange changePassword(const QString &userName, const QString &currentPassword, const QString &newPassword)
{
    UserChange change;
    if (newPassword.isEmpty())
        return change;
    // Read and finished before the hash checks and the write, as at sign-in.
    qint64 id = 0;
    QString storedHash;
    bool found = false;
    {
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"id\", \"password\" FROM \"u\" WHERE %1").arg(sameUserName()),
                               {foldInput(userName)});
        if (q.next()) {
            found = true;
            id = q.value(0).toLongLong();
            storedHash = q.value(1).toString();
        }
    }
    if (!found || !verifySecret(currentPassword, storedHash)) {
        change.message = WrongCurrentPasswordText;
        return change;
    }
    const QString hash = hashSecret(newPassword);
    if (hash.isEmpty())
        throw db::DbError(QStringLiteral("password hashing failed"));
    db::exec(QStringLiteral("UPDATE \"u\" SET \"password\" = ? WHERE \"id\" = ?"), {hash, id});
    change.done = true;
    change.id = QString::number(id);
    return change;
}

} // namespace tarvan
