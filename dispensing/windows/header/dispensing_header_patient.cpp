// SPDX-License-Identifier: GPL-3.0-or-later
// The patient part of the prescription header: the serial, the page and the names.
#include "dispensing/windows/header/dispensing_header.h"

#include "db/database.h"
#include "db/sale_type_names.h"
#include "dispensing/patient_identity.h"
#include "dispensing/windows/header/dispensing_header_common.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/window_helpers.h"
#include "insurers/plan_names.h"
#include "platform/settings.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "shell/windows/telling_errors.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvan::dispensing {

using namespace header;

namespace {

const QString &SocialSecurityNormal = insurers::plan_names::SocialNormal;
// The customer returns the patient row sends straight to the first line.
const QStringList ReturnTypes = {saletypes::return30(), saletypes::return70(), saletypes::return100(),
                                 saletypes::return80()};
// Social-security plans are recognised by the beginning of their names.
const QStringList SocialSecurityPrefixes = {
    QStringLiteral(u"تامين اجتماعي"),
    QStringLiteral(u"تامين اجتمايي"),
    QStringLiteral(u"MS تامين اجتماعي")};

bool isSocialSecurityGroup(const QString &saleType)
{
    for (const QString &prefix : SocialSecurityPrefixes)
        if (saleType.startsWith(prefix))
            return true;
    return false;
}

} // namespace

void DispensingHeader::MaskEdit18Enter()
{
    m_pages->Panel2->CheckBox19->setChecked(false);
    m_pages->Panel68->hide();

    if (m_pages->Panel17->CheckBox15->isChecked()) {
        if (receptionLinkOffered()) {
            m_pages->Panel52->show();
            focus(m_pages->Panel52->Edit275);
        }
    }

    const bool socialSecurity = isSocialSecurityGroup(m_pages->Panel2->Edit47->text());
    m_pages->Panel5->Button147->setEnabled(socialSecurity);
    m_pages->Panel5->Button126->setEnabled(!socialSecurity);

    // A hand-off in progress asks the serial to go on by itself, once.
    if (shown(m_pages->Panel73) && m_pages->Panel17->Edit380->text() == QLatin1String("1")) {
        m_pages->Panel17->Edit380->setText(QStringLiteral("0"));
        serialEnter();
    }
}

void DispensingHeader::receiveValidity(const QString &year, const QString &month, const QString &day)
{
    const QString parts[] = {year, month, day};
    m_settingDates = true;
    for (int i = 0; i < 3; ++i)
        m_dateBox[5 + i]->setEditText(parts[i]);
    m_settingDates = false;
    dateBoxExit(5);
    MaskEdit18Enter();
    focus(m_pages->Panel17->MaskEdit18);
}

void DispensingHeader::MaskEdit18Change()
{
    m_pages->Panel17->MaskEdit10->clear();
    m_pages->Panel17->Label284->hide();
    setBoxColour(m_pages->Panel17->MaskEdit10, NormalColour);

    const QString serial = m_pages->Panel17->MaskEdit18->text();
    if (!serial.isEmpty())
        m_pages->Panel17->Label256->setText(QString::number(serial.size()));
    const QString limited = applySerialLimit(serial, m_pages->Panel17->Edit48->text());
    if (limited != serial)
        m_pages->Panel17->MaskEdit18->setText(limited);
}

