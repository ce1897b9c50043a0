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
//
// The health-record stand-in keeps one document per question and key in a folder instead of
// one book; it reads each as the book reads its file (readAnswerDocument). Every stand-in
// reads the fields of its answers through AnswerFields, by its own rules.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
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

// The JSON object in the data file at `path`, read only when it is a regular file of at most
// `maxBytes` bytes; nothing when it is not, or holds no JSON object.
std::optional<QJsonObject> readAnswerDocument(const QString &path, qint64 maxBytes);

// Thrown by a strict AnswerFields when a field holds what its record cannot hold; the
// stand-in then answers with its "bad reply".
struct BadAnswerField {
};

// Reads the fields of one answer object into a record. An absent or null field leaves the
// record's field as it was. A field of another kind is the stand-in's rule:
//   Strict - the answer is refused (BadAnswerField is thrown), as a typed reply would be;
//   Loose  - the field is passed over, and a number no whole field holds reads as zero, as
//            a library reading what it can.
// A text field takes a number as text only when the stand-in says how to write it.
class AnswerFields
{
public:
    enum class Kind { Strict, Loose };
    enum class NumberText {
        Refused, // a number is no text
        AsGiven, // the number's own decimal text (a whole number all its digits)
        Digits15 // at most 15 significant digits
    };

    explicit AnswerFields(QJsonObject object, Kind kind = Kind::Strict, NumberText numbers = NumberText::Refused)
        : m_o(std::move(object)), m_kind(kind), m_numbers(numbers)
    {
    }

    const QJsonObject &json() const { return m_o; }
    QJsonValue value(const char *name) const { return m_o.value(QLatin1String(name)); }

    // Each returns whether the field was read into `out`.
    bool text(const char *name, QString &out) const { return textOf(value(name), out); }
    bool real(const char *name, double &out) const { return realOf(value(name), out); }
    template<typename Int>
    bool whole(const char *name, Int &out) const
    {
        return wholeOf(value(name), out);
    }
    // False when absent.
    bool flag(const char *name) const;
    // Empty when absent (or, loose, not a list); more entries than `capacity` is no answer
    // a record holds.
    QJsonArray list(const char *name, qsizetype capacity = std::numeric_limits<qsizetype>::max()) const;
    // Empty when absent.
    QJsonObject object(const char *name) const;
    // The count a list's answer reports: the field `name` when given, else how many entries
    // it lists.
    qint32 count(const char *name, qsizetype listed) const
    {
        qint32 n = qint32(listed);
        whole(name, n);
        return n;
    }

    // The fields of the object member `name` (empty when absent), read by the same rules.
    AnswerFields fields(const char *name) const { return AnswerFields(object(name), m_kind, m_numbers); }
    // List `name`, each entry an object read into an `Entry` by `readEntry` under the same
    // rules; `capacity` as for list().
    template<typename Entry>
    QList<Entry> entries(const char *name, qsizetype capacity, void (*readEntry)(const AnswerFields &, Entry &)) const
    {
        QList<Entry> out;
        for (const QJsonValue &v : list(name, capacity)) {
            Entry entry;
            readEntry(fieldsOf(v), entry);
            out << entry;
        }
        return out;
    }
    template<typename Entry>
    QList<Entry> entries(const char *name, void (*readEntry)(const AnswerFields &, Entry &)) const
    {
        return entries(name, std::numeric_limits<qsizetype>::max(), readEntry);
    }

    // The same rules for an entry of a list.
    bool textOf(const QJsonValue &v, QString &out) const;
    bool realOf(const QJsonValue &v, double &out) const;
    QJsonObject objectOf(const QJsonValue &v) const;
    AnswerFields fieldsOf(const QJsonValue &v) const { return AnswerFields(objectOf(v), m_kind, m_numbers); }
    template<typename Int>
    bool wholeOf(const QJsonValue &v, Int &out) const
    {
        if (v.isUndefined() || v.isNull())
            return false;
        if (!v.isDouble())
            return refuse();
        // A number that is no whole number, or one beyond the field, is no answer the
        // service could give.
        const std::optional<Int> n = wholeNumberOf<Int>(v.toDouble());
        if (!n && m_kind == Kind::Strict)
            throw BadAnswerField{};
        out = n.value_or(Int(0));
        return true;
    }

private:
    // A field of another kind: refused, or passed over.
    bool refuse() const
    {
        if (m_kind == Kind::Strict)
            throw BadAnswerField{};
        return false;
    }

    QJsonObject m_o;
    Kind m_kind;
    NumberText m_numbers;
};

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
