// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_record_lookup_part.h"

#include "db/text_fold.h"
#include "insurers/health_record_lookups.h"
#include "insurers/health_record_settings.h"
#include "insurers/windows/health_record_window.h"
#include "shell/messages.h"
#include "ui_health_record_window.h"

using namespace tarvan;
using namespace tarvan::health;

namespace {

// A code typed into a box: digits folded, nothing else changed.
QString typedCode(const QLineEdit *box)
{
    return foldDigits(box->text());
}

// Shows the message of an answer, when it has one.
void tellAnswer(const Answered &answer)
{
    if (!answer.message.isEmpty())
        Messages::tell(answer.message, answer.ok ? Messages::Icon::Information : Messages::Icon::Warning);
}

void setCoded(const CodedTexts &c, QLineEdit *value, QLineEdit *terminology, QLineEdit *code)
{
    value->setText(c.value);
    terminology->setText(c.terminology);
    code->setText(c.code);
}

} // namespace

HealthRecordLookupPart::HealthRecordLookupPart(TForm143 *window)
    : QObject(window), m_window(window), m_ui(window->ui())
{
    const std::pair<QAbstractButton *, void (HealthRecordLookupPart::*)()> buttons[] = {
        {m_ui->Button1, &HealthRecordLookupPart::Button1Click}, {m_ui->Button2, &HealthRecordLookupPart::Button2Click},
        {m_ui->Button5, &HealthRecordLookupPart::Button5Click}, {m_ui->Button6, &HealthRecordLookupPart::Button6Click},
        {m_ui->Button7, &HealthRecordLookupPart::Button7Click}, {m_ui->Button8, &HealthRecordLookupPart::Button8Click},
        {m_ui->Button9, &HealthRecordLookupPart::Button9Click}, {m_ui->Button12, &HealthRecordLookupPart::Button12Click},
    };
    for (const auto &[button, handler] : buttons)
        connect(button, &QAbstractButton::clicked, this, handler);
}

void HealthRecordLookupPart::Button1Click()
{
    const IdentityAnswer a = lookUpIdentity(*healthRecordLibrary(), typedCode(m_ui->Edit1), m_ui->Edit2->text());
    tellAnswer(a);
    if (!a.identity)
        return;
    const Identity &i = *a.identity;
    m_ui->Edit3->setText(i.firstName);
    m_ui->Edit4->setText(i.lastName);
    m_ui->Edit5->setText(i.fatherName);
    m_ui->Edit6->setText(i.birthDate);
    m_ui->Edit7->setText(i.nationalCode);
    m_ui->Edit8->setText(i.nationality);
    m_ui->Edit9->setText(i.gender);
}

void HealthRecordLookupPart::Button2Click()
{
    Messages::tell(libraryVersion(*healthRecordLibrary()));
}

void HealthRecordLookupPart::Button5Click()
{
    const Answered a = activePrescriptionsByNationalCode(*healthRecordLibrary(), typedCode(m_ui->Edit1));
    if (!a.ok) {
        tellAnswer(a);
        return;
    }
    m_ui->Memo6->clear();
    Messages::tell(a.message);
    m_ui->Memo6->appendPlainText(a.message);
    m_window->setPanelShown(m_ui->Panel13, true);
}

void HealthRecordLookupPart::Button6Click()
{
    tellAnswer(activePrescriptionsByPatient(*healthRecordLibrary(), foldInput(m_ui->Edit22->text())));
}

void HealthRecordLookupPart::Button7Click()
{
    tellAnswer(drugInfo(*healthRecordLibrary(), typedCode(m_ui->Edit235)));
}

void HealthRecordLookupPart::Button8Click()
{
    tellAnswer(equipmentInfo(*healthRecordLibrary(), typedCode(m_ui->Edit236)));
}

void HealthRecordLookupPart::Button9Click()
{
    tellAnswer(providerInfo(*healthRecordLibrary(), HealthRecordSettings::load().providerNationalCode));
}

void HealthRecordLookupPart::Button12Click()
{
    const CoverageAnswer a =
        lookUpCoverage(*healthRecordLibrary(), typedCode(m_ui->Edit20), HealthRecordSettings::load().coverageSystemKey);
    if (!a.ok) {
        tellAnswer(a);
        return;
    }
    if (a.first) {
        const Coverage &c = *a.first;
        m_ui->Edit10->setText(c.firstName);
        m_ui->Edit11->setText(c.lastName);
        m_ui->Edit12->setText(c.insuredNumber);
        m_ui->Edit13->setText(c.bookletExpiry);
        m_ui->Edit14->setText(c.birthDate);
        setCoded(c.insurer, m_ui->Edit15, m_ui->Edit215, m_ui->Edit216);
        setCoded(c.insuranceBox, m_ui->Edit209, m_ui->Edit210, m_ui->Edit211);
        setCoded(c.maritalStatus, m_ui->Edit205, m_ui->Edit206, m_ui->Edit207);
        setCoded(c.gender, m_ui->Edit212, m_ui->Edit213, m_ui->Edit214);
        m_ui->Edit16->setText(c.nationalCode);
        m_ui->Edit17->setText(c.relation);
        m_ui->Edit204->setText(c.inquiryId);
        m_ui->Edit208->setText(c.postalCode);
        m_ui->Memo1->setPlainText(c.remark);
        const std::pair<const std::optional<QString> *, QLineEdit *> extensions[] = {
            {&c.familyMembers, m_ui->Edit18}, {&c.responsibleFullName, m_ui->Edit19},
            {&c.ownerId, m_ui->Edit21},       {&c.covered, m_ui->Edit28}};
        for (const auto &[value, box] : extensions)
            if (*value)
                box->setText(**value);
    }
    m_ui->Memo2->setPlainText(a.text);
}
