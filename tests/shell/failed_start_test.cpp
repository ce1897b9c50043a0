// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "shell/messages.h"
#include "shell/password_hash.h"
#include "shell/windows/splash_window.h"
#include "app/windows/startup.h"
#include "test_registry.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <grp.h>
#include <unistd.h>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace failed_start_test {

using namespace tarvan;

// The program's own run in a child process, as the user starts it. With "--as-nobody" a
// child started by root gives up root first, so that file permissions apply to it.
int runProgramChild(const QStringList &args)
{
    if (args.contains(QStringLiteral("--as-nobody")) && ::geteuid() == 0) {
        const gid_t nobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            return 90;
    }
    return windows::runProgram();
}
TARVAN_CHILD("run-program", runProgramChild)

void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

void writeSettings(const QString &file, const QString &dbPath)
{
    writeFile(file, "[database]\npath=" + dbPath.toUtf8() + "\n");
}

// A database file with the program's tables, written by a run that is over.
void makeDatabase(const QString &path)
{
    db::Database::open(db::ConnectionSettings::sqlite(path), QStringLiteral("maker"));
    db::exec(QStringLiteral("CREATE TABLE t (a INTEGER)"), {}, db::Database::connection(QStringLiteral("maker")));
    db::Database::close(QStringLiteral("maker"));
}

class FailedStartTest : public QObject
{
    Q_OBJECT

    QStringList m_told;

private slots:
    void init()
    {
        m_told.clear();
        Messages::setHandler([this](const Messages::Request &r) {
            m_told << r.text;
            return false;
        });
        useLowestHashCost(true);
    }

