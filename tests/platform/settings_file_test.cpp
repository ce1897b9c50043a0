// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_helpers.h"
#include "db/database.h"
#include "platform/settings.h"
#include "test_registry.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace settings_file_test {

using namespace tarvan;

// Sets an environment variable for one scope and puts the old value back.
class EnvGuard
{
public:
    EnvGuard(const char *name, const QByteArray &value) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_old = qgetenv(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvGuard()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

class SettingsFileTest : public QObject
{
    Q_OBJECT
private slots:
    // The README tells the user where to write the settings; that must be the file read,
    // and a PostgreSQL section written there must be the connection used.
    void theReadmesPathIsTheFileRead()
    {
        const QString readmePath = tarvan::test::sourceFile(QStringLiteral("README.md"));
        QVERIFY(!readmePath.isEmpty());
        QFile readme(readmePath);
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("`(~/[^`]*\\.ini)`")).match(QString::fromUtf8(readme.readAll()));
        QVERIFY2(m.hasMatch(), "the README names no settings file");
        const QString documented = m.captured(1);

        QTemporaryDir home;
        EnvGuard homeGuard("HOME", home.path().toUtf8());
        EnvGuard xdgGuard("XDG_CONFIG_HOME", QByteArray());
        EnvGuard overrideGuard("TARVAN_SETTINGS", QByteArray());
        const QString expected = home.path() + documented.mid(1);
        QCOMPARE(Settings::filePath(), expected);

        writeFile(expected, "[database]\ndriver=postgresql\nhost=server.local\nport=\nname=Drug\nuser=pharmacy\n");
        const db::ConnectionSettings c = db::ConnectionSettings::fromSettingsFile();
        QCOMPARE(int(c.dialect), int(db::Dialect::PostgreSQL));
        QCOMPARE(c.host, QStringLiteral("server.local"));
        QCOMPARE(c.port, 5432); // an empty port is the server's usual one, not 0
        QCOMPARE(c.databaseName, QStringLiteral("Drug"));
        QCOMPARE(c.user, QStringLiteral("pharmacy"));
    }

    void theOverrideWins()
    {
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/other.ini");
        EnvGuard overrideGuard("TARVAN_SETTINGS", file.toUtf8());
        QCOMPARE(Settings::filePath(), file);
        writeFile(file, "[database]\npath=/somewhere/else.sqlite\n");
        const db::ConnectionSettings c = db::ConnectionSettings::fromSettingsFile();
        QCOMPARE(int(c.dialect), int(db::Dialect::SQLite));
        QCOMPARE(c.sqlitePath, QStringLiteral("/somewhere/else.sqlite"));
    }

    // Settings that name a server but cannot be used stop the start with a message naming
    // the file; none of them quietly opens a local SQLite file instead.
    void unusableServerSettings_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("unknown driver") << QByteArray("[database]\ndriver=postgre\nhost=server.local\n")
                                        << QStringLiteral("«postgre»");
        QTest::newRow("server without driver") << QByteArray("[database]\nhost=server.local\nname=Drug\n")
                                               << QStringLiteral("driver=postgresql");
        QTest::newRow("port not a number") << QByteArray("[database]\ndriver=postgresql\nport=54x2\n")
                                           << QStringLiteral("«54x2»");
        QTest::newRow("port out of range") << QByteArray("[database]\ndriver=postgresql\nport=70000\n")
                                           << QStringLiteral("«70000»");
    }
    void unusableServerSettings()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, mentions);
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/tarvan.ini");
        EnvGuard overrideGuard("TARVAN_SETTINGS", file.toUtf8());
        writeFile(file, ini);
        try {
            db::ConnectionSettings::fromSettingsFile();
            QFAIL("settings accepted");
        } catch (const db::DbError &e) {
            QVERIFY2(e.persianMessage().contains(file), qPrintable(e.persianMessage()));
            QVERIFY2(e.persianMessage().contains(mentions), qPrintable(e.persianMessage()));
        }
    }
};

TARVAN_TEST(SettingsFileTest)

} // namespace settings_file_test
} // namespace

#include "settings_file_test.moc"
