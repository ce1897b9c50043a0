// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The entry strip of the reception window: the Enter chain, the key filters and keyboard
// layouts of its boxes, the doctor by personal code, the receptionist by staff code, the
// plan by code or list, the booklet recall, the relation letter codes, the notes box and
// the registration.
#include "clinic/clinic_staff.h"
#include "clinic/reception_lookups.h"

#include <QObject>

class TForm97;
class QLineEdit;
namespace Ui {
class TForm97;
class ReceptionEntryStrip;
}

namespace tarvan::clinic {

class ReceptionEntryPart : public QObject
{
    Q_OBJECT

public:
    explicit ReceptionEntryPart(TForm97 *window);

    void Button19Click();         // F1: register the admission
    void Button15Click();         // F3: unfold the notes box
    void Button21Click();         // F11: show or hide the plan list
    void Button22Click();         // "D": empty the strip
    void Edit34Enter();           // the doctor by personal code
    void showReceptionistCode();  // F5: the staff-code box
    void Edit5Enter();            // booklet recall
    // A doctor taken into the strip; `code` is what the admission stores as the doctor's code.
    void fillDoctor(const StaffRow &doctor, const QString &code);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void installFilters();
    void Edit8Change();
    void Edit33Change();
    void Edit29Change();
    void Edit25Change();
    void takePlanFromList();
    void emptyDoctorBoxes();
    void afterRegistration(bool registered);

    TForm97 *m_window;
    Ui::TForm97 *m_ui;
    Ui::ReceptionEntryStrip *m_strip;
    QList<Plan> m_plans;
};

} // namespace tarvan::clinic
