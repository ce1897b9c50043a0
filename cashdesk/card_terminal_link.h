// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/card_terminal.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>

namespace tarvan::cashdesk {

// One answer of the terminal: the comma-separated text as delivered, and its items.
class TPosEventArgs
{
public:
    enum Kind { Payment = 0, BillPayment = 1 };

    // `requestMessageId` is the id of the request whose call delivered the answer; the
    // answer's own MessageId item may name another one.
    TPosEventArgs(QString response, Kind kind, int requestMessageId = 0);

    const QString &responseText() const { return m_response; }
    Kind kind() const { return m_kind; }
    int requestMessageId() const { return m_requestId; }
    const QStringList &items() const { return m_items; }
    // Item `index`; empty beyond the list.
    QString item(int index) const;

    QString Response() const { return item(0); }
    QString PaymentAmount() const { return item(2); }
    QString RRN() const { return item(3); }
    QString Stan() const { return item(4); }
    QString DateTime() const { return item(5); }
    QString MerchantId() const { return item(6); }
    QString TerminalId() const { return item(7); }
    QString CardNumber() const { return item(8); }
    QString MessageId() const { return item(9); }
    QString BillId() const { return item(10); }
    QString PaymentId() const { return item(11); }

    // Whether item 1 is a result code as a terminal writes it (terminalResultCode); ErrorCode,
    // ErrorMsg and ToString need it.
    bool hasNumericErrorCode() const;
    // Throw PosConversionError when item 1 is not such a code.
    int ErrorCode() const;
    QString ErrorMsg() const;
    QString ToString() const;

private:
    QString m_response;
    Kind m_kind;
    int m_requestId;
    QStringList m_items;
};

// The Persian message of a terminal result code; every code but 0 means failure.
QString resultCodeMessage(int code);

// What a nonzero library return code means for the cashier, in Persian; its name
// (TPosInterface::ErrorText) is for the log.
QString returnCodeMessage(int code);

// Raised before anything is sent: an address or port not set, or an answer's result code
// that is not a number.
class PosLinkError : public std::runtime_error
{
public:
    explicit PosLinkError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};
class PosConversionError : public PosLinkError
{
    using PosLinkError::PosLinkError;
};

// A request made ready on the caller's thread (checks passed, counter raised, stamp taken),
// to be carried out by execute(), possibly on another thread.
struct PosRequest {
    TPosEventArgs::Kind kind = TPosEventArgs::Payment;
    int messageId = 0;
    int amount = 0;
    QByteArray tashim, invoiceNumber, paymentIds, billIds;
    QByteArray stamp;
    QByteArray ipAddress;
    int port = 0;
    int timeoutMs = 0;
};

// The one place that talks to the card terminal: numbers each request, stamps it, sends it
// and turns the answer into TPosEventArgs for the owner's handlers.
class TPosInterface
{
public:
    using ResponseHandler = std::function<void(TPosInterface &sender, const TPosEventArgs &args)>;
    using Clock = std::function<QDateTime()>;

    explicit TPosInterface(std::shared_ptr<CardTerminal> terminal, Clock clock = {});

    QString IPAddress;
    int Port = 0;
    // Called on the thread that carries the request out, before execute() returns.
    ResponseHandler OnPaymentResponse;
    ResponseHandler OnBillPaymentResponse;

    // Sends a payment and returns the library's result unchanged. Throws PosLinkError
    // ("IPAddress not initialized", "Port number not initialized") before anything is sent.
    int DoPayment(int amount, const QString &tashim, const QString &invoiceNumber, int timeoutMs);
    int DoBillPayment(const QString &paymentIds, const QString &billIds, int timeoutMs);

    // The two halves of DoPayment / DoBillPayment.
    PosRequest preparePayment(int amount, const QString &tashim, const QString &invoiceNumber, int timeoutMs);
    PosRequest prepareBillPayment(const QString &paymentIds, const QString &billIds, int timeoutMs);
    int execute(const PosRequest &request);

    bool IsExecuted() const;
    // Whether the answers come from a stand-in rather than a terminal (CardTerminal::isStandIn).
    bool answeredByStandIn() const;
    int PercentElapsedTime() const;
    void CancelExecution();

    // The name of a library return code.
    static QString ErrorText(int code);
    // "yyyyMMddhhmmss", hours 00 to 23.
    static QString requestStamp(const QDateTime &at);

    int messageCounter() const { return m_counter.load(); }

private:
    PosRequest prepare(TPosEventArgs::Kind kind, int timeoutMs);
    static void paymentCallback(const QByteArray &response, void *userData);
    static void billCallback(const QByteArray &response, void *userData);

    std::shared_ptr<CardTerminal> m_terminal;
    Clock m_clock;
    std::atomic<int> m_counter{0};
};

} // namespace tarvan::cashdesk
