// SPDX-License-Identifier: GPL-3.0-or-later
// What the stand-ins make of hostile data: a data file that never ends, a pipe nobody
// writes, a huge file, a delay of days and numbers beyond 64 bits. Each call ends soon, with
// the stand-in's Persian refusal, and nothing else is read or waited for.
#include "platform/data_file.h"
#include "platform/health_insurance_service.h"
#include "platform/health_record_stand_in.h"
#include "platform/process_limits.h"
#include "platform/service_answer_book.h"
#include "platform/service_call_stop.h"
#include "platform/settings.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

using namespace tarvan;

namespace {

const QString DataFileKey = QStringLiteral("test/answers");
const ServiceAnswerBook::Texts Texts{health_insurance::service_texts::NotConfigured,
                                     health_insurance::service_texts::BadDataFile,
                                     health_insurance::service_texts::NoAnswer};
const QString NationalCode = QStringLiteral("0012345678");
// The child's memory cap: the program's reading of an endless file dies here, not the machine.
constexpr qint64 ChildMemoryBytes = 256LL * 1024 * 1024;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

bool makePipe(const QString &path)
{
#if defined(Q_OS_UNIX)
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#else
    Q_UNUSED(path);
    return false;
#endif
}

// Another copy of the test program reads the data file as the stand-in would, under a cap on
// its memory and time: "--child stand-in-data <book|record> <path>". Exit 0: refused with
// the stand-in's own text.
int readHostileData(const QStringList &args)
{
    limitThisProcess(ChildMemoryBytes, 20);
    const QString kind = args.at(0);
    const QString path = args.at(1);
    if (kind == QLatin1String("book")) {
        Settings::setValue(DataFileKey, path);
        ServiceAnswerBook book(DataFileKey, Texts);
        QString error;
        const std::optional<QJsonObject> answer = book.answer({QStringLiteral("TokenFetch"), {}}, error);
        return !answer && error == Texts.badDataFile ? 0 : 3;
    }
    health::LocalHealthRecordLibrary library(path);
    health::SdkText empty{}, code{};
    health::setSdkText(code, NationalCode);
    health::PersonRecord person{};
    health::SdkLongText answer{};
    library.GetPersonByBirth(empty, code, 1360, person, answer);
    return health::sdkString(answer) == health::LocalHealthRecordLibrary::nothingHeld(NationalCode) ? 0 : 3;
}
TARVAN_CHILD("stand-in-data", readHostileData)

} // namespace

Q_DECLARE_METATYPE(std::optional<qint64>)

class StandInDataTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::DbFixture> m_settings; // points the settings file at a fresh one
    int m_timeout = 0;

