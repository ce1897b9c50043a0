// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prescription header of the dispensing window: the patient's serial, page and names,
// the visit and validity dates, the doctor (look-up, name search, new doctor, correction)
// and the quick sale-type switch.
#include "dispensing/doctors.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QWidget;
class TForm29;

namespace Ui {
class TForm29;
}

namespace tarvan::windows {
class FloatingPanel;
}

namespace tarvan::dispensing {

class MidnightRoll;

class DispensingHeader : public QObject
{
    Q_OBJECT
public:
    explicit DispensingHeader(TForm29 *window);
    ~DispensingHeader() override;

    // Other windows put a plan code into the quick-switch box and confirm it, as Enter in
    // the box would.
    void typeQuickSwitchCode(const QString &code);
    // The two halves of typeQuickSwitchCode: the focus (a new prescription unless correction
    // mode is on), and the code typed with its Enter.
    void focusQuickSwitchBox();
    void enterQuickSwitchCode(const QString &code);
    // The Enter of a code another window has already put into the box, made after that
    // window has gone: the box's Enter handling once, then the entry into the box it moved
    // to should this window not have the keyboard yet.
    void confirmQuickSwitchCode();
    // The validity date a citizen session hands over: the three boxes with their exit
    // steps, then the serial box's enter step.
    void receiveValidity(const QString &year, const QString &month, const QString &day);

    // The council-number box carries the new-doctor mark (shown in aqua).
    bool councilNumberMarkedNew() const { return m_councilAqua; }
    // The doctors the name search found, in the order of its grid.
    const QList<Doctor> &nameMatches() const { return m_nameMatches; }
    // The session's date change reaches the window through this roll.
    MidnightRoll &midnightRoll() { return *m_roll; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Looks the council number up; false when the box is empty (the cursor moves on to the
    // optional code) or the look-up failed (the user is told).
    bool lookUpCouncilNumber(const QString &number, std::optional<Doctor> &doctor);
    enum class DoctorStepFrom { PageBox, ValidityEnter, ValidityTyping };

    void createControls();
    void connectControls();
    void watch(QWidget *w);

    bool keyEvent(QObject *watched, QEvent *event);
    void focusIn(QObject *watched);
    void focusOut(QObject *watched);

    // patient
    void MaskEdit18Enter();
    void MaskEdit18Change();
    void serialEnter();
    void pageEnter();
    void Edit54Enter();

    // dates
    void Edit12Change();
    void dateBoxExit(int box);
    void dateBoxKey(int box, int key);
    void dateBoxChange(int box);
    void validityDayStep(DoctorStepFrom from);
    void goToDoctor(DoctorStepFrom from);
    bool rebuildDate(bool visit);

    // doctor
    void MaskEdit20Change();
    void MaskEdit20Enter();
    void MaskEdit20Exit();
    void confirmDoctor();
    bool repeatedPrescriptionShown();
    void MaskEdit21Change();
    void MaskEdit21Enter();
    void Button30Click();
    void Button48Click();
    void takeSpecialty();
    void placeSpecialtyList();
    // Esc in the specialty list: it closes, nothing is taken, and the focus goes back to its
    // button.
    void closeSpecialtyList();
    // Enter, a double click or a click outside the specialty list (leaving it): the specialty
    // is taken and the focus goes to the specialty box, where Enter saves the doctor.
    void specialtyChosen();
    void saveDoctor();
    void closeNewDoctorFields();
    void showDoctor(const Doctor &d);
    void Button49Click();
    void Edit216Change();
    void takePickedDoctor(int row);
    void closeNameSearch();
    // Esc or a click outside the name search: it closes, the doctor shown stays, and the
    // focus goes to the council number.
    void cancelNameSearch();
    void DBGrid10Take();
    QWidget *firstEmptyHeaderBox(bool councilFirst) const;
    QWidget *searchStartBox(bool codeBoxLast) const;
    QWidget *fullChainBox() const;

    // quick switch
    void Edit214Enter();
    void Edit214Change();
    bool Edit214Key(int key, const QString &text);
    void Edit214Exit();
    void applySwitchedSaleType();

    void tellDbError(const std::exception &e);

    TForm29 *m_w;
    Ui::TForm29 *m_ui;
    std::unique_ptr<MidnightRoll> m_roll;

    // Controls the header adds to the window's rows.
    QComboBox *m_dateBox[8] = {};
    QLineEdit *MaskEdit5 = nullptr, *MaskEdit10 = nullptr, *Edit48 = nullptr, *Edit327 = nullptr,
              *Edit380 = nullptr, *Edit244 = nullptr, *Edit248 = nullptr, *Edit208 = nullptr,
              *Edit209 = nullptr, *Edit211 = nullptr, *Edit201 = nullptr, *Edit202 = nullptr,
              *Edit216 = nullptr, *DBEdit278 = nullptr, *DBEdit214 = nullptr, *Edit249 = nullptr,
              *Edit251 = nullptr, *Edit63 = nullptr, *Edit325 = nullptr, *Edit194 = nullptr,
              *Edit260 = nullptr, *DBEdit52 = nullptr, *Edit268 = nullptr, *Edit261 = nullptr;
    QLabel *Label256 = nullptr, *Label284 = nullptr, *Label286 = nullptr, *Label288 = nullptr,
           *Label296 = nullptr, *Label196 = nullptr, *Label290 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox5 = nullptr, *CheckBox6 = nullptr,
              *CheckBox7 = nullptr, *CheckBox8 = nullptr, *CheckBox9 = nullptr, *CheckBox13 = nullptr,
              *CheckBox15 = nullptr;
    QPushButton *Button31 = nullptr, *Button48 = nullptr, *Button49 = nullptr, *Button72 = nullptr;
    QFrame *Panel14 = nullptr;
    QTableView *DBGrid8 = nullptr, *DBGrid10 = nullptr;
    QStandardItemModel *m_specialtyModel = nullptr, *m_nameModel = nullptr;
    // The specialty list and the name search float over the window (floating_panel.h).
    windows::FloatingPanel *m_specialtyFloat = nullptr, *m_nameSearchFloat = nullptr;

    QList<Doctor> m_nameMatches;
    std::optional<Doctor> m_shownDoctor; // the row the bound doctor fields show
    bool m_councilAqua = false;
    bool m_quietNameSearch = false;
    bool m_settingDates = false;
};

} // namespace tarvan::dispensing
