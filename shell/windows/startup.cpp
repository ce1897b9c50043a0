// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/startup.h"

#include "db/database.h"
#include "db/planner_statistics.h"
#include "db/schema.h"
#include "db/signin_lock.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/login_window.h"
#include "shell/windows/main_window.h"
#include "shell/tariff_rules.h"
#include "shell/windows/message_box.h"
#include "shell/windows/openers.h"
#include "shell/windows/splash_window.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_order.h"
#include "shell/windows/window_registry.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <memory>

namespace tarvan::windows {

namespace {

void applyPersianFont()
{
    const QStringList families{QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Naskh Arabic")};
    for (const QString &family : families) {
        if (QFontDatabase::hasFamily(family)) {
            QFont font(family);
            font.setPointSize(10);
            QApplication::setFont(font);
            return;
        }
    }
}

void createWindows(const QList<WindowCreation> &list)
{
    for (const WindowCreation &creation : list) {
        QWidget *window = creation.create();
        if (!keepsDesignSize(creation.className))
            scaleToScreen(window);
    }
}

} // namespace

void setLoginHook()
{
    TForm1::setLoginWindowOpener([] { Form8()->showMaximized(); });
}

bool startProgram()
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    applyPersianFont();

    // The splash goes up before the database is reached, so that a slow or silent server
    // leaves the user looking at what the program is waiting for.
    auto splash = std::make_unique<TSplashForm>();
    scaleToScreen(splash.get());
    splash->show();
    try {
        const db::ConnectionSettings settings = db::ConnectionSettings::fromSettingsFile();
        splash->showStatus(db::Database::openingText(settings));
        db::Database::open(settings);
        db::Schema::instance().apply();
        db::refreshPlannerStatistics();
    } catch (const db::DbError &e) {
        splash->hide();
        splash.reset();
        db::Database::close();
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
        return false;
    }
    splash->showStatus(QString());

    Session &session = Session::instance();
    session.loadInstallationSettings();
    session.startClock();

    createWindows(firstCreationList());
    splash->repaint();
    createWindows(secondCreationList());
    splash->hide();
    splash.reset();
    createWindows(lastCreationList());

    installOpeners();
    setLoginHook();
    Form1()->showMaximized();
    return true;
}

int runProgram()
{
    installMessageBoxes();
    if (!startProgram())
        return 1;
    const int rc = QApplication::exec();
    finishProgram();
    return rc;
}

void finishProgram()
{
    destroyAll();
    try {
        db::SignInLock::release();
    } catch (const db::DbError &) {
        // The connection is closing anyway; the server frees the lock with it.
    }
    db::optimizePlannerStatistics();
    db::Database::close();
}

} // namespace tarvan::windows
