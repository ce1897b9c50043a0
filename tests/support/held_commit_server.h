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
    // The answer to the next COMMIT the server sends is held as above.
    void holdNextCommit() { m_armed = true; }
    // How many answers were held, and the server restarted after them.
    int heldCommits() const { return m_held; }
    // Whether a COMMIT's answer is still to be held.
    bool holding() const { return m_armed; }

private:
    bool runServer(const QString &action) const;
    void proxyLoop();

    QTemporaryDir m_dir;
    QString m_bin;
    QString m_user;
    int m_serverPort = 0;
    int m_listen = -1;
    QString m_failure;
    QByteArray m_oldDescription;
    std::atomic<bool> m_armed{false};
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_held{0};
    std::unique_ptr<std::thread> m_proxy;
};

} // namespace tarvan::test
