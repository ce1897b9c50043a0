// SPDX-License-Identifier: GPL-3.0-or-later
// The quick sale-type switch of the prescription header: a plan code typed into its box
// empties the working prescription and sets the header up for the plan found.
#include "dispensing/windows/header/dispensing_header.h"
#include "dispensing/windows/header/insurer_steps.h"
#include "insurers/windows/health_record_window.h"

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
#include "dispensing/windows/pages/dispensing_pages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace tarvan::dispensing {

using namespace header;

void DispensingHeader::Edit214Enter()
{
    m_pages->Panel1->Button73->update();
    if (m_pages->Panel2->CheckBox19->isChecked())
        return; // correction mode keeps the working prescription
    // A new prescription: lines no longer belong to a health-record hand-off.
    Form143()->resetHandOff();

    m_pages->Panel17->Edit44->clear();
    m_pages->Panel3->Edit261->clear();
    m_pages->Panel4->Edit325->clear();
    m_pages->Panel4->CheckBox13->setChecked(false);

    for (QWidget *w : {static_cast<QWidget *>(m_pages->Panel1), static_cast<QWidget *>(m_pages->Panel3),
                       static_cast<QWidget *>(m_pages->Panel4), static_cast<QWidget *>(m_pages->Panel17->Panel18),
                       static_cast<QWidget *>(m_pages->Panel17->Panel19), static_cast<QWidget *>(m_pages->Panel17->Panel20)})
        w->setEnabled(false);
    m_pages->Panel2->setEnabled(true);
    m_pages->Panel2->Button26->setEnabled(true);
    m_pages->Panel5->Button3->hide();
    m_pages->Panel5->Button6->hide();
    m_pages->Panel3->Button4->setEnabled(false);
    m_pages->Panel5->Button14->hide();

    for (QLineEdit *box : {
             m_pages->Panel1->Edit1, m_pages->Panel1->Edit2, m_pages->Panel1->Edit3, m_pages->Panel1->Edit4, m_pages->Panel1->Edit5, m_pages->Panel1->Edit6, m_pages->Panel1->Edit7, m_pages->Panel17->Edit43,
             m_pages->Panel17->Edit44, m_pages->Panel17->Edit45, m_pages->Panel9->Edit254, m_pages->Panel9->Edit255, m_pages->Panel9->Edit256, m_pages->Panel3->DBEdit1, m_pages->Panel3->DBEdit2,
             m_pages->Panel3->DBEdit3, m_pages->Panel3->DBEdit4, m_pages->Panel17->MaskEdit18, m_pages->Panel17->MaskEdit19, m_pages->Panel17->MaskEdit20, m_pages->Panel17->MaskEdit21,
             m_pages->Panel4->MaskEdit24, m_pages->Panel4->MaskEdit25, m_pages->Panel4->MaskEdit26, m_pages->Panel4->MaskEdit27, m_pages->Panel4->MaskEdit28, m_pages->Panel17->Edit9,
             m_pages->Panel17->Edit54, m_pages->Panel4->Edit17, m_pages->Panel3->Edit19, m_pages->Panel3->Edit20, m_pages->Panel3->Edit26, m_pages->Panel4->Edit68, m_pages->Panel4->Edit69,
             m_pages->Panel7->Edit171, m_pages->Panel2->Edit47, m_pages->Panel1->Edit307, m_pages->Panel38->Edit377, m_pages->Panel1->DBEdit9, m_pages->Panel1->DBEdit10,
             m_pages->Panel6->DBEdit20, m_pages->Panel6->DBEdit30, m_pages->Panel4->MaskEdit1, m_pages->Panel4->MaskEdit2, m_pages->Panel4->MaskEdit6, m_pages->Panel4->MaskEdit7,
             m_pages->Panel4->MaskEdit12, m_pages->Panel4->MaskEdit13, m_pages->Panel7->Edit217, m_pages->Panel7->Edit218, m_pages->Panel17->Edit241, m_pages->Panel3->Edit260,
             m_pages->Panel3->DBEdit52, m_pages->Panel3->MaskEdit3, m_pages->Panel17->MaskEdit10})
        box->clear();

    for (QWidget *w : {static_cast<QWidget *>(m_pages->Panel17->Edit201), static_cast<QWidget *>(m_pages->Panel17->Edit202),
                       static_cast<QWidget *>(m_pages->Panel17->Button48), static_cast<QWidget *>(m_pages->Panel17->Edit209),
                       static_cast<QWidget *>(m_pages->Panel17->Edit210), static_cast<QWidget *>(m_pages->Panel17->DBEdit42),
                       static_cast<QWidget *>(m_pages->Panel17->DBEdit43), static_cast<QWidget *>(m_pages->Panel17->DBEdit45),
                       static_cast<QWidget *>(m_pages->Panel17->DBEdit47), static_cast<QWidget *>(m_pages->Panel2->Edit16),
                       static_cast<QWidget *>(m_pages->Panel2->Edit22), static_cast<QWidget *>(m_pages->Panel2->Edit25)})
        w->hide();

    tellingErrors([&] { startNewPrescription(m_pages->Panel2->Edit8->text()); });
    m_pages->Panel7->Edit29->setText(QStringLiteral("0"));
    m_pages->Panel7->Edit30->setText(QStringLiteral("0"));
    m_pages->Panel2->setFocusPolicy(Qt::TabFocus);
    m_pages->Panel5->Button30->setEnabled(false);
    m_doctor->forgetDoctor();

    m_pages->Panel4->Label296->setText(QStringLiteral("."));
    m_pages->Panel4->Label196->setText(QStringLiteral("."));
    m_pages->Panel4->Label290->clear();
    setBoxColour(m_pages->Panel2->Edit214, FocusColour);
    m_pages->Panel68->hide();
    m_pages->Panel71->hide();
    m_pages->Panel74->hide();
    setBoxColour(m_pages->Panel17->MaskEdit10, NormalColour);
    m_pages->Panel17->Label284->hide();
    m_w->setCurrentItem(0);
    m_pages->Panel5->Button147->setEnabled(true);
    m_pages->Panel5->Button126->setEnabled(true);
}

