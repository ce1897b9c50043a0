// SPDX-License-Identifier: GPL-3.0-or-later
#include "held_commit_server.h"

#include <QDir>
#include <QProcess>
#include <QThread>
#include <QtEndian>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace tarvan::test {

namespace {

// A socket listening on a free local port; its port in `port`.
int listenOnFreePort(int *port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    *port = ntohs(address.sin_port);
    return fd;
}

int connectTo(int port)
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

bool writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

bool runsAsRoot() { return ::geteuid() == 0; }

} // namespace

HeldCommitServer::HeldCommitServer()
{
    const QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList sorted = versions;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    if (sorted.isEmpty() || !m_dir.isValid()) {
        m_failure = QStringLiteral("PostgreSQL server programs not found");
        return;
    }
    m_bin = QStringLiteral("/usr/lib/postgresql/%1/bin/").arg(sorted.last());
    m_user = runsAsRoot() ? QStringLiteral("postgres") : QString::fromLocal8Bit(qgetenv("USER"));
    if (m_user.isEmpty())
        m_user = QStringLiteral("postgres");
    if (runsAsRoot()) {
        const passwd *pg = ::getpwnam("postgres");
        if (!pg || ::chown(QFile::encodeName(m_dir.path()).constData(), pg->pw_uid, pg->pw_gid) != 0) {
            m_failure = QStringLiteral("no postgres user to run the server as");
            return;
        }
    }
    // The server's port: a free one, given back for the server to take.
    const int probe = listenOnFreePort(&m_serverPort);
    if (probe < 0) {
        m_failure = QStringLiteral("no free port");
        return;
    }
    ::close(probe);
    if (!runServer(QStringLiteral("initdb"))) {
        m_failure = QStringLiteral("initdb failed");
        return;
    }
    if (!runServer(QStringLiteral("start"))) {
        m_failure = QStringLiteral("the server did not start");
        return;
    }
    int proxyPort = 0;
    m_listen = listenOnFreePort(&proxyPort);
    if (m_listen < 0) {
        m_failure = QStringLiteral("no free port for the proxy");
        return;
    }
    // The proxy reads the server's messages from the first byte: no encryption is asked for.
    qputenv("PGSSLMODE", "disable");
    qputenv("PGGSSENCMODE", "disable");
    m_oldDescription = qgetenv("TARVAN_TEST_PG");
    qputenv("TARVAN_TEST_PG",
            QStringLiteral("host=127.0.0.1 port=%1 user=%2 dbname=postgres").arg(proxyPort).arg(m_user).toUtf8());
    m_proxy = std::make_unique<std::thread>([this] { proxyLoop(); });
}

HeldCommitServer::~HeldCommitServer()
{
    m_stop = true;
    if (m_proxy)
        m_proxy->join();
    if (m_listen >= 0)
        ::close(m_listen);
    if (!m_bin.isEmpty())
        runServer(QStringLiteral("stop"));
    if (m_oldDescription.isNull())
        qunsetenv("TARVAN_TEST_PG");
    else
        qputenv("TARVAN_TEST_PG", m_oldDescription);
}

