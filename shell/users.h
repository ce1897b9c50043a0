// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/job_rights.h"

#include <QList>
#include <QString>

namespace tarvan {

// A row of the user table as windows see it. The password hash never leaves this layer.
struct UserRow {
    QString id;
    QString family;    // the first name, typed under "نام" (the users list's heading)
    QString name;      // the family name, typed under "نام خانوادگي"
    QString userName;
    QString jobCode;
};

// What a login attempt came to.
enum class SignInStatus {
    SignedIn,
    EmptyUserName,    // nothing checked, not counted
    EmptyPassword,    // nothing checked, not counted
    Wrong,            // no such user or wrong password; counted
    WrongThirdTime,   // the third wrong attempt of the run: the program ends after the message
    AlreadySignedIn,  // the name holds a session elsewhere; not counted
    Delayed,          // wrong attempts under this name came too fast; nothing checked, not counted
};

struct SignInResult {
    SignInStatus status = SignInStatus::Wrong;
    UserRow user;       // filled when signed in
    JobRights rights;   // filled when signed in
    QString message;    // what the user is told (empty when nothing is told)
};

// The login's checks and its count of wrong attempts in this run. A successful login takes
// the session's sign-in lock for the stored user name; the caller then fills the session.
// Wrong attempts are also kept per user name in the database: from the third on, the next
// attempt under that name must wait, twice as long after each further one (up to a
// minute), in this run, after a restart and on every workstation; a sign-in clears them.
class SignIn
{
public:
    static constexpr int MaxFailures = 3;
    static constexpr int FailuresBeforeDelay = 2;
    static constexpr qint64 FirstDelayMs = 1000;
    static constexpr qint64 MaxDelayMs = 60000;
    // The wait after `failures` wrong attempts under one name.
    static qint64 delayAfter(int failures);

    // Throws db::DbError when the user table cannot be read.
    SignInResult attempt(const QString &userName, const QString &password);
    int failures() const { return m_failures; }

private:
    int m_failures = 0;
};

// The outcome of a change to the user table: done, or refused with a message (an empty
// message means the refusal is silent, as for a new user with a required box empty).
struct UserChange {
    bool done = false;
    QString message;
    QString id;         // the new row's id after a registration
};

// Every user, without passwords, in id order.
QList<UserRow> listUsers();
bool anyUserExists();
// Whether the login offers the first-manager registration: only on a database whose first
// manager was never registered (a mark written with the schema) and that has no user.
bool firstStartPending();
// Registers the first manager (job code "1") under the two names (`family` is the box
// captioned "نام", as in the users list) and closes the first start; refused with a message
// when another workstation or an earlier run already did. Throws db::DbError.
UserChange registerFirstManager(const QString &userName, const QString &password,
                                const QString &family = QString(), const QString &name = QString());

// Registers a user; `row.id` is ignored. Refused when the job code, the password or the user
// name is empty, or when the user name (any letter case) or the first name is already used
// (the operator key family + " " + name must stay one person's). Throws db::DbError.
UserChange registerUser(const UserRow &row, const QString &password);
// Saves an edited row (not its password) under the same checks, the row itself excepted.
UserChange updateUser(const UserRow &row);
// Deletes a user; the signed-in user (`signedInId`) and the last user with job code "1"
// cannot be deleted (nor can that last manager be given another job code by updateUser).
UserChange deleteUser(const QString &id, const QString &signedInId);
// The manager sets a user's password (the list never shows one). Empty does nothing.
UserChange setUserPassword(const QString &id, const QString &newPassword);
// What the users window says after a save: the new user, or the edited row (and whether its
// password was set too). The user is named by the two names, or by the user name when the
// row has none.
QString userRegisteredText(const UserRow &row);
QString userEditedText(const UserRow &row, bool passwordSet);

// Whether a management access code is stored (the code itself is never shown).
bool accessCodeIsSet();
// Sets a new password after the current one verified. An empty new password does nothing.
UserChange changePassword(const QString &userName, const QString &currentPassword,
                          const QString &newPassword);

} // namespace tarvan
