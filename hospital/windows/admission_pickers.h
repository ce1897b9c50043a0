// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three pickers of the admission screen: the contracted insurers, the wards and the
// doctor list, which is edited in place. Each fills its box of the entry (or, while a stay
// is corrected, the doctor's box of the stay) and moves the focus on.
#include <QObject>
#include <functional>

class QTableWidget;
class QWidget;

namespace tarvan::hospital {

struct HospitalScreens;

class AdmissionPickers : public QObject
{
    Q_OBJECT
public:
    // `correcting` tells whether a stay is being corrected (the doctor then goes to its box).
    AdmissionPickers(HospitalScreens &s, QWidget *window, std::function<bool()> correcting);

    // Button22, Button48, Button70.
    void openInsurers();
    void openWards();
    void openDoctors();
    // Closes whichever picker is open, taking nothing.
    void closeAll();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectDoctorNavigator();
    void openPicker(QTableWidget *grid, const QStringList &names);
    void closePicker(QTableWidget *grid);
    void takeInsurer(bool moveOn);
    void takeWard();
    void takeDoctor(bool moveOn);
    void doctorEdited(int row);

    HospitalScreens &m_s;
    std::function<bool()> m_correcting;
};

} // namespace tarvan::hospital
