// SPDX-License-Identifier: GPL-3.0-or-later
// The quick sale-type switch of the prescription header: a plan code typed into its box
// empties the working prescription and sets the header up for the plan found.
#include "dispensing/windows/header/dispensing_header.h"
#include "dispensing/windows/links/health_insurance_link.h"
#include "dispensing/windows/links/health_record_link.h"
#include "dispensing/windows/links/social_security_link.h"

#include "db/database.h"
#include "dispensing/line_amounts.h"
#include "dispensing/sale_type.h"
#include "dispensing/sale_type_switch.h"
#include "dispensing/windows/header/dispensing_header_common.h"
#include "dispensing/windows/header/dispensing_header_doctor.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/line_entry.h"
#include "dispensing/working_lines.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_dispensing_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace tarvan::dispensing {

using namespace header;

void DispensingHeader::Edit214Enter()
{
    m_ui->Button73->update();
    if (m_ui->CheckBox19->isChecked())
        return; // correction mode keeps the working prescription
    HealthRecordLink::newPrescriptionStarted();

    m_ui->Edit44->clear();
    Edit261->clear();
    Edit325->clear();
    CheckBox13->setChecked(false);

    for (QWidget *w : {static_cast<QWidget *>(m_ui->Panel1), static_cast<QWidget *>(m_ui->Panel3),
                       static_cast<QWidget *>(m_ui->Panel4), static_cast<QWidget *>(m_ui->Panel18),
                       static_cast<QWidget *>(m_ui->Panel19), static_cast<QWidget *>(m_ui->Panel20)})
        w->setEnabled(false);
    m_ui->Panel2->setEnabled(true);
    m_ui->Button26->setEnabled(true);
    m_ui->Button3->hide();
    m_ui->Button6->hide();
    m_ui->Button4->setEnabled(false);
    m_ui->Button14->hide();

    for (QLineEdit *box : {
             m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7, m_ui->Edit43,
             m_ui->Edit44, m_ui->Edit45, m_ui->Edit254, m_ui->Edit255, m_ui->Edit256, m_ui->DBEdit1, m_ui->DBEdit2,
             m_ui->DBEdit3, m_ui->DBEdit4, m_ui->MaskEdit18, m_ui->MaskEdit19, m_ui->MaskEdit20, m_ui->MaskEdit21,
             m_ui->MaskEdit24, m_ui->MaskEdit25, m_ui->MaskEdit26, m_ui->MaskEdit27, m_ui->MaskEdit28, m_ui->Edit9,
             m_ui->Edit54, m_ui->Edit17, m_ui->Edit19, m_ui->Edit20, m_ui->Edit26, m_ui->Edit68, m_ui->Edit69,
             m_ui->Edit171, m_ui->Edit47, m_ui->Edit307, m_ui->Edit377, m_ui->DBEdit9, m_ui->DBEdit10,
             m_ui->DBEdit20, m_ui->DBEdit30, m_ui->MaskEdit1, m_ui->MaskEdit2, m_ui->MaskEdit6, m_ui->MaskEdit7,
             m_ui->MaskEdit12, m_ui->MaskEdit13, m_ui->Edit217, m_ui->Edit218, m_ui->Edit241, m_ui->Edit260,
             m_ui->DBEdit52, m_ui->MaskEdit3, m_ui->MaskEdit10})
        box->clear();

    for (QWidget *w : {static_cast<QWidget *>(Edit201), static_cast<QWidget *>(Edit202),
                       static_cast<QWidget *>(Button48), static_cast<QWidget *>(Edit209),
                       static_cast<QWidget *>(m_ui->Edit210), static_cast<QWidget *>(m_ui->DBEdit42),
                       static_cast<QWidget *>(m_ui->DBEdit43), static_cast<QWidget *>(m_ui->DBEdit45),
                       static_cast<QWidget *>(m_ui->DBEdit47), static_cast<QWidget *>(m_ui->Edit16),
                       static_cast<QWidget *>(m_ui->Edit22), static_cast<QWidget *>(m_ui->Edit25)})
        w->hide();

    tellingErrors([&] { startNewPrescription(m_ui->Edit8->text()); });
    m_ui->Edit29->setText(QStringLiteral("0"));
    m_ui->Edit30->setText(QStringLiteral("0"));
    m_ui->Panel2->setFocusPolicy(Qt::TabFocus);
    m_ui->Button30->setEnabled(false);
    m_doctor->forgetDoctor();

    Label296->setText(QStringLiteral("."));
    Label196->setText(QStringLiteral("."));
    Label290->clear();
    setBoxColour(m_ui->Edit214, FocusColour);
    m_ui->Panel68->hide();
    m_ui->Panel71->hide();
    m_ui->Panel74->hide();
    setBoxColour(MaskEdit10, NormalColour);
    Label284->hide();
    m_w->setCurrentItem(0);
    m_ui->Button147->setEnabled(true);
    m_ui->Button126->setEnabled(true);
}

