// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the local stand-ins of the insurer services share: the answer book they read their
// answers from (a JSON data file named in the settings file, or a script set by tests),
// the record of the calls they received, and the answer's delay, waited out on the calling
// thread as a blocking library would.
//
// The data: an object with one member per operation name, each an ordered list of
// answers; a call takes the first answer whose "match" object (input name to value) fits
// its inputs, all of them or some. Numbers and texts compare by their decimal text. An
// answer may hold "delayMs"; the rest of it is read by the stand-in that asked.
//
// The data file is read only when it is a regular file under a size cap, a delay is waited
// out at most up to the service time-out (the call then fails with its message), and a
// stop of the runner that holds the call ends the wait at once.
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace tarvan {

struct RecordedCall {
    QString operation;
    QVariantMap inputs;
    bool showInput = false;
    bool showOutput = false;
    bool testMode = false;
    qint64 atMs = 0; // when the call arrived, on a steady clock in milliseconds
};

// A JSON number as a whole number of `Int`. The range is tested on the double before any
// conversion (converting 1e300 to an integer is undefined): a fraction, a number beyond
// `Int` or no number at all gives nothing.
template<typename Int>
std::optional<Int> wholeNumberOf(double d)
{
    // 2 to the power of the value bits is one past the largest value, and a double holds it exactly.
    const double end = std::ldexp(1.0, std::numeric_limits<Int>::digits);
    if (!(d >= double(std::numeric_limits<Int>::lowest()) && d < end) || d != std::trunc(d))
        return std::nullopt;
    return Int(d);
}

// The largest data file an answer book reads.
inline constexpr qint64 MaxAnswerBookBytes = 8 * 1024 * 1024;

class ServiceAnswerBook
{
public:
    // The stand-in's own refusals.
    struct Texts {
        QString notConfigured; // no data file named and no script
        QString badDataFile;   // the file cannot be read or is no JSON object
        QString noAnswer;      // no answer fits the call
    };

    ServiceAnswerBook(QString dataFileKey, Texts texts);
    ~ServiceAnswerBook();

    // Tests: answers from this JSON text instead of the data file; an empty text goes back
    // to the data file. Clears the recorded calls.
    void setScript(const QByteArray &json);
    QList<RecordedCall> calls() const;
    void clearCalls();

    // True while answers come from a script or a named data file: the stand-in then
    // answers in place of a service, and the windows say so.
    bool answering() const;

    // Records the call and finds its answer, after its delay; nothing, with `error` set to
    // one of the texts, when there is none, or to the time-out's message or the stop's
    // reason when the answer did not come in time. Safe to call from any thread.
    std::optional<QJsonObject> answer(const RecordedCall &call, QString &error);

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace tarvan
