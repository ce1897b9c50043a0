// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The telephone triage questionnaire as tables: answer rows, questions and their paths, the
// group picker, the groups, the result panels and the outcome editor's choices. The
// questionnaire object and the window are both driven by these tables; no window holds a
// path of its own.
#include <vector>

namespace tarvan::clinic::triage {

inline constexpr int RowCount = 272;    // answer rows, numbered 1..272
inline constexpr int PickerRowCount = 11; // rows 1..11 are the group picker
inline constexpr int GroupCount = 7;

// Where an answer leads.
enum class StepKind {
    None,      // only marks the row
    Row,       // the picker's row `row`
    Question,  // question `question` of group `group` (the same group)
    Result,    // the result panel named `result`
    OpenGroup, // open group `group` at its first question
    GoTo,      // leave the open group for question `question` of group `group`
};

struct Step {
    StepKind kind = StepKind::None;
    int group = 0;
    const char *question = nullptr; // caption number: "1", "1-4" ...
    const char *result = nullptr;   // result panel name
    int row = 0;
};

// One answer row: its place in the symptom list (1..272), its group (0 for the picker) and
// question (index into questionTable(), -1 for the picker), its four boxes, and whether a
// key first moves the focus to the question's next row.
struct RowDef {
    int place;
    int group;
    int question;
    const char *label;
    const char *answer;
    const char *number;
    const char *code;
    bool keyDown;
};

struct QuestionDef {
    int group;
    const char *number;  // "1", "1-4" ...
    const char *radio;   // its radio button in the question list
    const char *panel;   // its question panel
    const char *caption; // the radio button's caption
    const char *heading; // the panel's own heading; nullptr: the panel repeats the caption
    int firstPlace;
    int lastPlace;
    Step yes; // a YES on any row
    Step no;  // N0 on the last row
};

struct PickerRowDef {
    int row;
    Step yes;
    Step no;
};

struct GroupDef {
    int group;
    const char *button;
    const char *caption;
    const char *panel;
    const char *numberBox;
    const char *firstQuestion;
    const char *heading;
};

struct ResultDef {
    const char *panel;
    int colour; // a colour number; -1: the window's colour
    const char *code;
    const char *digits; // the digits of the groups that reach it, blank-separated
    const char *memo;
    const char *column; // its action text's column of the outcome row
    const char *finish;
    const char *back;
};

struct OutcomeChoiceDef {
    const char *radio;
    const char *caption;
    const char *column;
    const char *memo;
    const char *panel;
};

const std::vector<RowDef> &rowTable();                // index place - 1
const std::vector<QuestionDef> &questionTable();      // in each group's tab order
const std::vector<PickerRowDef> &pickerTable();       // index row - 1
const std::vector<GroupDef> &groupTable();            // index group - 1
const std::vector<ResultDef> &resultTable();          // in the order F1 looks for a panel on show
const std::vector<OutcomeChoiceDef> &outcomeChoices(); // in the editor strip's tab order

} // namespace tarvan::clinic::triage