void DispensingHeader::serialEnter()
{
    const QString saleType = m_pages->Panel2->Edit47->text();
    const QString serial = m_pages->Panel17->MaskEdit18->text();

    // Both notices only inform; the header goes on.
    for (const QString &warning : serialWarnings(saleType, serial))
        Messages::tell(warning, Messages::Icon::Warning);

    if (m_pages->Panel38->CheckBox17->isChecked() && m_pages->Panel17->Edit54->text().isEmpty() && !serial.isEmpty()) {
        if (isNationalCodePlan(saleType))
            m_pages->Panel17->Edit327->setText(serial.left(10));
        std::optional<PatientNames> names;
        tellingErrors([&] { names = latestPatientNames(saleType, serial); });
        if (!names) {
            focus(m_pages->Panel17->Edit9);
            return;
        }
        m_pages->Panel17->Edit9->setText(names->firstName);
        m_pages->Panel17->Edit54->setText(names->familyName);
    }

    const bool handOff = shown(m_pages->Panel73);
    if (m_pages->Panel17->CheckBox2->isChecked()) {
        if (serial.isEmpty()) {
            focus(m_pages->Panel17->MaskEdit18);
        } else if (!handOff) {
            focus(m_pages->Panel17->MaskEdit19);
        } else {
            focus(m_pages->Panel17->MaskEdit19);
            m_pages->Panel17->MaskEdit19->setText(QStringLiteral("1"));
            focus(m_dateBox[6]);
            focus(m_pages->Panel17->MaskEdit20);
            return;
        }
    } else {
        m_pages->Panel1->setEnabled(true);
        m_pages->Panel3->setEnabled(true);
        focus(shown(m_pages->Panel1->Panel13) ? static_cast<QWidget *>(m_pages->Panel1->Edit194)
                                   : (m_pages->Panel1->CheckBox5->isChecked() ? m_pages->Panel1->Edit2 : m_pages->Panel1->Edit5));
    }

    if (const auto page = pageFromSerial(serial)) {
        m_pages->Panel17->MaskEdit19->setText(*page);
        if (saleType == SocialSecurityNormal)
            focus(m_pages->Panel38->CheckBox17->isChecked() ? m_pages->Panel17->Edit9 : m_pages->Panel17->MaskEdit19);
    } else if (!handOff) {
        focus(m_pages->Panel17->MaskEdit19);
    } else {
        m_pages->Panel17->MaskEdit19->setText(QStringLiteral("1"));
        focus(m_dateBox[6]);
        focus(m_pages->Panel17->MaskEdit20);
    }
}

void DispensingHeader::pageEnter()
{
    if (!checkPage(m_pages->Panel17->MaskEdit19->text())) {
        focus(m_pages->Panel17->MaskEdit19);
        return;
    }
    if (m_pages->Panel17->CheckBox7->isChecked()) {
        focus(m_dateBox[4]);
        return;
    }
    goToDoctor(DoctorStepFrom::PageBox);
}

void DispensingHeader::Edit54Enter()
{
    const QString saleType = m_pages->Panel2->Edit47->text();
    if (Options::instance().isSet(QStringLiteral("APRIN1"), QStringLiteral("NB")) && saleType == saletypes::freePrescription()) {
        m_pages->Panel17->MaskEdit18->setText(QStringLiteral("1"));
        m_pages->Panel17->MaskEdit19->setText(QStringLiteral("1"));
        focus(m_pages->Panel17->MaskEdit20);
        return;
    }
    const bool serialCovered = shown(m_pages->Panel17->Panel33);
    const bool barcode = shown(m_pages->Panel1->Panel13);
    if (serialCovered || !barcode) {
        m_pages->Panel1->setEnabled(true);
        m_pages->Panel3->setEnabled(true);
        focus(serialCovered ? (barcode ? static_cast<QWidget *>(m_pages->Panel1->Edit194) : m_pages->Panel1->Edit2) : m_pages->Panel17->MaskEdit19);
    }
    if (ReturnTypes.contains(saleType))
        focus(m_pages->Panel1->Edit2);
    if (saleType == saletypes::freePrescription() && Settings::value(QStringLiteral("site/printPreset"), false).toBool())
        focus(m_pages->Panel17->MaskEdit20);
    if (saleType == SocialSecurityNormal && m_pages->Panel38->CheckBox17->isChecked())
        focus(m_pages->Panel17->MaskEdit10);
}

} // namespace tarvan::dispensing
