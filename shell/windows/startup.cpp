// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/startup.h"

#include "db/database.h"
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
    installMessageBoxes();

    try {
        db::Database::open(db::ConnectionSettings::fromSettingsFile());
        db::Schema::instance().apply();
    } catch (const db::DbError &e) {
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
        return false;
    }

    Session &session = Session::instance();
    session.loadInstallationSettings();
    session.startClock();

    auto splash = std::make_unique<TSplashForm>();
    scaleToScreen(splash.get());
    splash->show();
    createWindows(firstCreationList());
    splash->repaint();
    createWindows(secondCreationList());
    splash->hide();
    splash.reset();

    installOpeners();
    setLoginHook();
    Form1()->showMaximized();
    return true;
}

void finishProgram()
{
    destroyAll();
    try {
        db::SignInLock::release();
    } catch (const db::DbError &) {
        // The connection is closing anyway; the server frees the lock with it.
    }
    db::Database::close();
}

} // namespace tarvan::windows
