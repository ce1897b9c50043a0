// SPDX-License-Identifier: GPL-3.0-or-later
// The record helpers of the health-record exchange, and the library's local stand-in as an
// installation configures it: a data folder named in the settings file.
#include "db_fixture.h"
#include "insurers/health_record_helpers.h"
#include "platform/health_record_stand_in.h"
#include "platform/settings.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_record_helpers_test {

using namespace tarvan;
using namespace tarvan::health;

void writeDocument(const QString &folder, const QString &question, const QString &key, const QJsonObject &doc)
{
    QVERIFY(QDir(folder).mkpath(question));
    QFile file(QDir(folder).filePath(question + QLatin1Char('/') + key + QStringLiteral(".json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(doc).toJson());
}

class HealthRecordHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void textFieldsCutAt100()
    {
        SdkText field;
        field.fill(u'x');
        MakeSdkText(QString(150, QLatin1Char('a')), field);
        QCOMPARE(sdkString(field), QString(100, QLatin1Char('a')));
        QCOMPARE(field[100], u'\0');

        MakeSdkText(QString(100, QLatin1Char('b')), field);
        QCOMPARE(sdkString(field), QString(100, QLatin1Char('b')));

        // A pair is never cut in half: the field then ends before it.
        MakeSdkText(QString(99, QLatin1Char('c')) + QString::fromUtf16(u"\U0001F600"), field);
        QCOMPARE(sdkString(field), QString(99, QLatin1Char('c')));

        MakeSdkText(QString(), field);
        QVERIFY(std::all_of(field.begin(), field.end(), [](char16_t u) { return u == 0; }));
    }

    void datesAndTimesFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::newRow("plain") << QStringLiteral("1398/09/15") << true << 1398 << 9 << 15;
        QTest::newRow("blanked month and day") << QStringLiteral("1399/ 5/ 7") << true << 1399 << 5 << 7;
        QTest::newRow("hyphens") << QStringLiteral("1398-09-15") << true << 1398 << 9 << 15;
        QTest::newRow("one-digit month") << QStringLiteral("1398/9/15") << false << 0 << 0 << 0;
        QTest::newRow("empty") << QString() << false << 0 << 0 << 0;
        QTest::newRow("letters") << QStringLiteral("13a8/09/15") << false << 0 << 0 << 0;
        QTest::newRow("trailing blank") << QStringLiteral("1398/09/15 ") << false << 0 << 0 << 0;
        QTest::newRow("no day") << QStringLiteral("1398/09") << false << 0 << 0 << 0;
    }
    void datesAndTimesFromText()
    {
        QFETCH(QString, text);
        QFETCH(bool, read);
        DO_DATE date;
        zero(date);
        date.Text[0] = u'x';
        QCOMPARE(SdkDateFromText(text, date), read);
        if (!read) {
            QCOMPARE(date.Year, 0); // left as it was
            return;
        }
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QCOMPARE(date.Year, year);
        QCOMPARE(date.Month, month);
        QCOMPARE(date.Day, day);
        QCOMPARE(sdkString(date.Text), QString());
    }

    void dateAndTimeRoundTrips()
    {
        DO_DATE date;
        zero(date);
        QVERIFY(SdkDateFromText(QStringLiteral("1398/09/15"), date));
        QCOMPARE(SdkDateToText(date), QStringLiteral("1398/09/15"));

        DO_TIME time;
        zero(time);
        QVERIFY(SdkTimeFromText(QStringLiteral("07:05:09"), time));
        QCOMPARE(time.Hour, 7);
        QCOMPARE(time.Minute, 5);
        QCOMPARE(time.Second, 9);
        QCOMPARE(sdkString(time.Text), QStringLiteral("09"));
        QCOMPARE(SdkTimeToText(time), QStringLiteral("07:05:09"));
        QVERIFY(!SdkTimeFromText(QStringLiteral("7:05:09"), time));
    }

    void numbersToText_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("third");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::newRow("short numbers padded") << 5 << 1 << 2 << QStringLiteral("0005/01/02") << QStringLiteral("05:01:02");
        QTest::newRow("long numbers cut from the left")
            << 23456 << 100 << 7 << QStringLiteral("3456/00/07") << QStringLiteral("56:00:07");
    }
    void numbersToText()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, third);
        DO_DATE date;
        zero(date);
        date.Year = first;
        date.Month = second;
        date.Day = third;
        QTEST(SdkDateToText(date), "date");
        DO_TIME time;
        zero(time);
        time.Hour = first;
        time.Minute = second;
        time.Second = third;
        QTEST(SdkTimeToText(time), "time");
    }

    void wholeNumbersAndDecimals()
    {
        QCOMPARE(sdkWholeNumber(QStringLiteral("  5")), std::optional<qint32>(5));
        QCOMPARE(sdkWholeNumber(QStringLiteral("1360")), std::optional<qint32>(1360));
        for (const char *bad : {"13a0", "", " ", "5 ", "9/", "99999999999", "1.5"})
            QVERIFY2(!sdkWholeNumber(QString::fromLatin1(bad)), bad);
        QCOMPARE(generalDecimal(2.5), QStringLiteral("2.5"));
        QCOMPARE(generalDecimal(0.1 + 0.2), QStringLiteral("0.3"));
        QCOMPARE(generalDecimal(3), QStringLiteral("3"));
    }

    // An installation names its data folder in the settings file; the stand-in answers the
    // identity question from it and holds nothing for other national codes.
    void standInAnswersFromTheDataFolder()
    {
        test::DbFixture fixture; // a settings file of its own
        QTemporaryDir data;
        writeDocument(data.path(), QStringLiteral("person"), QStringLiteral("0012345678"),
                      QJsonObject{{QStringLiteral("BirthYear"), 1360},
                                  {QStringLiteral("FirstName"), QStringLiteral("Sara")},
                                  {QStringLiteral("LastName"), QStringLiteral("Karimi")},
                                  {QStringLiteral("BirthDate"), QStringLiteral("1360/02/03")},
                                  {QStringLiteral("Gender"), QJsonObject{{QStringLiteral("Value"), QStringLiteral("F")}}}});
        Settings::setValue(QLatin1String(health_record_keys::DataFolder), data.path());

        const auto library = healthRecordLibrary();
        const SdkText empty{};
        PersonRecord person;
        zero(person);
        SdkLongText answer{};
        library->GetPersonByBirth(empty, sdkText(QStringLiteral("0012345678")), 1360, person, answer);
        QCOMPARE(sdkString(answer), QStringLiteral("OK"));
        QCOMPARE(sdkString(person.FirstName), QStringLiteral("Sara"));
        QCOMPARE(sdkString(person.Gender.Value), QStringLiteral("F"));
        QCOMPARE(person.BirthDate.Year, 1360);
        QCOMPARE(person.BirthDate.Day, 3);

        // Another year of birth, another code, or a key that would leave the folder: nothing.
        for (const auto &[code, year] : {std::pair{QStringLiteral("0012345678"), 1361},
                                         std::pair{QStringLiteral("0099999999"), 1360},
                                         std::pair{QStringLiteral("../person/0012345678"), 1360}}) {
            zero(person);
            library->GetPersonByBirth(empty, sdkText(code), year, person, answer);
            QVERIFY(!isOk(answer));
            QCOMPARE(sdkString(answer), LocalHealthRecordLibrary::nothingHeld(code));
            QCOMPARE(sdkString(person.FirstName), QString());
        }

        // Without a data folder every question is answered with a message.
        Settings::setValue(QLatin1String(health_record_keys::DataFolder), QString());
        healthRecordLibrary()->GetPersonByBirth(empty, sdkText(QStringLiteral("0012345678")), 1360, person, answer);
        QVERIFY(!isOk(answer));
        QVERIFY(!sdkString(answer).isEmpty());
    }

    // The sample data folder of the repository answers a whole visit.
    void sampleDataFolderAnswersAVisit()
    {
        LocalHealthRecordLibrary library(test::sourceFile(QStringLiteral("resources/health-record-sample")));
        const SdkText empty{};
        SdkLongText answer{};
        const auto coverage = makeZeroed<CoverageRecord>();
        DO_IDENTIFIER system;
        zero(system);
        library.CallupInsurance2(empty, sdkText(QStringLiteral("0012345678")), system, *coverage, answer);
        QCOMPARE(sdkString(answer), QStringLiteral("OK"));
        QCOMPARE(coverage->Count, 1);

        const auto message = makeZeroed<PrescriptionMessage>();
        DO_IDENTIFIER hid;
        zero(hid);
        setSdkText(hid.ID, QStringLiteral("HID-1001"));
        library.GetPrescriptionMessageByHID(empty, hid, *message, answer);
        QCOMPARE(sdkString(answer), QStringLiteral("OK"));
        QCOMPARE(message->Prescription.ItemCount, 3);
        QCOMPARE(sdkString(message->Patient.NationalCode), QStringLiteral("0012345678"));
    }
};

TARVAN_TEST(HealthRecordHelpersTest)

} // namespace health_record_helpers_test
} // namespace

#include "health_record_helpers_test.moc"
