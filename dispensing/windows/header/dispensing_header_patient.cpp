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
#include "ui_dispensing_window.h"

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
    m_ui->CheckBox19->setChecked(false);
    m_ui->Panel68->hide();

    if (CheckBox15->isChecked()) {
        if (receptionLinkOffered()) {
            m_ui->Panel52->show();
            focus(m_ui->Edit275);
        }
    }

    const bool socialSecurity = isSocialSecurityGroup(m_ui->Edit47->text());
    m_ui->Button147->setEnabled(socialSecurity);
    m_ui->Button126->setEnabled(!socialSecurity);

    // A hand-off in progress asks the serial to go on by itself, once.
    if (shown(m_ui->Panel73) && Edit380->text() == QLatin1String("1")) {
        Edit380->setText(QStringLiteral("0"));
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
    focus(m_ui->MaskEdit18);
}

void DispensingHeader::MaskEdit18Change()
{
    MaskEdit10->clear();
    Label284->hide();
    setBoxColour(MaskEdit10, NormalColour);

    const QString serial = m_ui->MaskEdit18->text();
    if (!serial.isEmpty())
        Label256->setText(QString::number(serial.size()));
    const QString limited = applySerialLimit(serial, Edit48->text());
    if (limited != serial)
        m_ui->MaskEdit18->setText(limited);
}

void DispensingHeader::serialEnter()
{
    const QString saleType = m_ui->Edit47->text();
    const QString serial = m_ui->MaskEdit18->text();

    // Both notices only inform; the header goes on.
    for (const QString &warning : serialWarnings(saleType, serial))
        Messages::tell(warning, Messages::Icon::Warning);

    if (m_ui->CheckBox17->isChecked() && m_ui->Edit54->text().isEmpty() && !serial.isEmpty()) {
        if (isNationalCodePlan(saleType))
            Edit327->setText(serial.left(10));
        std::optional<PatientNames> names;
        tellingErrors([&] { names = latestPatientNames(saleType, serial); });
        if (!names) {
            focus(m_ui->Edit9);
            return;
        }
        m_ui->Edit9->setText(names->firstName);
        m_ui->Edit54->setText(names->familyName);
    }

    const bool handOff = shown(m_ui->Panel73);
    if (CheckBox2->isChecked()) {
        if (serial.isEmpty()) {
            focus(m_ui->MaskEdit18);
        } else if (!handOff) {
            focus(m_ui->MaskEdit19);
        } else {
            focus(m_ui->MaskEdit19);
            m_ui->MaskEdit19->setText(QStringLiteral("1"));
            focus(m_dateBox[6]);
            focus(m_ui->MaskEdit20);
            return;
        }
    } else {
        m_ui->Panel1->setEnabled(true);
        m_ui->Panel3->setEnabled(true);
        focus(shown(m_ui->Panel13) ? static_cast<QWidget *>(Edit194)
                                   : (CheckBox5->isChecked() ? m_ui->Edit2 : m_ui->Edit5));
    }

    if (const auto page = pageFromSerial(serial)) {
        m_ui->MaskEdit19->setText(*page);
        if (saleType == SocialSecurityNormal)
            focus(m_ui->CheckBox17->isChecked() ? m_ui->Edit9 : m_ui->MaskEdit19);
    } else if (!handOff) {
        focus(m_ui->MaskEdit19);
    } else {
        m_ui->MaskEdit19->setText(QStringLiteral("1"));
        focus(m_dateBox[6]);
        focus(m_ui->MaskEdit20);
    }
}

void DispensingHeader::pageEnter()
{
    if (!checkPage(m_ui->MaskEdit19->text())) {
        focus(m_ui->MaskEdit19);
        return;
    }
    if (CheckBox7->isChecked()) {
        focus(m_dateBox[4]);
        return;
    }
    goToDoctor(DoctorStepFrom::PageBox);
}

void DispensingHeader::Edit54Enter()
{
    const QString saleType = m_ui->Edit47->text();
    if (Options::instance().isSet(QStringLiteral("APRIN1"), QStringLiteral("NB")) && saleType == saletypes::freePrescription()) {
        m_ui->MaskEdit18->setText(QStringLiteral("1"));
        m_ui->MaskEdit19->setText(QStringLiteral("1"));
        focus(m_ui->MaskEdit20);
        return;
    }
    const bool serialCovered = shown(m_ui->Panel33);
    const bool barcode = shown(m_ui->Panel13);
    if (serialCovered || !barcode) {
        m_ui->Panel1->setEnabled(true);
        m_ui->Panel3->setEnabled(true);
        focus(serialCovered ? (barcode ? static_cast<QWidget *>(Edit194) : m_ui->Edit2) : m_ui->MaskEdit19);
    }
    if (ReturnTypes.contains(saleType))
        focus(m_ui->Edit2);
    if (saleType == saletypes::freePrescription() && Settings::value(QStringLiteral("site/printPreset"), false).toBool())
        focus(m_ui->MaskEdit20);
    if (saleType == SocialSecurityNormal && m_ui->CheckBox17->isChecked())
        focus(MaskEdit10);
}

} // namespace tarvan::dispensing
