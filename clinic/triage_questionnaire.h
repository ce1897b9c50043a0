// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One telephone triage call on screen, without widgets: the answers of the 272 rows, the
// open group and each group's current question, the result panel on show and where the
// focus goes. The window draws this state and hands it the keys and clicks.
#include "clinic/triage_rows.h"

#include <QString>
#include <array>
#include <functional>

namespace tarvan::clinic::triage {

enum class Answer { Unanswered, Yes, No };
QString answerText(Answer answer);  // "-", "YES", "N0"
int answerColour(Answer answer);     // the answer box's colour number

// The keys an answer row tells apart.
enum class RowKey { Enter, Backspace, Escape, Other };

// The call-number rule: while the call-number box holds exactly "10", a YES on a row that is
// not its question's last only marks the row.
bool yesOnlyMarks(const QString &callNumberBox);

// Where the keyboard goes after an action.
struct Focus {
    enum Kind { Stay, Row, Question, Finish, PersonnelNumber };
    Kind kind = Stay;
    int index = 0; // Row: place; Question: index into questionTable(); Finish: index into resultTable()
    bool operator==(const Focus &) const = default;
};

// The first patient box a finish needs and finds empty.
enum class MissingPatientField { None, FirstName, LastName, Sex };
MissingPatientField missingForFinish(const QString &firstName, const QString &lastName, const QString &sex);

int questionIndex(int group, const QString &number); // -1 when the group has no such question
int resultIndex(const QString &panel);              // -1 when there is no such panel
int groupOfPanel(const QString &panel);             // 0 when no group panel is so named

class Questionnaire
{
public:
    Questionnaire();

    Answer answer(int place) const { return m_answers.at(place - 1); }
    int openGroup() const { return m_openGroup; } // 0: none
    int currentQuestion(int group) const { return m_current.at(group - 1); } // -1: none chosen yet
    int resultOnShow() const { return m_result; } // -1: none
    bool groupButtonEnabled(int group) const;
    QString groupNumberText(int group) const { return m_numberText.at(group - 1); }
    bool backShown() const { return m_openGroup != 0; }

    // A key in the label box of row `place`; `callNumberBox` is the call-number box's text.
    Focus key(int place, RowKey key, const QString &callNumberBox);
    // A group button or its function key. A group key is ignored while another group is
    // open: a second group would be saved with the first one's answers.
    Focus openGroup(int group);
    // A question's radio button took the focus.
    Focus enterQuestion(int question);
    // F9 back: the open group's answers reset, the group closed; a result on show stays.
    void back();
    // The picker's answers reset; the header is the window's.
    Focus cancel();
    // A result panel shown, any other hidden.
    Focus showResult(int result);
    // A result's back button.
    void leaveResult(int result);
    // The finish of the result on show, after the patient boxes were found filled: the save
    // (`save`), the cancel, F9 back and the result hidden.
    Focus finish(int result, const std::function<void()> &save);
    // A result panel shown by the outcome editor (no group needed).
    void showResultOnly(int result) { m_result = result; }

private:
    Focus run(const Step &step, int group);
    Focus goTo(int group, const char *question);
    int nextRow(int place) const;
    void set(int place, Answer answer) { m_answers[place - 1] = answer; }

    std::array<Answer, RowCount> m_answers{};
    std::array<int, GroupCount> m_current;
    std::array<QString, GroupCount> m_numberText;
    int m_openGroup = 0;
    int m_result = -1;
};

} // namespace tarvan::clinic::triage
