// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <memory>
#include <thread>

namespace tarvan::test {

// A PostgreSQL server of one test's own (a throwaway cluster, never the one the other tests
// share), reached through a small proxy that can hold back the server's answer to a COMMIT:
// the transaction is then durable on the server, and the program waits for the answer. The
// server is stopped at once (pg_ctl -m immediate) and started again, and only then does the
// proxy drop the program's connection, so that it connects again to the restarted server.
// It can also hold back the COMMIT itself, or leave the server stopped (see Hold).
// While it lives, TARVAN_TEST_PG names the proxy, so that DbFixture builds its schema there.
class HeldCommitServer
{
public:
    HeldCommitServer();
    ~HeldCommitServer();
    HeldCommitServer(const HeldCommitServer &) = delete;
    HeldCommitServer &operator=(const HeldCommitServer &) = delete;

    // Empty when the server and the proxy run; otherwise why not.
    QString failure() const { return m_failure; }
    // What happens to the next COMMIT. Answer: the server commits, its answer is held, the
    // server restarts, the connection drops. Request: the COMMIT never reaches the server,
    // which restarts (and so ends the transaction unfinished) before the connection drops.
    // AnswerServerDown: as Answer, but the server stays stopped until startAgain().
    // RequestServerDown: as Request, but the server stays stopped until startAgain().
    enum class Hold { Answer, Request, AnswerServerDown, RequestServerDown };
    void holdNextCommit(Hold hold = Hold::Answer)
    {
        m_hold = hold;
        m_armed = true;
    }
    // Statements another workstation runs, each as its own transaction, on the restarted
    // server before the program's connection drops (with Answer and Request).
    void setOtherSaves(const QStringList &statements) { m_otherSaves = statements; }
    // A statement another session starts on the restarted server (before the other saves)
    // and leaves running while the program looks its commit up, e.g. one that holds a lock
    // for a while: the program's look-up then waits for the server's answer.
    void setSlowingStatement(const QString &statement) { m_slowing = statement; }
    // Whether the other workstation's statements all ran.
    bool otherSaved() const { return m_otherSaved; }
    // Starts the server stopped by AnswerServerDown.
    bool startAgain() const { return runServer(QStringLiteral("start")); }
    // How many answers were held, and the server restarted after them.
    int heldCommits() const { return m_held; }
    // Whether a COMMIT's answer is still to be held.
    bool holding() const { return m_armed; }

private:
    bool runServer(const QString &action) const;
    void runOtherSaves();
    void proxyLoop();

    QTemporaryDir m_dir;
    QString m_bin;
    QString m_user;
    int m_serverPort = 0;
    int m_listen = -1;
    QString m_failure;
    QByteArray m_oldDescription;
    std::atomic<bool> m_armed{false};
    std::atomic<Hold> m_hold{Hold::Answer};
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_held{0};
    QStringList m_otherSaves; // set before the hold is armed, read by the proxy
    QString m_slowing;        // likewise
    std::atomic<bool> m_otherSaved{false};
    std::unique_ptr<std::thread> m_proxy;
};

} // namespace tarvan::test
