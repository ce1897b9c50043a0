// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The send loop of the prescription transfer: one request after the other, in selection
// order, without blocking the window. Each prescription's envelope is posted to the
// settings' address; the exchange's answer is kept for the answer area, and a prescription
// it accepted is recorded so that later runs skip it.
#include "insurers/transfer_selection.h"
#include "insurers/transfer_settings.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace tarvan::insurers {

// Why an address may not be used, or an empty text. Only https addresses carry
// prescriptions; plain http is allowed to a loopback address only.
QString transferAddressRefusal(const QString &address);

// Whether an answer says the exchange took the prescription: a success status whose body
// is a JSON object with a top-level member "type" equal to "ORDINARY", both in any letter
// case. A text search would also take an answer that only quotes the request.
bool answerAccepted(int httpStatus, const QByteArray &body);

// Whether the exchange already took this prescription. Throws db::DbError.
bool transferRecorded(qint64 number);

class TransferRun : public QObject
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit TransferRun(QList<TransferHead> heads, QObject *parent = nullptr);
    ~TransferRun() override;

    // The local time of each message's identifier (tests inject one).
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // Reads the settings, checks the address and the identifier generator and sends the
    // first request. A Persian message when the run cannot start: nothing was sent.
    // Throws db::DbError.
    QString start();

    int acceptedCount() const { return m_accepted; }
    // The answer area: the skipped prescriptions, if any, then the last answer.
    QString answerText() const;
    bool isRunning() const { return m_running; }

signals:
    // A request for the prescription `number`, the `index`th of `count`, is on its way.
    void sending(int index, int count, qint64 number);
    void finished();

private:
    void sendNext();
    void answered(QNetworkReply *reply);
    void finish();

    QList<TransferHead> m_heads;
    Clock m_clock;
    TransferSettings m_settings;
    TransferInstallation m_installation;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    qsizetype m_next = 0;
    qint64 m_current = 0;
    int m_accepted = 0;
    bool m_running = false;
    QList<qint64> m_skipped;
    QString m_lastAnswer;
};

} // namespace tarvan::insurers