bool HeldCommitServer::runServer(const QString &action) const
{
    const QString cluster = m_dir.path() + QStringLiteral("/cluster");
    QStringList command;
    if (action == QLatin1String("initdb")) {
        command = {m_bin + QStringLiteral("initdb"), QStringLiteral("-D"), cluster, QStringLiteral("-U"), m_user,
                   QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                   QStringLiteral("--locale=C.UTF-8"), QStringLiteral("-N")};
    } else if (action == QLatin1String("start")) {
        command = {m_bin + QStringLiteral("pg_ctl"), QStringLiteral("-D"), cluster, QStringLiteral("-w"),
                   QStringLiteral("-l"), m_dir.path() + QStringLiteral("/server.log"), QStringLiteral("-o"),
                   // The server is killed, not the machine: what it wrote before answering
                   // is in the file system's hands, flushed to the disk or not.
                   // The WAL writer rarely wakes: what a transaction wrote before its COMMIT
                   // stays in the server's memory and is lost with it, as on a quiet server.
                   QStringLiteral("-c listen_addresses=127.0.0.1 -p %1 -k %2 -c fsync=off -c wal_writer_delay=10000")
                       .arg(m_serverPort)
                       .arg(m_dir.path()),
                   QStringLiteral("start")};
    } else {
        command = {m_bin + QStringLiteral("pg_ctl"), QStringLiteral("-D"), cluster, QStringLiteral("-m"),
                   QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")};
    }
    if (runsAsRoot())
        command = QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--")} + command;
    const QString program = runsAsRoot() ? QStringLiteral("/usr/sbin/runuser") : command.takeFirst();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, command);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void HeldCommitServer::runOtherSaves()
{
    const QStringList connection{QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"), QStringLiteral("127.0.0.1"),
                                 QStringLiteral("-p"), QString::number(m_serverPort), QStringLiteral("-U"), m_user,
                                 QStringLiteral("-d"), QStringLiteral("postgres")};
    if (!m_slowing.isEmpty()) {
        // Left running on its own: the server's stop at the end ends it at the latest.
        QProcess::startDetached(m_bin + QStringLiteral("psql"), connection + QStringList{QStringLiteral("-c"), m_slowing});
        QThread::msleep(1500);
    }
    if (m_otherSaves.isEmpty())
        return;
    QStringList arguments{QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                          QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                          QString::number(m_serverPort), QStringLiteral("-U"), m_user, QStringLiteral("-d"),
                          QStringLiteral("postgres")};
    for (const QString &statement : std::as_const(m_otherSaves))
        arguments << QStringLiteral("-c") << statement;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(m_bin + QStringLiteral("psql"), arguments);
    m_otherSaved = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void HeldCommitServer::proxyLoop()
{
    struct Link {
        int client = -1;
        int server = -1;
        QByteArray fromServer; // the server's bytes short of a whole message
        QByteArray fromClient; // the program's, likewise (read only while a request is held)
        bool started = false;  // the program's first message (no type byte) has gone
    };
    std::vector<Link> links;
    // Shut down, not only closed: the server programs started meanwhile must not keep a
    // connection open (the sockets are not inherited, and a shut socket ends either way).
    const auto drop = [](Link &link) {
        ::shutdown(link.client, SHUT_RDWR);
        ::shutdown(link.server, SHUT_RDWR);
        ::close(link.client);
        ::close(link.server);
        link.client = link.server = -1;
    };
    while (!m_stop) {
        std::vector<pollfd> watched{{m_listen, POLLIN, 0}};
        for (const Link &link : links) {
            watched.push_back({link.client, POLLIN, 0});
            watched.push_back({link.server, POLLIN, 0});
        }
        if (::poll(watched.data(), watched.size(), 50) <= 0)
            continue;
        if (watched[0].revents & POLLIN) {
            const int client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            const int server = client >= 0 ? connectTo(m_serverPort) : -1;
            if (server >= 0) {
                // Messages go on one by one as they come: no waiting to gather small ones.
                const int yes = 1;
                ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
                ::setsockopt(server, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
                links.push_back({client, server, {}, {}, false});
            }
            else if (client >= 0)
                ::close(client);
        }
        char buffer[65536];
        for (std::size_t i = 0; i < links.size() && 1 + 2 * i + 1 < watched.size(); ++i) {
            Link &link = links[i];
            if (watched[1 + 2 * i].revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = ::read(link.client, buffer, sizeof buffer);
                if (n <= 0) {
                    drop(link);
                    continue;
                }
                link.fromClient.append(buffer, n);
                bool held = false;
                // Whole messages: the first without a type byte, the rest with one.
                while (!held) {
                    const qsizetype head = link.started ? 1 : 0;
                    if (link.fromClient.size() < head + 4)
                        break;
                    const qsizetype length = head + qFromBigEndian<qint32>(link.fromClient.constData() + head);
                    if (link.fromClient.size() < length)
                        break;
                    const QByteArray message = link.fromClient.left(length);
                    if (m_armed && (m_hold == Hold::Request || m_hold == Hold::RequestServerDown) && message.startsWith('Q')
                        && message.mid(5).startsWith(QByteArrayLiteral("COMMIT\0"))) {
                        // The COMMIT never reaches the server.
                        m_armed = false;
                        runServer(QStringLiteral("stop"));
                        if (m_hold == Hold::Request) {
                            runServer(QStringLiteral("start"));
                            runOtherSaves();
                        }
                        ++m_held;
                        drop(link);
                        held = true;
                        break;
                    }
                    if (!writeAll(link.server, message.constData(), message.size())) {
                        drop(link);
                        held = true;
                        break;
                    }
                    link.started = true;
                    link.fromClient.remove(0, length);
                }
                if (held)
                    continue;
            }
            if (!(watched[2 + 2 * i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t n = ::read(link.server, buffer, sizeof buffer);
            if (n <= 0) {
                drop(link);
                continue;
            }
            link.fromServer.append(buffer, n);
            // Whole messages: a type byte and a length that counts itself.
            while (link.fromServer.size() >= 5) {
                const qsizetype length = 1 + qFromBigEndian<qint32>(link.fromServer.constData() + 1);
                if (link.fromServer.size() < length)
                    break;
                const QByteArray message = link.fromServer.left(length);
                if (m_armed && (m_hold == Hold::Answer || m_hold == Hold::AnswerServerDown) && message.startsWith('C')
                    && message.mid(5).startsWith(QByteArrayLiteral("COMMIT\0"))) {
                    // The COMMIT is durable; its answer never reaches the program.
                    m_armed = false;
                    runServer(QStringLiteral("stop"));
                    if (m_hold == Hold::Answer) {
                        runServer(QStringLiteral("start"));
                        runOtherSaves();
                    }
                    ++m_held;
                    drop(link);
                    break;
                }
                if (!writeAll(link.client, message.constData(), message.size())) {
                    drop(link);
                    break;
                }
                link.fromServer.remove(0, length);
            }
        }
        std::erase_if(links, [](const Link &link) { return link.client < 0; });
    }
    for (Link &link : links)
        drop(link);
}

} // namespace tarvan::test
