// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/computer_name.h"
#include "platform/keyboard_layout.h"
#include "platform/settings.h"
#include "test_registry.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace platform_test {

using namespace tarvan;

class PlatformTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QByteArray m_previousSettings;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_previousSettings = qgetenv("TARVAN_SETTINGS");
        qputenv("TARVAN_SETTINGS", m_dir.filePath(QStringLiteral("tarvan.ini")).toLocal8Bit());
    }

    void cleanupTestCase()
    {
        if (m_previousSettings.isEmpty())
            qunsetenv("TARVAN_SETTINGS");
        else
            qputenv("TARVAN_SETTINGS", m_previousSettings);
    }

    void init()
    {
        QFile::remove(Settings::filePath());
        KeyboardLayout::instance().clearHistory();
    }

    void computerNameFromHost_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first label only") << "pharmacy-01.example.org" << "PHARMACY-01";
        QTest::newRow("upper-cased") << "counter2" << "COUNTER2";
        QTest::newRow("exactly 15") << "abcdefghijklmno" << "ABCDEFGHIJKLMNO";
        QTest::newRow("cut to 15") << "reception-desk-upstairs.lan" << "RECEPTION-DESK-";
        QTest::newRow("cut before the dot") << "abcdefghijklmnopq.lan" << "ABCDEFGHIJKLMNO";
        QTest::newRow("blanks trimmed") << " desk3 " << "DESK3";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("leading dot") << ".lan" << "";
    }

    void computerNameFromHost()
    {
        QFETCH(QString, host);
        QFETCH(QString, expected);
        QCOMPARE(tarvan::computerNameFromHost(host), expected);
    }

    void computerNameFollowsHostWithoutOverride()
    {
        const QString name = ComputerNameOf();
        QCOMPARE(name, tarvan::computerNameFromHost(QSysInfo::machineHostName()));
        QVERIFY(name.size() <= ComputerNameMaxLength);
        QVERIFY(!name.contains(QLatin1Char('.')));
    }

    void computerNameOverride_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("expected");
        // Kept as written: it is meant to repeat a name already used as a key.
        QTest::newRow("as written") << "Counter-2" << "Counter-2";
        QTest::newRow("trimmed") << "  DESK7  " << "DESK7";
        QTest::newRow("cut to 15") << "ABCDEFGHIJKLMNOPQRS" << "ABCDEFGHIJKLMNO";
    }

    void computerNameOverride()
    {
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        Settings::setValue(QStringLiteral("workstation/computerName"), setting);
        QCOMPARE(ComputerNameOf(), expected);
    }

    void blankOverrideFallsBackToHost()
    {
        Settings::setValue(QStringLiteral("workstation/computerName"), QStringLiteral("   "));
        QCOMPARE(ComputerNameOf(), tarvan::computerNameFromHost(QSysInfo::machineHostName()));
    }

    void layoutRequestsAreRecordedInOrder()
    {
        KeyboardLayout &layout = KeyboardLayout::instance();
        QSignalSpy spy(&layout, &KeyboardLayout::layoutRequested);

        QVERIFY(layout.switchTo(QStringLiteral("00000429")));
        QCOMPARE(layout.current(), KeyboardLayout::Persian);
        // A repeated request is applied again (the user may have switched by hand).
        QVERIFY(layout.switchTo(KeyboardLayout::Persian));
        QVERIFY(layout.switchTo(QStringLiteral("00000409")));
        QCOMPARE(layout.current(), KeyboardLayout::English);

        const QStringList expected{KeyboardLayout::Persian, KeyboardLayout::Persian,
                                   KeyboardLayout::English};
        QCOMPARE(layout.requestedHistory(), expected);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0).at(0).toString(), KeyboardLayout::Persian);
        QCOMPARE(spy.at(2).at(0).toString(), KeyboardLayout::English);

        layout.clearHistory();
        QVERIFY(layout.requestedHistory().isEmpty());
        QCOMPARE(layout.current(), KeyboardLayout::English);
    }

    void unknownLayoutChangesNothing()
    {
        KeyboardLayout &layout = KeyboardLayout::instance();
        layout.switchTo(KeyboardLayout::Persian);
        layout.clearHistory();
        QSignalSpy spy(&layout, &KeyboardLayout::layoutRequested);

        QVERIFY(!layout.switchTo(QStringLiteral("00000401")));
        QVERIFY(!layout.switchTo(QString()));
        QCOMPARE(layout.current(), KeyboardLayout::Persian);
        QVERIFY(layout.requestedHistory().isEmpty());
        QCOMPARE(spy.count(), 0);
        layout.switchTo(KeyboardLayout::English);
    }

#ifdef Q_OS_UNIX
    // The configured command gets the group index as its own argument, unquoted by any shell.
    void switchCommandGetsGroupIndex()
    {
        const QString log = m_dir.filePath(QStringLiteral("switch log.txt"));
        const QString script = m_dir.filePath(QStringLiteral("switch layout.sh"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho \"$#:$1\" >> \"" + log.toLocal8Bit() + "\"\n");
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
        Settings::setValue(QStringLiteral("workstation/keyboardSwitchCommand"), script);

        KeyboardLayout &layout = KeyboardLayout::instance();
        QVERIFY(layout.switchTo(KeyboardLayout::Persian));
        QTRY_VERIFY(QFile::exists(log));
        QVERIFY(layout.switchTo(KeyboardLayout::English));

        auto lines = [&log] {
            QFile in(log);
            if (!in.open(QIODevice::ReadOnly))
                return QByteArray();
            return in.readAll();
        };
        QTRY_COMPARE(lines(), QByteArray("1:1\n1:0\n"));
    }
#endif
};

TARVAN_TEST(PlatformTest)

} // namespace platform_test
} // namespace

#include "platform_test.moc"
