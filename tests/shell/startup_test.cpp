// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db/schema.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "app/windows/startup.h"
#include "shell/windows/login_window.h"
#include "app/windows/window_order.h"
#include "dispensing/windows/dispensing_window.h"
#include "db_fixture.h"
#include "test_registry.h"
#include <QLineEdit>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace startup_test {

using namespace tarvan;

// Points the program at a settings file in `dir` that names the database file `dbFile`.
void useSettingsIn(const QTemporaryDir &dir, const QString &dbFile, const QString &pharmacyName = {})
{
    const QString settingsFile = dir.path() + QStringLiteral("/tarvan.ini");
    {
        QSettings s(settingsFile, QSettings::IniFormat);
        s.setValue(QStringLiteral("database/path"), dbFile);
        if (!pharmacyName.isEmpty())
            s.setValue(QStringLiteral("site/pharmacyName"), pharmacyName);
    }
    qputenv("TARVAN_SETTINGS", settingsFile.toUtf8());
}

class StartupTest : public QObject
{
    Q_OBJECT
private slots:
    void startsOnAnEmptyDataFolder()
    {
        QTemporaryDir dir;
        const QString dbFile = dir.path() + QStringLiteral("/data/tarvan.sqlite");
        QDir().mkpath(dir.path() + QStringLiteral("/data"));
        useSettingsIn(dir, dbFile, QStringLiteral("داروخانه آزمون"));
        QStringList told;
        Messages::setHandler([&](const Messages::Request &r) { told << r.text; return false; });

        QVERIFY(windows::startProgram());
        QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('\n'))));
        TForm1 *main = Form1();
        QVERIFY(main->isVisible());
        QCOMPARE(main->objectName(), QStringLiteral("TForm1"));
        QCOMPARE(main->windowTitle(), QStringLiteral("نرم افزار تاروان نسخه 519"));
        QCOMPARE(main->layoutDirection(), Qt::RightToLeft);
        // Qt's own dialogs and menus speak Persian: its translation is loaded.
        for (const auto &[context, text] : {std::pair{"QFileDialog", "Look in:"}, std::pair{"QWidgetTextControl", "&Copy"},
                                            std::pair{"QPlatformTheme", "Cancel"}})
            QVERIFY2(QCoreApplication::translate(context, text) != QLatin1String(text), text);
        QCOMPARE(main->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(), QStringLiteral("داروخانه آزمون"));
        QCOMPARE(main->findChild<QLineEdit *>(QStringLiteral("Edit2"))->text(), Session::instance().persianDate());
        QCOMPARE(main->findChild<QLineEdit *>(QStringLiteral("Edit2"))->text().size(), 10);
        QCOMPARE(Form1(), main); // one instance for the run

        QVERIFY(QFile::exists(dbFile));
        for (const db::TableDecl &t : db::Schema::instance().tables())
            QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::quoted(t.name))).toInt(),
                     int(test::freshRowCount(t)));
        windows::finishProgram();
        QVERIFY(!db::Database::connection().isValid());
    }

    // Start-up makes the main window and the sign-in window it asks for; every other window
    // is made by its accessor on first use, once, and fitted as it is made.
    void windowsAreMadeOnFirstUse()
    {
        QTemporaryDir dir;
        useSettingsIn(dir, dir.path() + QStringLiteral("/tarvan.sqlite"));
        Messages::setHandler([](const Messages::Request &) { return false; });
        const auto made = [](const QString &className) {
            int n = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                n += w->objectName() == className;
            return n;
        };

        QVERIFY(windows::startProgram());
        QStringList listed;
        for (const windows::WindowCreation &c : windows::firstCreationList() + windows::secondCreationList())
            listed << c.className;
        for (const QString &className : std::as_const(listed))
            if (className != QLatin1String("TForm1") && className != QLatin1String("TForm8"))
                QVERIFY2(made(className) == 0, qPrintable(className + QStringLiteral(" made at start-up")));
        QCOMPARE(made(QStringLiteral("TForm1")), 1);
        QCOMPARE(made(QStringLiteral("TForm8")), 1);

        // The main window's first paint asks for the sign-in window.
        QVERIFY(QTest::qWaitForWindowExposed(Form1()));
        QTRY_VERIFY(Form8()->isVisible());
        QCOMPARE(made(QStringLiteral("TForm8")), 1);

        // The dispensing window scales to the screen as it is made; the card window keeps its
        // design size.
        QVERIFY(windows::scalesAtCreation(QStringLiteral("TForm29")));
        QVERIFY(!windows::scalesAtCreation(QStringLiteral("TfrmPosInterface")));
        QCOMPARE(made(QStringLiteral("TForm29")), 0);
        TForm29 *dispensing = Form29();
        QCOMPARE(Form29(), dispensing);
        QCOMPARE(made(QStringLiteral("TForm29")), 1);
        QVERIFY(!dispensing->isVisible());
        windows::finishProgram();
        QCOMPARE(made(QStringLiteral("TForm29")), 0);
    }

    // An access code written so that it cannot be read back as written is named at the start,
    // in one message; a readable one is not.
    void unreadableCodeSettingsAreToldOnce()
    {
        QTemporaryDir dir;
        useSettingsIn(dir, dir.path() + QStringLiteral("/tarvan.sqlite"));
        QFile file(dir.path() + QStringLiteral("/tarvan.ini"));
        QVERIFY(file.open(QIODevice::Append));
        file.write("[security]\nhiddenSettingsCode=4321;9876\n[management]\nmaintenanceCode=\nplanGridCode=1234\n");
        file.close();
        QStringList told;
        Messages::setHandler([&](const Messages::Request &r) { told << r.text; return false; });

        QVERIFY(windows::startProgram());
        QCOMPARE(told.size(), 1);
        QVERIFY(told.at(0).contains(QStringLiteral("security/hiddenSettingsCode")));
        QVERIFY(told.at(0).contains(QStringLiteral("management/maintenanceCode")));
        QVERIFY(!told.at(0).contains(QStringLiteral("planGridCode")));
        windows::finishProgram();
    }
};

TARVAN_TEST(StartupTest)

} // namespace startup_test
} // namespace

#include "startup_test.moc"
