// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db/schema.h"
#include "db_fixture.h"
#include "shell/attendance.h"
#include "shell/backup.h"
#include "shell/phone_book.h"
#include "platform/settings.h"
#include "shell/stock_zeroing.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace admin_tools_test {

using namespace tarvan;
using tarvan::test::DbFixture;

const QString Drug = zeroingGroup(ZeroingScope::Drugs);
const QString Cosmetic = zeroingGroup(ZeroingScope::Cosmetics);

// An item with every counter set and totals consistent with them.
qint64 stockedItem(const QString &name, const QString &group)
{
    const qint64 code = test::insertItem(name);
    db::exec(QStringLiteral("UPDATE \"D\" SET \"GROHKA\" = ?, \"SUPDRU\" = 5, \"STO1\" = 1, \"STO2\" = 2, "
                            "\"STO3\" = 3, \"DR1\" = 4, \"DR7\" = 6, \"SUPSTO\" = 6, \"STODRU\" = 11, "
                            "\"DRTOTA\" = 10, \"SUPPLY\" = 21, \"MINTOT\" = 7, \"MINDUR\" = 8, \"SEFARESH\" = 0 "
                            "WHERE \"COD1\" = ?"),
             {group, code});
    return code;
}

QMap<QString, double> counters(qint64 code)
{
    const QStringList names = {QStringLiteral("SUPDRU"), QStringLiteral("STO1"), QStringLiteral("STO2"),
                               QStringLiteral("STO3"), QStringLiteral("DR1"), QStringLiteral("DR7"),
                               QStringLiteral("SUPSTO"), QStringLiteral("STODRU"), QStringLiteral("DRTOTA"),
                               QStringLiteral("SUPPLY"), QStringLiteral("MINTOT"), QStringLiteral("MINDUR"),
                               QStringLiteral("SEFARESH")};
    QStringList quotedNames;
    for (const QString &n : names)
        quotedNames << db::quoted(n);
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1 FROM \"D\" WHERE \"COD1\" = ?").arg(quotedNames.join(u',')), {code});
    QMap<QString, double> out;
    if (q.next())
        for (int i = 0; i < names.size(); ++i)
            out.insert(names.at(i), q.value(i).toDouble());
    return out;
}

void checkTotals(const QMap<QString, double> &c)
{
    QCOMPARE(c.value(u"SUPSTO"_qs), c.value(u"STO1"_qs) + c.value(u"STO2"_qs) + c.value(u"STO3"_qs));
    QCOMPARE(c.value(u"STODRU"_qs), c.value(u"SUPSTO"_qs) + c.value(u"SUPDRU"_qs));
    QCOMPARE(c.value(u"DRTOTA"_qs), c.value(u"DR1"_qs) + c.value(u"DR7"_qs));
    QCOMPARE(c.value(u"SUPPLY"_qs), c.value(u"STODRU"_qs) + c.value(u"DRTOTA"_qs));
}

int logRows()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"APRIN12\"")).toInt();
}

