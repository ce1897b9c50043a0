// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "shell/persian_calendar.h"
#include "shell/tariff_rules.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace tariff_rules_test {

using namespace tarvan;

const QString Open = QStringLiteral("08:00:00");
const QString Close = QStringLiteral("22:00:00");

class TariffRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void nightTariff_data()
    {
        QTest::addColumn<bool>("friday");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("now");
        QTest::addColumn<int>("expected"); // 1 on, 0 off, -1 unchanged

        const QString h24 = PharmacyKindAllHours;
        const QString normal = PharmacyKindNormal;
        QTest::newRow("24h before opening") << false << false << h24 << "07:59:59" << 1;
        QTest::newRow("24h at opening") << false << false << h24 << "08:00:00" << 0;
        QTest::newRow("24h at closing") << false << false << h24 << "22:00:00" << 0;
        QTest::newRow("24h after closing") << false << false << h24 << "22:00:01" << 1;
        QTest::newRow("24h manual in hours") << false << true << h24 << "12:00:00" << 1;
        QTest::newRow("normal manual") << false << true << normal << "23:00:00" << 0;
        QTest::newRow("normal at night") << false << false << normal << "02:00:00" << 0;
        QTest::newRow("friday normal") << true << false << normal << "12:00:00" << 1;
        QTest::newRow("friday 24h in hours") << true << false << h24 << "12:00:00" << 1;
        QTest::newRow("no kind, manual") << false << true << QString() << "12:00:00" << 1;
        QTest::newRow("no kind") << false << false << QString() << "23:00:00" << 0;
        QTest::newRow("friday no kind") << true << false << QString() << "12:00:00" << 1;
    }
    void nightTariff()
    {
        QFETCH(bool, friday);
        QFETCH(bool, manual);
        QFETCH(QString, kind);
        QFETCH(QString, now);
        QFETCH(int, expected);
        TariffInputs in{friday, manual, kind, Open, Close, QTime::fromString(now, QStringLiteral("HH:mm:ss"))};
        const auto on = nightTariffApplies(in);
        QVERIFY(on.has_value());
        QCOMPARE(int(*on), expected);
    }

    void unreadableHoursKeepTheFlag()
    {
        TariffInputs in{false, false, PharmacyKindAllHours, QStringLiteral("ab:cd"), Close, QTime(7, 0)};
        QVERIFY(!nightTariffApplies(in).has_value());
        // Other rules still decide without the hours.
        in.friday = true;
        QCOMPARE(nightTariffApplies(in), std::optional<bool>(true));
        QCOMPARE(parseTimeOfDay(QStringLiteral("8:30:00")), std::optional<QTime>(QTime(8, 30)));
        QCOMPARE(parseTimeOfDay(QStringLiteral("22:00:00 extra")), std::optional<QTime>(QTime(22, 0)));
    }

    void clockCheck_data()
    {
        QTest::addColumn<QString>("clock");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ok") << "23:59:59" << true;
        QTest::newRow("midnight") << "00:00:00" << true;
        QTest::newRow("am/pm") << "1:05:07 " << false;
        QTest::newRow("short") << "9:05:07" << false;
        QTest::newRow("letters") << "12:3a:00" << false;
        QTest::newRow("persian digits") << QString::fromUtf8("۱۲:30:00") << false;
    }
    void clockCheck()
    {
        QFETCH(QString, clock);
        QFETCH(bool, valid);
        QCOMPARE(clockTextIsValid(clock), valid);
    }

    void reminderBlinksBySecond()
    {
        QCOMPARE(reminderColourFor(QStringLiteral("10:00:00")), ReminderColourEven);
        QCOMPARE(reminderColourFor(QStringLiteral("10:00:07")), ReminderColourOdd);
        QCOMPARE(reminderColourFor(QStringLiteral("10:00:18")), ReminderColourEven);
    }

    void dateParts()
    {
        const DateParts p = splitPersianDateText(QStringLiteral("1403/12/30"));
        QCOMPARE(p.day, QStringLiteral("30"));
        QCOMPARE(p.month, QStringLiteral("12"));
        QCOMPARE(p.monthName, PersianMonthName(12));
        QVERIFY(splitPersianDateText(QStringLiteral("1403/13/01")).monthName.isEmpty());
        QVERIFY(splitPersianDateText(QString()).monthName.isEmpty());
    }

    void weekDays()
    {
        QVERIFY(isFriday(QDate(2025, 3, 21)));
        QVERIFY(!isFriday(QDate(2025, 3, 22)));
        QCOMPARE(weekDayNameOf(QDate(2025, 3, 21)), PersianWeekDayName(5));
        QCOMPARE(weekDayNameOf(QDate(2025, 3, 22)), PersianWeekDayName(6));
    }

    void scaling_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("design");
        QTest::addColumn<int>("expected");
        QTest::newRow("800 keeps size") << 800 << 789 << 789;
        QTest::newRow("1280 drops remainder") << 1280 << 789 << 1262;
        QTest::newRow("1920") << 1920 << 494 << 1185;
    }
    void scaling()
    {
        QFETCH(int, screen);
        QFETCH(int, design);
        QFETCH(int, expected);
        QCOMPARE(scaledDesignWidth(screen, design), expected);
    }

    void tomorrowAcrossMonthAndYear()
    {
        QCOMPARE(persianTomorrow(QDate(2025, 3, 20)), QStringLiteral("1404/01/01"));
        QCOMPARE(persianTomorrow(QDate(2024, 12, 20)), QStringLiteral("1403/10/01"));
        QCOMPARE(persianTomorrow(QDate(2029, 3, 19)), QStringLiteral("1408/01/01"));
    }

    void chequeDue_data() { test::addEngineRows(); }
    void chequeDue()
    {
        test::DbFixture fixture(test::engineFromData());
        const QDate lastOfYear(2025, 3, 20); // 1403/12/30
        QVERIFY(!chequeDueTomorrow(lastOfYear));
        const QString insert = QStringLiteral("INSERT INTO \"HESSA1\" (\"CHKI\", \"TARCHK\") VALUES (?, ?)");
        db::exec(insert, {500000, QStringLiteral("1404/01/02")}); // the day after tomorrow
        db::exec(insert, {500000, QStringLiteral("0")});          // no date
        QVERIFY(!chequeDueTomorrow(lastOfYear));
        db::exec(insert, {700000, QStringLiteral("1404/01/01")});
        QVERIFY(chequeDueTomorrow(lastOfYear));
        QVERIFY(!chequeDueTomorrow(QDate(2025, 3, 22)));
        // Month end: 1403/09/30 -> 1403/10/01.
        db::exec(insert, {100, QStringLiteral("1403/10/01")});
        QVERIFY(chequeDueTomorrow(QDate(2024, 12, 20)));
    }

    void pharmacyHours_data() { test::addEngineRows(); }
    void pharmacyHours()
    {
        test::DbFixture fixture(test::engineFromData());
        PharmacyHours h = readPharmacyHours();
        QVERIFY(h.kind.isEmpty());
        db::exec(QStringLiteral("UPDATE \"CHAGHF\" SET \"ASSAAT\" = ?, \"TASAAT\" = ?, \"DRGSTO\" = ?"),
                 {Open, Close, PharmacyKindAllHours});
        h = readPharmacyHours();
        QCOMPARE(h.opening, Open);
        QCOMPARE(h.closing, Close);
        QCOMPARE(h.kind, PharmacyKindAllHours);
    }
};

TARVAN_TEST(TariffRulesTest)

} // namespace tariff_rules_test
} // namespace

#include "tariff_rules_test.moc"
