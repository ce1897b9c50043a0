// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The send loop of the prescription transfer: one request after the other, in selection
// order, without blocking the window. Each prescription's envelope is posted to the
// settings' address; the exchange's answer is kept for the answer area, and a prescription
// it accepted is recorded so that later runs skip it.
#include "insurers/transfer_selection.h"
#include "insurers/transfer_settings.h"

#include <QDateTime>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslError>
#include <functional>

class QNetworkAccessManager;

namespace tarvan::insurers {

// Why an address may not be used, or an empty text. Only https addresses carry
// prescriptions; plain http is allowed to a loopback address only.
QString transferAddressRefusal(const QString &address);

// Whether an answer says the exchange took the prescription: a success status whose body
// is a JSON object with a top-level member "type" equal to "ORDINARY", both in any letter
// case. A text search would also take an answer that only quotes the request.
bool answerAccepted(int httpStatus, const QByteArray &body);

// The certificates of the PEM file an installation names to trust its exchange by, besides
// the system's authorities (`prescriptionTransfer/trustedCertificates`). The file is read only
// when it is a regular file of a bounded size. An empty name gives none; a file that cannot
// be used gives a Persian refusal and no certificate.
struct TrustedCertificates {
    QList<QSslCertificate> certificates;
    QString refusal;
};
TrustedCertificates readTrustedCertificates(const QString &path);

// Why one send failed, in Persian, naming the exchange's address: the network error of the
// reply, the TLS errors its handshake met and the HTTP status, if any. `namedAuthorities`:
// the authorities the settings name, so that one past its dates is told as such rather than
// as no trusted authority at all.
QString transferFailureReason(const QString &address, QNetworkReply::NetworkError error,
                              const QList<QSslError> &sslErrors, int httpStatus,
                              const QList<QSslCertificate> &namedAuthorities = {});
// A success status whose answer does not say the prescription was taken.
QString transferNotAcceptedReason(const QString &address);

// The longest answer read from the exchange. Its answer to one prescription is a few
// hundred bytes of JSON; a longer one is cut off as it arrives (never kept whole in memory
// nor stored) and the prescription counts as not taken, with transferAnswerTooLongReason.
inline constexpr qint64 MaxTransferAnswerBytes = 1024 * 1024;
QString transferAnswerTooLongReason(const QString &address);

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
    // The prescriptions sent and not taken, each with the Persian reason.
    struct Failure {
        qint64 number;
        QString reason;
    };
    const QList<Failure> &failures() const { return m_failures; }
    // The failures told in one Persian message (empty when none failed): each reason once,
    // with the numbers of its prescriptions.
    QString failureSummary() const;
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
    QList<Failure> m_failures;
    QList<QSslError> m_sslErrors; // met by the request on its way
    bool m_answerTooLong = false;  // the request on its way was cut off for its answer's size
    QList<QSslCertificate> m_namedAuthorities; // the authorities the settings name
    QSslConfiguration m_tls;
    QString m_lastAnswer;
};

} // namespace tarvan::insurers
