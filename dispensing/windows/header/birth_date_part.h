// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The patient's birth date in the dispensing window's patient row: the age note, the
// registration of a patient missing from the register, and the button that opens the
// register with the prescription's patient.
#include "dispensing/patient_registry.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>

class TForm29;

namespace tarvan::dispensing {
struct DispensingPages;
}

namespace tarvan::dispensing {

class BirthDatePart : public QObject
{
    Q_OBJECT
public:
    explicit BirthDatePart(TForm29 *window);

    // "Ctrl+A باشگاه مشتريان": the register, prefilled from the prescription.
    void Button133Click();
    // The serial's first ten characters the last registration looked for.
    QString Edit367() const { return m_Edit367; }

    // Registers the patient of a confirmed birth date in the register: serial, birth date,
    // first and family name; true when a row was added. Without it nothing is registered.
    using Registration = std::function<bool(const QString &, const QString &, const QString &, const QString &)>;
    void setRegistration(Registration registration) { m_registration = std::move(registration); }

signals:
    // The register is asked for, prefilled from the prescription.
    void patientRegisterAsked(const tarvan::dispensing::RegistryHeader &header);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void MaskEdit10Enter();
    void birthDateConfirmed();
    void setColour(const QColor &colour);

    tarvan::dispensing::DispensingPages *m_pages;
    QString m_Edit367;
    Registration m_registration;
    QColor m_colour{0xE4, 0xF1, 0xE0};
};

void installBirthDatePart(TForm29 *window);

} // namespace tarvan::dispensing
