// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/persian_calendar.h"
#include "test_registry.h"

#include <QCalendar>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace persian_calendar_test {

using namespace tarvan;

class PersianCalendarTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt's Jalali calendar follows a 2820-year cycle; it agrees with the 33-year cycle over
    // this range (the two part on 20 March 2058).
    void agreesWithQtJalaliCalendar()
    {
        const QCalendar jalali(QCalendar::System::Jalali);
        const QDate last(2058, 3, 19);
        for (QDate d(1993, 3, 21); d <= last; d = d.addDays(1)) {
            const QString expected = d.toString(QStringLiteral("yyyy/MM/dd"), jalali);
            const QString actual = GregorianToPersianDate(d.year(), d.month(), d.day());
            if (actual != expected)
                QFAIL(qPrintable(d.toString(Qt::ISODate) + QStringLiteral(": ") + actual
                                 + QStringLiteral(" != ") + expected));
        }
    }

    void knownDates_data()
    {
        QTest::addColumn<QDate>("gregorian");
        QTest::addColumn<QString>("persian");
        const auto row = [](int y, int m, int d, const char *persian) {
            QTest::newRow(persian) << QDate(y, m, d) << QString::fromLatin1(persian);
        };
        row(2025, 3, 21, "1404/01/01");
        row(2025, 3, 20, "1403/12/30");
        row(2024, 3, 20, "1403/01/01");
        row(2024, 3, 19, "1402/12/29");
        row(2024, 2, 29, "1402/12/10");
        row(2024, 12, 21, "1403/10/01");
        row(2025, 1, 1, "1403/10/12");
        row(2023, 12, 21, "1402/09/30");
        row(2023, 12, 22, "1402/10/01");
        // 1407 is not a leap year: the new year of 1408 falls on 20 March 2029.
        row(2029, 3, 19, "1407/12/29");
        row(2029, 3, 20, "1408/01/01");
        // A five-year gap between leap years, as in 1370 -> 1375.
        row(1992, 3, 20, "1370/12/30");
        row(1992, 3, 21, "1371/01/01");
        row(1996, 3, 20, "1375/01/01");
        row(1979, 2, 11, "1357/11/22");
    }

    void knownDates()
    {
        QFETCH(QDate, gregorian);
        QFETCH(QString, persian);
        QCOMPARE(GregorianToPersianDate(gregorian.year(), gregorian.month(), gregorian.day()),
                 persian);
        const std::optional<PersianDate> parsed = parsePersianDate(persian);
        QVERIFY(parsed.has_value());
        QCOMPARE(gregorianFromPersian(*parsed), gregorian);
    }

    void notADate()
    {
        QCOMPARE(GregorianToPersianDate(2023, 2, 29), QString());
        QCOMPARE(GregorianToPersianDate(2024, 13, 1), QString());
        QCOMPARE(GregorianToPersianDate(2024, 4, 31), QString());
        QCOMPARE(persianFromGregorian(QDate()), PersianDate{});
        QVERIFY(!gregorianFromPersian({1404, 12, 30}).isValid());
        QCOMPARE(formatPersianDate({1403, 7, 31}), QString());
    }

    // Every Persian day of two centuries maps to the next Gregorian day and back.
    void roundTrip()
    {
        QDate previous;
        for (int year = 1300; year <= 1500; ++year) {
            for (int month = 1; month <= 12; ++month) {
                for (int day = 1; day <= persianMonthLength(year, month); ++day) {
                    const PersianDate p{year, month, day};
                    const QDate g = gregorianFromPersian(p);
                    QVERIFY(g.isValid());
                    if (previous.isValid() && previous.addDays(1) != g)
                        QFAIL(qPrintable(formatPersianDate(p)));
                    if (persianFromGregorian(g) != p)
                        QFAIL(qPrintable(formatPersianDate(p)));
                    previous = g;
                }
            }
        }
    }

    void supportedYearsEnds()
    {
        const QDate first = gregorianFromPersian({1, 1, 1});
        QVERIFY(first.isValid());
        QCOMPARE(persianFromGregorian(first), (PersianDate{1, 1, 1}));
        QCOMPARE(persianFromGregorian(first.addDays(-1)), PersianDate{});
        const int lastDay = persianMonthLength(9999, 12);
        const QDate last = gregorianFromPersian({9999, 12, lastDay});
        QCOMPARE(persianFromGregorian(last), (PersianDate{9999, 12, lastDay}));
        QCOMPARE(persianFromGregorian(last.addDays(1)), PersianDate{});
    }

    void addDays_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<qint64>("days");
        QTest::addColumn<QString>("to");
        QTest::newRow("into leap day") << QStringLiteral("1403/12/29") << qint64(1)
                                       << QStringLiteral("1403/12/30");
        QTest::newRow("leap year end") << QStringLiteral("1403/12/30") << qint64(1)
                                       << QStringLiteral("1404/01/01");
        QTest::newRow("common year end") << QStringLiteral("1404/12/29") << qint64(1)
                                         << QStringLiteral("1405/01/01");
        QTest::newRow("back over new year") << QStringLiteral("1405/01/01") << qint64(-1)
                                            << QStringLiteral("1404/12/29");
        QTest::newRow("month 6 to 7") << QStringLiteral("1403/06/31") << qint64(1)
                                      << QStringLiteral("1403/07/01");
        QTest::newRow("a leap year") << QStringLiteral("1403/01/01") << qint64(366)
                                     << QStringLiteral("1404/01/01");
        QTest::newRow("a cycle") << QStringLiteral("1403/01/01") << qint64(33 * 365 + 8)
                                 << QStringLiteral("1436/01/01");
        QTest::newRow("before year 1") << QStringLiteral("0001/01/01") << qint64(-1) << QString();
        QTest::newRow("far away") << QStringLiteral("1403/01/01")
                                  << std::numeric_limits<qint64>::max() << QString();
    }

    void addDays()
    {
        QFETCH(QString, from);
        QFETCH(qint64, days);
        QFETCH(QString, to);
        QCOMPARE(formatPersianDate(tarvan::addDays(*parsePersianDate(from), days)), to);
    }

    void leapYears_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("leap");
        for (const int y : {1370, 1375, 1379, 1383, 1387, 1391, 1395, 1399, 1403, 1408, 1412})
            QTest::newRow(qPrintable(QString::number(y))) << y << true;
        for (const int y : {1371, 1374, 1400, 1402, 1404, 1407, 1409})
            QTest::newRow(qPrintable(QString::number(y))) << y << false;
    }

    void leapYears()
    {
        QFETCH(int, year);
        QFETCH(bool, leap);
        QCOMPARE(isPersianLeapYear(year), leap);
        QCOMPARE(persianMonthLength(year, 12), leap ? 30 : 29);
    }

    void monthLengths_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("length");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 31;
        QTest::newRow("6") << 6 << 31;
        QTest::newRow("7") << 7 << 30;
        QTest::newRow("9") << 9 << 30;
        QTest::newRow("11") << 11 << 30;
        QTest::newRow("13") << 13 << 0;
    }

    void monthLengths()
    {
        QFETCH(int, month);
        QFETCH(int, length);
        QCOMPARE(persianMonthLength(1404, month), length);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("leap day") << QStringLiteral("1403/12/30") << true;
        QTest::newRow("no leap day") << QStringLiteral("1404/12/30") << false;
        QTest::newRow("31 in month 6") << QStringLiteral("1403/06/31") << true;
        QTest::newRow("31 in month 7") << QStringLiteral("1403/07/31") << false;
        QTest::newRow("31 in month 9") << QStringLiteral("1403/09/31") << false;
        QTest::newRow("month 0") << QStringLiteral("1403/00/10") << false;
        QTest::newRow("month 13") << QStringLiteral("1403/13/01") << false;
        QTest::newRow("day 0") << QStringLiteral("1403/01/00") << false;
        QTest::newRow("year 0") << QStringLiteral("0000/01/01") << false;
        QTest::newRow("short month") << QStringLiteral("1403/1/01") << false;
        QTest::newRow("dashes") << QStringLiteral("1403-01-01") << false;
        QTest::newRow("blank") << QStringLiteral(" 1403/01/01") << false;
        QTest::newRow("trailing") << QStringLiteral("1403/01/01 ") << false;
        QTest::newRow("signs") << QStringLiteral("+403/01/01") << false;
        QTest::newRow("persian digits")
                << QStringLiteral(u"۱۴۰۳/۰۱/۰۱") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const std::optional<PersianDate> date = parsePersianDate(text);
        QCOMPARE(date.has_value(), valid);
        if (valid)
            QCOMPARE(formatPersianDate(*date), text);
    }

    void names()
    {
        QStringList months;
        for (int m = 1; m <= 12; ++m)
            months << PersianMonthName(m);
        QCOMPARE(months.removeDuplicates(), 0);
        QVERIFY(!months.contains(QString()));
        QCOMPARE(PersianMonthName(0), QString());
        QCOMPARE(PersianMonthName(13), QString());

        QStringList days;
        for (int d = 1; d <= 7; ++d)
            days << PersianWeekDayName(d);
        QCOMPARE(days.removeDuplicates(), 0);
        QVERIFY(!days.contains(QString()));
        QCOMPARE(PersianWeekDayName(0), QString());
        QCOMPARE(PersianWeekDayName(8), QString());
        // The Friday rule compares with this exact text.
        QCOMPARE(PersianWeekDayName(QDate(2024, 3, 22).dayOfWeek()),
                 QStringLiteral(u"جمعه"));
    }
};

TARVAN_TEST(PersianCalendarTest)

} // namespace persian_calendar_test
} // namespace

#include "persian_calendar_test.moc"
