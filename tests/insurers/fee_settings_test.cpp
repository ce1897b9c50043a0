// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db/schema.h"
#include "db_fixture.h"
#include "insurers/access_codes.h"
#include "insurers/fee_settings.h"
#include "insurers/working_table_wipe.h"
#include "platform/settings.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace fee_settings_test {

using namespace tarvan;
using namespace tarvan::insurers;
using tarvan::test::DbFixture;

QVariant stored(const QString &table, const QString &column)
{
    return db::scalar(QStringLiteral("SELECT %1 FROM %2").arg(db::quoted(column), db::quoted(table)));
}

int rowsOf(const QString &table, const QString &operatorKey = {})
{
    if (operatorKey.isEmpty())
        return db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::quoted(table))).toInt();
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE \"OPRATO\" = ?").arg(db::quoted(table)),
                      {operatorKey})
        .toInt();
}

class FeeSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void textsOfEachColumnKind_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        const auto row = [](const char *t, const char *c, const char *text, bool ok) {
            QTest::addRow("%s.%s '%s'", t, c, text) << QString::fromLatin1(t) << QString::fromLatin1(c)
                                                  << QString::fromUtf8(text) << ok;
        };
        row("CHAGHF", "MEGHDA", "150000", true);
        row("CHAGHF", "MEGHDA", "", true);
        row("CHAGHF", "MEGHDA", "۱۵۰", true); // Persian digits are folded
        row("CHAGHF", "MEGHDA", "15a", false);
        row("CHAGHF", "HAGHT", "1.5", false);
        row("CHAGHF", "OTC", "-5", false);
        row("CHAGHF", "CAFOTC", "0.1", true);
        row("CHAGHF", "CAFOTC", "1", true);
        row("CHAGHF", "CAFOTC", "0,1", false);
        row("CHAGHF", "CAHGFN", "250.5", true);
        row("CHAGHF", "CAHGFN", ".", false);
        row("CHAGHF", "ASSAAT", "08:00:00", true);
        row("CHAGHF", "TASAAT", "8:00", false);
        row("CHAGHF", "TASAAT", "24:00:00", false);
        row("CHAGHF", "DRGSTO", "شبانه روزي", true);
        row("CHAGHF", "DRGSTO", "other", false);
        row("insurers_AAA", "DR1", "900000", true);
        row("insurers_AAA", "DR2", "x", false);
        row("BARCOD1", "B39", "1", true);
        row("BARCOD1", "B39", "2", false);
        row("BARCOD1", "B3", "12000", true);
        row("BARCOD1", "B36", "12 000", false);
    }
    void textsOfEachColumnKind()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        DbFixture fixture;
        const FeeField field = feeField(table, column);
        const QString before = readFeeValue(field);
        const FeeWrite w = writeFeeValue(field, text);
        QCOMPARE(w.ok, accepted);
        if (accepted) {
            QCOMPARE(readFeeValue(field), text == QStringLiteral("۱۵۰") ? QStringLiteral("150") : text);
        } else {
            QVERIFY(!w.message.isEmpty());
            QCOMPARE(readFeeValue(field), before);
        }
    }

    void writesOneColumnOnly_data() { test::addEngineRows(); }
    void writesOneColumnOnly()
    {
        DbFixture fixture(test::engineFromData());
        // Another workstation's change of another column survives this one's write.
        db::exec(QStringLiteral("UPDATE \"CHAGHF\" SET \"KAMTAR\" = 777"));
        QVERIFY(writeFeeValue(feeField(QStringLiteral("CHAGHF"), QStringLiteral("MEGHDA")), QStringLiteral("5000")).ok);
        QCOMPARE(stored(QStringLiteral("CHAGHF"), QStringLiteral("KAMTAR")).toLongLong(), 777);
        QCOMPARE(stored(QStringLiteral("CHAGHF"), QStringLiteral("MEGHDA")).toLongLong(), 5000);
        QVERIFY(writeFeeValue(feeField(QStringLiteral("CHAGHF"), QStringLiteral("CAFOTC")), QStringLiteral("0.25")).ok);
        QCOMPARE(readFeeValue(feeField(QStringLiteral("CHAGHF"), QStringLiteral("CAFOTC"))), QStringLiteral("0.25"));
        QVERIFY(writeFeeValue(feeField(QStringLiteral("CHAGHF"), QStringLiteral("MEGHDA")), QString()).ok);
        QVERIFY(stored(QStringLiteral("CHAGHF"), QStringLiteral("MEGHDA")).isNull());

        // An empty table gets a row holding only the value written.
        db::exec(QStringLiteral("DELETE FROM \"CHAGHF\""));
        QVERIFY(writeFeeValue(feeField(QStringLiteral("CHAGHF"), QStringLiteral("TASAAT")), QStringLiteral("22:00:00")).ok);
        QCOMPARE(rowsOf(QStringLiteral("CHAGHF")), 1);
        QCOMPARE(stored(QStringLiteral("CHAGHF"), QStringLiteral("TASAAT")).toString(), QStringLiteral("22:00:00"));
        QVERIFY(stored(QStringLiteral("CHAGHF"), QStringLiteral("KAMTAR")).isNull());
    }

    void emptyUpperBoundsTakeTheLowerOnes_data() { test::addEngineRows(); }
    void emptyUpperBoundsTakeTheLowerOnes()
    {
        DbFixture fixture(test::engineFromData());
        db::exec(QStringLiteral("UPDATE \"CHAGHF\" SET \"MEGHDA\" = 100000, \"1MEGHD\" = 120000"));
        db::exec(QStringLiteral("UPDATE \"insurers_AAA\" SET \"DR1\" = NULL, \"DR2\" = NULL"));
        fillEmptyUpperBounds();
        QCOMPARE(stored(QStringLiteral("insurers_AAA"), QStringLiteral("DR1")).toLongLong(), 100000);
        QCOMPARE(stored(QStringLiteral("insurers_AAA"), QStringLiteral("DR2")).toLongLong(), 120000);
        // A set bound stays.
        db::exec(QStringLiteral("UPDATE \"insurers_AAA\" SET \"DR1\" = 300000, \"DR2\" = 400000"));
        fillEmptyUpperBounds();
        QCOMPARE(stored(QStringLiteral("insurers_AAA"), QStringLiteral("DR1")).toLongLong(), 300000);
        QCOMPARE(stored(QStringLiteral("insurers_AAA"), QStringLiteral("DR2")).toLongLong(), 400000);
    }

    void newDatabaseKeepsStockAndOffersSimilarDrugs()
    {
        DbFixture fixture;
        QCOMPARE(similarDrugSwitch(), SwitchOn);
        QCOMPARE(stockSwitch(), SwitchOn);
        QVERIFY(similarDrugBoxShown(SwitchOn));
        QVERIFY(similarDrugBoxShown(QString()));
        QVERIFY(!similarDrugBoxShown(SwitchOff));
    }

    void codesAreSettingsKeptHashed()
    {
        DbFixture fixture;
        test::NoGuessWaits noWaits;
        QVERIFY(planGridCodeMatches(QStringLiteral("8697")));
        QVERIFY(wipeCodeMatches(QStringLiteral("597326")));
        for (const char *refused : {"", "8696", "86970", "8697a", "12345678"})
            QVERIFY2(!planGridCodeMatches(QLatin1String(refused)), refused);
        QVERIFY(!wipeCodeMatches(QStringLiteral("597326 ")));
        const QString kept = db::databaseMarkValue(QString::fromLatin1(PlanGridCode.markName));
        QVERIFY(!kept.contains(QStringLiteral("8697")));
        QVERIFY(kept.startsWith(QStringLiteral("$argon2")));

        // The grid code takes 1 to 7 digits only.
        QVERIFY(!setPlanGridCode(QStringLiteral("12345678")));
        QVERIFY(!setPlanGridCode(QStringLiteral("12a")));
        QVERIFY(planGridCodeMatches(QStringLiteral("8697")));
        QVERIFY(setPlanGridCode(QStringLiteral("1234567")));
        QVERIFY(planGridCodeMatches(QStringLiteral("1234567")));
        QVERIFY(!planGridCodeMatches(QStringLiteral("8697")));
        QVERIFY(setWipeCode(QStringLiteral("x1")));
        QVERIFY(wipeCodeMatches(QStringLiteral("x1")));
    }

    void wipeEmptiesWorkingTablesButKeepsOperatorsSignedInElsewhere_data() { test::addEngineRows(); }
    void wipeEmptiesWorkingTablesButKeepsOperatorsSignedInElsewhere()
    {
        DbFixture fixture(test::engineFromData());
        // The names must be unique to this test: the sign-in lock is shared by every schema.
        const QString elsewhereUser = QStringLiteral("wipe-elsewhere-%1").arg(QCoreApplication::applicationPid());
        db::exec(QStringLiteral("INSERT INTO \"u\" (\"family\", \"name\", \"username\", \"user_type\") VALUES (?, ?, ?, '1')"),
                 {QStringLiteral("Busy"), QStringLiteral("Bee"), elsewhereUser});
        db::exec(QStringLiteral("INSERT INTO \"u\" (\"family\", \"name\", \"username\", \"user_type\") VALUES (?, ?, ?, '1')"),
                 {QStringLiteral("Gone"), QStringLiteral("Home"), QStringLiteral("wipe-gone-%1").arg(QCoreApplication::applicationPid())});
        const QStringList operators{QStringLiteral("Me Myself"), QStringLiteral("Busy Bee"), QStringLiteral("Gone Home")};
        for (const QString &table : wipedTables())
            for (int i = 0; i < operators.size(); ++i)
                db::exec(QStringLiteral("INSERT INTO %1 (\"OPRATO\", \"RADEF\", \"COD1\") VALUES (?, 1, ?)")
                             .arg(db::quoted(table)),
                         {operators.at(i), i + 1});
        db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\") VALUES (1)"));
        const qint64 item = test::insertItem(QStringLiteral("KEEP"));
        db::exec(QStringLiteral("UPDATE \"D\" SET \"SUPDRU\" = 7 WHERE \"COD1\" = ?"), {item});

        QProcess other;
        other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        other.start(QCoreApplication::applicationFilePath(),
                    QStringList{QStringLiteral("--child"), QStringLiteral("hold-signin")} + fixture.childArguments()
                        + QStringList{elsewhereUser});
        QVERIFY(other.waitForReadyRead(30000));
        QCOMPARE(other.readLine().trimmed(), QByteArray("signed-in"));

        const WipeResult result = wipeWorkingTables(QStringLiteral("Me Myself"));
        other.kill();
        other.waitForFinished(10000);

        QCOMPARE(result.keptOperators, QStringList{QStringLiteral("Busy Bee")});
        QCOMPARE(result.rowsDeleted, 16);
        for (const QString &table : wipedTables()) {
            QCOMPARE(rowsOf(table), 1);
            QCOMPARE(rowsOf(table, QStringLiteral("Busy Bee")), 1);
        }
        QCOMPARE(rowsOf(QStringLiteral("C2")), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"SUPDRU\" FROM \"D\" WHERE \"COD1\" = ?"), {item}).toDouble(), 7.0);

        // With nobody else signed in, everything goes.
        wipeWorkingTables(QStringLiteral("Me Myself"));
        for (const QString &table : wipedTables())
            QCOMPARE(rowsOf(table), 0);
    }
};

TARVAN_TEST(FeeSettingsTest)

} // namespace fee_settings_test
} // namespace

#include "fee_settings_test.moc"
