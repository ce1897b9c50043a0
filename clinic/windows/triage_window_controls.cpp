// SPDX-License-Identifier: GPL-3.0-or-later
// The triage window's controls in the order of the questionnaire's tables, as members of its
// generated form.
#include "clinic/windows/triage_window_controls.h"
#include "ui_triage_window.h"

namespace tarvan::clinic::triage {

using F = Ui::TForm117;

const std::vector<QuestionControls> &questionControls()
{
    static const std::vector<QuestionControls> controls{
        {&F::RadioButton1, &F::Panel5, &F::Panel5Rows},
        {&F::RadioButton2, &F::Panel6, &F::Panel6Rows},
        {&F::RadioButton3, &F::Panel7, &F::Panel7Rows},
        {&F::RadioButton4, &F::Panel8, &F::Panel8Rows},
        {&F::RadioButton8, &F::Panel9, &F::Panel9Rows},
        {&F::RadioButton5, &F::Panel10, &F::Panel10Rows},
        {&F::RadioButton6, &F::Panel11, &F::Panel11Rows},
        {&F::RadioButton7, &F::Panel12, &F::Panel12Rows},
        {&F::RadioButton9, &F::Panel19, &F::Panel19Rows},
        {&F::RadioButton10, &F::Panel20, &F::Panel20Rows},
        {&F::RadioButton11, &F::Panel21, &F::Panel21Rows},
        {&F::RadioButton12, &F::Panel22, &F::Panel22Rows},
        {&F::RadioButton16, &F::Panel23, &F::Panel23Rows},
        {&F::RadioButton13, &F::Panel24, &F::Panel24Rows},
        {&F::RadioButton14, &F::Panel25, &F::Panel25Rows},
        {&F::RadioButton17, &F::Panel30, &F::Panel30Rows},
        {&F::RadioButton18, &F::Panel31, &F::Panel31Rows},
        {&F::RadioButton19, &F::Panel32, &F::Panel32Rows},
        {&F::RadioButton20, &F::Panel38, &F::Panel38Rows},
        {&F::RadioButton24, &F::Panel33, &F::Panel33Rows},
        {&F::RadioButton21, &F::Panel34, &F::Panel34Rows},
        {&F::RadioButton22, &F::Panel36, &F::Panel36Rows},
        {&F::RadioButton23, &F::Panel37, &F::Panel37Rows},
        {&F::RadioButton25, &F::Panel35, &F::Panel35Rows},
        {&F::RadioButton26, &F::Panel39, &F::Panel39Rows},
        {&F::RadioButton27, &F::Panel40, &F::Panel40Rows},
        {&F::RadioButton28, &F::Panel43, &F::Panel43Rows},
        {&F::RadioButton29, &F::Panel44, &F::Panel44Rows},
        {&F::RadioButton30, &F::QuestionPanel4_3, &F::QuestionPanel4_3Rows},
        {&F::RadioButton31, &F::Panel46, &F::Panel46Rows},
        {&F::RadioButton35, &F::QuestionPanel4_5, &F::QuestionPanel4_5Rows},
        {&F::RadioButton32, &F::QuestionPanel4_6, &F::QuestionPanel4_6Rows},
        {&F::RadioButton34, &F::Panel47, &F::Panel47Rows},
        {&F::RadioButton33, &F::Panel65, &F::Panel65Rows},
        {&F::RadioButton36, &F::Panel66, &F::Panel66Rows},
        {&F::RadioButton43, &F::Panel67, &F::Panel67Rows},
        {&F::RadioButton45, &F::Panel68, &F::Panel68Rows},
        {&F::RadioButton44, &F::Panel69, &F::Panel69Rows},
        {&F::RadioButton15, &F::Panel64, &F::Panel64Rows},
        {&F::RadioButton46, &F::Panel71, &F::Panel71Rows},
        {&F::RadioButton47, &F::Panel72, &F::Panel72Rows},
        {&F::RadioButton48, &F::Panel73, &F::Panel73Rows},
        {&F::RadioButton52, &F::Panel74, &F::Panel74Rows},
        {&F::RadioButton49, &F::Panel75, &F::Panel75Rows},
        {&F::RadioButton50, &F::Panel76, &F::Panel76Rows},
        {&F::RadioButton51, &F::Panel77, &F::Panel77Rows},
        {&F::RadioButton54, &F::Panel79, &F::Panel79Rows},
        {&F::RadioButton37, &F::Panel61, &F::Panel61Rows},
        {&F::RadioButton38, &F::Panel62, &F::Panel62Rows},
        {&F::RadioButton39, &F::Panel57, &F::Panel57Rows},
        {&F::RadioButton40, &F::Panel55, &F::Panel55Rows},
        {&F::RadioButton41, &F::Panel54, &F::Panel54Rows},
        {&F::RadioButton42, &F::QuestionPanel7_5, &F::QuestionPanel7_5Rows},
    };
    return controls;
}

const std::vector<GroupControls> &groupControls()
{
    static const std::vector<GroupControls> controls{
        {&F::Button1, &F::Panel4, &F::Edit52, &F::QuestionArea1},
        {&F::Button2, &F::Panel18, &F::Edit145, &F::QuestionArea2},
        {&F::Button3, &F::Panel29, &F::Edit249, &F::QuestionArea3},
        {&F::Button4, &F::Panel42, &F::Edit425, &F::QuestionArea4},
        {&F::Button5, &F::Panel51, &F::Edit157, &F::QuestionArea5},
        {&F::Button6, &F::Panel52, &F::Edit817, &F::QuestionArea6},
        {&F::Button7, &F::Panel53, &F::Edit569, &F::QuestionArea7},
    };
    return controls;
}

const std::vector<ResultControls> &resultControls()
{
    static const std::vector<ResultControls> controls{
        {&F::Panel41, &F::Panel41Code, &F::DBMemo5, &F::Button22, &F::Button23},
        {&F::Panel58, &F::Panel58Code, &F::DBMemo12, &F::Button31, &F::Button30},
        {&F::Panel16, &F::Panel16Code, &F::DBMemo1, &F::Button16, &F::Button15},
        {&F::Panel13, &F::Panel13Code, &F::DBMemo2, &F::Button9, &F::Button10},
        {&F::Panel15, &F::Panel15Code, &F::DBMemo7, &F::Button14, &F::Button13},
        {&F::Panel27, &F::Panel27Code, &F::DBMemo8, &F::Button25, &F::Button24},
        {&F::Panel14, &F::Panel14Code, &F::DBMemo9, &F::Button12, &F::Button11},
        {&F::Panel17, &F::Panel17Code, &F::DBMemo3, &F::Button18, &F::Button17},
        {&F::Panel26, &F::Panel26Code, &F::DBMemo6, &F::Button27, &F::Button26},
        {&F::Panel70, &F::Panel70Code, &F::DBMemo10, &F::Button38, &F::Button28},
        {&F::Panel48, &F::Panel48Code, &F::DBMemo4, &F::Button35, &F::Button34},
        {&F::Panel60, &F::Panel60Code, &F::DBMemo11, &F::Button37, &F::Button36},
    };
    return controls;
}

const std::vector<QRadioButton *F::*> &outcomeChoiceControls()
{
    static const std::vector<QRadioButton *F::*> controls{
        &F::RadioButton58,
        &F::RadioButton59,
        &F::RadioButton60,
        &F::RadioButton61,
        &F::RadioButton62,
        &F::RadioButton63,
        &F::RadioButton64,
        &F::RadioButton65,
        &F::RadioButton66,
        &F::RadioButton67,
        &F::RadioButton68,
        &F::RadioButton69,
    };
    return controls;
}

} // namespace tarvan::clinic::triage
