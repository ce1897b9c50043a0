// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Another workstation that writes to the test's SQLite database without pause: a child
// copy of the test program types and registers purchases of three rows, one after the
// other, until it is stopped, holding the write lock most of the time. A step of this
// workstation that leaves a read of its own open into its write then fails at once
// ("database is locked": SQLite does not wait for a lock that a reader wants to turn into a
// writer's) instead of waiting its turn within the busy time-out, which `timed` catches.
#include "db/database.h"
#include "purchasing/registration.h"

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTest>
#include <memory>

namespace tarvan::test {

class DbFixture;

class BusyWriter
{
public:
    // Starts the writer on the fixture's database and returns once it has saved.
    explicit BusyWriter(const DbFixture &fixture);
    // Stops the writer if `stop` has not.
    ~BusyWriter();
    BusyWriter(const BusyWriter &) = delete;
    BusyWriter &operator=(const BusyWriter &) = delete;

    bool started() const { return m_started; }
    // Returns once the writer holds the write lock (or after a while when it never does), so
    // that the next step begins inside the writer's write: a step that keeps a read open
    // into its own write then fails for certain, not by chance.
    static void awaitItsWrite();
    // Tells the writer to stop and waits for it; true when it ended well, having saved
    // all along.
    bool stop();
    // The purchases saved so far (the writer's, and any of the test's own).
    static qint64 savedPurchases();

private:
    QString m_path;
    QString m_stopFile;
    QProcess m_process;
    bool m_started = false;
    bool m_stopped = false;
};

// A fresh SQLite database for one test function's steps, with a busy writer on it.
class BusyDatabase
{
public:
    BusyDatabase();
    ~BusyDatabase();
    // Whether the writer is saving.
    bool started() const;
    // Stops the writer; true when it went on saving while the steps ran and ended well.
    bool finish();

private:
    std::unique_ptr<DbFixture> m_fixture;
    std::unique_ptr<BusyWriter> m_writer;
    qint64 m_savedAtStart = 0;
};

// The base of a test class whose every test function runs its steps on a fresh busy
// database: the writer starts before the function and is stopped and checked after it.
class BusyStepsTest : public QObject
{
    Q_OBJECT
public:
    ~BusyStepsTest() override;

private slots:
    void init();
    void cleanup();

private:
    std::unique_ptr<BusyDatabase> m_database;
};

// The rows a purchase is typed with, and its boxes, as the writer (or a test) types them.
void typePurchaseRows(const QString &op, qint64 item);
purchasing::DocumentBoxes purchaseBoxes(const QString &op);

// SQLite's busy time-out of the program's connections.
inline constexpr qint64 BusyTimeoutMs = 30000;

// Runs one step and checks that it came back well within the busy time-out, without a
// database error. A failed check inside the step fails the test as usual. While a busy
// writer runs, the step starts inside one of its writes.
template <typename Step>
void timed(const char *what, Step step)
{
    BusyWriter::awaitItsWrite();
    QElapsedTimer clock;
    clock.start();
    try {
        step();
    } catch (const db::DbError &e) {
        QFAIL(qPrintable(QStringLiteral("%1 failed: %2").arg(QString::fromLatin1(what), e.driverText())));
    }
    QVERIFY2(clock.elapsed() < BusyTimeoutMs, what);
}

} // namespace tarvan::test