void DispensingHeader::Edit214Change()
{
    const QString code = m_ui->Edit214->text();
    if (code.isEmpty())
        return;
    std::optional<PlanByCode> plan;
    tellingErrors([&] { plan = planByCode(code); });
    m_ui->Edit47->setText(plan ? plan->name : QString());
    Edit249->setText(plan ? plan->insurerCode : QString());
    Edit251->setText(plan ? plan->insurerNumber : QString());
    // The fee payer belongs to the plan just found.
    if (plan)
        Edit63->setText(plan->feePayer);
    m_ui->MaskEdit13->clear();
    Edit325->clear();
}

bool DispensingHeader::Edit214Key(int key, const QString &text)
{
    const bool enter = key == Qt::Key_Return;
    const bool esc = key == Qt::Key_Escape;
    if (!enter && !esc) {
        if (insertFoldedDigit(m_ui->Edit214, text))
            return true;
        if (!text.isEmpty() && !quickSwitchKeyPasses(text.at(0)))
            return true; // dropped
    }

    const QString code = m_ui->Edit214->text();
    if (enter && (code == HealthInsuranceHandOffCode || code == SocialSecurityHandOffCode)) {
        QuickSwitch resolved;
        tellingErrors([&] { resolved = resolveQuickSwitch(code); });
        m_ui->Edit47->setText(OtcSaleType);
        if (resolved.plan && resolved.plan->name == OtcSaleType) {
            Edit249->setText(resolved.plan->insurerCode);
            Edit251->setText(resolved.plan->insurerNumber);
            Edit63->setText(resolved.plan->feePayer);
        }
        m_ui->Panel20->setEnabled(true);
        m_ui->Panel1->setEnabled(true);
        m_ui->Panel3->setEnabled(true);
        m_ui->Panel33->show();
        m_ui->Panel42->show();
        focus(CheckBox1->isChecked() ? m_ui->Edit9 : fullChainBox(*m_ui));
        // The e-prescription window of the insurer, which the window connects.
        if (code == HealthInsuranceHandOffCode)
            emit healthInsuranceHandOff();
        else
            emit socialSecurityHandOff();
    }

    const bool editMode = shown(m_ui->Button12);
    const bool named = !m_ui->Edit47->text().isEmpty();
    if (enter && code.isEmpty())
        focus(m_ui->Button22);
    else if (esc && named)
        focus(m_ui->Edit214);
    else if (enter && named)
        applySwitchedSaleType();
    else if (enter && !editMode) {
        focus(m_ui->Edit214);
        // A code no plan has would otherwise leave the person at the box with no word.
        Messages::tell(QStringLiteral(u"نوع فروشي با کد «%1» ثبت نشده است؛ کد ديگري بزنيد، يا آن را در صفحه "
                                      u"انواع فروش (دکمه «#») ثبت کنيد.")
                           .arg(code),
                       Messages::Icon::Warning);
    }

    m_ui->Button26->setEnabled(false);

    if (shown(m_ui->Panel73)) {
        // The hand-off summary brings the council number and the national code.
        m_ui->MaskEdit20->setText(Label288->text());
        m_ui->MaskEdit18->setText(Label286->text());
        // After the health-insurance window, its citizen session names the patient.
        if (isHealthInsuranceHandOffPlan(m_ui->Edit47->text())) {
            if (auto *link = m_w->part<HealthInsuranceLink>()) {
                const HandedPatientNames names = link->handedPatientNames();
                m_ui->Edit9->setText(names.firstName);
                m_ui->Edit54->setText(names.familyName);
            }
        }
        // After the social-security window, the names of its prescription.
        if (isSocialSecurityPlan(m_ui->Edit47->text())) {
            if (auto *social = m_w->part<SocialSecurityLink>()) {
                const auto [firstName, familyName] = social->handedPatientNames();
                m_ui->Edit9->setText(firstName);
                m_ui->Edit54->setText(familyName);
            }
        }
    }
    return enter || esc;
}

