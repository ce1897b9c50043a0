// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small HTTP server on 127.0.0.1 for the tests of the program's HTTP clients: it keeps
// every request it was sent and answers each with the next scripted answer (the last one
// answers every further request). An answer may also never come.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <memory>

class QTcpSocket;

namespace tarvan::test {

class FakeHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QList<std::pair<QByteArray, QByteArray>> headers; // as sent, in their order
        QByteArray body;
        QByteArray header(const QByteArray &name) const; // first by that name, case ignored
        bool hasHeader(const QByteArray &name) const;
    };
    struct Answer {
        int status = 200;
        QByteArray reason = "OK";
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
        bool never = false; // keeps the connection open and says nothing
    };

    explicit FakeHttpServer(QObject *parent = nullptr);

    // Speaks https from now on, with a self-signed certificate for 127.0.0.1 made in `folder`
    // by the openssl program. No client trusts it until told to: an installation names
    // certificateFile() in its settings, as it names its exchange's. False, with the reason in
    // `error`, when it cannot.
    bool useTls(const QString &folder, QString *error = nullptr);
    // The PEM file of that certificate (empty before useTls).
    QString certificateFile() const { return m_certificateFile; }

    void script(QList<Answer> answers) { m_answers = std::move(answers); m_next = 0; }
    quint16 port() const { return m_server->serverPort(); }
    QString url(const QString &path = QStringLiteral("/dispatch")) const;
    const QList<Request> &requests() const { return m_requests; }

signals:
    void requestReceived();

private:
    void read(QTcpSocket *socket);

    void listen();

    std::unique_ptr<QTcpServer> m_server;
    bool m_tls = false;
    QString m_certificateFile;
    QList<Answer> m_answers;
    qsizetype m_next = 0;
    QList<Request> m_requests;
    QMap<QTcpSocket *, QByteArray> m_buffers;
};

} // namespace tarvan::test
