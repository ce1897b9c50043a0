// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saved triage calls: numbering and storing a call with its answers, the search of saved
// calls and the answers of one call, and the two columns the search panel edits in place.
// A call is tied to its answers and follow-ups by its call number `SHOMARH` alone.
#include "clinic/triage_rows.h"
#include "shell/grid_column.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace tarvan::clinic::triage {

inline const QString CallTable = QStringLiteral("ANFOLANZA4");
inline const QString AnswerTable = QStringLiteral("ANFOLANZA5");
inline const QString CallCounterTable = QStringLiteral("ANFOLANZA6");
inline const QString CycleCounterTable = QStringLiteral("ANFOLANZA7");

// The cycling number runs 1 .. 10 and then starts again at 0.
inline constexpr int CycleWrapsAt = 11;

// The code written for a call: of the result panels on show (by name), the one that comes
// last in the precedence "D" < "D1" < "D2" < "B" < "A" < "C"; nothing when none is on show.
std::optional<QString> triageCodeOf(const QStringList &panelsOnShow);

// The places of the answer rows a save considers, in the order it writes them: the picker's
// rows 1 to 4, 6 to 11 and then 5, then each group's rows in ascending order, only for the
// groups whose panel is on show (index group - 1).
QList<int> savedPlaces(const std::array<bool, GroupCount> &groupShown);

// What the header boxes hold, as shown (masked boxes with their separators and blanks).
struct CallBoxes {
    QString personnelNumber; // the insured's personnel number
    QString firstName;       // the patient's first name
    QString lastName;        // the patient's family name
    QString phone;           // the phone number to call back
    QString address;         // where the patient is
    QString relation;        // the patient's relation to the insured
    QString age;             // the patient's age
    QString sex;             // the patient's sex
    QString callerFirstName; // the caller's first name
    QString callerLastName;  // the caller's family name
    QString operatorName;    // the operator who takes the call
    QString callTime;        // the time of the call
    QString callDate;        // the day of the call
};

// One questionnaire row: its symptom text, its code and its answer box ("-", "YES", "N0").
struct AnsweredRow {
    QString text;
    QString code;
    QString answer;
};

struct CallToSave {
    CallBoxes boxes;
    std::optional<QString> triageCode;
    QList<AnsweredRow> rows; // in the save's order; rows still at "-" are skipped
};

// Why a save wrote nothing: the box to focus.
enum class CallRefusal { None, FirstName, LastName, Sex, Age };

struct SavedCall {
    CallRefusal refused = CallRefusal::None;
    qint64 callNumber = 0; // SHOMARH
    int cycle = 0;         // SHOMARHDOVOM
    qint64 key = 0;        // PRIMAR of the call record
    QStringList shortened; // the boxes whose text was longer than its column and was cut
};

// Told when the age box holds anything but a whole number.
QString ageRefusalMessage();
// Told when a call is finished or saved without the patient's first name, family name or
// sex (CallRefusal::FirstName .. Sex); empty for any other refusal.
QString missingPatientMessage(CallRefusal refusal);
// Told once a call is stored.
QString callSavedMessage(qint64 callNumber);

// The time a call is stored with: the time the operator typed into the box, else the clock
// at the save, so that each call of a session keeps its own time rather than the one the
// box was given when the window opened or the call before was taken.
QString callTimeToSave(const QString &shown, bool typedByOperator, const QString &clockNow);

// Saves a call: the refusals first (empty first name, family name or sex, an age that is
// no whole number) write nothing; else the two counters move, the call record and its
// answer rows are written, all in one transaction, so a failure (a DbError thrown) uses up
// no number. `afterRecord` runs inside the transaction once the record is written (tests
// make it fail).
SavedCall saveCall(const CallToSave &call, const std::function<void()> &afterRecord = {});

// The search panel's filter boxes: the two dates as shown, the five prefixes as typed.
struct CallFilter {
    QString fromDate;
    QString toDate;
    QString personnelNumber;
    QString triageCode;
    QString firstName;
    QString lastName;
    QString sex;
};

// The calls of the date range (dates compared as text, both ends included) whose five
// columns begin with their boxes' texts, without case; an empty box passes every call,
// one whose column is unset among them. Ordered by date unless `ordered` is false.
QList<QSqlRecord> searchCalls(const CallFilter &filter, bool ordered = true);
// Every call of the date range, by date, whatever the prefixes.
QList<QSqlRecord> callsOfRange(const QString &fromDate, const QString &toDate);
// The answers of a call whose answer begins with `answerPrefix`, without case.
QList<QSqlRecord> answersOfCall(qint64 callNumber, const QString &answerPrefix);
// Every answer of a call.
QList<QSqlRecord> allAnswersOfCall(qint64 callNumber);
// Every answer row of every call of the date range, by date.
QList<QSqlRecord> answersOfRange(const QString &fromDate, const QString &toDate);
// One call by its key; nothing when it is gone.
std::optional<QSqlRecord> callByKey(qint64 key);

// The telephone and address boxes of the search panel: each writes its own column of its
// call (typed text folded and cut to the column), so another workstation's change of the
// call's other columns stays.
enum class CallColumn { Phone, Address };
void updateCallColumn(qint64 key, CallColumn column, const QString &typed);

// A stored answer as the lists show it, in the words the operator speaks: "بله" for "YES",
// "خير" for "N0"; anything else as stored.
QString answerWord(const QString &stored);

// The calls list's columns with their titles, right to left as the grid shows them, and
// the answers list's; the columns loaded but not shown carry no title.
const QList<GridColumn> &callListColumns();
const QList<GridColumn> &answerListColumns();

} // namespace tarvan::clinic::triage
