// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The doctor row of the prescription header: the council-number and optional-code look-ups,
// a doctor registered or corrected on the spot, the specialty list and the search by name.
#include "dispensing/doctors.h"

#include <QList>
#include <QObject>
#include <optional>

class QEvent;
class QStandardItemModel;
class TForm29;

namespace tarvan::dispensing {
struct DispensingPages;
}

namespace tarvan::windows {
class FloatingPanel;
}

namespace tarvan::dispensing {

class HeaderDoctor : public QObject
{
    Q_OBJECT
public:
    explicit HeaderDoctor(TForm29 *window);

    // The council-number box carries the new-doctor mark (shown in aqua).
    bool councilNumberMarkedNew() const { return m_councilAqua; }
    // The doctors the name search found, in the order of its grid.
    const QList<Doctor> &nameMatches() const { return m_nameMatches; }
    // A new prescription: no doctor shown, and the council number loses the new-doctor mark.
    void forgetDoctor();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyEvent(QObject *watched, QEvent *event);
    void focusIn(QObject *watched);
    void focusOut(QObject *watched);

    // Looks the council number up; false when the box is empty (the cursor moves on to the
    // optional code) or the look-up failed (the user is told).
    bool lookUpCouncilNumber(const QString &number, std::optional<Doctor> &doctor);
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
    void emptyNewDoctorRow(const QString &number);
    void showDoctor(const Doctor &d);
    void Button49Click();
    void Edit216Change();
    void takePickedDoctor(int row);
    void closeNameSearch();
    // Esc or a click outside the name search: it closes, the doctor shown stays, and the
    // focus goes to the council number.
    void cancelNameSearch();
    void DBGrid10Take();

    TForm29 *m_w;
    tarvan::dispensing::DispensingPages *m_pages;
    QStandardItemModel *m_specialtyModel = nullptr, *m_nameModel = nullptr;
    // The specialty list and the name search float over the window (floating_panel.h).
    windows::FloatingPanel *m_specialtyFloat = nullptr, *m_nameSearchFloat = nullptr;

    QList<Doctor> m_nameMatches;
    std::optional<Doctor> m_shownDoctor; // the row the bound doctor fields show
    bool m_councilAqua = false;
    bool m_quietNameSearch = false;
};

} // namespace tarvan::dispensing
