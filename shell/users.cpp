// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/users.h"

#include "db/database.h"
#include "db/dialect.h"
#include "db/signin_lock.h"
#include "db/transaction.h"
#include "shell/password_hash.h"

namespace tarvan {

namespace {

const QString WrongLoginText = QStringLiteral("نام کاربر يا کدعبورصحيح نمي باشد.");
const QString DuplicateUserText = QStringLiteral("نام يا نام خانوادگي يا کد کاربر يا کدعبور تکراري مي باشد امکان ثبت نمي باشد.");
const QString AlreadySignedInText = QStringLiteral("اين کاربر هم اکنون در ايستگاه ديگري وارد شده است.");
const QString SelfDeleteText = QStringLiteral("کاربري که وارد شده است را نمي توان حذف کرد.");
const QString WrongCurrentPasswordText = QStringLiteral("کدعبور فعلي صحيح نمي باشد.");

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

bool requiredMissing(const UserRow &row)
{
    return row.jobCode.isEmpty() || row.userName.isEmpty();
}

} // namespace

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

    // Id, names, stored user name and job code all come from the one row whose password
    // verified.
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1, \"password\" FROM \"u\" WHERE %2").arg(UserColumns, sameUserName()),
                           {userName});
    bool verified = false;
    if (q.next()) {
        result.user = rowFrom(q);
        verified = verifySecret(password, q.value(5).toString());
    }
    if (!verified) {
        result.user = UserRow();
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

UserChange registerUser(const UserRow &row, const QString &password)
{
    UserChange change;
    if (requiredMissing(row) || password.isEmpty())
        return change;
    const QString hash = hashSecret(password);
    if (hash.isEmpty())
        throw db::DbError(QStringLiteral("password hashing failed"));
    db::Transaction tx;
    if (clashes(row, QString())) {
        change.message = DuplicateUserText;
        return change;
    }
    const qint64 id = db::insertReturningKey(
        QStringLiteral("INSERT INTO \"u\" (\"family\", \"name\", \"username\", \"password\", \"user_type\") "
                       "VALUES (?, ?, ?, ?, ?)"),
        QStringLiteral("id"), {row.family, row.name, row.userName, hash, row.jobCode});
    tx.commit();
    change.done = true;
    change.id = QString::number(id);
    return change;
}

UserChange updateUser(const UserRow &row)
{
    UserChange change;
    if (requiredMissing(row))
        return change;
    db::Transaction tx;
    if (clashes(row, row.id)) {
        change.message = DuplicateUserText;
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
    db::exec(QStringLiteral("DELETE FROM \"u\" WHERE \"id\" = ?"), {id.toLongLong()});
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

bool accessCodeIsSet()
{
    return !db::scalar(QStringLiteral("SELECT \"DASTRE\" FROM \"ADASTR\"")).toString().isEmpty();
}

UserChange changePassword(const QString &userName, const QString &currentPassword, const QString &newPassword)
{
    UserChange change;
    if (newPassword.isEmpty())
        return change;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"id\", \"password\" FROM \"u\" WHERE %1").arg(sameUserName()),
                           {userName});
    if (!q.next() || !verifySecret(currentPassword, q.value(1).toString())) {
        change.message = WrongCurrentPasswordText;
        return change;
    }
    const QString hash = hashSecret(newPassword);
    if (hash.isEmpty())
        throw db::DbError(QStringLiteral("password hashing failed"));
    db::exec(QStringLiteral("UPDATE \"u\" SET \"password\" = ? WHERE \"id\" = ?"), {hash, q.value(0).toLongLong()});
    change.done = true;
    change.id = q.value(0).toString();
    return change;
}

} // namespace tarvan
