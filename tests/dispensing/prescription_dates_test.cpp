// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/prescription_dates.h"

#include "shell/persian_calendar.h"
#include "shell/session.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace prescription_dates_test {

using namespace tarvan;
using namespace tarvan::dispensing;

class PrescriptionDatesTest : public QObject
{
    Q_OBJECT

private slots:
    void splitPrescriptionDate_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("shown");    // empty = refused
        QTest::addColumn<QString>("validity"); // yyyy/mm/dd
        QTest::addColumn<QString>("validityCompact");
        QTest::newRow("first half month") << "1402/06/15" << "1402/06/15" << "1402/06/31" << "14020631";
        QTest::newRow("second half month") << "1402/07/30" << "1402/07/30" << "1402/07/30" << "14020730";
        QTest::newRow("09/31 read as 10/01") << "1402/09/31" << "1402/10/01" << "1402/10/30" << "14021030";
        QTest::newRow("esfand common year") << "1402/12/05" << "1402/12/05" << "1402/12/29" << "14021229";
        QTest::newRow("esfand leap year") << "1403/12/05" << "1403/12/05" << "1403/12/30" << "14031230";
        QTest::newRow("day 31 of month 07") << "1402/07/31" << "" << "" << "";
        QTest::newRow("day 30 of a common esfand") << "1402/12/30" << "" << "" << "";
        QTest::newRow("month 13") << "1402/13/01" << "" << "" << "";
        QTest::newRow("not a date") << "1402-01-01" << "" << "" << "";
        QTest::newRow("empty") << "" << "" << "" << "";
    }
    void splitPrescriptionDate()
    {
        QFETCH(QString, date);
        QFETCH(QString, shown);
        QFETCH(QString, validity);
        QFETCH(QString, validityCompact);
        QVERIFY(isPersianLeapYear(1403) && !isPersianLeapYear(1402));
        const auto h = dispensing::splitPrescriptionDate(date);
        if (shown.isEmpty()) {
            QVERIFY(!h);
            return;
        }
        QVERIFY(h);
        QCOMPARE(h->prescriptionDate, shown);
        QCOMPARE(h->visit.slashed, shown);
        QCOMPARE(h->compact, QString(shown).remove(QLatin1Char('/')));
        QCOMPARE(h->visit.compact, h->compact);
        QCOMPARE(h->year, shown.left(4));
        QCOMPARE(h->visitYear + h->visitMonth + h->visitDay, h->compact);
        QCOMPARE(h->validity.slashed, validity);
        QCOMPARE(h->validity.compact, validityCompact);
        QCOMPARE(h->validityYear + h->validityMonth + h->validityDay, validityCompact);
    }

    void boxChecks_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("expected"); // empty = cleared, focus stays
        QTest::newRow("year 1380") << "year" << "1380" << "" << "" << "1380";
        QTest::newRow("year 1379") << "year" << "1379" << "" << "" << "";
        QTest::newRow("year empty") << "year" << "" << "" << "" << "";
        QTest::newRow("month 3 padded") << "month" << "3" << "" << "" << "03";
        QTest::newRow("month 12") << "month" << "12" << "" << "" << "12";
        QTest::newRow("month 13") << "month" << "13" << "" << "" << "";
        QTest::newRow("month 0") << "month" << "0" << "" << "" << "";
        QTest::newRow("day 5 padded") << "day" << "5" << "1402" << "01" << "05";
        QTest::newRow("day 31 of month 06") << "day" << "31" << "1402" << "06" << "31";
        QTest::newRow("day 31 of month 07") << "day" << "31" << "1402" << "07" << "";
        QTest::newRow("day 30 of month 11") << "day" << "30" << "1402" << "11" << "30";
        QTest::newRow("day 30 common esfand") << "day" << "30" << "1402" << "12" << "";
        QTest::newRow("day 30 leap esfand") << "day" << "30" << "1403" << "12" << "30";
        QTest::newRow("day 32 month unknown") << "day" << "32" << "" << "" << "";
        QTest::newRow("day 31 month unknown") << "day" << "31" << "" << "" << "31";
        QTest::newRow("day 0") << "day" << "0" << "1402" << "01" << "";
        QTest::newRow("day 92") << "day" << "92" << "1402" << "01" << "";
    }
    void boxChecks()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, expected);
        const BoxCheck c = box == QLatin1String("year")    ? checkYearBox(text)
                           : box == QLatin1String("month") ? checkMonthBox(text)
                                                           : checkDayBox(text, year, month);
        QCOMPARE(c.accepted, !expected.isEmpty());
        QCOMPARE(c.text, expected);
    }

    void storedFormsAcrossMonthAndYearEnds()
    {
        const auto esfand = storedDate(QStringLiteral("1402"), QStringLiteral("12"), QStringLiteral("29"));
        QVERIFY(esfand);
        QCOMPARE(esfand->compact, QStringLiteral("14021229"));
        QCOMPARE(esfand->slashed, QStringLiteral("1402/12/29"));
        const auto newYear = storedDate(QStringLiteral("1403"), QStringLiteral("1"), QStringLiteral("1"));
        QVERIFY(newYear);
        QCOMPARE(newYear->compact, QStringLiteral("14030101"));
        QCOMPARE(newYear->slashed, QStringLiteral("1403/01/01"));
        QVERIFY(!storedDate(QStringLiteral("1402"), QStringLiteral("12"), QStringLiteral("30")));
        QVERIFY(storedDate(QStringLiteral("1403"), QStringLiteral("12"), QStringLiteral("30")));
        QVERIFY(!storedDate(QStringLiteral("140"), QStringLiteral("01"), QStringLiteral("01")));

        // The validity check compares padded texts, so the year end orders correctly.
        QVERIFY(validityBeforeVisit(newYear->slashed, esfand->slashed));
        QVERIFY(!validityBeforeVisit(esfand->slashed, newYear->slashed));
        QVERIFY(!validityBeforeVisit(esfand->slashed, esfand->slashed));
        QCOMPARE(compactOfSavedDate(QStringLiteral("1402/12/29 10:00")), QStringLiteral("14021229"));
    }

    void rollRule()
    {
        const QString yesterday = QStringLiteral("1402/12/29");
        const QString today = QStringLiteral("1403/01/01");
        QCOMPARE(rolledPrescriptionDate(yesterday, yesterday, today).value_or(QString()), today);
        // A date the user set by hand stays.
        QVERIFY(!rolledPrescriptionDate(QStringLiteral("1402/12/20"), yesterday, today));
        QVERIFY(!rolledPrescriptionDate(today, yesterday, today));
        QVERIFY(!rolledPrescriptionDate(yesterday, yesterday, QString()));
    }

    void midnightRollOnSessionDateChange()
    {
        Session &session = Session::instance();
        const QDate lastDay = gregorianFromPersian(PersianDate{1402, 12, 29});
        // Static: the session keeps the function after a failed comparison returns early.
        static QDateTime now;
        now = QDateTime(lastDay, QTime(23, 59, 58));
        session.setNowFunction([] { return now; });
        session.refreshDate();
        QCOMPARE(session.persianDate(), QStringLiteral("1402/12/29"));

        QString shown = QStringLiteral("1402/12/29");
        QString byHand = QStringLiteral("1402/12/25");
        {
            MidnightRoll roll([&shown] { return shown; }, [&shown](const QString &d) { shown = d; });
            MidnightRoll kept([&byHand] { return byHand; }, [&byHand](const QString &d) { byHand = d; });
            now = QDateTime(lastDay.addDays(1), QTime(0, 0, 2));
            session.refreshDate();
            QCOMPARE(shown, QStringLiteral("1403/01/01"));
            QCOMPARE(byHand, QStringLiteral("1402/12/25"));
        }
        // A roll that no longer exists follows nothing.
        now = QDateTime(lastDay.addDays(2), QTime(0, 0, 2));
        session.refreshDate();
        QCOMPARE(shown, QStringLiteral("1403/01/01"));
        session.setNowFunction([] { return QDateTime::currentDateTime(); });
        session.refreshDate();
    }
};

TARVAN_TEST(PrescriptionDatesTest)

} // namespace prescription_dates_test
} // namespace

#include "prescription_dates_test.moc"
