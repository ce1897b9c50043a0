// SPDX-License-Identifier: GPL-3.0-or-later
// Every shell window, and every panel it shows in turn, on the screens pharmacies use: all
// visible controls inside the window and the window inside the screen's work area, no two
// controls over each other, and the window using a larger screen.
#include "db_fixture.h"
#include "geometry_check.h"
#include "platform/settings.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/attendance_window.h"
#include "shell/windows/backup_window.h"
#include "shell/windows/cashier_screen_window.h"
#include "shell/windows/login_window.h"
#include "shell/windows/main_window.h"
#include "shell/windows/management_window.h"
#include "shell/windows/phone_book_window.h"
#include "shell/windows/update_window.h"
#include "shell/windows/window_fit.h"
#include "app/windows/window_order.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace window_fit_test {

using namespace tarvan;

// The faults of one window as it stands on screen, empty when it fits: a layout that needs
// more than the work area, the window leaving it, and what the shared check finds on it.
QStringList geometryFaults(QWidget *window, const QString &state)
{
    QStringList faults;
    const QRect area = window->screen()->availableGeometry();
    const QString where = window->objectName() + QLatin1Char(' ') + state + QLatin1String(": ");
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (least.width() > area.width() || least.height() > area.height() - windows::FrameAllowance)
        faults << where + QStringLiteral("needs %1x%2").arg(least.width()).arg(least.height());
    const QRect frame = window->geometry();
    if (!area.contains(frame))
        faults << where + QStringLiteral("window %1,%2 %3x%4 leaves the screen")
                              .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    for (const QString &offence : test::geometryOffences(window, area))
        faults << where + offence;
    return faults;
}

class ShellWindowFitTest : public QObject
{
    Q_OBJECT

    QStringList m_faults;
    QMap<QString, QSize> m_sizes;
    QSet<QString> m_fixed; // windows shown at their design size

    void check(QWidget *window, const QString &state)
    {
        QTest::qWait(0);
        m_faults << geometryFaults(window, state);
        // A picture of every state beside the test program, for a person to look at.
        const QSize screen = window->screen()->size();
        QDir(QCoreApplication::applicationDirPath()).mkpath(QStringLiteral("screenshots"));
        window->grab().save(QStringLiteral("%1/screenshots/shell-%2x%3-%4-%5.png")
                                .arg(QCoreApplication::applicationDirPath())
                                .arg(screen.width())
                                .arg(screen.height())
                                .arg(window->objectName(), QString(state).replace(QLatin1Char(' '), QLatin1Char('-'))));
        if (!m_fixed.contains(window->objectName()))
            m_sizes.insert(window->objectName() + QLatin1Char(' ') + state, window->size());
    }

    // Shows a window as start-up scales it and its opener shows it.
    void place(QWidget *window, bool maximised)
    {
        if (!windows::keepsDesignSize(window->objectName()))
            windows::scaleToScreen(window);
        else
            m_fixed.insert(window->objectName());
        if (maximised)
            window->showMaximized();
        else
            window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void clickIfShown(QWidget *window, const char *name)
    {
        auto *b = window->findChild<QAbstractButton *>(QLatin1String(name));
        QVERIFY2(b, name);
        QVERIFY2(b->isVisible(), name);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void checkAllWindows()
    {
        test::DbFixture db;
        Messages::setHandler([](const Messages::Request &) { return true; });
        Settings::setValue(QStringLiteral("site/siteMode"), true);
        Session &session = Session::instance();
        session.loadInstallationSettings();
        session.signIn(QStringLiteral("1"), QStringLiteral("F"), QStringLiteral("N"), QStringLiteral("fn"),
                       QStringLiteral("1"));

        TForm1 main;
        main.setObjectName(QStringLiteral("TForm1"));
        place(&main, true);
        main.FormShow();
        check(&main, QStringLiteral("menu"));
        QTest::mouseClick(main.findChild<QPushButton *>(QStringLiteral("Button24")), Qt::LeftButton);
        check(&main, QStringLiteral("site panel and work groups"));
        main.hide();

        TForm8 login;
        place(&login, true);
        check(&login, QStringLiteral("sign-in"));
        login.hide();

        TForm54 management;
        place(&management, false);
        management.openFromMain();
        check(&management, QStringLiteral("users"));
        for (const char *opener : {"Button3", "Button10", "Button16", "Button27"}) {
            clickIfShown(&management, opener);
            check(&management, QString::fromLatin1(opener));
            if (qstrcmp(opener, "Button27") == 0)
                clickIfShown(&management, "Button26");
            else
                management.back();
        }
        clickIfShown(&management, "Button16");
        clickIfShown(&management, "Button30");
        check(&management, QStringLiteral("work-group editor"));
        management.hide();

        TForm52 phoneBook;
        place(&phoneBook, false);
        check(&phoneBook, QStringLiteral("list"));
        phoneBook.hide();

        TForm141 attendance;
        place(&attendance, false);
        check(&attendance, QStringLiteral("clock"));
        clickIfShown(&attendance, "Button1");
        check(&attendance, QStringLiteral("manager panels"));
        attendance.hide();

        TForm50 backup;
        place(&backup, true);
        check(&backup, QStringLiteral("folder"));
        backup.hide();

        TForm130 update;
        place(&update, false);
        check(&update, QStringLiteral("update"));
        update.hide();

        TForm133 cashier;
        place(&cashier, true);
        check(&cashier, QStringLiteral("pre-invoice"));
        cashier.hide();

        Settings::setValue(QStringLiteral("site/siteMode"), false);
        session.loadInstallationSettings();
        session.resetLogin();
        Messages::setHandler({});
    }

private slots:
    void fitsTheScreen_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("1366x768") << 1366 << 768;
        QTest::newRow("1920x1080") << 1920 << 1080;
    }
    void fitsTheScreen()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        const QSize screen = QGuiApplication::primaryScreen()->size();
        if (screen == QSize(width, height)) {
            checkAllWindows();
            for (const QString &f : std::as_const(m_faults))
                qWarning("%s", qPrintable(f));
            QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(QLatin1Char('\n'))));
            if (width == 1920)
                for (auto it = m_sizes.cbegin(); it != m_sizes.cend(); ++it)
                    QVERIFY2(it->width() > 1366 * 3 / 4, qPrintable(it.key() + QStringLiteral(" stays small")));
            return;
        }
        // The screen is fixed when the program starts: run this case again on a screen of
        // that size.
        QCOMPARE(test::rerunOnScreen(QStringLiteral("ShellWindowFitTest"),
                                     QStringLiteral("fitsTheScreen:%1x%2").arg(width).arg(height), width, height),
                 0);
    }
};

TARVAN_TEST(ShellWindowFitTest)

} // namespace window_fit_test
} // namespace

#include "window_fit_test.moc"
