// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/main_window_clinic_part.h"

#include "shell/clinic_site.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/opener_table.h"
#include "shell/windows/telling_errors.h"
#include "ui_main_window.h"

namespace tarvan::windows {

ClinicPanelPart::ClinicPanelPart(QObject *parent, Ui::TForm1 *ui) : QObject(parent), m_ui(ui)
{
    connect(m_ui->Button12, &QPushButton::clicked, this, &ClinicPanelPart::Button12Click);
    connect(m_ui->Button14, &QPushButton::clicked, this, &ClinicPanelPart::Button14Click);
    connect(m_ui->Button16, &QPushButton::clicked, this, &ClinicPanelPart::Button16Click);
    connect(m_ui->Button20, &QPushButton::clicked, this, &ClinicPanelPart::Button20Click);
    connect(m_ui->Button22, &QPushButton::clicked, this, &ClinicPanelPart::Button22Click);
    connect(m_ui->Button23, &QPushButton::clicked, this, &ClinicPanelPart::Button23Click);
    connect(m_ui->Button25, &QPushButton::clicked, this, &ClinicPanelPart::Button25Click);
    connect(m_ui->Button26, &QPushButton::clicked, this, &ClinicPanelPart::Button26Click);
    connect(m_ui->Button27, &QPushButton::clicked, this, &ClinicPanelPart::Button27Click);
    connect(m_ui->Button28, &QPushButton::clicked, this, &ClinicPanelPart::Button28Click);
}

void ClinicPanelPart::openInSiteMode(const QString &entry)
{
    if (m_ui->CheckBox3->isChecked())
        runOpener(entry);
}

void ClinicPanelPart::Button12Click() { openInSiteMode(QStringLiteral("Button12")); }
void ClinicPanelPart::Button16Click() { openInSiteMode(QStringLiteral("Button16")); }
void ClinicPanelPart::Button20Click() { openInSiteMode(QStringLiteral("Button20")); }
void ClinicPanelPart::Button22Click() { openInSiteMode(QStringLiteral("Button22")); }
void ClinicPanelPart::Button23Click() { openInSiteMode(QStringLiteral("Button23")); }

void ClinicPanelPart::departmentCounter(const QString &entry, const QString &warning, const QString &group)
{
    if (!m_ui->CheckBox3->isChecked())
        return;
    const Session &session = Session::instance();
    tarvan::tellingErrors([&] {
        setWorkGroupCounter(QString());
        const std::optional<QString> code = tarvan::workGroupMemberCode(session.firstName(), session.familyName(), group);
        if (!code) {
            Messages::tell(tarvan::departmentRefusal(warning, session.firstName(), session.familyName()),
                           Messages::Icon::Warning);
            return;
        }
        // A member of another group only: the counter works in that group, and says so first.
        const QString own = tarvan::workGroupOfMember(session.firstName(), session.familyName(), *code).value_or(QString());
        if (!own.isEmpty() && own != group)
            Messages::tell(tarvan::otherGroupNotice(group, own, session.firstName(), session.familyName()),
                           Messages::Icon::Information);
        setWorkGroupCounter(*code);
        runOpener(entry);
    });
}

void ClinicPanelPart::Button14Click() { departmentCounter(QStringLiteral("Button14"), tarvan::DentistNotValidated, tarvan::DentistGroup); }
void ClinicPanelPart::Button25Click() { departmentCounter(QStringLiteral("Button25"), tarvan::PhysiotherapistNotValidated, tarvan::PhysiotherapyGroup); }
void ClinicPanelPart::Button26Click() { departmentCounter(QStringLiteral("Button26"), tarvan::EmergencyOperatorNotValidated, tarvan::EmergencyGroup); }
void ClinicPanelPart::Button27Click() { departmentCounter(QStringLiteral("Button27"), tarvan::ImagingOperatorNotValidated, tarvan::ImagingGroup); }
void ClinicPanelPart::Button28Click() { departmentCounter(QStringLiteral("Button28"), tarvan::LaboratoryOperatorNotValidated, tarvan::LaboratoryGroup); }

} // namespace tarvan::windows