void DispensingHeader::applySwitchedSaleType()
{
    const QString saleType = m_ui->Edit47->text();
    const bool editMode = shown(m_ui->Button12);
    const HeaderLayout layout = applySaleType(saleType, editMode, m_ui->CheckBox19->isChecked(), true);
    const HeaderSteps steps = headerSteps(saleType);

    if (layout.patientRowEnabled)
        m_ui->Panel20->setEnabled(true);
    if (layout.doctorRowEnabled)
        m_ui->Panel19->setEnabled(true);
    if (layout.serialRowEnabled)
        m_ui->Panel18->setEnabled(true);
    if (layout.stripsEnabled) {
        m_ui->Panel1->setEnabled(true);
        m_ui->Panel3->setEnabled(true);
    }
    if (layout.insuredButtonShown)
        Button31->show();
    m_ui->Panel33->setVisible(layout.serialCoverShown);
    m_ui->Panel42->setVisible(layout.doctorCoverShown);
    if (layout.serialAndPage == SerialAndPage::Zero) {
        m_ui->MaskEdit18->setText(QStringLiteral("0"));
        m_ui->MaskEdit19->setText(QStringLiteral("0"));
    } else if (layout.serialAndPage == SerialAndPage::Clear) {
        m_ui->MaskEdit18->clear();
        m_ui->MaskEdit19->clear();
    }

    // The last step that acts places the focus.
    QWidget *target = nullptr;
    if (steps.counterSale)
        target = CheckBox1->isChecked() ? m_ui->Edit9 : fullChainBox(*m_ui);
    if (steps.nonInsurer)
        target = CheckBox1->isChecked() ? static_cast<QWidget *>(m_ui->Edit9)
                                        : (shown(m_ui->Panel13) ? static_cast<QWidget *>(Edit194) : m_ui->Edit2);
    if (steps.insurer)
        target = CheckBox1->isChecked() ? static_cast<QWidget *>(m_ui->Edit9)
                                        : (Edit268->text() == QLatin1String("A") ? m_ui->MaskEdit19 : m_ui->MaskEdit18);
    focus(target);
}

void DispensingHeader::Edit214Exit()
{
    setBoxColour(m_ui->Edit214, NormalColour);
    m_ui->DBGrid2->viewport()->update();
    if (auto *entry = m_w->part<LineEntry>())
        entry->Button73Click();
    Button72->click();
}

void DispensingHeader::typeQuickSwitchCode(const QString &code)
{
    focusQuickSwitchBox();
    enterQuickSwitchCode(code);
}

void DispensingHeader::focusQuickSwitchBox()
{
    // Coming from another window, this one may not be active yet: the entry into the box
    // then runs here.
    const bool hadFocus = m_ui->Edit214->hasFocus();
    focus(m_ui->Edit214);
    if (!hadFocus && !m_ui->Edit214->hasFocus())
        Edit214Enter();
}

void DispensingHeader::enterQuickSwitchCode(const QString &code)
{
    m_ui->Edit214->setText(code);
    Edit214Key(Qt::Key_Return, QString());
}

void DispensingHeader::confirmQuickSwitchCode()
{
    QWidget *before = m_w->focusWidget();
    Edit214Key(Qt::Key_Return, QString());
    // The focus moved inside a window that is not active yet gets no entry of its own (its
    // activation is no entry into a box): the entry runs here.
    QWidget *after = m_w->focusWidget();
    if (after && after != before && !after->hasFocus())
        focusIn(after);
}

} // namespace tarvan::dispensing
