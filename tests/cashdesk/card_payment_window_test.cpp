// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_terminal_scripts.h"
#include "cashdesk/card_terminal_settings.h"
#include "cashdesk/windows/card_payment_window.h"
#include "db_fixture.h"
#include "log_capture.h"
#include "screen_driver.h"
#include "shell/messages.h"
#include "test_registry.h"
#include "window_helpers.h"

#include <QApplication>
#include <QLabel>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QTest>
#include <atomic>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace card_payment_window_test {

using namespace tarvan;
using namespace tarvan::cashdesk;
using test::child;
using test::QueuedAnswers;
using test::text;

const QString Computer = QStringLiteral("PC1");
const QString SuccessText = QStringLiteral("تراکنش موفق");

// The local stand-in, counting the payment requests that reach it and when.
struct CountingTerminal : CardTerminal {
    std::shared_ptr<CardTerminal> inner = makeLocalCardTerminal();
    std::atomic<int> payments{0};
    std::atomic<qint64> firstAt{-1};
    QElapsedTimer clock;
    CountingTerminal() { clock.start(); }
    int Pos_Payment(int id, int amount, const QByteArray &t, const QByteArray &i, const QByteArray &d,
                    const QByteArray &ip, int port, int timeout, Callback cb, void *data) override
    {
        if (payments++ == 0)
            firstAt = clock.elapsed();
        return inner->Pos_Payment(id, amount, t, i, d, ip, port, timeout, cb, data);
    }
    int Pos_BillPayment(int id, const QByteArray &p, const QByteArray &b, const QByteArray &d, const QByteArray &ip,
                        int port, int timeout, Callback cb, void *data) override
    {
        return inner->Pos_BillPayment(id, p, b, d, ip, port, timeout, cb, data);
    }
    int Pos_IsExecuted() override { return inner->Pos_IsExecuted(); }
    int Pos_PercentElapsedTime() override { return inner->Pos_PercentElapsedTime(); }
    void Pos_CancelExecution() override { inner->Pos_CancelExecution(); }
    bool isStandIn() override { return inner->isStandIn(); }
};

QStringList lines(QWidget *window)
{
    QStringList out;
    auto *list = child<QListWidget>(window, "lsbResult");
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// This computer with one active terminal.
void registerTerminal(const QString &port = QStringLiteral("17000"))
{
    Settings::setValue(QStringLiteral("workstation/computerName"), Computer);
    registerCompany(Computer, QStringLiteral("به پرداخت"), 1);
    chooseCompany(Computer, 1);
    registerBank(activeCompanies(Computer).first(), QStringLiteral("ملت"), QStringLiteral("10.0.0.9"), 1, port,
                 QStringLiteral("10"));
    chooseBank(Computer, 1);
}

class CardPaymentWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::DbFixture> m_db;
    std::shared_ptr<CountingTerminal> m_terminal;
    std::unique_ptr<TfrmPosInterface> m_window;
    std::unique_ptr<QueuedAnswers> m_messages;
    QStringList m_handBacks;
    QList<bool> m_standInHandBacks;
    bool m_visibleAtHandBack = false;

    TfrmPosInterface *window() { return m_window.get(); }

    void waitActive()
    {
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        // The offscreen platform keeps a window that was hidden and shown again as its focus
        // window and so never reports it active again; a screen's window manager would.
        if (!QApplication::activeWindow())
            QApplication::setActiveWindow(window());
    }

    // Waits until the window has no request running and the answer has been dealt with.
    void waitIdle(int timeoutMs = 10000)
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_terminal->payments > 0 && !window()->requestRunning(), timeoutMs);
        test::settle(50);
    }

