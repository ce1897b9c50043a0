// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/startup.h"

#include "db/database.h"
#include "db/planner_statistics.h"
#include "db/schema.h"
#include "db/signin_lock.h"
#include "insurers/access_codes.h"
#include "shell/messages.h"
#include "shell/hidden_settings_code.h"
#include "shell/session.h"
#include "shell/stock_zeroing.h"
#include "shell/stored_codes.h"
#include "shell/windows/column_titles.h"
#include "shell/windows/login_window.h"
#include "shell/windows/main_window.h"
#include "shell/tariff_rules.h"
#include "shell/windows/date_box.h"
#include "shell/windows/message_box.h"
#include "app/windows/openers.h"
#include "shell/windows/splash_window.h"
#include "shell/windows/window_fit.h"
#include "app/windows/window_order.h"
#include "shell/windows/window_registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>
#include <memory>
#include <utility>

namespace tarvan::windows {

namespace {

// Start-up's timing; off unless asked for (QT_LOGGING_RULES="tarvan.startup.info=true").
Q_LOGGING_CATEGORY(lcStartup, "tarvan.startup", QtWarningMsg)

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

// Qt's own windows and menus (the file chooser, a box's context menu) speak Persian with
// the translation Qt ships for it; without it they stay English, and the log says why.
void loadQtTranslation()
{
    static QTranslator *translator = nullptr;
    if (translator)
        return;
    translator = new QTranslator(qApp);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_fa"), folder)) {
        qCWarning(lcStartup, "Qt's Persian translation (qtbase_fa.qm) is not in %s: Qt's own dialogs stay English",
                  qPrintable(folder));
        return;
    }
    QCoreApplication::installTranslator(translator);
}

// When the program started, for the start-up's own timing in the log.
QElapsedTimer &sinceStart()
{
    static QElapsedTimer clock;
    return clock;
}

// Writes to the log, once, how long after the start the window was first painted.
class FirstPaintLog : public QObject
{
public:
    explicit FirstPaintLog(QWidget *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            qCInfo(lcStartup, "%s painted %lld ms after the start", qPrintable(watched->objectName()),
                   static_cast<long long>(sinceStart().elapsed()));
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void setLoginHook()
{
    TForm1::setLoginWindowOpener([] {
        static bool first = true;
        if (std::exchange(first, false))
            new FirstPaintLog(Form8());
        Form8()->showMaximized();
    });
}

bool startProgram()
{
    if (!sinceStart().isValid())
        sinceStart().start();
    QApplication::setLayoutDirection(Qt::RightToLeft);
    loadQtTranslation();
    applyPersianFont();
    installMaskedTyping();
    keepColumnTitlesWhole();
    keepShownWindowsInFront();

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

    // Only the main window and the sign-in window it opens first are made here, so that the
    // sign-in comes up at once; every other window is made, and fitted to the screen, by its
    // accessor when it is first used.
    setWindowCreatedHook(&fitNewWindow);
    Form1();
    Form8();
    splash->hide();
    splash.reset();

    installOpeners();
    setLoginHook();
    try {
        tellUnreadableCodeSettings({&MaintenanceCode, &HiddenSettingsCode, &insurers::PlanGridCode, &insurers::WipeCode});
    } catch (const db::DbError &e) {
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
    }
    Form1()->showMaximized();
    return true;
}

int runProgram()
{
    sinceStart().start();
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
