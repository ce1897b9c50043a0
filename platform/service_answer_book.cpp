// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/service_answer_book.h"

#include "platform/data_file.h"
#include "platform/service_call_stop.h"
#include "platform/settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <cmath>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tarvan {

namespace {

bool matches(const QJsonObject &match, const QVariantMap &inputs)
{
    for (auto it = match.begin(); it != match.end(); ++it) {
        const QVariant sent = inputs.value(it.key());
        if (!sent.isValid())
            return false;
        QString wanted = it.value().toString();
        if (it.value().isDouble()) {
            // A whole number compares as its digits; any other number (a fraction, 1e300) by
            // its shortest decimal text, never cut to a whole number that it is not.
            const double d = it.value().toDouble();
            const std::optional<qint64> whole = wholeNumberOf<qint64>(d);
            wanted = whole ? QString::number(*whole) : QString::number(d, 'g', QLocale::FloatingPointShortest);
        }
        if (sent.toString() != wanted)
            return false;
    }
    return true;
}

// Waits `delayMs` on the thread that runs the call, as it would wait on the network. The
// stop of the runner ends the wait at once; nothing waits past the service time-out. Gives
// the reason when the call must fail instead of answering.
std::optional<QString> waitOut(double delayMs)
{
    const qint64 timeout = serviceCallTimeoutMs();
    const bool timesOut = delayMs >= double(timeout);
    const qint64 wait = timesOut ? timeout : qint64(delayMs);
    if (ServiceCallStop *stop = ServiceCallStop::current()) {
        if (std::optional<QString> reason = stop->sleep(wait))
            return reason;
    } else {
        std::mutex mutex;
        std::condition_variable never;
        std::unique_lock lock(mutex);
        never.wait_for(lock, std::chrono::milliseconds(wait), [] { return false; });
    }
    if (timesOut)
        return serviceTimedOutText();
    return std::nullopt;
}

std::optional<QJsonObject> jsonObjectOf(const QByteArray &data)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

} // namespace

std::optional<QJsonObject> readAnswerDocument(const QString &path, qint64 maxBytes)
{
    const DataFile file = readDataFile(path, maxBytes);
    if (!file.ok())
        return std::nullopt;
    return jsonObjectOf(file.bytes);
}

bool AnswerFields::flag(const char *name) const
{
    const QJsonValue v = value(name);
    if (v.isUndefined() || v.isNull())
        return false;
    if (!v.isBool())
        return refuse();
    return v.toBool();
}

QJsonArray AnswerFields::list(const char *name, qsizetype capacity) const
{
    const QJsonValue v = value(name);
    if (v.isUndefined() || v.isNull())
        return {};
    if (!v.isArray() || v.toArray().size() > capacity) {
        refuse();
        return {};
    }
    return v.toArray();
}

QJsonObject AnswerFields::object(const char *name) const
{
    const QJsonValue v = value(name);
    if (v.isUndefined() || v.isNull())
        return {};
    return objectOf(v);
}

bool AnswerFields::textOf(const QJsonValue &v, QString &out) const
{
    if (v.isUndefined() || v.isNull())
        return false;
    if (v.isString()) {
        out = v.toString();
        return true;
    }
    if (v.isDouble() && m_numbers != NumberText::Refused) {
        // Read as given, a whole number keeps every digit the data wrote (a double would
        // round one beyond 2^53).
        out = m_numbers == NumberText::AsGiven ? v.toVariant().toString() : QString::number(v.toDouble(), 'g', 15);
        return true;
    }
    return refuse();
}

bool AnswerFields::realOf(const QJsonValue &v, double &out) const
{
    if (v.isUndefined() || v.isNull())
        return false;
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        return refuse();
    out = v.toDouble();
    return true;
}

QJsonObject AnswerFields::objectOf(const QJsonValue &v) const
{
    if (!v.isObject())
        refuse();
    return v.toObject();
}

struct ServiceAnswerBook::State {
    QString dataFileKey;
    Texts texts;
    mutable std::mutex mutex;
    QByteArray script; // empty: the data file
    QList<RecordedCall> calls;
};

ServiceAnswerBook::ServiceAnswerBook(QString dataFileKey, Texts texts) : d(std::make_unique<State>())
{
    d->dataFileKey = std::move(dataFileKey);
    d->texts = std::move(texts);
}

ServiceAnswerBook::~ServiceAnswerBook() = default;

void ServiceAnswerBook::setScript(const QByteArray &json)
{
    std::lock_guard lock(d->mutex);
    d->script = json;
    d->calls.clear();
}

QList<RecordedCall> ServiceAnswerBook::calls() const
{
    std::lock_guard lock(d->mutex);
    return d->calls;
}

void ServiceAnswerBook::clearCalls()
{
    std::lock_guard lock(d->mutex);
    d->calls.clear();
}

bool ServiceAnswerBook::answering() const
{
    {
        std::lock_guard lock(d->mutex);
        if (!d->script.isEmpty())
            return true;
    }
    return !Settings::value(d->dataFileKey).toString().isEmpty();
}

std::optional<QJsonObject> ServiceAnswerBook::answer(const RecordedCall &call, QString &error)
{
    error.clear();
    QByteArray data;
    RecordedCall recorded = call;
    recorded.atMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    {
        std::lock_guard lock(d->mutex);
        d->calls << recorded;
        data = d->script;
    }
    if (const ServiceCallStop *stop = ServiceCallStop::current()) {
        if (std::optional<QString> reason = stop->reason()) {
            error = *reason;
            return std::nullopt;
        }
    }
    if (data.isEmpty()) {
        const QString path = Settings::value(d->dataFileKey).toString();
        if (path.isEmpty()) {
            error = d->texts.notConfigured;
            return std::nullopt;
        }
        DataFile file = readDataFile(path, MaxAnswerBookBytes);
        if (!file.ok()) {
            error = d->texts.badDataFile;
            return std::nullopt;
        }
        data = std::move(file.bytes);
    }
    const std::optional<QJsonObject> book = jsonObjectOf(data);
    if (!book) {
        error = d->texts.badDataFile;
        return std::nullopt;
    }
    const QJsonArray answers = book->value(call.operation).toArray();
    for (const QJsonValue &value : answers) {
        const QJsonObject a = value.toObject();
        if (!matches(a.value(QStringLiteral("match")).toObject(), call.inputs))
            continue;
        // Read as a double: a delay beyond the integers (1e300) is a long delay, not none.
        if (const QJsonValue delay = a.value(QStringLiteral("delayMs")); delay.isDouble() && delay.toDouble() > 0) {
            if (std::optional<QString> reason = waitOut(delay.toDouble())) {
                error = *reason;
                return std::nullopt;
            }
        }
        return a;
    }
    error = d->texts.noAnswer;
    return std::nullopt;
}

} // namespace tarvan
