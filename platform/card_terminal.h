// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QStringView>
#include <memory>
#include <optional>

namespace tarvan {

// The bank's card terminal as the program reaches it: five calls with the argument order
// and results every terminal library of this kind offers. Texts are 8-bit, valid during the
// call. The answer to a request comes through the callback, on the thread that made the
// request, before the request call returns.
//
// Return codes: 0 = the request was carried out (the terminal's own result is in the
// answer), 1 = another request is still running, other values as named by the link.
class CardTerminal
{
public:
    using Callback = void (*)(const QByteArray &response, void *userData);

    virtual ~CardTerminal() = default;

    virtual int Pos_Payment(int messageId, int amount, const QByteArray &tashim, const QByteArray &invoiceNumber,
                            const QByteArray &dateTime, const QByteArray &ipAddress, int port, int timeoutMs,
                            Callback callback, void *userData) = 0;
    virtual int Pos_BillPayment(int messageId, const QByteArray &paymentIds, const QByteArray &billIds,
                                const QByteArray &dateTime, const QByteArray &ipAddress, int port, int timeoutMs,
                                Callback callback, void *userData) = 0;
    // Nonzero while a request runs. May be called from any thread.
    virtual int Pos_IsExecuted() = 0;
    // The part of the running request's time-out that has passed, 0 to 100.
    virtual int Pos_PercentElapsedTime() = 0;
    virtual void Pos_CancelExecution() = 0;

    // True while no terminal answers but a stand-in that makes its answers up: whatever it
    // approves moved no money, and the program shows and records it so.
    virtual bool isStandIn() { return false; }
};

// A result code as a terminal writes it in its answer: decimal digits without a blank, a plus
// sign or a leading zero, a minus sign only before a nonzero number. Anything else (" 0",
// "+0", "-0", "00") is no code: 0, the one code that approves a payment, is only ever "0".
std::optional<int> terminalResultCode(QStringView text);

// The card terminal of this workstation. No real terminal is driven: the local stand-in
// answers from a JSON data file named in the settings file ("cardTerminal/dataFile"; format
// below), for tests and demonstrations. Without a readable file holding answers it refuses
// every request with return code 9, so that a machine without a terminal never takes a sale
// as paid; with them it says so (isStandIn), and a request that would run longer than its
// time-out ends with the time-out's return code 6, as a terminal's would.
std::shared_ptr<CardTerminal> cardTerminal();

// A fresh stand-in over the settings file (tests name their own data file there).
std::shared_ptr<CardTerminal> makeLocalCardTerminal();

// The stand-in's data file: a JSON object whose member "answers" lists the answers in order,
// each an object with the members below (all optional). Each request takes the next entry;
// the last one answers every further request. A changed list starts again from its first
// entry. A terminal approves a payment when the return code is 0, the result code "0", the
// amount the one sent and the message id the request's own: the defaults.
namespace card_terminal_keys {
inline constexpr const char *DataFile = "cardTerminal/dataFile";
inline constexpr const char *Answers = "answers";
inline constexpr const char *ReturnCode = "returnCode"; // library return code, default 0
inline constexpr const char *ResultCode = "resultCode"; // the answer's result code text, default "0"
inline constexpr const char *Amount = "amount";         // the paid amount, default the amount sent
inline constexpr const char *MessageId = "messageId";   // default the request's id
inline constexpr const char *DelayMs = "delayMs";       // how long the request runs, default 0
// The largest data file read, and the longest delay waited (a request's own time-out ends
// it sooner).
inline constexpr qint64 MaxDataFileBytes = 64 * 1024;
inline constexpr int MaxDelayMs = 120000;
} // namespace card_terminal_keys

} // namespace tarvan