class AdminToolsTest : public QObject
{
    Q_OBJECT
private slots:
    void zeroing_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<int>("scope");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("drugZeroed");
        QTest::addColumn<bool>("cosmeticZeroed");
        for (const auto engine : {test::Engine::SQLite, test::Engine::PostgreSQL}) {
            const int e = int(engine);
            const QByteArray tag = engine == test::Engine::SQLite ? "sqlite " : "postgresql ";
            QTest::newRow(tag + "all, full") << e << int(ZeroingScope::All) << int(ZeroingKind::Full) << true << true;
            QTest::newRow(tag + "all, stores") << e << int(ZeroingScope::All) << int(ZeroingKind::StoresOnly) << true << true;
            QTest::newRow(tag + "drugs, full") << e << int(ZeroingScope::Drugs) << int(ZeroingKind::Full) << true << false;
            QTest::newRow(tag + "equipment, stores (no item)") << e << int(ZeroingScope::Equipment)
                                                               << int(ZeroingKind::StoresOnly) << false << false;
        }
    }
    void zeroing()
    {
        QFETCH(int, engine);
        QFETCH(int, scope);
        QFETCH(int, kind);
        QFETCH(bool, drugZeroed);
        QFETCH(bool, cosmeticZeroed);
        if (engine == int(test::Engine::PostgreSQL) && !DbFixture::postgresAvailable())
            QSKIP("no PostgreSQL server");
        DbFixture fixture{static_cast<test::Engine>(engine)};
        const qint64 drug = stockedItem(u"A"_qs, Drug);
        const qint64 cosmetic = stockedItem(u"B"_qs, Cosmetic);
        const auto before = counters(drug);

        const int changed = zeroStock(ZeroingScope(scope), ZeroingKind(kind), zeroingOperatorLabel(u"F"_qs, u"N"_qs),
                                      u"1402/05/17"_qs, u"14:32:08"_qs);
        QCOMPARE(changed, int(drugZeroed) + int(cosmeticZeroed));
        QCOMPARE(logRows(), 1);
        QCOMPARE(db::scalar(u"SELECT \"OPRATO\" FROM \"APRIN12\""_qs).toString(), u"F  N"_qs);

        for (const auto &[code, zeroed] : {std::pair{drug, drugZeroed}, std::pair{cosmetic, cosmeticZeroed}}) {
            const auto c = counters(code);
            checkTotals(c);
            QCOMPARE(c.value(u"DR1"_qs), 4.0);
            QCOMPARE(c.value(u"DR7"_qs), 6.0);
            if (!zeroed) {
                QCOMPARE(c, before);
                continue;
            }
            QCOMPARE(c.value(u"STO1"_qs) + c.value(u"STO2"_qs) + c.value(u"STO3"_qs), 0.0);
            QCOMPARE(c.value(u"SUPDRU"_qs), kind == int(ZeroingKind::Full) ? 0.0 : 5.0);
            const bool limits = scope == int(ZeroingScope::All) && kind == int(ZeroingKind::Full);
            QCOMPARE(c.value(u"MINTOT"_qs), limits ? 10000.0 : 7.0);
            QCOMPARE(c.value(u"MINDUR"_qs), limits ? 10000.0 : 8.0);
            QCOMPARE(c.value(u"SEFARESH"_qs), limits ? 1.0 : 0.0);
        }
    }

    void deactivation_data() { test::addEngineRows(); }
    void deactivation()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 empty = test::insertItem(u"E"_qs);
        const qint64 negative = test::insertItem(u"G"_qs);
        const qint64 stocked = test::insertItem(u"S"_qs);
        db::exec(u"UPDATE \"D\" SET \"SUPPLY\" = 0, \"USABLE\" = 'x' WHERE \"COD1\" = ?"_qs, {empty});
        db::exec(u"UPDATE \"D\" SET \"SUPPLY\" = -2, \"USABLE\" = 'x' WHERE \"COD1\" = ?"_qs, {negative});
        db::exec(u"UPDATE \"D\" SET \"SUPPLY\" = 0.5, \"USABLE\" = 'x' WHERE \"COD1\" = ?"_qs, {stocked});
        QCOMPARE(deactivateItemsWithoutStock(), 1);
        const auto usable = [](qint64 c) {
            return db::scalar(u"SELECT \"USABLE\" FROM \"D\" WHERE \"COD1\" = ?"_qs, {c}).toString();
        };
        QVERIFY(usable(empty) != u"x"_qs);
        QCOMPARE(usable(negative), u"x"_qs);
        QCOMPARE(usable(stocked), u"x"_qs);
        QCOMPARE(logRows(), 0);
    }

    // The code belongs to the database: a change made on one workstation holds on another,
    // and neither settings file keeps the code.
    void maintenanceCode_data() { test::addEngineRows(); }
    void maintenanceCode()
    {
        DbFixture fixture(test::engineFromData());
        test::NoGuessWaits noWaits;
        const QByteArray first = qgetenv("TARVAN_SETTINGS");
        QVERIFY(maintenanceCodeMatches(u"6284k"_qs));
        QVERIFY(!maintenanceCodeMatches(u"6284k1"_qs));
        QVERIFY(!maintenanceCodeMatches(QString()));
        setMaintenanceCode(u"1111a"_qs);

        QTemporaryDir other;
        const QString otherIni = other.path() + u"/tarvan.ini"_qs;
        qputenv("TARVAN_SETTINGS", otherIni.toUtf8());
        QVERIFY(!maintenanceCodeMatches(u"6284k"_qs));
        QVERIFY(maintenanceCodeMatches(u"1111a"_qs));
        qputenv("TARVAN_SETTINGS", first);

        for (const QString &path : {QString::fromUtf8(first), otherIni}) {
            QFile ini(path);
            if (ini.open(QIODevice::ReadOnly)) {
                const QByteArray text = ini.readAll();
                QVERIFY(!text.contains("6284k"));
                QVERIFY(!text.contains("1111a"));
            }
        }
    }

    // A code an administrator wrote into the file by hand before the database kept one is
    // taken over once, and the plain text leaves the file.
    void maintenanceCodeFromAnOlderSettingsFile()
    {
        DbFixture fixture;
        test::NoGuessWaits noWaits;
        Settings::setValue(QString::fromLatin1(MaintenanceCode.settingKey), u"5555z"_qs);
        QVERIFY(!maintenanceCodeMatches(u"6284k"_qs));
        QVERIFY(maintenanceCodeMatches(u"5555z"_qs));
        QVERIFY(!Settings::value(QString::fromLatin1(MaintenanceCode.settingKey)).isValid());
        QVERIFY(maintenanceCodeMatches(u"5555z"_qs));
    }

    void phoneBookFilters_data() { test::addEngineRows(); }
    void phoneBookFilters()
    {
        DbFixture fixture(test::engineFromData());
        const auto add = [](const QStringList &v) {
            db::exec(u"INSERT INTO \"T\" (\"N\", \"NKH\", \"NSH\", \"TLOFN1\", \"ELOCTR\") VALUES (?, ?, ?, ?, ?)"_qs,
                     {v.at(0), v.at(1), v.at(2), v.at(3), v.at(4)});
        };
        add({u"احمد"_qs, u"X"_qs, QString(), u"021"_qs, QString()});
        add({u"اكبر"_qs, u"Y"_qs, u"Co"_qs, u"031"_qs, u"a_b@x"_qs});
        add({u"بهمن"_qs, u"X"_qs, u"Co"_qs, u"021"_qs, u"axb@x"_qs});
        const auto names = [](const QStringList &filters) {
            return phoneBookRows(filters).size();
        };
        QCOMPARE(names({}), 3);
        QCOMPARE(names({u"ا"_qs}), 2);                         // alef: empty columns still listed
        QCOMPARE(names({u"ا"_qs, u"x"_qs}), 1);                // two filters, any case
        QCOMPARE(names({{}, {}, {}, u"02"_qs}), 2);
        QCOMPARE(names({{}, {}, {}, {}, {}, {}, {}, u"a_"_qs}), 1); // "_" is no wildcard
        QCOMPARE(names({u"%"_qs}), 0);
        QCOMPARE(names({u"' OR 1=1 --"_qs}), 0);
    }

    void punchButtons_data()
    {
        QTest::addColumn<QString>("shift");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("entry");
        QTest::addColumn<bool>("exit");
        QTest::newRow("day, none") << u"0"_qs << 0 << true << false;
        QTest::newRow("day, one") << u"0"_qs << 1 << false << true;
        QTest::newRow("day, ten") << u"0"_qs << 10 << true << false;
        QTest::newRow("day, eleven") << u"0"_qs << 11 << false << false;
        QTest::newRow("night") << u"1"_qs << 3 << true << true;
    }
    void punchButtons()
    {
        QFETCH(QString, shift);
        QFETCH(int, count);
        const PunchButtons b = punchButtonsFor(shift, count);
        QTEST(b.entry, "entry");
        QTEST(b.exit, "exit");
    }

    void workedTime_data()
    {
        QTest::addColumn<QString>("shift");
        // Each punch: "date time E|X" (E entry, X exit), recorded in order.
        QTest::addColumn<QStringList>("punches");
        QTest::addColumn<QString>("period");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("total"); // empty: the period does not pair up
        QTest::newRow("day shift") << u"0"_qs
                                   << QStringList{u"1402/05/17 08:00:00 E"_qs, u"1402/05/17 16:30:15 X"_qs}
                                   << u"1402/05"_qs << 2 << u"8:30:15"_qs;
        QTest::newRow("night across midnight")
            << u"1"_qs << QStringList{u"1402/05/17 20:00:00 E"_qs, u"1402/05/18 08:00:00 X"_qs} << u"1402/05"_qs << 4
            << u"12:00:00"_qs;
        QTest::newRow("night exit after entry same day")
            << u"1"_qs << QStringList{u"1402/05/17 00:30:00 E"_qs, u"1402/05/17 06:00:00 X"_qs} << QString() << 3
            << QString();
        QTest::newRow("odd day") << u"0"_qs
                                 << QStringList{u"1402/05/17 08:00:00 E"_qs, u"1402/05/17 12:00:00 X"_qs,
                                                u"1402/05/17 13:00:00 E"_qs}
                                 << u"1402/05"_qs << 3 << QString();
        QTest::newRow("odd days of three do not pair across dates")
            << u"0"_qs
            << QStringList{u"1402/05/17 08:00:00 E"_qs, u"1402/05/17 09:00:00 X"_qs, u"1402/05/17 10:00:00 E"_qs,
                           u"1402/05/18 08:00:00 X"_qs, u"1402/05/18 09:00:00 E"_qs, u"1402/05/18 10:00:00 X"_qs}
            << QString() << 6 << QString();
        QTest::newRow("period filter and long total")
            << u"0"_qs
            << QStringList{u"1402/04/01 08:00:00 E"_qs, u"1402/04/01 09:00:00 X"_qs, u"1402/05/01 00:00:00 E"_qs,
                           u"1402/05/01 23:00:00 X"_qs, u"1402/05/02 00:00:00 E"_qs, u"1402/05/02 23:05:09 X"_qs}
            << u"1402/05"_qs << 6 << u"46:05:09"_qs;
    }
    void workedTime()
    {
        QFETCH(QString, shift);
        QFETCH(QStringList, punches);
        QFETCH(QString, period);
        QFETCH(int, rows);
        QFETCH(QString, total);
        DbFixture fixture;
        addStaff(u"علي"_qs, u"0012345678"_qs, u"1234"_qs, shift);
        addStaff(u"Other"_qs, u"999"_qs, u"5555"_qs, u"0"_qs);
        const StaffMember staff = findStaffByCode(u"1234"_qs);
        QVERIFY(staff.isValid());
        QCOMPARE(staff.nationalCode, u"0012345678"_qs);
        for (const QString &p : punches) {
            const QStringList f = p.split(u' ');
            QVERIFY(recordPunch(staff, f.at(0), f.at(1), f.at(2) == u"E"_qs));
        }
        QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"SANDOG\""_qs).toInt(), rows);
        const WorkedTime w = preparePrint(staff.nationalCode, period);
        QCOMPARE(w.ok, !total.isEmpty());
        if (w.ok) {
            QCOMPARE(formatWorkedTime(w.seconds), total);
            QCOMPARE(db::scalar(u"SELECT \"S\" FROM \"s\""_qs).toString(), total);
            QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"s\""_qs).toInt(), 1);
        } else {
            QVERIFY(!w.oddDate.isEmpty());
        }
    }

    void staffCodesHashed()
    {
        DbFixture fixture;
        const qint64 key = addStaff(u"A"_qs, u"1"_qs, u"4321"_qs, u"0"_qs);
        const QString stored = db::scalar(u"SELECT \"GROH3\" FROM \"SANDOG1\""_qs).toString();
        QVERIFY(!stored.contains(u"4321"_qs));
        QVERIFY(stored.size() <= 50);
        QVERIFY(!findStaffByCode(u"432"_qs).isValid());
        QVERIFY(!findStaffByCode(QString()).isValid());
        setStaffLoginCode(key, u"9"_qs);
        QVERIFY(!findStaffByCode(u"4321"_qs).isValid());
        QCOMPARE(findStaffByCode(u"9"_qs).key, key);
        // Night rule markers, exactly as stored.
        QVERIFY(!recordPunch(StaffMember{}, u"1402/01/01"_qs, u"08:00:00"_qs, true));
        QVERIFY(manualPunchComplete(u"1402/01/01"_qs, u"08:00:00"_qs));
        QVERIFY(!manualPunchComplete(u"1402/01/0 "_qs, u"08:00:00"_qs));
        QVERIFY(!manualPunchComplete(u"1402/01/01"_qs, u"08:0 :00"_qs));
        QCOMPARE(clockSeconds(u"24:00:00"_qs), 86400);
        QCOMPARE(clockSeconds(u"25:00:00"_qs), -1);
    }

    void backupNames()
    {
        QCOMPARE(backupFileName(u"1402/05/17"_qs, u"14:32:08"_qs), u"Backup-1402 05 17-14 32 08"_qs);
    }

    void sqliteBackup()
    {
        DbFixture fixture;
        const qint64 code = test::insertItem(u"Kept"_qs);
        QTemporaryDir out;
        const BackupResult r = runBackup(out.path(), u"1402/05/17"_qs, u"14:32:08"_qs);
        QVERIFY2(r.ok, qPrintable(r.message));
        QVERIFY(QFile::exists(r.path));
        QCOMPARE(QFileInfo(r.path).fileName(), u"Backup-1402 05 17-14 32 08.sqlite"_qs);
        // The same second again is refused and the first file is kept.
        const BackupResult again = runBackup(out.path(), u"1402/05/17"_qs, u"14:32:08"_qs);
        QVERIFY(!again.ok);
        QVERIFY(!again.message.isEmpty());
        {
            auto copy = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"backup_check"_qs);
            copy.setDatabaseName(r.path);
            QVERIFY(copy.open());
            QCOMPARE(db::scalar(u"SELECT \"NAME1\" FROM \"D\" WHERE \"COD1\" = ?"_qs, {code}, copy).toString(),
                     u"Kept"_qs);
            copy.close();
        }
        QSqlDatabase::removeDatabase(u"backup_check"_qs);
        QVERIFY(!runBackup(out.path() + u"/missing"_qs, u"1402/05/17"_qs, u"14:32:09"_qs).ok);
    }

    void postgresBackup()
    {
        if (!DbFixture::postgresAvailable())
            QSKIP("no PostgreSQL server");
        const QString pgRestore = QStandardPaths::findExecutable(u"pg_restore"_qs);
        if (pgRestore.isEmpty() || QStandardPaths::findExecutable(u"pg_dump"_qs).isEmpty())
            QSKIP("pg_dump/pg_restore not installed");
        DbFixture fixture(test::Engine::PostgreSQL);
        test::insertItem(u"Kept"_qs);
        QTemporaryDir out;
        const BackupResult r = runBackup(out.path(), u"1402/05/17"_qs, u"14:32:08"_qs);
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(QFileInfo(r.path).fileName(), u"Backup-1402 05 17-14 32 08.dump"_qs);
        // Restore into a scratch schema by renaming the source schema first.
        const db::ConnectionSettings s = db::Database::settingsOf();
        const QString scratch = s.schema + u"_copy"_qs;
        const QString original = s.schema;
        db::exec(u"ALTER SCHEMA %1 RENAME TO %2"_qs.arg(db::quoted(original), db::quoted(scratch)));
        QProcess restore;
        QStringList args = {u"-w"_qs, u"-p"_qs, QString::number(s.port), u"-d"_qs, s.databaseName};
        if (!s.host.isEmpty())
            args << u"-h"_qs << s.host;
        if (!s.user.isEmpty())
            args << u"-U"_qs << s.user;
        args << r.path;
        restore.start(pgRestore, args);
        QVERIFY(restore.waitForFinished(120000));
        QVERIFY2(restore.exitCode() == 0, restore.readAllStandardError().constData());
        QCOMPARE(db::scalar(u"SELECT \"NAME1\" FROM %1.\"D\""_qs.arg(db::quoted(original))).toString(), u"Kept"_qs);
        db::exec(u"DROP SCHEMA %1 CASCADE"_qs.arg(db::quoted(scratch)));
    }
};

TARVAN_TEST(AdminToolsTest)

} // namespace admin_tools_test
} // namespace

#include "admin_tools_test.moc"
