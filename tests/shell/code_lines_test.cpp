// SPDX-License-Identifier: GPL-3.0-or-later
// Access codes as the settings file and the typist give them: a code line the program and the
// settings library might read apart, or a copied hash that asks too much of every check,
// opens nothing (not even the default) and is named as the program starts; a code's digits
// count alike in Persian and ASCII, also for a hash made from Persian digits before.
#include "db/database.h"
#include "db/schema.h"
#include "db_fixture.h"
#include "platform/settings.h"
#include "shell/access_code.h"
#include "shell/guess_delay.h"
#include "shell/hidden_settings_code.h"
#include "shell/messages.h"
#include "shell/password_hash.h"
#include "shell/stored_codes.h"
#include "test_registry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace code_lines_test {

using namespace tarvan;
using tarvan::test::DbFixture;

const QString Key = QString::fromLatin1(HiddenSettingsCode.settingKey);
const QString Mark = QString::fromLatin1(HiddenSettingsCode.markName);

void writeSettings(const QByteArray &text)
{
    QFile f(Settings::filePath());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

QByteArray settingsText()
{
    QFile f(Settings::filePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A check that fails must not make the next one wait.
bool opens(const QString &typed)
{
    const bool ok = hiddenSettingsCodeMatches(typed);
    guessSucceeded(Mark);
    return ok;
}

QList<test::Engine> engines()
{
    return DbFixture::postgresAvailable() ? QList<test::Engine>{test::Engine::SQLite, test::Engine::PostgreSQL}
                                          : QList<test::Engine>{test::Engine::SQLite};
}

const char *engineName(test::Engine e)
{
    return e == test::Engine::SQLite ? "sqlite" : "pg";
}

// A hash of "1234" at the lowest cost, its cost replaced by `parameters`.
QString withCost(const QString &parameters)
{
    useLowestHashCost(true);
    QStringList pieces = hashSecret(QStringLiteral("1234")).split(QLatin1Char('$'));
    pieces[3] = parameters;
    return pieces.join(QLatin1Char('$'));
}

class CodeLinesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { useLowestHashCost(true); }

    void unreadableLines_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("readable");
        const QByteArray costly = withCost(QStringLiteral("m=4194304,t=4,p=1")).toLatin1();
        for (test::Engine engine : engines()) {
            const auto row = [&](const char *name, const QByteArray &file, bool readable = false) {
                QTest::addRow("%s %s", engineName(engine), name) << int(engine) << file << readable;
            };
            row("one line", "[security]\nhiddenSettingsCode=1234\n", true);
            // The library joins the second line to the first; this reader would take the last.
            row("twice, first ending in a backslash", "[security]\nhiddenSettingsCode=1,\\\nhiddenSettingsCode=2,3\n");
            row("twice", "[security]\nhiddenSettingsCode=1234\nhiddenSettingsCode=5678\n");
            row("twice, the same code", "[security]\nhiddenSettingsCode=1234\nkeep=1\nhiddenSettingsCode=1234\n");
            row("name in another case", "[security]\nHiddenSettingsCode=1234\n");
            row("group in another case", "[Security]\nhiddenSettingsCode=1234\n");
            row("general section, backslash", "[General]\nsecurity\\hiddenSettingsCode=1234\n");
            row("general section, slash", "[General]\nsecurity/hiddenSettingsCode=1234\n");
            row("general section in small letters", "[general]\nsecurity\\hiddenSettingsCode=1234\n");
            row("before any section", "security\\hiddenSettingsCode=1234\n[other]\nx=1\n");
            row("also in the general section", "[General]\nsecurity\\hiddenSettingsCode=5678\n[security]\nhiddenSettingsCode=1234\n");
            row("hash asking 4 GiB", "[security]\nhiddenSettingsCode=" + costly + "\n");
            row("list read otherwise", "[security]\nhiddenSettingsCode=12, 34\n");
        }
    }
    void unreadableLines()
    {
        QFETCH(int, engine);
        QFETCH(QByteArray, file);
        QFETCH(bool, readable);
        DbFixture fixture{test::Engine(engine)};
        writeSettings(file);

        QCOMPARE(unreadableCodeSettings({&HiddenSettingsCode}), readable ? QStringList() : QStringList{Key});
        QStringList told;
        Messages::setHandler([&](const Messages::Request &r) { told << r.text; return true; });
        tellUnreadableCodeSettings({&HiddenSettingsCode});
        Messages::setHandler({});
        QCOMPARE(told.size(), readable ? 0 : 1);
        if (!readable)
            QVERIFY2(told.first().contains(Key), qPrintable(told.first()));

        QElapsedTimer clock;
        clock.start();
        QVERIFY(!opens(QString::fromLatin1(HiddenSettingsCode.defaultCode)));
        for (const char *typed : {"1234", "5678", "2,3", "1,hiddenSettingsCode=2,3", "12, 34", "12,34"})
            QCOMPARE(opens(QString::fromLatin1(typed)), readable && QByteArray(typed) == "1234");
        // A costly hash is refused before any hashing: no check takes long.
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        if (!readable) {
            QVERIFY(!looksHashed(db::databaseMarkValue(Mark)));
            QCOMPARE(settingsText(), file); // left for the installation to mend
        }
    }

    // The cost a hash names is bounded: each level a program sets passes, and more than
    // 256 MiB, or more memory and passes together than that three times, does not.
    void hashCosts_data()
    {
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<bool>("bounded");
        QTest::newRow("interactive") << QStringLiteral("m=65536,t=2,p=1") << true;
        QTest::newRow("moderate") << QStringLiteral("m=262144,t=3,p=1") << true;
        QTest::newRow("argon2i moderate work") << QStringLiteral("m=131072,t=6,p=1") << true;
        QTest::newRow("two lanes") << QStringLiteral("m=65536,t=2,p=2") << true;
        QTest::newRow("4 GiB") << QStringLiteral("m=4194304,t=4,p=1") << false;
        QTest::newRow("over 256 MiB") << QStringLiteral("m=262145,t=1,p=1") << false;
        QTest::newRow("too many passes") << QStringLiteral("m=65536,t=13,p=1") << false;
        QTest::newRow("many lanes") << QStringLiteral("m=65536,t=2,p=255") << false;
        QTest::newRow("no passes") << QStringLiteral("m=65536,t=0,p=1") << false;
        QTest::newRow("no lanes named") << QStringLiteral("m=65536,t=2") << false;
        QTest::newRow("sign") << QStringLiteral("m=+65536,t=2,p=1") << false;
        QTest::newRow("leading zero") << QStringLiteral("m=065536,t=2,p=1") << false;
        QTest::newRow("beyond 64 bits") << QStringLiteral("m=65536,t=99999999999999999999,p=1") << false;
        QTest::newRow("order changed") << QStringLiteral("t=2,m=65536,p=1") << false;
    }
    void hashCosts()
    {
        QFETCH(QString, parameters);
        QFETCH(bool, bounded);
        const QString hash = withCost(parameters);
        QCOMPARE(hashCostBounded(hash), bounded);
        if (!bounded)
            QVERIFY(!verifySecret(QStringLiteral("1234"), hash));
    }

    // "۴۴۵۵" and "4455" are one code, set and typed either way; a hash made from the Persian
    // digits before codes were folded opens with either spelling and is then made again
    // from the ASCII one.
    void persianDigits_data()
    {
        QTest::addColumn<int>("engine");
        for (test::Engine engine : engines())
            QTest::addRow("%s", engineName(engine)) << int(engine);
    }
    void persianDigits()
    {
        QFETCH(int, engine);
        DbFixture fixture{test::Engine(engine)};
        const QString ascii = QStringLiteral("4455");
        const QString persian = QStringLiteral(u"۴۴۵۵");
        const QString arabic = QStringLiteral(u"٤٤٥٥");

        for (const QString &set : {persian, ascii}) {
            setHiddenSettingsCode(set);
            for (const QString &typed : {ascii, persian, arabic})
                QVERIFY2(opens(typed), qPrintable(set + QLatin1String(" / ") + typed));
            QVERIFY(!opens(QStringLiteral("4456")));
            QVERIFY(!opens(QStringLiteral(u"۴۴۵۶")));
        }

        // Hashed from the Persian spelling by an older version.
        QVERIFY(db::setDatabaseMark(Mark, hashSecret(persian)));
        QVERIFY(!opens(QStringLiteral("4456")));
        QVERIFY(opens(ascii));
        QVERIFY(verifySecret(ascii, db::databaseMarkValue(Mark)));
        QVERIFY(opens(persian));

        // Written in the settings file with Persian digits.
        db::exec(QStringLiteral("DELETE FROM \"database_marks\" WHERE \"name\" = ?"), {Mark});
        writeSettings(QStringLiteral(u"[security]\nhiddenSettingsCode=۱۲۳۴\n").toUtf8());
        QVERIFY(opens(QStringLiteral("1234")));
        QVERIFY(opens(QStringLiteral(u"۱۲۳۴")));

        // The management access code alike.
        setManagementAccessCode(persian);
        QVERIFY(checkManagementAccessCode(ascii));
        QVERIFY(checkManagementAccessCode(persian));
        db::exec(QStringLiteral("UPDATE \"ADASTR\" SET \"DASTRE\" = ?"), {hashSecret(persian)});
        QVERIFY(checkManagementAccessCode(ascii));
        QVERIFY(verifySecret(ascii, db::scalar(QStringLiteral("SELECT \"DASTRE\" FROM \"ADASTR\"")).toString()));
        QVERIFY(!checkManagementAccessCode(QStringLiteral("4456")));
    }
};

TARVAN_TEST(CodeLinesTest)

} // namespace code_lines_test
} // namespace

#include "code_lines_test.moc"