private slots:
    void init()
    {
        m_db = std::make_unique<test::DbFixture>();
        registerTerminal();
        m_terminal = std::make_shared<CountingTerminal>();
        m_window = std::make_unique<TfrmPosInterface>(m_terminal);
        m_messages = std::make_unique<QueuedAnswers>();
        m_handBacks.clear();
        m_standInHandBacks.clear();
        TfrmPosInterface::setCashBoxHandBack([this](const QString &mark, bool standIn) {
            m_handBacks << mark;
            m_standInHandBacks << standIn;
            m_visibleAtHandBack = window()->isVisible();
        });
    }
    void cleanup()
    {
        TfrmPosInterface::setCashBoxHandBack({});
        m_window.reset();
        m_messages.reset();
        m_db.reset();
    }

    void successHandsBackOnceAndHides_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::newRow("multi-sale") << QStringLiteral("1");
        QTest::newRow("single sale") << QStringLiteral("7");
    }
    void successHandsBackOnceAndHides()
    {
        QFETCH(QString, mark);
        test::scriptTerminal({test::answer(0)});
        const qint64 shownAt = m_terminal->clock.elapsed();
        window()->openFromCashBox(QStringLiteral("120000"), mark);
        waitIdle();
        QCOMPARE(m_terminal->payments.load(), 1);
        QVERIFY2(m_terminal->firstAt - shownAt >= 180, "sent before the window's first tick");
        QVERIFY(m_terminal->firstAt - shownAt < 3000);
        QTRY_VERIFY(!window()->isVisible());
        QCOMPARE(m_handBacks, QStringList{mark});
        QVERIFY(m_visibleAtHandBack);
        QCOMPARE(text(window(), "Edit5"), QStringLiteral("4"));
        QCOMPARE(text(window(), "Edit6"), QStringLiteral("4"));
        QCOMPARE(text(window(), "Edit9"), QStringLiteral("0"));
        QVERIFY(lines(window()).isEmpty());
        QVERIFY(text(window(), "txtPaymentAmount").isEmpty());
        QCOMPARE(text(window(), "txtIPAddress"), QStringLiteral("10.0.0.9"));
        QCOMPARE(text(window(), "Edit3"), Computer);
        QCOMPARE(m_terminal->payments.load(), 1);
        QVERIFY(m_messages->told.isEmpty());
    }

    // The stand-in answers from this workstation's settings: while it does, the window says
    // so in red, and what it approves goes back marked as no terminal's approval.
    void standInIsShownAndMarked()
    {
        test::scriptTerminal({test::answer(0, QStringLiteral("0"), 1500)}); // on screen while it runs
        window()->openFromCashBox(QStringLiteral("5000"), QStringLiteral("7"));
        auto *notice = child<QLabel>(window(), "lblStandIn");
        QTRY_VERIFY(notice->isVisible());
        QVERIFY(notice->styleSheet().contains(QStringLiteral("#C00000")));
        QVERIFY(notice->geometry().intersects(window()->rect()));
        test::saveScreenshot(QStringLiteral("card-window-stand-in"));
        waitIdle();
        QTRY_VERIFY(!window()->isVisible());
        QCOMPARE(m_standInHandBacks, QList<bool>{true});
    }

    // A request that would run past its time-out ends at the time-out, as a terminal's would.
    void standInHonoursTheTimeOut()
    {
        test::scriptTerminal({test::answer(0, QStringLiteral("0"), 60'000)});
        const std::shared_ptr<CardTerminal> terminal = makeLocalCardTerminal();
        QElapsedTimer took;
        took.start();
        bool answered = false;
        const int result = terminal->Pos_Payment(
            1, 5000, {}, {}, "20240101120000", "10.0.0.9", 17000, 300,
            [](const QByteArray &, void *data) { *static_cast<bool *>(data) = true; }, &answered);
        QCOMPARE(result, 6); // ERR_PAY_TIMEOUT
        QVERIFY(!answered);
        QVERIFY(took.elapsed() < 5000);
        // Without configured answers it is no stand-in that answers, and refuses.
        test::scriptTerminal({});
        QVERIFY(!terminal->isStandIn());
    }

    void emptyAmountWaitsForF1()
    {
        test::scriptTerminal({test::answer(0)});
        window()->openFromCashBox(QString(), QStringLiteral("7"));
        waitActive();
        QTest::qWait(600);
        QCOMPARE(m_terminal->payments.load(), 0);
        QVERIFY(test::clickReaches(child(window(), "txtPaymentAmount")));
        QVERIFY(test::typeText(QStringLiteral("۵۰۰۰")));
        QVERIFY(test::pressKey(Qt::Key_F1));
        waitIdle();
        QTRY_VERIFY(!window()->isVisible());
        QCOMPARE(m_handBacks, QStringList{QStringLiteral("7")});
    }

    void failureThenF1SuccessHandsBackOnce()
    {
        test::scriptTerminal({test::answer(0, QStringLiteral("51")), test::answer(0)});
        window()->openFromCashBox(QStringLiteral("5000"), QStringLiteral("7"));
        waitIdle();
        QVERIFY(window()->isVisible());
        QCOMPARE(text(window(), "Edit5"), QStringLiteral("0"));
        QVERIFY(lines(window()).first().contains(resultCodeMessage(51)));
        QVERIFY(m_handBacks.isEmpty());
        waitActive();
        QCOMPARE(QApplication::focusWidget(), child(window(), "Button1"));
        QVERIFY(test::pressKey(Qt::Key_F1));
        QTRY_VERIFY(!window()->isVisible());
        QCOMPARE(m_terminal->payments.load(), 2);
        QCOMPARE(m_handBacks, QStringList{QStringLiteral("7")});
    }

    void closingTheWindowEndsTheVisit()
    {
        test::scriptTerminal({test::answer(0, QStringLiteral("61"))});
        window()->openFromDispensing(QStringLiteral("5000"));
        waitIdle();
        window()->close();
        QVERIFY(!window()->isVisible());
        QCOMPARE(text(window(), "Edit9"), QStringLiteral("0"));
        QVERIFY(lines(window()).isEmpty());
    }

    void escAfterFailureMarksNothing()
    {
        test::scriptTerminal({test::answer(0, QStringLiteral("61"))});
        window()->openFromCashBox(QStringLiteral("5000"), QStringLiteral("1"));
        waitIdle();
        waitActive();
        QVERIFY(test::pressKey(Qt::Key_Escape));
        QVERIFY(!window()->isVisible());
        QVERIFY(m_handBacks.isEmpty());
        QCOMPARE(text(window(), "Edit5"), QStringLiteral("0"));
        QCOMPARE(text(window(), "Edit6"), QStringLiteral("1"));
    }

    // A payment from the dispensing window marks no cash-box sale: its approval goes to the
    // dispensing window alone, once, with the amount approved, after the window has gone.
    void dispensingPaymentHandsNothingBack()
    {
        test::scriptTerminal({test::answer(0, QStringLiteral("51")), test::answer(0)});
        QList<Rials> approved;
        bool visibleAtApproval = true;
        window()->openFromDispensing(QStringLiteral("5000"), [&](Rials amount, bool) {
            approved << amount;
            visibleAtApproval = window()->isVisible();
        });
        waitIdle();
        QVERIFY(approved.isEmpty());
        waitActive();
        QVERIFY(test::pressKey(Qt::Key_F1));
        QTRY_VERIFY(!window()->isVisible());
        QVERIFY(m_handBacks.isEmpty());
        QCOMPARE(approved, QList<Rials>{Rials(5000)});
        QVERIFY(!visibleAtApproval);
        QCOMPARE(text(window(), "Edit9"), QStringLiteral("0"));
        // A cash-box visit after it marks nothing without its own success.
        test::scriptTerminal({test::answer(9)});
        window()->openFromCashBox(QStringLiteral("5000"), QStringLiteral("7"));
        QTRY_VERIFY(m_terminal->payments == 3 && !window()->requestRunning());
        test::settle(50);
        waitActive();
        QVERIFY(test::pressKey(Qt::Key_Escape));
        QVERIFY(m_handBacks.isEmpty());
        QCOMPARE(approved.size(), 1);
    }

    void showingAgainWhileVisibleSendsNothing()
    {
        test::scriptTerminal({test::answer(0, QStringLiteral("51"))});
        window()->openFromCashBox(QStringLiteral("5000"), QStringLiteral("7"));
        waitIdle();
        window()->openFromCashBox(QStringLiteral("6000"), QStringLiteral("7"));
        QTest::qWait(600);
        QCOMPARE(m_terminal->payments.load(), 1);
        QCOMPARE(text(window(), "txtPaymentAmount"), QStringLiteral("6000"));
    }

    void unusableAmountOrPortSendsNothing_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("reason");
        QTest::newRow("amount 0") << QStringLiteral("0") << QStringLiteral("17000") << QStringLiteral("مبلغ");
        QTest::newRow("negative") << QStringLiteral("-5") << QStringLiteral("17000") << QStringLiteral("مبلغ");
        QTest::newRow("over 32 bits") << QStringLiteral("2147483648") << QStringLiteral("17000") << QStringLiteral("مبلغ");
        QTest::newRow("not a number") << QStringLiteral("12a") << QStringLiteral("17000") << QStringLiteral("مبلغ");
        QTest::newRow("port 70000") << QStringLiteral("5000") << QStringLiteral("70000") << QStringLiteral("پورت");
        QTest::newRow("port 0") << QStringLiteral("5000") << QStringLiteral("0") << QStringLiteral("پورت");
        QTest::newRow("port as typed") << QStringLiteral("5000") << QStringLiteral("17000a") << QStringLiteral("پورت");
        QTest::newRow("no active terminal") << QStringLiteral("5000") << QString() << QStringLiteral("پورت");
    }
    void unusableAmountOrPortSendsNothing()
    {
        QFETCH(QString, amount);
        QFETCH(QString, port);
        QFETCH(QString, reason);
        test::scriptTerminal({test::answer(0)});
        deleteAllBanks();
        if (!port.isEmpty()) {
            registerBank(activeCompanies(Computer).first(), QStringLiteral("ملت"), QStringLiteral("10.0.0.9"), 1, port,
                         QStringLiteral("10"));
            chooseBank(Computer, 1);
        }
        window()->openFromCashBox(amount, QStringLiteral("7"));
        QTRY_COMPARE(m_messages->told.size(), 1);
        QVERIFY2(m_messages->told.first().contains(reason), qPrintable(m_messages->told.first()));
        QTest::qWait(300);
        QCOMPARE(m_terminal->payments.load(), 0);
        QCOMPARE(window()->link().messageCounter(), 0);
        QVERIFY(window()->isVisible());
    }

    void emptyAddressKeepsTheLinksText()
    {
        test::scriptTerminal({test::answer(0)});
        db::exec(QStringLiteral("UPDATE \"BANKPOS\" SET \"a3\" = ''"));
        window()->openFromCashBox(QStringLiteral("5000"), QStringLiteral("7"));
        QTRY_COMPARE(m_messages->told, QStringList{QStringLiteral("IPAddress not initialized")});
        QCOMPARE(window()->link().messageCounter(), 0);
    }

    void f1DuringARequestIsRefusedAndTheRequestStillCounts()
    {
        test::scriptTerminal({test::answer(0, QStringLiteral("0"), 1500)});
        window()->openFromCashBox(QStringLiteral("5000"), QStringLiteral("7"));
        QTRY_VERIFY(window()->requestRunning());
        waitActive();
        QVERIFY(test::pressKey(Qt::Key_F1));
        QTRY_VERIFY(lines(window()).contains(returnCodeMessage(1)));
        QVERIFY(window()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!window()->isVisible(), 10000);
        QCOMPARE(window()->link().messageCounter(), 2);
        QCOMPARE(m_handBacks, QStringList{QStringLiteral("7")});
    }

    void escDuringARequestWaitsForItsHandBack()
    {
        test::scriptTerminal({test::answer(0, QStringLiteral("0"), 1000)});
        window()->openFromCashBox(QStringLiteral("5000"), QStringLiteral("1"));
        QTRY_VERIFY(window()->requestRunning());
        waitActive();
        QVERIFY(test::pressKey(Qt::Key_Escape));
        QVERIFY(window()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!window()->isVisible(), 10000);
        QCOMPARE(m_handBacks, QStringList{QStringLiteral("1")});
        QVERIFY(m_visibleAtHandBack);
    }

    // Every refusal reads in Persian and says what happened; the terminal's own line and
    // the library's code name go to the log only.
    void refusalsAreToldInPersian_data()
    {
        QTest::addColumn<QList<QVariantMap>>("script");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("logged");
        QTest::newRow("time-out") << QList<QVariantMap>{test::answer(6)} << returnCodeMessage(6)
                                  << QStringLiteral("ERR_PAY_TIMEOUT");
        QTest::newRow("no terminal configured")
            << QList<QVariantMap>{} << returnCodeMessage(9) << QStringLiteral("ERR_CLIENTSOCKET_CONNECT");
        QTest::newRow("unnamed return code") << QList<QVariantMap>{test::answer(100)}
                                             << QStringLiteral("پوز درخواست را با کد 100 انجام نداد")
                                             << QStringLiteral("Error: 100");
        QTest::newRow("declined") << QList<QVariantMap>{test::answer(0, QStringLiteral("51"))}
                                  << QStringLiteral("پوز پرداخت را نپذيرفت: موجودي کافي نمي باشد (کد 51)")
                                  << QStringLiteral("ErrorCode = 51");
        QTest::newRow("another request's answer")
            << QList<QVariantMap>{test::answer(0, QStringLiteral("0"), 0, {}, QStringLiteral("77"))}
            << QStringLiteral("پاسخ پوز به شماره پيام «77» است، نه به همين درخواست (شماره 1)")
            << QStringLiteral("MerchantId = LOCAL");
        QTest::newRow("another amount")
            << QList<QVariantMap>{test::answer(0, QStringLiteral("0"), 0, QStringLiteral("4000"))}
            << QStringLiteral("مبلغ تاييد شده پوز («4000» ريال) با مبلغ فرستاده شده (5000 ريال) يکي نيست")
            << QStringLiteral("PaymentAmount = 4000");
        // A comma inside the amount shifts every later item of the answer.
        QTest::newRow("amount not a number")
            << QList<QVariantMap>{test::answer(0, QStringLiteral("0"), 0, QStringLiteral("5,000"))}
            << QStringLiteral("پاسخ پوز به شماره پيام") << QStringLiteral("PaymentAmount = 5;");
        QTest::newRow("unreadable answer")
            << QList<QVariantMap>{test::answer(0, QStringLiteral("OK"))}
            << QStringLiteral("پاسخ پوز خوانا نبود") << QStringLiteral("Declined,OK,5000");
        // Approval is the code "0" as the terminal writes it, nothing that merely reads as 0.
        for (const char *code : {" 0", "+0", "-0", "00", "0 "})
            QTest::addRow("result code \"%s\"", code)
                << QList<QVariantMap>{test::answer(0, QString::fromLatin1(code))} << QStringLiteral("پاسخ پوز خوانا نبود")
                << QStringLiteral("Declined,") + QString::fromLatin1(code) + QStringLiteral(",5000");
    }
    void refusalsAreToldInPersian()
    {
        QFETCH(QList<QVariantMap>, script);
        QFETCH(QString, told);
        QFETCH(QString, logged);
        const test::LogCapture log("tarvan.card");
        test::scriptTerminal(script);
        window()->openFromCashBox(QStringLiteral("5000"), QStringLiteral("7"));
        waitIdle();
        const QStringList shown = lines(window());
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().startsWith(told), qPrintable(shown.first()));
        static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
        QVERIFY2(!shown.first().contains(latin), qPrintable(shown.first()));
        QVERIFY2(log.all().contains(logged), qPrintable(log.all()));
        QCOMPARE(text(window(), "Edit5"), QStringLiteral("0"));
        QVERIFY(window()->isVisible());
        QVERIFY(!child(window(), "pnlExecution")->isVisible());
        waitActive();
        QVERIFY(test::pressKey(Qt::Key_F9));
        QVERIFY(!window()->isVisible());
        QVERIFY(m_handBacks.isEmpty());
    }

    void theWindowKeepsPaintingDuringALongRequest()
    {
        test::scriptTerminal({test::answer(0, QStringLiteral("0"), 2500)});
        auto *bar = child<QProgressBar>(window(), "pbrElapsedTime");
        int ticks = 0;
        int highest = 0;
        QTimer probe;
        probe.setInterval(100);
        connect(&probe, &QTimer::timeout, this, [&] {
            ++ticks;
            highest = qMax(highest, bar->value());
        });
        probe.start();
        QPushButton elsewhere(QStringLiteral("elsewhere"));
        int elsewhereClicks = 0;
        connect(&elsewhere, &QPushButton::clicked, this, [&] { ++elsewhereClicks; });
        elsewhere.show();
        window()->openFromCashBox(QStringLiteral("5000"), QStringLiteral("7"));
        QTRY_VERIFY(window()->requestRunning());
        QTest::mouseClick(&elsewhere, Qt::LeftButton); // the window is modal while the request runs
        QTRY_VERIFY_WITH_TIMEOUT(!window()->isVisible(), 15000);
        probe.stop();
        QVERIFY2(ticks >= 15, qPrintable(QString::number(ticks)));
        QVERIFY2(highest > 0, "the progress bar never moved");
        QCOMPARE(elsewhereClicks, 0);
        QTest::mouseClick(&elsewhere, Qt::LeftButton);
        QCOMPARE(elsewhereClicks, 1);
        QCOMPARE(m_handBacks.size(), 1);
    }
};

TARVAN_TEST(CardPaymentWindowTest)

} // namespace card_payment_window_test
} // namespace

#include "card_payment_window_test.moc"
