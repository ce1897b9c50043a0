// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_terminal_scripts.h"
#include "cashdesk/card_terminal_link.h"
#include "test_registry.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QTest>
#include <thread>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace card_terminal_link_test {

using namespace tarvan;
using namespace tarvan::cashdesk;

const QString Success = QStringLiteral("Approved,0,120000,123456789012,654321,20240115103000,MER1,TER1,603799******1234,7");
const QString SuccessSummary = QStringLiteral(
    "Response = Approved;ErrorCode = 0;ErrorMsg = تراکنش موفق;PaymentAmount = 120000;RRN = 123456789012;"
    "Stan = 654321;DateTime = 20240115103000;MerchantId = MER1;TerminalId = TER1;CardNumber = 603799******1234;"
    "MessageId = 7");
const QString EmptyTail = QStringLiteral(";RRN = ;Stan = ;DateTime = ;MerchantId = ;TerminalId = ;CardNumber = ;MessageId = ");

// A terminal that records what it was sent and answers with a fixed text.
struct RecordingTerminal : CardTerminal {
    QByteArray answerText;
    int result = 0;
    QList<int> ids;
    QList<QByteArray> stamps;
    int Pos_Payment(int id, int, const QByteArray &, const QByteArray &, const QByteArray &stamp,
                    const QByteArray &, int, int, Callback cb, void *data) override
    {
        ids << id;
        stamps << stamp;
        if (result == 0)
            cb(answerText, data);
        return result;
    }
    int Pos_BillPayment(int id, const QByteArray &, const QByteArray &, const QByteArray &stamp,
                        const QByteArray &, int, int, Callback cb, void *data) override
    {
        ids << id;
        stamps << stamp;
        cb(answerText, data);
        return result;
    }
    int Pos_IsExecuted() override { return 0; }
    int Pos_PercentElapsedTime() override { return 0; }
    void Pos_CancelExecution() override {}
};

class CardTerminalLinkTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qputenv("TARVAN_SETTINGS", m_dir.filePath(QStringLiteral("tarvan.ini")).toLocal8Bit());
    }

    void answersSplitAndSummarise_data()
    {
        QTest::addColumn<QString>("response");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("summary");
        QTest::newRow("success") << Success << 0 << 10 << SuccessSummary;
        QTest::newRow("success as a bill answer")
            << Success << 1 << 10 << SuccessSummary + QStringLiteral(";BillId = ;PaymentId = ");
        QTest::newRow("bill answer with its ids")
            << Success + QStringLiteral(",B1;B2,P1;P2") << 1 << 12
            << SuccessSummary + QStringLiteral(";BillId = B1;B2;PaymentId = P1;P2");
        QTest::newRow("payment answer never shows bill ids")
            << Success + QStringLiteral(",B1,P1") << 0 << 12 << SuccessSummary;
        QTest::newRow("fewer items, code 51")
            << QStringLiteral("Declined,51,5000") << 0 << 3
            << QStringLiteral("Response = Declined;ErrorCode = 51;ErrorMsg = موجودي کافي نمي باشد;PaymentAmount = 5000")
                   + EmptyTail;
        QTest::newRow("trailing comma, code 99")
            << QStringLiteral("X,99,") << 0 << 3
            << QStringLiteral("Response = X;ErrorCode = 99;ErrorMsg = تراکنش ناموفق;PaymentAmount = ") + EmptyTail;
        QTest::newRow("adjacent commas")
            << QStringLiteral("A,0,,R") << 0 << 4
            << QStringLiteral("Response = A;ErrorCode = 0;ErrorMsg = تراکنش موفق;PaymentAmount = ;RRN = R;Stan = ;"
                              "DateTime = ;MerchantId = ;TerminalId = ;CardNumber = ;MessageId = ");
        QTest::newRow("code 1 is no success")
            << QStringLiteral("A,1") << 0 << 2
            << QStringLiteral("Response = A;ErrorCode = 1;ErrorMsg = تراکنش ناموفق;PaymentAmount = ") + EmptyTail;
    }
    void answersSplitAndSummarise()
    {
        QFETCH(QString, response);
        QFETCH(int, kind);
        QFETCH(int, items);
        QFETCH(QString, summary);
        const TPosEventArgs args(response, TPosEventArgs::Kind(kind));
        QCOMPARE(args.items().size(), items);
        QVERIFY(args.hasNumericErrorCode());
        QCOMPARE(args.ToString(), summary);
    }

    void anAnswerWithoutANumericCodeCannotBeSummarised_data()
    {
        QTest::addColumn<QString>("response");
        QTest::newRow("empty") << QString();
        QTest::newRow("word") << QStringLiteral("A,OK,100");
        QTest::newRow("one item") << QStringLiteral("Approved");
    }
    void anAnswerWithoutANumericCodeCannotBeSummarised()
    {
        QFETCH(QString, response);
        const TPosEventArgs args(response, TPosEventArgs::Payment);
        QVERIFY(!args.hasNumericErrorCode());
        QVERIFY_THROWS_EXCEPTION(PosConversionError, args.ToString());
        QVERIFY_THROWS_EXCEPTION(PosConversionError, args.ErrorMsg());
        if (response.isEmpty()) {
            QVERIFY(args.items().isEmpty());
            QCOMPARE(args.MessageId(), QString());
        }
    }

    void returnCodesHaveNames()
    {
        QCOMPARE(TPosInterface::ErrorText(0), QString());
        QCOMPARE(TPosInterface::ErrorText(1), QStringLiteral("ERR_PAY_INEXECUTION"));
        QCOMPARE(TPosInterface::ErrorText(6), QStringLiteral("ERR_PAY_TIMEOUT"));
        QCOMPARE(TPosInterface::ErrorText(9), QStringLiteral("ERR_CLIENTSOCKET_CONNECT"));
        QCOMPARE(TPosInterface::ErrorText(13), QStringLiteral("ERR_SERVERSOCKET_SEND"));
        QCOMPARE(TPosInterface::ErrorText(14), QStringLiteral("Error: 14"));
        QCOMPARE(TPosInterface::ErrorText(-2), QStringLiteral("Error: -2"));
    }

    void counterNumbersRequestsAndStampsThem()
    {
        auto terminal = std::make_shared<RecordingTerminal>();
        terminal->answerText = Success.toLatin1();
        QDateTime at(QDate(2024, 1, 15), QTime(23, 5, 9));
        TPosInterface link(terminal, [&at] { return at; });
        QList<int> answered;
        link.OnPaymentResponse = [&](TPosInterface &sender, const TPosEventArgs &a) {
            QCOMPARE(&sender, &link);
            answered << a.requestMessageId();
        };

        // Address and port checks come first and leave the counter alone.
        QVERIFY_THROWS_EXCEPTION(PosLinkError, link.DoPayment(1000, {}, QStringLiteral("10"), 60000));
        link.IPAddress = QStringLiteral("192.168.1.20");
        try {
            link.DoPayment(1000, {}, QStringLiteral("10"), 60000);
            QFAIL("a port of 0 was sent");
        } catch (const PosLinkError &e) {
            QCOMPARE(e.message(), QStringLiteral("Port number not initialized"));
        }
        link.IPAddress.clear();
        link.Port = 17000;
        try {
            link.DoPayment(1000, {}, QStringLiteral("10"), 60000);
            QFAIL("an empty address was sent");
        } catch (const PosLinkError &e) {
            QCOMPARE(e.message(), QStringLiteral("IPAddress not initialized"));
        }
        QCOMPARE(link.messageCounter(), 0);
        QVERIFY(terminal->ids.isEmpty());

        link.IPAddress = QStringLiteral("192.168.1.20");
        QCOMPARE(link.DoPayment(1000, {}, QStringLiteral("10"), 60000), 0);
        terminal->result = 9; // a refusal still uses up its number
        QCOMPARE(link.DoPayment(1000, {}, QStringLiteral("10"), 60000), 9);
        terminal->result = 0;
        at = QDateTime(QDate(2024, 2, 1), QTime(0, 0, 1));
        QCOMPARE(link.DoPayment(1000, {}, QStringLiteral("10"), 60000), 0);
        QCOMPARE(terminal->ids, (QList<int>{1, 2, 3}));
        QCOMPARE(answered, (QList<int>{1, 3}));
        QCOMPARE(terminal->stamps,
                 (QList<QByteArray>{"20240115230509", "20240115230509", "20240201000001"}));

        // Without a handler the answer is dropped.
        link.OnPaymentResponse = {};
        QCOMPARE(link.DoPayment(1000, {}, QStringLiteral("10"), 60000), 0);
        QCOMPARE(answered.size(), 2);
    }

    // No answers, or a data file that is no regular file of JSON under the cap: no stand-in,
    // and every request refused as by a machine without a terminal.
    void standInRefusesWithoutAScript_data()
    {
        QTest::addColumn<QByteArray>("content"); // written to the data file; "-" names none, "/" a folder
        QTest::newRow("no file named") << QByteArray("-");
        QTest::newRow("a folder") << QByteArray("/");
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("returnCode=0");
        QTest::newRow("no answers list") << QByteArray("{\"answer\": [{\"returnCode\": 0}]}");
        QTest::newRow("empty answers") << QByteArray("{\"answers\": []}");
        QTest::newRow("over the size cap")
            << QByteArray("{\"answers\": [{\"returnCode\": 0}], \"pad\": \"")
                   + QByteArray(card_terminal_keys::MaxDataFileBytes, 'x') + QByteArray("\"}");
    }
    void standInRefusesWithoutAScript()
    {
        QFETCH(QByteArray, content);
        test::scriptTerminal({});
        const QString path = test::terminalDataFile();
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (content == "/")
            QVERIFY(QDir().mkpath(path));
        else if (!content.isEmpty() && content != "-") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        if (content != "-")
            Settings::setValue(QString::fromLatin1(card_terminal_keys::DataFile), path);
        QVERIFY(!makeLocalCardTerminal()->isStandIn());
        TPosInterface link(makeLocalCardTerminal());
        link.IPAddress = QStringLiteral("10.0.0.5");
        link.Port = 17000;
        int answers = 0;
        link.OnPaymentResponse = [&](TPosInterface &, const TPosEventArgs &) { ++answers; };
        QCOMPARE(link.DoPayment(5000, {}, QStringLiteral("10"), 60000), 9);
        QCOMPARE(answers, 0);
        QCOMPARE(link.messageCounter(), 1);
    }

    void standInAnswersFromItsScript()
    {
        test::scriptTerminal({test::answer(0, QStringLiteral("51")), test::answer(6),
                              test::answer(0, QStringLiteral("0"), 0, QStringLiteral("999"), QStringLiteral("42"))});
        TPosInterface link(makeLocalCardTerminal(), [] { return QDateTime(QDate(2025, 3, 4), QTime(13, 14, 15)); });
        link.IPAddress = QStringLiteral("10.0.0.5");
        link.Port = 17000;
        QList<TPosEventArgs> answers;
        link.OnPaymentResponse = [&](TPosInterface &, const TPosEventArgs &a) { answers << a; };
        link.OnBillPaymentResponse = link.OnPaymentResponse;

        QCOMPARE(link.DoPayment(5000, {}, QStringLiteral("10"), 60000), 0);
        QCOMPARE(link.DoPayment(5000, {}, QStringLiteral("10"), 60000), 6);
        QCOMPARE(link.DoPayment(5000, {}, QStringLiteral("10"), 60000), 0);
        QCOMPARE(link.DoBillPayment(QStringLiteral("P1;P2"), QStringLiteral("B1;B2"), 60000), 0); // last repeats
        QCOMPARE(answers.size(), 3);
        QCOMPARE(answers[0].ErrorCode(), 51);
        QCOMPARE(answers[0].PaymentAmount(), QStringLiteral("5000"));
        QCOMPARE(answers[0].MessageId(), QStringLiteral("1"));
        QCOMPARE(answers[0].DateTime(), QStringLiteral("20250304131415"));
        QCOMPARE(answers[1].PaymentAmount(), QStringLiteral("999"));
        QCOMPARE(answers[1].MessageId(), QStringLiteral("42"));
        QCOMPARE(answers[1].requestMessageId(), 3);
        QCOMPARE(answers[2].kind(), TPosEventArgs::BillPayment);
        QCOMPARE(answers[2].BillId(), QStringLiteral("B1;B2"));
        QCOMPARE(answers[2].PaymentId(), QStringLiteral("P1;P2"));

        // A field of the wrong kind never approves: the answer reads as unreadable.
        for (const QVariant &slip : {QVariant(true), QVariant(QVariantList{0})}) {
            QVariantMap bad = test::answer(0);
            bad.insert(QString::fromLatin1(card_terminal_keys::ResultCode), slip);
            test::scriptTerminal({bad});
            QCOMPARE(link.DoPayment(5000, {}, QStringLiteral("10"), 60000), 0);
            QVERIFY(!answers.last().hasNumericErrorCode());
        }

        // A new script starts from its first answer.
        test::scriptTerminal({test::answer(0, QStringLiteral("X"))});
        QCOMPARE(link.DoPayment(5000, {}, QStringLiteral("10"), 60000), 0);
        QVERIFY(!answers.last().hasNumericErrorCode());
    }

    void standInRefusesASecondRequestWhileOneRuns()
    {
        test::scriptTerminal({test::answer(0, QStringLiteral("0"), 1500)});
        TPosInterface link(makeLocalCardTerminal());
        link.IPAddress = QStringLiteral("10.0.0.5");
        link.Port = 17000;
        int first = -1;
        std::thread worker([&] { first = link.DoPayment(5000, {}, QStringLiteral("10"), 2000); });
        QElapsedTimer t;
        t.start();
        while (!link.IsExecuted() && t.elapsed() < 1000)
            std::this_thread::yield();
        QVERIFY(link.IsExecuted());
        QCOMPARE(link.DoPayment(5000, {}, QStringLiteral("10"), 1000), 1);
        QTest::qWait(1100);
        QVERIFY(link.PercentElapsedTime() >= 50); // over half of its time-out of 2000 ms
        link.CancelExecution();
        worker.join();
        QCOMPARE(first, 7);
        QVERIFY(!link.IsExecuted());
        QCOMPARE(link.PercentElapsedTime(), 0);
    }
};

TARVAN_TEST(CardTerminalLinkTest)

} // namespace card_terminal_link_test
} // namespace

#include "card_terminal_link_test.moc"
