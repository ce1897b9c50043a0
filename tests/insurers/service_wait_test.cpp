// SPDX-License-Identifier: GPL-3.0-or-later
// A service call that does not come back: the wait window ends it at the time-out, or when
// the user gives it up (Esc, the wait window's cancel button), with a Persian message, while
// the program's timers go on and nothing behind the wait window takes the user's input.
#include "data_fixture.h"
#include "db_fixture.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "health_insurance_window_steps.h"
#include "insurers/health_insurance_client.h"
#include "insurers/health_insurance_settings.h"
#include "insurers/windows/health_insurance_wait.h"
#include "insurers/windows/health_insurance_window.h"
#include "platform/health_insurance_service.h"
#include "platform/service_call_stop.h"
#include "platform/settings.h"
#include "screen_driver.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_registry.h"
#include "window_steps.h"
#include "ui_health_insurance_wait_dialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <memory>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace service_wait_test {

using namespace tarvan;
using namespace tarvan::insurers;
using tarvan::test::DbFixture;
using tarvan::test::service;

const QString HealthPlan = QStringLiteral(u"خدمات درماني-سايراقشار");
constexpr int ShortTimeoutMs = 1500;

// A token that never comes; the rest of the start-up answers at once.
QByteArray endlessToken(const char *delay)
{
    return QByteArray(R"({"TokenFetch": [{"delayMs": )") + delay
         + R"(, "result": {"token": "TK"}}], "OpenUserSession": [{"result": {}}], "OpenCitizenSession": [{"result": {}}]})";
}

// Counts a timer's ticks while a call is out.
struct Ticks {
    int count = 0;
    QTimer timer;
    Ticks()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { ++count; });
        timer.start(50);
    }
};

class ServiceWaitTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<TForm29> m_dispensing;
    QStringList m_told;
    int m_timeout = 0;

    void open(const QByteArray &script)
    {
        test::freshHealthStart(m_db, m_dispensing, test::Engine::SQLite, script, QStringLiteral("2"));
        test::addHealthPlan(HealthPlan);
        m_dispensing = std::make_unique<TForm29>();
        m_dispensing->pages()->Panel2->Edit47->setText(HealthPlan);
        QVERIFY(test::showActive(m_dispensing.get()));
    }

    // Ctrl+W in the dispensing window opens the health-insurance window, whose start-up
    // fetches the token; returns how long the start-up took.
    qint64 startHealthWindow()
    {
        QElapsedTimer clock;
        clock.start();
        return test::openedByCtrlW(m_dispensing.get()) ? clock.elapsed() : -1;
    }

private slots:
    void init()
    {
        m_told.clear();
        test::recordMessages(m_told);
        m_timeout = setServiceCallTimeoutMs(ShortTimeoutMs);
    }

    void cleanup()
    {
        Form131()->hide();
        m_dispensing.reset();
        m_db.reset();
        service().setScript({});
        setServiceCallTimeoutMs(m_timeout);
        Messages::setHandler({});
    }

    // A token that would take days, or a number of milliseconds beyond every integer: the
    // call ends at the time-out and the user is told why, the timers ticking all along.
    void callEndsAtTheTimeOut_data()
    {
        QTest::addColumn<QByteArray>("delay");
        QTest::newRow("24 days") << QByteArray("2147483647");
        QTest::newRow("1e300") << QByteArray("1e300");
    }
    void callEndsAtTheTimeOut()
    {
        QFETCH(QByteArray, delay);
        open(endlessToken(delay.constData()));
        Ticks ticks;
        const qint64 took = startHealthWindow();
        QVERIFY(took >= 0);
        QVERIFY2(took >= ShortTimeoutMs - 100 && took < ShortTimeoutMs + 8000, qPrintable(QString::number(took)));
        QVERIFY2(m_told.contains(serviceTimedOutText()), qPrintable(m_told.join(u'\n')));
        QVERIFY(ticks.count >= (ShortTimeoutMs / 50) / 2);
    }

    // A data file that is a pipe nobody writes: refused at once with the stand-in's Persian
    // message, nothing waits on the pipe, the timers tick on.
    void pipeAsDataFileIsRefusedAtOnce()
    {
#if defined(Q_OS_UNIX)
        setServiceCallTimeoutMs(60000);
        open({});
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("answers.json"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        Settings::setValue(QString::fromLatin1(health_insurance::keys::DataFile), pipe);
        Ticks ticks;
        const qint64 took = startHealthWindow();
        QVERIFY(took >= 0);
        QVERIFY2(took < 10000, qPrintable(QString::number(took)));
        QVERIFY2(m_told.contains(health_insurance::service_texts::BadDataFile), qPrintable(m_told.join(u'\n')));
        QVERIFY(ticks.count > 0);
#endif
    }

    // Esc while the call is out gives it up at once; keys meant for the windows behind the
    // wait go nowhere meanwhile.
    void escapeGivesTheCallUp()
    {
        setServiceCallTimeoutMs(60000);
        open(endlessToken("2147483647"));
        QLineEdit probe;
        probe.show();
        Ticks ticks;
        QTimer::singleShot(600, [&probe] {
            QTest::keyClick(&probe, Qt::Key_X);
            test::pressKey(Qt::Key_Escape);
        });
        const qint64 took = startHealthWindow();
        QVERIFY(took >= 0);
        QVERIFY2(took < 10000, qPrintable(QString::number(took)));
        QVERIFY2(m_told.contains(service_call_texts::Cancelled), qPrintable(m_told.join(u'\n')));
        QCOMPARE(probe.text(), QString());
        QVERIFY(ticks.count >= 6);
    }

    // The wait window's own cancel button, clicked where it lies on the screen.
    void cancelButtonGivesTheCallUp()
    {
        setServiceCallTimeoutMs(60000);
        open(endlessToken("2147483647"));
        bool reached = false;
        QTimer::singleShot(600, [&reached] {
            auto *wait = qobject_cast<ServiceWaitDialog *>(QApplication::activeModalWidget());
            reached = wait && test::clickReaches(wait->ui()->CancelButton);
        });
        QString error;
        QElapsedTimer clock;
        clock.start();
        HealthInsuranceClient client(health_insurance::healthInsuranceService());
        client.setRunner([this](const std::function<void()> &call) { runBehindWaitWindow(call, false, m_dispensing.get()); });
        const CallResult r = client.token(QStringLiteral("12"), QStringLiteral("tu"), QStringLiteral("tp"),
                                          QStringLiteral("10.0.0.1"), QStringLiteral("desk"), {});
        QVERIFY(reached);
        QVERIFY(!r.ok);
        QCOMPARE(r.error, service_call_texts::Cancelled);
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!QApplication::activeModalWidget());
    }
};

TARVAN_TEST(ServiceWaitTest)

} // namespace service_wait_test
} // namespace

#include "service_wait_test.moc"