void DispensingHeader::Edit214Change()
{
    const QString code = m_pages->Panel2->Edit214->text();
    if (code.isEmpty())
        return;
    std::optional<PlanByCode> plan;
    tellingErrors([&] { plan = planByCode(code); });
    m_pages->Panel2->Edit47->setText(plan ? plan->name : QString());
    m_pages->Panel2->Edit249->setText(plan ? plan->insurerCode : QString());
    m_pages->Panel2->Edit251->setText(plan ? plan->insurerNumber : QString());
    // The fee payer belongs to the plan just found.
    if (plan)
        m_pages->Panel2->Edit63->setText(plan->feePayer);
    m_pages->Panel4->MaskEdit13->clear();
    m_pages->Panel4->Edit325->clear();
}

bool DispensingHeader::Edit214Key(int key, const QString &text)
{
    const bool enter = key == Qt::Key_Return;
    const bool esc = key == Qt::Key_Escape;
    if (!enter && !esc) {
        if (insertFoldedDigit(m_pages->Panel2->Edit214, text))
            return true;
        if (!text.isEmpty() && !quickSwitchKeyPasses(text.at(0)))
            return true; // dropped
    }

    const QString code = m_pages->Panel2->Edit214->text();
    if (enter && (code == HealthInsuranceHandOffCode || code == SocialSecurityHandOffCode)) {
        QuickSwitch resolved;
        tellingErrors([&] { resolved = resolveQuickSwitch(code); });
        m_pages->Panel2->Edit47->setText(OtcSaleType);
        if (resolved.plan && resolved.plan->name == OtcSaleType) {
            m_pages->Panel2->Edit249->setText(resolved.plan->insurerCode);
            m_pages->Panel2->Edit251->setText(resolved.plan->insurerNumber);
            m_pages->Panel2->Edit63->setText(resolved.plan->feePayer);
        }
        m_pages->Panel17->Panel20->setEnabled(true);
        m_pages->Panel1->setEnabled(true);
        m_pages->Panel3->setEnabled(true);
        m_pages->Panel17->Panel33->show();
        m_pages->Panel17->Panel42->show();
        focus(m_pages->Panel17->CheckBox1->isChecked() ? m_pages->Panel17->Edit9 : fullChainBox(*m_pages));
        // The e-prescription window of the insurer, which the window connects.
        if (code == HealthInsuranceHandOffCode)
            emit healthInsuranceHandOff();
        else
            emit socialSecurityHandOff();
    }

    const bool editMode = shown(m_pages->Panel5->Button12);
    const bool named = !m_pages->Panel2->Edit47->text().isEmpty();
    if (enter && code.isEmpty())
        focus(m_pages->Panel2->Button22);
    else if (esc && named)
        focus(m_pages->Panel2->Edit214);
    else if (enter && named)
        applySwitchedSaleType();
    else if (enter && !editMode) {
        focus(m_pages->Panel2->Edit214);
        // A code no plan has would otherwise leave the person at the box with no word.
        Messages::tell(QStringLiteral(u"نوع فروشي با کد «%1» ثبت نشده است؛ کد ديگري بزنيد، يا آن را در صفحه "
                                      u"انواع فروش (دکمه «#») ثبت کنيد.")
                           .arg(code),
                       Messages::Icon::Warning);
    }

    m_pages->Panel2->Button26->setEnabled(false);

    if (shown(m_pages->Panel73)) {
        // The hand-off summary brings the council number and the national code.
        m_pages->Panel17->MaskEdit20->setText(m_pages->Panel73->Label288->text());
        m_pages->Panel17->MaskEdit18->setText(m_pages->Panel73->Label286->text());
        // After the health-insurance window, its citizen session names the patient.
        if (isHealthInsuranceHandOffPlan(m_pages->Panel2->Edit47->text())) {
            if (m_healthInsurance) {
                const HandedPatientNames names = m_healthInsurance->handedPatientNames();
                m_pages->Panel17->Edit9->setText(names.firstName);
                m_pages->Panel17->Edit54->setText(names.familyName);
            }
        }
        // After the social-security window, the names of its prescription.
        if (isSocialSecurityPlan(m_pages->Panel2->Edit47->text())) {
            if (m_socialSecurity) {
                const auto [firstName, familyName] = m_socialSecurity->handedPatientNames();
                m_pages->Panel17->Edit9->setText(firstName);
                m_pages->Panel17->Edit54->setText(familyName);
            }
        }
    }
    return enter || esc;
}

