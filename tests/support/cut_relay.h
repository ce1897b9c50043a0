// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvan::test {

// A TCP relay on 127.0.0.1 between the program and the PostgreSQL server TARVAN_TEST_PG
// names, that can cut the program's side of every connection while the server's side stays
// open and silent, as when a workstation's cable is pulled out: the server's session lives
// on, and its keepalive probes are answered. While the relay lives, TARVAN_TEST_PG names it.
class CutRelay
{
public:
    CutRelay();
    ~CutRelay();
    CutRelay(const CutRelay &) = delete;
    CutRelay &operator=(const CutRelay &) = delete;

    // Empty when the relay runs; otherwise why not.
    QString failure() const { return m_failure; }
    // Closes the program's side of every connection made so far; the server's sides stay
    // open until the relay ends. Returns how many were cut.
    int cutClientSides();
    // The connections whose server side is open.
    int openServerSides() const;

private:
    void loop();

    QString m_failure;
    int m_listen = -1;
    int m_serverPort = 0;
    QByteArray m_oldDescription;
    struct Link {
        int client = -1;
        int server = -1;
    };
    mutable std::mutex m_mutex;
    std::vector<Link> m_links; // guarded by m_mutex
    std::atomic<bool> m_stop{false};
    std::unique_ptr<std::thread> m_thread;
};

} // namespace tarvan::test