    // Each bad database location stops the start with one message that names the file and
    // says why, in Persian; the message is in the log too; no database is left open.
    void badDatabaseLocation_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder blocked by a file") << QStringLiteral("blocked") << QStringLiteral("يک فايل است، نه پوشه");
        QTest::newRow("a folder where the file should be") << QStringLiteral("folder") << QStringLiteral("يک پوشه است");
        QTest::newRow("not a database") << QStringLiteral("garbage") << QStringLiteral("بانک اطلاعاتي نيست يا خراب");
        // SQLite itself refuses writes to this file (a newer write format in its header), so
        // the file opens and reads but cannot take a sale.
        QTest::newRow("write-protected file") << QStringLiteral("readonly") << QStringLiteral("فقط خواندني است");
    }
    void badDatabaseLocation()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString dbPath = dir.path() + QStringLiteral("/tarvan.sqlite");
        if (kind == QLatin1String("blocked")) {
            writeFile(dir.path() + QStringLiteral("/data"), "x");
            dbPath = dir.path() + QStringLiteral("/data/pharmacy/tarvan.sqlite");
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(dbPath));
        } else if (kind == QLatin1String("garbage")) {
            writeFile(dbPath, QByteArray(4096, 'x'));
        } else {
            makeDatabase(dbPath);
            QFile f(dbPath);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(18));
            f.write("\x03", 1);
        }
        const QString settings = dir.path() + QStringLiteral("/tarvan.ini");
        writeSettings(settings, dbPath);
        qputenv("TARVAN_SETTINGS", settings.toUtf8());

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QRegularExpression::escape(dbPath)));
        QVERIFY(!windows::startProgram());
        QCOMPARE(m_told.size(), 1);
        QVERIFY2(m_told.first().contains(dbPath), qPrintable(m_told.first()));
        QVERIFY2(m_told.first().contains(reason), qPrintable(m_told.first()));
        QVERIFY(!db::Database::connection().isValid());
    }

    // The splash names the database before the connection is tried.
    void splashNamesTheDatabaseFirst()
    {
        QTemporaryDir dir;
        const QString dbPath = dir.path() + QStringLiteral("/tarvan.sqlite");
        writeFile(dbPath, QByteArray(4096, 'x')); // fails after the splash, before the windows
        const QString settings = dir.path() + QStringLiteral("/tarvan.ini");
        writeSettings(settings, dbPath);
        qputenv("TARVAN_SETTINGS", settings.toUtf8());

        QString shown;
        bool visible = false;
        bool connected = true;
        // Runs whenever start-up lets events through; keeps the first status it sees.
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *splash = qobject_cast<TSplashForm *>(w); splash && shown.isEmpty()) {
                    shown = splash->status();
                    visible = splash->isVisible();
                    connected = QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection));
                }
        });
        watch.start();
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(".")));
        QVERIFY(!windows::startProgram());
        watch.stop();
        QVERIFY(visible);
        QVERIFY(!connected);
        QVERIFY2(shown.startsWith(QStringLiteral("در حال باز کردن بانک اطلاعاتي")), qPrintable(shown));
        QVERIFY(shown.contains(dbPath));
    }

    // A server that accepts the connection and never answers is given up after the time-out
    // with a message naming the server, the port and the database.
    void silentServerIsGivenUp()
    {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            QSKIP("no PostgreSQL driver");
        QTcpServer silent; // listens, so the kernel completes the handshake, but never answers
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        db::ConnectionSettings c;
        c.dialect = db::Dialect::PostgreSQL;
        c.host = QStringLiteral("127.0.0.1");
        c.port = silent.serverPort();
        c.databaseName = QStringLiteral("Drug");
        c.connectTimeoutSeconds = 2;
        QElapsedTimer clock;
        clock.start();
        try {
            db::Database::open(c);
            QFAIL("connected to a silent server");
        } catch (const db::DbError &e) {
            const QString text = e.persianMessage();
            QVERIFY2(text.contains(QStringLiteral("Drug")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("127.0.0.1")), qPrintable(text));
            QVERIFY2(text.contains(QString::number(c.port)), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("پاسخ نداد")), qPrintable(text));
        }
        QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!db::Database::connection().isValid());
        QCOMPARE(db::ConnectionSettings().connectTimeoutSeconds, 10);
    }

    // The program itself, started as the user starts it on a platform where no window can
    // be seen: a failed start writes the message to standard error and ends with a non-zero
    // status instead of waiting on an invisible message box.
    void failedRunEndsWithAnError_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown driver") << QStringLiteral("driver") << QStringLiteral("«oracle»");
        QTest::newRow("read-only database file") << QStringLiteral("readonly") << QStringLiteral("فقط خواندني است");
        QTest::newRow("folder that cannot be written") << QStringLiteral("folder") << QStringLiteral("اجازه نوشتن در پوشه");
    }
    void failedRunEndsWithAnError()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                       | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup
                                                       | QFile::ExeGroup));
        const QString data = dir.path() + QStringLiteral("/data");
        QVERIFY(QDir().mkpath(data));
        const QString dbPath = data + QStringLiteral("/tarvan.sqlite");
        const QString settings = dir.path() + QStringLiteral("/tarvan.ini");
        if (kind == QLatin1String("driver")) {
            writeFile(settings, "[database]\ndriver=oracle\n");
        } else {
            writeSettings(settings, dbPath);
            if (kind == QLatin1String("readonly")) {
                makeDatabase(dbPath);
                QVERIFY(QFile::setPermissions(dbPath, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            }
            // In the read-only case only the file is protected; in the other the folder
            // cannot be written by anybody.
            const QFile::Permissions readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup;
            const QFile::Permissions writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
            QVERIFY(QFile::setPermissions(data, kind == QLatin1String("readonly") ? readable | writable : readable));
        }
        QVERIFY(QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther
                                                    | QFile::ReadGroup));

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TARVAN_SETTINGS"), settings);
        env.insert(QStringLiteral("HOME"), dir.path());
        program.setProcessEnvironment(env);
        QStringList args{QStringLiteral("--child"), QStringLiteral("run-program")};
        if (kind != QLatin1String("driver"))
            args << QStringLiteral("--as-nobody");
        program.start(QCoreApplication::applicationFilePath(), args);
        QVERIFY(program.waitForStarted());
        if (!program.waitForFinished(60000)) {
            program.kill();
            program.waitForFinished();
            QFAIL("the failed start did not end");
        }
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() != 0 && program.exitCode() != 90, qPrintable(err));
        QVERIFY2(err.contains(kind == QLatin1String("driver") ? settings : dbPath), qPrintable(err));
        QVERIFY2(err.contains(reason), qPrintable(err));
        QVERIFY2(!QFile::exists(data + QStringLiteral("/tarvan.sqlite-wal")), "the read-only file was opened for writing");
    }
};

TARVAN_TEST(FailedStartTest)

} // namespace failed_start_test
} // namespace

#include "failed_start_test.moc"
