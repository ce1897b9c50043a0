// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The triage window's controls, as members of its generated form, in the same order as the
// questionnaire's tables (clinic/triage_rows.h), so that the window finds the control of a
// question, group, result or outcome choice by its place in the table.
#include <vector>

class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;
namespace Ui {
class TForm117;
}

namespace tarvan::clinic::triage {

struct QuestionControls {
    QRadioButton *Ui::TForm117::*radio;
    QFrame *Ui::TForm117::*panel;
    QWidget *Ui::TForm117::*rows; // where the question's answer rows go
};
struct GroupControls {
    QPushButton *Ui::TForm117::*button;
    QFrame *Ui::TForm117::*panel;
    QLineEdit *Ui::TForm117::*numberBox;
    QWidget *Ui::TForm117::*questionArea; // where a result panel is shown
};
struct ResultControls {
    QFrame *Ui::TForm117::*panel;
    QLineEdit *Ui::TForm117::*code;
    QPlainTextEdit *Ui::TForm117::*memo;
    QPushButton *Ui::TForm117::*finish;
    QPushButton *Ui::TForm117::*back;
};

const std::vector<QuestionControls> &questionControls(); // as questionTable()
const std::vector<GroupControls> &groupControls();       // as groupTable()
const std::vector<ResultControls> &resultControls();     // as resultTable()
const std::vector<QRadioButton *Ui::TForm117::*> &outcomeChoiceControls(); // as outcomeChoices()

} // namespace tarvan::clinic::triage
