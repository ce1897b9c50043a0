// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start the window tests share: the messages recorded, the clock and the user set, and a
// window shown and brought to the front the way the program brings it, before the test
// drives it with keys and clicks.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

class QWidget;

namespace tarvan::test {

// Every message is answered as Enter answers it (its one button, or "yes") and its text is
// appended to `texts`, which must outlive the handler (a test object's member does).
void recordMessages(QStringList &texts);

// Every message is answered "yes" and forgotten, as between tests.
void forgetMessages();

// The session's clock stands at `now` and the working date follows it.
void fixNow(const QDateTime &now);
// The session's clock is the real one again.
void releaseNow();

// Site mode (a clinic's or hospital's own windows) on, with the folder settings, and the
// installation settings read again.
void enterSiteMode(const QList<std::pair<QString, QString>> &folders);
// Site mode off, the folder settings emptied and the installation settings read again.
void leaveSiteMode(const QStringList &folderKeys);

// The operator the window tests work as without a user row: family "a", first name "b"
// (shown as "a b"), user name "ab".
inline const QString TestOperator = QStringLiteral("a b");
void signInTestOperator(const QString &jobCode = QStringLiteral("1"));

// A user row with the names, user name and job code, signed in as the sign-in window signs
// it in (the session holds the row's key); returns the key.
qint64 signInUser(const QString &family, const QString &name, const QString &userName, const QString &jobCode);

// The clinic's windows as the program sets them up: right to left, and reaching one another
// (and the report viewer) through the openers the assembly hands them.
void useClinicWindows();

// Shows the window and activates it; true once it is the active window.
bool showActive(QWidget *window);

// The dispensing window as its header tests start: shown and active, the operator's name in
// its box (Edit8), the header's rows `rows` open to entry as a sale type opens them, and the
// two notice panels (Panel33, Panel42) out of the way. False when the window does not become
// active.
bool showDispensingHeader(QWidget *dispensing, const QString &operatorName,
                          std::initializer_list<const char *> rows = {"Panel18", "Panel19", "Panel20"});

} // namespace tarvan::test
