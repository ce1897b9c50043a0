// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The influenza telephone triage window: the caller and patient header, the group picker,
// seven question groups answered row by row until a result panel shows a triage code, the
// symptom-tables screen and the outcome-text editor. The questionnaire's state and paths are
// the logic's (clinic/triage_questionnaire.h); the window draws them and passes keys on.
#include "clinic/triage_questionnaire.h"
#include "clinic/windows/clinic_links.h"

#include <QWidget>
#include <array>
#include <memory>

namespace Ui {
class TForm117;
}
class QLineEdit;

namespace tarvan::clinic {
class TriageSearchPart;
class TriageTablesPart;
}

class TForm117 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm117(QWidget *parent = nullptr);
    ~TForm117() override;

    Ui::TForm117 *ui() const { return m_ui.get(); }
    const tarvan::clinic::triage::Questionnaire &questionnaire() const { return m_call; }
    // The boxes of answer row `place` (1..272).
    QLineEdit *labelBox(int place) const { return m_rows.at(place - 1).label; }
    QLineEdit *answerBox(int place) const { return m_rows.at(place - 1).answer; }
    QLineEdit *numberBox(int place) const { return m_rows.at(place - 1).number; }
    QLineEdit *codeBox(int place) const { return m_rows.at(place - 1).code; }

    // The reception's opener: shows the window and fills the patient from the entry strip;
    // `manager` makes the centre boxes writable and the symptom tables reachable.
    void openFromReception(const TriageCaller &caller, bool manager);

    // Handlers named as the controls they belong to.
    void FormShow();
    void Button41Click(); // load the symptom list into the rows
    void Button8Click();  // F9 back
    void Button43Click(); // cancel
    void Button19Click(); // close
    // Saves the call on screen; false when a refusal or a failure kept it from being saved.
    bool Button42Click();
    void Button29Click(); // the search panel
    void openGroup(int group);    // Button1Click .. Button7Click, F2 .. F7
    void finishResult(int result); // the finish buttons
    void leaveResult(int result);  // the back buttons
    void Action1Execute();         // F1
    void Edit1Enter();             // the personnel number handed back to the reception

    tarvan::clinic::TriageSearchPart *searchPart() const { return m_search; }

    // Used by the symptom-tables part.
    void showOutcome(int result);
    void reloadOutcomeTexts();
    void setMemoEditable(int result, bool editable);
    // Draws the questionnaire's state: panels, buttons, answers and the result on show.
    void render();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct RowBoxes {
        QLineEdit *label = nullptr;
        QLineEdit *answer = nullptr;
        QLineEdit *number = nullptr;
        QLineEdit *code = nullptr;
    };
    void buildRows();
    void installKeys();
    void paintColours();
    void apply(const tarvan::clinic::triage::Focus &focus);
    void placeResultPanel(int result);
    void rowKey(int place, QKeyEvent *event);
    bool headerEnter(QObject *watched);
    void saveCentreBox(QObject *box);
    void readCentre();
    void tellWhereTextsAreFilled(bool manager);
    void startCallClock();

    std::unique_ptr<Ui::TForm117> m_ui;
    tarvan::clinic::triage::Questionnaire m_call;
    std::array<RowBoxes, tarvan::clinic::triage::RowCount> m_rows{};
    tarvan::clinic::TriageTablesPart *m_tables = nullptr;
    tarvan::clinic::TriageSearchPart *m_search = nullptr;
    QString m_centreShown[4];
    bool m_callTimeTyped = false; // the operator corrected the call's time
};

// The single triage window, made on first use.
TForm117 *Form117();
