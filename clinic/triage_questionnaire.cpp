// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/triage_questionnaire.h"

#include <cstring>

namespace tarvan::clinic::triage {

namespace {

// Rows whose Esc gives the focus elsewhere than the row itself.
struct EscapeMove {
    const char *label;
    int toPlace; // 0: the first row of the row's question
};
constexpr EscapeMove escapeMoves[] = {
    {"Edit525", 5},  // picker row 6 goes back to row 5, the question it depends on
    {"Edit1053", 0}, // group 6, question 2-4: back to the question's first row
};

const RowDef &rowAt(int place)
{
    return rowTable().at(place - 1);
}

} // namespace

QString answerText(Answer answer)
{
    switch (answer) {
    case Answer::Yes:
        return QStringLiteral("YES");
    case Answer::No:
        return QStringLiteral("N0");
    case Answer::Unanswered:
        break;
    }
    return QStringLiteral("-");
}

int answerColour(Answer answer)
{
    switch (answer) {
    case Answer::Yes:
        return 11522401;
    case Answer::No:
        return 15770354;
    case Answer::Unanswered:
        break;
    }
    return 15263976;
}

bool yesOnlyMarks(const QString &callNumberBox)
{
    return callNumberBox == QLatin1String("10");
}

MissingPatientField missingForFinish(const QString &firstName, const QString &lastName, const QString &sex)
{
    if (firstName.isEmpty())
        return MissingPatientField::FirstName;
    if (lastName.isEmpty())
        return MissingPatientField::LastName;
    if (sex.isEmpty())
        return MissingPatientField::Sex;
    return MissingPatientField::None;
}

int questionIndex(int group, const QString &number)
{
    const std::vector<QuestionDef> &questions = questionTable();
    for (int i = 0; i < int(questions.size()); ++i)
        if (questions[i].group == group && number == QLatin1String(questions[i].number))
            return i;
    return -1;
}

int resultIndex(const QString &panel)
{
    const std::vector<ResultDef> &results = resultTable();
    for (int i = 0; i < int(results.size()); ++i)
        if (panel == QLatin1String(results[i].panel))
            return i;
    return -1;
}

int groupOfPanel(const QString &panel)
{
    for (const GroupDef &g : groupTable())
        if (panel == QLatin1String(g.panel))
            return g.group;
    return 0;
}

Questionnaire::Questionnaire()
{
    m_current.fill(-1);
}

bool Questionnaire::groupButtonEnabled(int group) const
{
    return m_openGroup == 0 || m_openGroup == group;
}

int Questionnaire::nextRow(int place) const
{
    const RowDef &row = rowAt(place);
    if (row.group == 0)
        return place % PickerRowCount + 1;
    const QuestionDef &q = questionTable().at(row.question);
    return place == q.lastPlace ? q.firstPlace : place + 1;
}

Focus Questionnaire::key(int place, RowKey key, const QString &callNumberBox)
{
    if (place < 1 || place > RowCount)
        return {};
    const RowDef &row = rowAt(place);
    // The key first moves on to the next row; the answer then acts on the row pressed.
    Focus focus{Focus::Row, row.keyDown ? nextRow(place) : place};
    const bool picker = row.group == 0;
    const QuestionDef *question = picker ? nullptr : &questionTable().at(row.question);
    const bool last = question && place == question->lastPlace;
    Focus moved;
    switch (key) {
    case RowKey::Enter:
        set(place, Answer::Yes);
        if (picker)
            moved = run(pickerTable().at(place - 1).yes, 0);
        else if (last || !yesOnlyMarks(callNumberBox))
            moved = run(question->yes, row.group);
        break;
    case RowKey::Backspace:
        set(place, Answer::No);
        if (picker)
            moved = run(pickerTable().at(place - 1).no, 0);
        else if (last)
            moved = run(question->no, row.group);
        break;
    case RowKey::Escape:
        set(place, Answer::Unanswered);
        focus = {Focus::Row, place};
        for (const EscapeMove &m : escapeMoves)
            if (std::strcmp(m.label, row.label) == 0)
                focus = {Focus::Row, m.toPlace ? m.toPlace : question->firstPlace};
        break;
    case RowKey::Other:
        break;
    }
    return moved.kind == Focus::Stay ? focus : moved;
}

Focus Questionnaire::run(const Step &step, int group)
{
    switch (step.kind) {
    case StepKind::None:
        return {};
    case StepKind::Row:
        return {Focus::Row, step.row};
    case StepKind::Question:
        return enterQuestion(questionIndex(group, QLatin1String(step.question)));
    case StepKind::Result:
        return showResult(resultIndex(QLatin1String(step.result)));
    case StepKind::OpenGroup:
        return openGroup(step.group);
    case StepKind::GoTo:
        return goTo(step.group, step.question);
    }
    return {};
}

Focus Questionnaire::goTo(int group, const char *question)
{
    back();
    openGroup(group);
    return enterQuestion(questionIndex(group, QLatin1String(question)));
}

Focus Questionnaire::openGroup(int group)
{
    if (group < 1 || group > GroupCount || (m_openGroup != 0 && m_openGroup != group))
        return {};
    const GroupDef &def = groupTable().at(group - 1);
    m_openGroup = group;
    m_numberText[group - 1] = QString::number(group);
    return enterQuestion(questionIndex(group, QLatin1String(def.firstQuestion)));
}

Focus Questionnaire::enterQuestion(int question)
{
    if (question < 0 || question >= int(questionTable().size()))
        return {};
    const QuestionDef &q = questionTable().at(question);
    m_current[q.group - 1] = question;
    return {Focus::Row, q.firstPlace};
}

void Questionnaire::back()
{
    if (m_openGroup == 0)
        return;
    for (const RowDef &row : rowTable())
        if (row.group == m_openGroup)
            set(row.place, Answer::Unanswered);
    m_numberText[m_openGroup - 1].clear();
    m_openGroup = 0;
}

Focus Questionnaire::cancel()
{
    for (int place = 1; place <= PickerRowCount; ++place)
        set(place, Answer::Unanswered);
    return {Focus::PersonnelNumber};
}

Focus Questionnaire::showResult(int result)
{
    if (result < 0 || result >= int(resultTable().size()))
        return {};
    m_result = result;
    return {Focus::Finish, result};
}

void Questionnaire::leaveResult(int result)
{
    if (m_result == result)
        m_result = -1;
}

Focus Questionnaire::finish(int result, const std::function<void()> &save)
{
    if (save)
        save();
    cancel();
    back();
    leaveResult(result);
    return {Focus::PersonnelNumber};
}

} // namespace tarvan::clinic::triage
