// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/card_terminal.h"

#include "platform/service_answer_book.h"
#include "platform/settings.h"

#include <QJsonArray>
#include <QLoggingCategory>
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

Q_LOGGING_CATEGORY(lcCardTerminal, "tarvan.card")

ScriptedAnswer answerOf(const QJsonValue &entry, const QString &path)
{
    ScriptedAnswer a;
    a.resultCode = QStringLiteral("0");
    try {
        const AnswerFields f(entry.toObject(), AnswerFields::Kind::Strict, AnswerFields::NumberText::AsGiven);
        f.whole(keys::ReturnCode, a.returnCode);
        f.text(keys::ResultCode, a.resultCode);
        f.text(keys::Amount, a.amount);
        f.text(keys::MessageId, a.messageId);
        f.whole(keys::DelayMs, a.delayMs);
    } catch (const BadAnswerField &) {
        // A slip in a hand-written file never approves: the answer reads as unreadable.
        qCWarning(lcCardTerminal).noquote() << "card terminal stand-in: an answer with a field of the wrong kind in"
                                            << path;
        a = ScriptedAnswer{};
        a.resultCode = QStringLiteral("-");
    }
    a.delayMs = std::clamp(a.delayMs, 0, keys::MaxDelayMs);
    return a;
}

// The answers of the data file named in the settings; none when no file is named or it
// cannot be read (a regular file under the size cap holding a JSON object).
std::vector<ScriptedAnswer> readScript()
{
    const QString path = Settings::value(QString::fromLatin1(keys::DataFile)).toString();
    if (path.isEmpty())
        return {};
    const std::optional<QJsonObject> document = readAnswerDocument(path, keys::MaxDataFileBytes);
    if (!document) {
        qCWarning(lcCardTerminal).noquote() << "card terminal stand-in: data file not read:" << path;
        return {};
    }
    std::vector<ScriptedAnswer> script;
    const QJsonValue answers = document->value(QLatin1String(keys::Answers));
    if (!answers.isArray())
        qCWarning(lcCardTerminal).noquote() << "card terminal stand-in: no \"answers\" list in" << path;
    for (const QJsonValue &entry : answers.toArray())
        if (entry.isObject())
            script.push_back(answerOf(entry, path));
    return script;
}

// Answers every request from the data file; runs each request for its scripted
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
            const bool approved = terminalResultCode(answer.resultCode) == 0;
            QByteArrayList items{approved ? QByteArray("Approved") : QByteArray("Declined"),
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

std::optional<int> terminalResultCode(QStringView text)
{
    const QStringView digits = text.startsWith(u'-') ? text.mid(1) : text;
    if (digits.isEmpty() || digits.size() > 9 || (digits.front() == u'0' && text.size() > 1))
        return std::nullopt;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const int value = digits.toInt();
    return text.startsWith(u'-') ? -value : value;
}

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
