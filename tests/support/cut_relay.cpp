// SPDX-License-Identifier: GPL-3.0-or-later
#include "cut_relay.h"

#include "db/database.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tarvan::test {

namespace {

int connectToServer(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(quint16(port));
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool writeAll(int fd, const char *data, ssize_t size)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

CutRelay::CutRelay()
{
    const QString description = qEnvironmentVariable("TARVAN_TEST_PG");
    const db::ConnectionSettings server = db::ConnectionSettings::fromPostgresDescription(description);
    if (description.isEmpty() || (server.host != QLatin1String("127.0.0.1") && server.host != QLatin1String("localhost"))) {
        m_failure = QStringLiteral("TARVAN_TEST_PG names no server on 127.0.0.1");
        return;
    }
    m_serverPort = server.port;
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(m_listen, 16) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        m_failure = QStringLiteral("no free port for the relay");
        return;
    }
    // The relay reads nothing of the messages, but a connection it cuts must not be
    // encrypted differently from one it does not.
    qputenv("PGSSLMODE", "disable");
    qputenv("PGGSSENCMODE", "disable");
    m_oldDescription = qgetenv("TARVAN_TEST_PG");
    QString relayed = QStringLiteral("host=127.0.0.1 port=%1").arg(ntohs(address.sin_port));
    if (!server.user.isEmpty())
        relayed += QStringLiteral(" user=") + server.user;
    relayed += QStringLiteral(" dbname=") + server.databaseName;
    qputenv("TARVAN_TEST_PG", relayed.toUtf8());
    m_thread = std::make_unique<std::thread>([this] { loop(); });
}

CutRelay::~CutRelay()
{
    m_stop = true;
    if (m_thread)
        m_thread->join();
    for (Link &link : m_links) {
        if (link.client >= 0)
            ::close(link.client);
        if (link.server >= 0)
            ::close(link.server);
    }
    if (m_listen >= 0)
        ::close(m_listen);
    if (!m_oldDescription.isNull())
        qputenv("TARVAN_TEST_PG", m_oldDescription);
}

int CutRelay::cutClientSides()
{
    std::lock_guard lock(m_mutex);
    int cut = 0;
    for (Link &link : m_links) {
        if (link.client < 0)
            continue;
        ::shutdown(link.client, SHUT_RDWR);
        ::close(link.client);
        link.client = -1;
        ++cut;
    }
    return cut;
}

int CutRelay::openServerSides() const
{
    std::lock_guard lock(m_mutex);
    int open = 0;
    for (const Link &link : m_links)
        open += link.server >= 0 ? 1 : 0;
    return open;
}

void CutRelay::loop()
{
    char buffer[65536];
    while (!m_stop) {
        std::vector<pollfd> watched{{m_listen, POLLIN, 0}};
        std::vector<std::pair<std::size_t, bool>> owners; // link, client side
        {
            std::lock_guard lock(m_mutex);
            for (std::size_t i = 0; i < m_links.size(); ++i) {
                // A cut link's server side is left unread: the server's bytes wait in its
                // buffers, as with a peer that went away without a word.
                if (m_links[i].client < 0)
                    continue;
                watched.push_back({m_links[i].client, POLLIN, 0});
                owners.emplace_back(i, true);
                watched.push_back({m_links[i].server, POLLIN, 0});
                owners.emplace_back(i, false);
            }
        }
        if (::poll(watched.data(), watched.size(), 50) <= 0)
            continue;
        std::lock_guard lock(m_mutex);
        if (watched[0].revents & POLLIN) {
            const int client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            const int server = client >= 0 ? connectToServer(m_serverPort) : -1;
            if (server >= 0) {
                const int yes = 1;
                ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
                ::setsockopt(server, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
                m_links.push_back({client, server});
            } else if (client >= 0) {
                ::close(client);
            }
        }
        for (std::size_t w = 1; w < watched.size(); ++w) {
            if (!(watched[w].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            Link &link = m_links[owners[w - 1].first];
            if (link.client < 0)
                continue; // cut meanwhile
            const bool fromClient = owners[w - 1].second;
            const int from = fromClient ? link.client : link.server;
            const int to = fromClient ? link.server : link.client;
            const ssize_t n = ::read(from, buffer, sizeof buffer);
            if (n <= 0 || !writeAll(to, buffer, n)) {
                ::close(link.client);
                ::close(link.server);
                link.client = link.server = -1;
            }
        }
    }
}

} // namespace tarvan::test
