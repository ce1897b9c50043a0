// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_steps.h"
#include "app/windows/openers.h"
#include "db/database.h"
#include "platform/settings.h"
#include "shell/messages.h"
#include "shell/session.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace tarvan::test {

void recordMessages(QStringList &texts)
{
    Messages::setHandler([&texts](const Messages::Request &r) {
        texts << r.text;
        return true;
    });
}

void forgetMessages()
{
    Messages::setHandler([](const Messages::Request &) { return true; });
}

void fixNow(const QDateTime &now)
{
    Session::instance().setNowFunction([now] { return now; });
    Session::instance().refreshDate();
}

void releaseNow()
{
    Session::instance().setNowFunction([] { return QDateTime::currentDateTime(); });
}

void enterSiteMode(const QList<std::pair<QString, QString>> &folders)
{
    Settings::setValue(QStringLiteral("site/siteMode"), true);
    for (const auto &[key, folder] : folders)
        Settings::setValue(key, folder);
    Session::instance().loadInstallationSettings();
}

void leaveSiteMode(const QStringList &folderKeys)
{
    Settings::setValue(QStringLiteral("site/siteMode"), false);
    for (const QString &key : folderKeys)
        Settings::setValue(key, QString());
    Session::instance().loadInstallationSettings();
}

void signInTestOperator(const QString &jobCode)
{
    Session::instance().signIn(QString(), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("ab"), jobCode);
}

qint64 signInUser(const QString &family, const QString &name, const QString &userName, const QString &jobCode)
{
    const qint64 user = db::insertReturningKey(
        QStringLiteral("INSERT INTO \"u\" (\"family\", \"name\", \"username\", \"user_type\") VALUES (?, ?, ?, ?)"),
        QStringLiteral("id"), {family, name, userName, jobCode});
    Session::instance().signIn(QString::number(user), family, name, userName, jobCode);
    return user;
}

void useClinicWindows()
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    windows::installOpeners();
}

bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

bool showDispensingHeader(QWidget *dispensing, const QString &operatorName, std::initializer_list<const char *> rows)
{
    if (!showActive(dispensing))
        return false;
    dispensing->findChild<QLineEdit *>(QStringLiteral("Edit8"))->setText(operatorName);
    for (const char *row : rows)
        dispensing->findChild<QWidget *>(QLatin1String(row))->setEnabled(true);
    for (const char *notice : {"Panel33", "Panel42"})
        dispensing->findChild<QWidget *>(QLatin1String(notice))->hide();
    return true;
}

} // namespace tarvan::test