void DispensingHeader::applySwitchedSaleType()
{
    const QString saleType = m_pages->Panel2->Edit47->text();
    const bool editMode = shown(m_pages->Panel5->Button12);
    const HeaderLayout layout = applySaleType(saleType, editMode, m_pages->Panel2->CheckBox19->isChecked(), true);
    const HeaderSteps steps = headerSteps(saleType);

    if (layout.patientRowEnabled)
        m_pages->Panel17->Panel20->setEnabled(true);
    if (layout.doctorRowEnabled)
        m_pages->Panel17->Panel19->setEnabled(true);
    if (layout.serialRowEnabled)
        m_pages->Panel17->Panel18->setEnabled(true);
    if (layout.stripsEnabled) {
        m_pages->Panel1->setEnabled(true);
        m_pages->Panel3->setEnabled(true);
    }
    if (layout.insuredButtonShown)
        m_pages->Panel3->Button31->show();
    m_pages->Panel17->Panel33->setVisible(layout.serialCoverShown);
    m_pages->Panel17->Panel42->setVisible(layout.doctorCoverShown);
    if (layout.serialAndPage == SerialAndPage::Zero) {
        m_pages->Panel17->MaskEdit18->setText(QStringLiteral("0"));
        m_pages->Panel17->MaskEdit19->setText(QStringLiteral("0"));
    } else if (layout.serialAndPage == SerialAndPage::Clear) {
        m_pages->Panel17->MaskEdit18->clear();
        m_pages->Panel17->MaskEdit19->clear();
    }

    // The last step that acts places the focus.
    QWidget *target = nullptr;
    if (steps.counterSale)
        target = m_pages->Panel17->CheckBox1->isChecked() ? m_pages->Panel17->Edit9 : fullChainBox(*m_pages);
    if (steps.nonInsurer)
        target = m_pages->Panel17->CheckBox1->isChecked() ? static_cast<QWidget *>(m_pages->Panel17->Edit9)
                                        : (shown(m_pages->Panel1->Panel13) ? static_cast<QWidget *>(m_pages->Panel1->Edit194) : m_pages->Panel1->Edit2);
    if (steps.insurer)
        target = m_pages->Panel17->CheckBox1->isChecked() ? static_cast<QWidget *>(m_pages->Panel17->Edit9)
                                        : (m_pages->Panel2->Edit268->text() == QLatin1String("A") ? m_pages->Panel17->MaskEdit19 : m_pages->Panel17->MaskEdit18);
    focus(target);
}

void DispensingHeader::Edit214Exit()
{
    setBoxColour(m_pages->Panel2->Edit214, NormalColour);
    m_pages->DBGrid2->viewport()->update();
    if (auto *entry = m_w->part<LineEntry>())
        entry->Button73Click();
    m_pages->Panel17->Button72->click();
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
    const bool hadFocus = m_pages->Panel2->Edit214->hasFocus();
    focus(m_pages->Panel2->Edit214);
    if (!hadFocus && !m_pages->Panel2->Edit214->hasFocus())
        Edit214Enter();
}

void DispensingHeader::enterQuickSwitchCode(const QString &code)
{
    m_pages->Panel2->Edit214->setText(code);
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
