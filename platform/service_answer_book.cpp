// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/service_answer_book.h"

#include "platform/settings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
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
        const QString wanted = it.value().isDouble() ? QString::number(qint64(it.value().toDouble()))
                                                     : it.value().toString();
        if (sent.toString() != wanted)
            return false;
    }
    return true;
}

void waitOut(int delayMs)
{
    // The thread that runs the call waits here, as it would on the network.
    std::mutex mutex;
    std::condition_variable never;
    std::unique_lock lock(mutex);
    never.wait_for(lock, std::chrono::milliseconds(delayMs), [] { return false; });
}

} // namespace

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
    if (data.isEmpty()) {
        const QString path = Settings::value(d->dataFileKey).toString();
        if (path.isEmpty()) {
            error = d->texts.notConfigured;
            return std::nullopt;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            error = d->texts.badDataFile;
            return std::nullopt;
        }
        data = file.readAll();
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        error = d->texts.badDataFile;
        return std::nullopt;
    }
    const QJsonArray answers = doc.object().value(call.operation).toArray();
    for (const QJsonValue &value : answers) {
        const QJsonObject a = value.toObject();
        if (!matches(a.value(QStringLiteral("match")).toObject(), call.inputs))
            continue;
        if (const int delay = a.value(QStringLiteral("delayMs")).toInt(); delay > 0)
            waitOut(delay);
        return a;
    }
    error = d->texts.noAnswer;
    return std::nullopt;
}

} // namespace tarvan
