// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prescription header of the dispensing window: the patient's serial, page and names,
// the visit and validity dates and the quick sale-type switch. The doctor row is a part of
// its own (dispensing_header_doctor.h) that the header builds.
#include <QObject>
#include <memory>

class QCheckBox;
class QComboBox;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TForm29;

namespace tarvan::dispensing {
struct DispensingPages;
}

namespace tarvan::dispensing {

class HeaderDoctor;
class MidnightRoll;
class HealthInsuranceSteps;
class SocialSecuritySteps;


// The header's steps reach the added controls by their names, as members.
class DispensingHeader : public QObject
{
    Q_OBJECT
public:
    explicit DispensingHeader(TForm29 *window);
    ~DispensingHeader() override;

    // The insurers' links the serial box and the quick switch reach, none by default.
    void setInsurerSteps(HealthInsuranceSteps *healthInsurance, SocialSecuritySteps *socialSecurity);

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

    // The doctor row, a part of its own.
    HeaderDoctor *doctor() const { return m_doctor; }
    // The session's date change reaches the window through this roll.
    MidnightRoll &midnightRoll() { return *m_roll; }

signals:
    // The quick-switch codes that hand the prescription to an insurer's own window.
    void healthInsuranceHandOff();
    void socialSecurityHandOff();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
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

    // quick switch
    void Edit214Enter();
    void Edit214Change();
    bool Edit214Key(int key, const QString &text);
    void Edit214Exit();
    void applySwitchedSaleType();

    TForm29 *m_w;
    tarvan::dispensing::DispensingPages *m_pages;
    HealthInsuranceSteps *m_healthInsurance = nullptr;
    SocialSecuritySteps *m_socialSecurity = nullptr;
    std::unique_ptr<MidnightRoll> m_roll;
    HeaderDoctor *m_doctor = nullptr;

    // The date boxes.
    QComboBox *m_dateBox[8] = {};

    bool m_settingDates = false;
};

// Installs the part on the window at its creation: patient, dates, doctor and quick switch.
void installDispensingHeader(TForm29 *window);

} // namespace tarvan::dispensing