private slots:
    void init()
    {
        m_settings = std::make_unique<test::DbFixture>();
        m_timeout = setServiceCallTimeoutMs(60000);
    }
    void cleanup()
    {
        setServiceCallTimeoutMs(m_timeout);
        m_settings.reset();
    }

    // The answer book's data file, and the health-record document in its data folder, each
    // named by the kind of file it is.
    void hostileDataFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        for (const char *kind : {"book", "record"}) {
            QTest::addRow("%s: endless device", kind) << QString::fromLatin1(kind) << QStringLiteral("endless");
            QTest::addRow("%s: pipe nobody writes", kind) << QString::fromLatin1(kind) << QStringLiteral("pipe");
            QTest::addRow("%s: huge file", kind) << QString::fromLatin1(kind) << QStringLiteral("huge");
            QTest::addRow("%s: folder", kind) << QString::fromLatin1(kind) << QStringLiteral("folder");
        }
    }
    void hostileDataFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        QTemporaryDir dir;
        // The answer book is named the file itself; the health record finds it as the
        // person's document in its folder.
        const bool book = kind == QLatin1String("book");
        const QString path = book ? dir.filePath(QStringLiteral("answers.json"))
                                  : dir.filePath(QStringLiteral("person/%1.json").arg(NationalCode));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        if (file == QLatin1String("endless"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else if (file == QLatin1String("pipe"))
            QVERIFY(makePipe(path));
        else if (file == QLatin1String("huge"))
            QVERIFY(writeFile(path, QByteArray(9 * 1024 * 1024, ' ') + "{}"));
        else
            QVERIFY(QDir().mkpath(path));
        QElapsedTimer clock;
        clock.start();
        const QList<int> codes =
            test::runChildren(QStringLiteral("stand-in-data"), {kind, book ? path : dir.path()}, 1, 20000);
        QCOMPARE(codes, QList<int>{0});
        QVERIFY(clock.elapsed() < 15000);
    }

    // A link to a good file is followed: the installation keeps its data where it likes.
    void linkedDataFileIsRead()
    {
        QTemporaryDir dir;
        const QString real = dir.filePath(QStringLiteral("real.json"));
        QVERIFY(writeFile(real, R"({"TokenFetch": [{"result": {"token": "T"}}]})"));
        const QString link = dir.filePath(QStringLiteral("answers.json"));
        QVERIFY(QFile::link(real, link));
        Settings::setValue(DataFileKey, link);
        ServiceAnswerBook book(DataFileKey, Texts);
        QString error;
        const std::optional<QJsonObject> answer = book.answer({QStringLiteral("TokenFetch"), {}}, error);
        QVERIFY2(answer, qPrintable(error));
        QCOMPARE(readDataFile(link, 100).status, DataFile::Status::Read);
        QCOMPARE(readDataFile(link, 10).status, DataFile::Status::TooLarge);
        QCOMPARE(readDataFile(dir.filePath(QStringLiteral("none")), 100).status, DataFile::Status::Missing);
    }

    // A delay beyond the service time-out, however large, ends at the time-out with its
    // message; a stop of the runner ends it at once with the stop's reason.
    void delaysEndAtTheTimeOut_data()
    {
        QTest::addColumn<QByteArray>("delay");
        QTest::newRow("24 days") << QByteArray("2147483647");
        QTest::newRow("beyond every integer") << QByteArray("1e300");
        QTest::newRow("just the time-out") << QByteArray("400");
    }
    void delaysEndAtTheTimeOut()
    {
        QFETCH(QByteArray, delay);
        setServiceCallTimeoutMs(400);
        ServiceAnswerBook book(DataFileKey, Texts);
        book.setScript(R"({"TokenFetch": [{"delayMs": )" + delay + R"(, "result": {}}]})");
        QElapsedTimer clock;
        clock.start();
        QString error;
        QVERIFY(!book.answer({QStringLiteral("TokenFetch"), {}}, error));
        QCOMPARE(error, serviceTimedOutText());
        QVERIFY(error.contains(QStringLiteral(u"ثانيه")));
        QVERIFY2(clock.elapsed() >= 350 && clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));

        // Stopped from the waiting side: at once, with the reason given.
        setServiceCallTimeoutMs(60000);
        ServiceCallStop stop;
        QThread *stopper = QThread::create([&stop] {
            QThread::msleep(100);
            stop.stop(service_call_texts::Cancelled);
        });
        stopper->start();
        clock.restart();
        {
            const ServiceCallStop::Scope scope(&stop);
            QVERIFY(!book.answer({QStringLiteral("TokenFetch"), {}}, error));
        }
        stopper->wait();
        delete stopper;
        QCOMPARE(error, service_call_texts::Cancelled);
        QVERIFY(clock.elapsed() < 5000);
        // A call of a stopped runner does not even start.
        {
            const ServiceCallStop::Scope scope(&stop);
            QVERIFY(!book.answer({QStringLiteral("TokenFetch"), {}}, error));
            QCOMPARE(error, service_call_texts::Cancelled);
        }
    }

    // A number in an answer's "match" compares as its own decimal text: a whole number as
    // its digits, anything else never as the whole number it would be cut to.
    void matchNumbers_data()
    {
        QTest::addColumn<QByteArray>("match");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<bool>("matches");
        QTest::newRow("whole") << QByteArray("12") << QStringLiteral("12") << true;
        QTest::newRow("negative") << QByteArray("-3") << QStringLiteral("-3") << true;
        QTest::newRow("whole written as a double") << QByteArray("12.0") << QStringLiteral("12") << true;
        QTest::newRow("fraction not cut") << QByteArray("1.5") << QStringLiteral("1") << false;
        QTest::newRow("fraction") << QByteArray("1.5") << QStringLiteral("1.5") << true;
        QTest::newRow("beyond 64 bits, not the lowest integer") << QByteArray("1e300")
                                                              << QStringLiteral("-9223372036854775808") << false;
        QTest::newRow("2 to the 63, not the lowest integer") << QByteArray("9223372036854775808")
                                                            << QStringLiteral("-9223372036854775808") << false;
        QTest::newRow("beyond 64 bits, below") << QByteArray("-1e300") << QStringLiteral("-9223372036854775808") << false;
    }
    void matchNumbers()
    {
        QFETCH(QByteArray, match);
        QFETCH(QString, sent);
        QFETCH(bool, matches);
        ServiceAnswerBook book(DataFileKey, Texts);
        book.setScript(R"({"Op": [{"match": {"N": )" + match + R"(}, "result": {}}]})");
        QString error;
        QCOMPARE(book.answer({QStringLiteral("Op"), {{QStringLiteral("N"), sent}}}, error).has_value(), matches);
        QCOMPARE(error, matches ? QString() : Texts.noAnswer);
    }

    // A whole-number field of a reply is range-tested on the double before any conversion.
    void wholeNumberFields_data()
    {
        QTest::addColumn<QByteArray>("gln");
        QTest::addColumn<std::optional<qint64>>("read"); // nothing: the reply is refused
        QTest::newRow("whole") << QByteArray("55") << std::optional<qint64>(55);
        QTest::newRow("largest below 2 to the 63") << QByteArray("9223372036854774784")
                                                   << std::optional<qint64>(9223372036854774784LL);
        QTest::newRow("lowest") << QByteArray("-9223372036854775808")
                                << std::optional<qint64>(std::numeric_limits<qint64>::min());
        QTest::newRow("2 to the 63") << QByteArray("9223372036854775808") << std::optional<qint64>();
        QTest::newRow("beyond 64 bits") << QByteArray("1e300") << std::optional<qint64>();
        QTest::newRow("beyond 64 bits, below") << QByteArray("-1e300") << std::optional<qint64>();
        QTest::newRow("fraction") << QByteArray("1.5") << std::optional<qint64>();
    }
    void wholeNumberFields()
    {
        QFETCH(QByteArray, gln);
        QFETCH(std::optional<qint64>, read);
        health_insurance::LocalHealthInsuranceService service;
        service.setScript(R"({"OpenUserSession": [{"result": {"sessionId": "S", "GLN": )" + gln + R"(}}]})");
        QString error;
        health_insurance::TUserSession session;
        service.OpenUserSession({}, QStringLiteral("u"), QStringLiteral("p"), error, false, false, session);
        if (!read) {
            QCOMPARE(error, health_insurance::service_texts::BadReply);
        } else {
            QCOMPARE(error, QString());
            QCOMPARE(session.GLN, *read);
        }
        // The 32-bit fields are tested against their own range.
        service.setScript(R"({"OpenUserSession": [{"result": {"SANAPartnerType": 3000000000}}]})");
        service.OpenUserSession({}, QStringLiteral("u"), QStringLiteral("p"), error, false, false, session);
        QCOMPARE(error, health_insurance::service_texts::BadReply);
    }

    // The stand-ins read their answers' fields on one reader, each by its rules: a field of
    // another kind refuses a strict answer and is passed over by a loose one, and a number in
    // a text field is written as the stand-in says ("!" refused, "-" left as it was).
    void answerFieldRules_data()
    {
        using K = AnswerFields::Kind;
        using N = AnswerFields::NumberText;
        QTest::addColumn<K>("kind");
        QTest::addColumn<N>("numbers");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("count"); // the field read as the count of a list of 7
        QTest::newRow("text") << K::Strict << N::Refused << QByteArray(R"("a")") << "a" << "!";
        QTest::newRow("null leaves both") << K::Strict << N::Refused << QByteArray("null") << "-" << "7";
        QTest::newRow("strict: a number is no text") << K::Strict << N::Refused << QByteArray("12") << "!" << "12";
        QTest::newRow("every digit as given") << K::Strict << N::AsGiven << QByteArray("12345678901234567")
                                              << "12345678901234567" << "!";
        QTest::newRow("a fraction as given") << K::Strict << N::AsGiven << QByteArray("1.5") << "1.5" << "!";
        QTest::newRow("strict: a flag") << K::Strict << N::AsGiven << QByteArray("true") << "!" << "!";
        QTest::newRow("15 digits") << K::Loose << N::Digits15 << QByteArray("12345678901234567")
                                   << "1.23456789012346e+16" << "0";
        QTest::newRow("loose: a fraction counts zero") << K::Loose << N::Digits15 << QByteArray("2.5") << "2.5" << "0";
        QTest::newRow("loose: a flag") << K::Loose << N::Digits15 << QByteArray("true") << "-" << "7";
        QTest::newRow("loose: an object") << K::Loose << N::Digits15 << QByteArray("{}") << "-" << "7";
    }
    void answerFieldRules()
    {
        QFETCH(AnswerFields::Kind, kind);
        QFETCH(AnswerFields::NumberText, numbers);
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        QFETCH(QString, count);
        const AnswerFields fields(QJsonDocument::fromJson("{\"F\": " + value + "}").object(), kind, numbers);
        QString read = QStringLiteral("-");
        try {
            fields.text("F", read);
        } catch (const BadAnswerField &) {
            read = QStringLiteral("!");
        }
        QCOMPARE(read, text);
        try {
            read = QString::number(fields.count("F", 7));
        } catch (const BadAnswerField &) {
            read = QStringLiteral("!");
        }
        QCOMPARE(read, count);
    }

    // A list's entries are read by the rules of the answer that holds them: a strict answer
    // refuses an entry that is no object and a list beyond its capacity, a loose one passes
    // them over, and a number in an entry's text field is written as the answer says.
    void listEntriesKeepTheRules_data()
    {
        using K = AnswerFields::Kind;
        using N = AnswerFields::NumberText;
        QTest::addColumn<K>("kind");
        QTest::addColumn<N>("numbers");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("read"); // the entries' "C" joined by ",", "-" where unread; "!" refused
        QTest::newRow("texts") << K::Strict << N::Refused << QByteArray(R"([{"C": "a"}, {"C": "b"}])") << "a,b";
        QTest::newRow("strict: a number is no text") << K::Strict << N::Refused << QByteArray(R"([{"C": 12}])") << "!";
        QTest::newRow("a number as given") << K::Strict << N::AsGiven << QByteArray(R"([{"C": 12345678901234567}])")
                                           << "12345678901234567";
        QTest::newRow("strict: an entry that is no object") << K::Strict << N::AsGiven << QByteArray(R"([{"C": 1}, 2])")
                                                            << "!";
        QTest::newRow("strict: beyond the capacity") << K::Strict << N::AsGiven
                                                     << QByteArray(R"([{"C": 1}, {"C": 2}, {"C": 3}])") << "!";
        QTest::newRow("loose: an entry that is no object") << K::Loose << N::Digits15
                                                           << QByteArray(R"([2, {"C": 1.5}])") << "-,1.5";
        QTest::newRow("loose: beyond the capacity") << K::Loose << N::Digits15
                                                    << QByteArray(R"([{"C": 1}, {"C": 2}, {"C": 3}])") << "";
    }
    void listEntriesKeepTheRules()
    {
        QFETCH(AnswerFields::Kind, kind);
        QFETCH(AnswerFields::NumberText, numbers);
        QFETCH(QByteArray, list);
        QFETCH(QString, read);
        const AnswerFields fields(QJsonDocument::fromJson("{\"L\": " + list + "}").object(), kind, numbers);
        QString got;
        try {
            got = fields
                      .entries<QString>("L", 2,
                                        [](const AnswerFields &entry, QString &c) {
                                            c = QStringLiteral("-");
                                            entry.text("C", c);
                                        })
                      .join(u',');
        } catch (const BadAnswerField &) {
            got = QStringLiteral("!");
        }
        QCOMPARE(got, read);
    }
};

TARVAN_TEST(StandInDataTest)
#include "stand_in_data_test.moc"
