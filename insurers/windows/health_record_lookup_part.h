// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The single questions of the health-record window: identity, library version, active
// prescriptions, drug, equipment, provider and coverage. Each answer is shown in the window's
// boxes or as a message and is not stored.
#include <QObject>

class TForm143;
namespace Ui {
class TForm143;
}

class HealthRecordLookupPart : public QObject
{
    Q_OBJECT
public:
    explicit HealthRecordLookupPart(TForm143 *window);

public slots:
    void Button1Click();  // identity
    void Button2Click();  // library version
    void Button5Click();  // active prescriptions by national code
    void Button6Click();  // active prescriptions by patient identifier
    void Button7Click();  // drug
    void Button8Click();  // equipment
    void Button9Click();  // provider
    void Button12Click(); // coverage

private:
    TForm143 *m_window;
    Ui::TForm143 *m_ui;
};
