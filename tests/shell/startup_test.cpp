// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db/schema.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/startup.h"
#include "db_fixture.h"
#include "test_registry.h"
#include <QLineEdit>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvan;

class StartupTest : public QObject
{
    Q_OBJECT
private slots:
    void startsOnAnEmptyDataFolder()
    {
        QTemporaryDir dir;
        const QString settingsFile = dir.path() + QStringLiteral("/tarvan.ini");
        const QString dbFile = dir.path() + QStringLiteral("/data/tarvan.sqlite");
        QDir().mkpath(dir.path() + QStringLiteral("/data"));
        {
            QSettings s(settingsFile, QSettings::IniFormat);
            s.setValue(QStringLiteral("database/path"), dbFile);
            s.setValue(QStringLiteral("site/pharmacyName"), QStringLiteral("داروخانه آزمون"));
        }
        qputenv("TARVAN_SETTINGS", settingsFile.toUtf8());
        QStringList told;
        Messages::setHandler([&](const Messages::Request &r) { told << r.text; return false; });

        QVERIFY(windows::startProgram());
        QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('\n'))));
        TForm1 *main = Form1();
        QVERIFY(main->isVisible());
        QCOMPARE(main->objectName(), QStringLiteral("TForm1"));
        QCOMPARE(main->windowTitle(), QStringLiteral("نرم افزار تاروان نسخه 519"));
        QCOMPARE(main->layoutDirection(), Qt::RightToLeft);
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
};

TARVAN_TEST(StartupTest)
#include "startup_test.moc"
