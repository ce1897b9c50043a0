// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "insurers/access_codes.h"
#include "platform/settings.h"
#include "shell/guess_delay.h"
#include "shell/hidden_settings_code.h"
#include "shell/messages.h"
#include "shell/password_hash.h"
#include "shell/stock_zeroing.h"
#include "shell/stored_codes.h"
#include "test_registry.h"

#include <QFile>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace code_settings_test {

using namespace tarvan;
using tarvan::test::DbFixture;

const StoredCode *const Codes[] = {&MaintenanceCode, &HiddenSettingsCode, &insurers::PlanGridCode, &insurers::WipeCode};

// The settings file as an installation writes it by hand: every code on a line of its own,
// with a line of another setting after each, which must survive as written.
QByteArray fileWith(const QByteArray &value)
{
    QByteArray text = "; written by hand\r\n";
    for (const StoredCode *code : Codes) {
        const QByteArray key(code->settingKey);
        const qsizetype slash = key.indexOf('/');
        text += "[" + key.left(slash) + "]\r\n" + key.mid(slash + 1) + "=" + value + "\r\nkeep=a,b ; c\r\n";
    }
    return text;
}

QByteArray fileText()
{
    QFile f(Settings::filePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class CodeSettingsTest : public QObject
{
    Q_OBJECT
private slots:
    // However a code is written in the settings file, the default every installation shares
    // never opens. A code read back exactly as written opens, and its line (only its line)
    // leaves the file; any other is reported, opens nothing and stays for the installation to
    // mend.
    void writtenCodes_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("code"); // empty: unreadable
        const QList<test::Engine> engines = DbFixture::postgresAvailable()
            ? QList<test::Engine>{test::Engine::SQLite, test::Engine::PostgreSQL}
            : QList<test::Engine>{test::Engine::SQLite};
        useLowestHashCost(true);
        const QString hash = hashSecret(QStringLiteral("4321"));
        for (test::Engine engine : engines) {
            const char *e = engine == test::Engine::SQLite ? "sqlite" : "pg";
            const auto row = [&](const char *name, const QByteArray &written, const QString &code) {
                QTest::addRow("%s %s", e, name) << int(engine) << written << code;
            };
            row("plain", "4321", QStringLiteral("4321"));
            row("comma", "4321,9876", QStringLiteral("4321,9876"));
            row("quoted comma", "\"4321, 9876\"", QStringLiteral("4321, 9876"));
            row("argon2 hash", hash.toLatin1(), QStringLiteral("4321"));
            row("persian digits", "۴۳۲۱", QStringLiteral(u"۴۳۲۱"));
            row("very long", QByteArray(3000, '7'), QString(3000, QLatin1Char('7')));
            row("semicolon", "4321;9876", {});
            row("backslash", "12\\34", {});
            row("variant", "@Variant(\\0\\0\\0\\n\\0\\0\\0\\b\\0\\x34\\0\\x33)", {});
            row("quote inside", "\"43\"21\"", {});
            row("empty", "", {});
        }
    }
    void writtenCodes()
    {
        QFETCH(int, engine);
        QFETCH(QByteArray, written);
        QFETCH(QString, code);
        DbFixture fixture{test::Engine(engine)};
        const QByteArray file = fileWith(written);
        {
            QFile f(Settings::filePath());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(file);
        }
        const bool readable = !code.isEmpty();
        QStringList keys;
        for (const StoredCode *c : Codes)
            keys << QString::fromLatin1(c->settingKey);
        QCOMPARE(unreadableCodeSettings({Codes[0], Codes[1], Codes[2], Codes[3]}), readable ? QStringList() : keys);
        QStringList told;
        Messages::setHandler([&](const Messages::Request &r) { told << r.text; return true; });
        tellUnreadableCodeSettings({Codes[0], Codes[1], Codes[2], Codes[3]});
        QCOMPARE(told.size(), readable ? 0 : 1);
        for (const QString &key : std::as_const(keys))
            QCOMPARE(told.join(QString()).contains(key), !readable);

        for (const StoredCode *c : Codes) {
            if (readable)
                QVERIFY2(storedCodeMatches(*c, code), c->settingKey);
            QVERIFY2(!storedCodeMatches(*c, QString::fromLatin1(c->defaultCode)), c->settingKey);
            guessSucceeded(QString::fromLatin1(c->markName)); // no wait before the next check
            QCOMPARE(looksHashed(db::databaseMarkValue(QString::fromLatin1(c->markName))), readable);
        }
        if (readable) {
            // Only the codes' lines went; every other line is as it was written.
            QByteArray rest = file;
            for (const StoredCode *c : Codes) {
                const QByteArray key(c->settingKey);
                rest.replace(key.mid(key.indexOf('/') + 1) + "=" + written + "\r\n", QByteArray());
            }
            QCOMPARE(fileText(), rest);
        } else {
            QCOMPARE(fileText(), file);
            // Mended by hand, the code is taken at its next use.
            QFile f(Settings::filePath());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(fileWith("2468"));
            f.close();
            QVERIFY(unreadableCodeSettings({Codes[0], Codes[1], Codes[2], Codes[3]}).isEmpty());
            QVERIFY(storedCodeMatches(HiddenSettingsCode, QStringLiteral("2468")));
        }
    }
};

TARVAN_TEST(CodeSettingsTest)

} // namespace code_settings_test
} // namespace

#include "code_settings_test.moc"
