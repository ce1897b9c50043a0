// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/card_terminal.h"

#include "platform/settings.h"

#include <QStringList>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace tarvan {

namespace {

namespace keys = card_terminal_keys;

constexpr int ReturnPayInExecution = 1;
constexpr int ReturnPayTimeout = 6;
constexpr int ReturnPayCanceled = 7;
constexpr int ReturnClientSocketConnect = 9;

struct ScriptedAnswer {
    int returnCode = 0;
    QString resultCode;
    QString amount;
    QString messageId;
    int delayMs = 0;
    bool operator==(const ScriptedAnswer &) const = default;
};

std::vector<ScriptedAnswer> readScript()
{
    const auto settings = Settings::open();
    std::vector<ScriptedAnswer> script;
    const int count = settings->beginReadArray(QString::fromLatin1(keys::Answers));
    for (int i = 0; i < count; ++i) {
        settings->setArrayIndex(i);
        ScriptedAnswer a;
        a.returnCode = settings->value(QString::fromLatin1(keys::ReturnCode), 0).toInt();
        a.resultCode = settings->value(QString::fromLatin1(keys::ResultCode), QStringLiteral("0")).toString();
        a.amount = settings->value(QString::fromLatin1(keys::Amount)).toString();
        a.messageId = settings->value(QString::fromLatin1(keys::MessageId)).toString();
        a.delayMs = qMax(0, settings->value(QString::fromLatin1(keys::DelayMs), 0).toInt());
        script.push_back(a);
    }
    settings->endArray();
    return script;
}

// Answers every request from the scripted settings; runs each request for its scripted
// delay on the calling thread, as the library blocks its caller.
class LocalCardTerminal final : public CardTerminal
{
public:
    int Pos_Payment(int messageId, int amount, const QByteArray &, const QByteArray &,
                    const QByteArray &dateTime, const QByteArray &, int, int timeoutMs, Callback callback,
                    void *userData) override
    {
        return run(messageId, QByteArray::number(amount), dateTime, timeoutMs, {}, callback, userData);
    }

    int Pos_BillPayment(int messageId, const QByteArray &paymentIds, const QByteArray &billIds,
                        const QByteArray &dateTime, const QByteArray &, int, int timeoutMs, Callback callback,
                        void *userData) override
    {
        return run(messageId, QByteArray(), dateTime, timeoutMs, billIds + ',' + paymentIds, callback, userData);
    }

    int Pos_IsExecuted() override
    {
        std::lock_guard lock(m_mutex);
        return m_running ? 1 : 0;
    }

    int Pos_PercentElapsedTime() override
    {
        std::lock_guard lock(m_mutex);
        if (!m_running || m_timeoutMs <= 0)
            return 0;
        const qint64 elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_started).count();
        return int(std::clamp<qint64>(elapsed * 100 / m_timeoutMs, 0, 100));
    }

    bool isStandIn() override { return !readScript().empty(); }

    void Pos_CancelExecution() override
    {
        std::lock_guard lock(m_mutex);
        if (m_running) {
            m_cancelled = true;
            m_wake.notify_all();
        }
    }

private:
    using Clock = std::chrono::steady_clock;

    int run(int messageId, const QByteArray &amountSent, const QByteArray &dateTime, int timeoutMs,
            const QByteArray &billTail, Callback callback, void *userData)
    {
        std::unique_lock lock(m_mutex);
        if (m_running)
            return ReturnPayInExecution;
        const std::vector<ScriptedAnswer> script = readScript();
        if (script.empty())
            return ReturnClientSocketConnect;
        if (script != m_script) {
            m_script = script;
            m_next = 0;
        }
        const ScriptedAnswer answer = m_script[std::min(m_next, m_script.size() - 1)];
        ++m_next;

        m_running = true;
        m_cancelled = false;
        m_started = Clock::now();
        m_timeoutMs = timeoutMs;
        // A request gives up at its time-out, however long the scripted answer would take.
        const bool timesOut = timeoutMs > 0 && answer.delayMs > timeoutMs;
        const int waitMs = timesOut ? timeoutMs : answer.delayMs;
        const bool cancelled = m_wake.wait_for(lock, std::chrono::milliseconds(waitMs),
                                               [this] { return m_cancelled; });
        m_running = false;
        const quint64 sequence = ++m_sequence;
        lock.unlock();

        if (cancelled)
            return ReturnPayCanceled;
        if (timesOut)
            return ReturnPayTimeout;
        if (answer.returnCode != 0)
            return answer.returnCode;
        if (callback) {
            const QByteArray code = answer.resultCode.toLatin1();
            const QByteArray amount = answer.amount.isEmpty() ? amountSent : answer.amount.toLatin1();
            const QByteArray id =
                answer.messageId.isEmpty() ? QByteArray::number(messageId) : answer.messageId.toLatin1();
            QByteArrayList items{code == "0" ? QByteArray("Approved") : QByteArray("Declined"),
                                 code,
                                 amount,
                                 QByteArray::number(sequence).rightJustified(12, '0'),
                                 QByteArray::number(sequence % 1000000).rightJustified(6, '0'),
                                 dateTime,
                                 QByteArray("LOCAL"),
                                 QByteArray("LOCAL"),
                                 QByteArray(),
                                 id};
            QByteArray response = items.join(',');
            if (!billTail.isEmpty())
                response += ',' + billTail;
            callback(response, userData);
        }
        return 0;
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_running = false;
    bool m_cancelled = false;
    Clock::time_point m_started;
    int m_timeoutMs = 0;
    quint64 m_sequence = 0;
    std::vector<ScriptedAnswer> m_script;
    size_t m_next = 0;
};

} // namespace

std::shared_ptr<CardTerminal> makeLocalCardTerminal()
{
    return std::make_shared<LocalCardTerminal>();
}

std::shared_ptr<CardTerminal> cardTerminal()
{
    static const std::shared_ptr<CardTerminal> terminal = makeLocalCardTerminal();
    return terminal;
}

} // namespace tarvan
