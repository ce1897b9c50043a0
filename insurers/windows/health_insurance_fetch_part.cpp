// SPDX-License-Identifier: GPL-3.0-or-later
// The health-insurance window's electronic road: the fetch of a prescription by its print
// code into the operator's lines, its listings, and the hand-off to the dispensing window.
#include "db/database.h"
#include "db/text_fold.h"
#include "insurers/hand_over_rows.h"
#include "insurers/health_insurance_client.h"
#include "insurers/health_insurance_handoff.h"
#include "insurers/health_insurance_prescription.h"
#include "insurers/health_insurance_rules.h"
#include "insurers/plan_names.h"
#include "insurers/windows/health_insurance_connection_part.h"
#include "insurers/windows/health_insurance_dispensing_side.h"
#include "insurers/windows/health_insurance_fetch_wait.h"
#include "insurers/windows/health_insurance_lines.h"
#include "insurers/windows/health_insurance_window.h"
#include "insurers/windows/page_style.h"
#include "shell/messages.h"
#include "ui_health_insurance_fetch.h"
#include "ui_health_insurance_window.h"

#include <QGridLayout>
#include <QHBoxLayout>

using namespace tarvan;
using namespace tarvan::insurers;

namespace {

// The plan code and the source marker the dispensing window receives from this window.
const QString PlanCode = QString::number(plan_names::HealthInsuranceHandOffCode);
const QString SourceMarker = QStringLiteral("K");

} // namespace

void TForm131::setUpFetch()
{
    m_fetch = std::make_unique<Ui::HealthInsuranceFetch>();
    auto *holder = new QWidget(this);
    m_fetch->setupUi(holder);
    // Each control goes to the panel it belongs to.
    m_ui->Panel6Layout->addWidget(m_fetch->ResultContents);
    m_ui->Panel9Buttons->insertWidget(m_ui->Panel9Buttons->indexOf(m_ui->ButtonsSpacer), m_fetch->Button77);
    m_ui->DeveloperButtons->addWidget(m_fetch->Button55, 2, 0);
    delete holder;

    connect(m_ui->Edit27, &QLineEdit::returnPressed, this, &TForm131::Edit27Enter);
    connect(m_ui->Edit70, &QLineEdit::returnPressed, this, &TForm131::Edit70Enter);
    connect(m_ui->Button57, &QPushButton::clicked, this, &TForm131::Button57Click);
    connect(m_fetch->Button19, &QPushButton::clicked, this, &TForm131::Button19Click);
    connect(m_fetch->Button77, &QPushButton::clicked, this, &TForm131::Button77Click);
    connect(m_fetch->Button78, &QPushButton::clicked, this, &TForm131::Button78Click);
    connect(m_fetch->Button55, &QPushButton::clicked, this, [this] { developerCall(&TForm131::Button55Click); });
}

QString TForm131::patientFirstName() const
{
    return m_ui->Edit75->text();
}

QString TForm131::patientFamilyName() const
{
    return m_ui->Edit77->text();
}

void TForm131::F1Key()
{
    // With a registration's result shown F1 hands it over; otherwise it registers.
    if (!m_ui->Panel6->isHidden()) {
        m_fetch->Button78->setFocus(Qt::OtherFocusReason);
        Button78Click();
    } else {
        registerByF1();
    }
}

void TForm131::Edit27Enter()
{
    m_ui->Edit70->setFocus(Qt::OtherFocusReason);
}

void TForm131::Edit70Enter()
{
    // Without the sessions the fetch could only fail: the person learns why first.
    if (m_connection->refuseUnconnected())
        return;
    // On the paper road the fetch button is hidden and Enter does nothing.
    if (m_ui->Button57->isHidden())
        return;
    m_ui->Button57->setFocus(Qt::OtherFocusReason);
    Button57Click();
}

void TForm131::Button57Click()
{
    update();
    Form151()->start();
}

void TForm131::fetchByPrintCode()
{
    update();
    // The import runs whatever the citizen session answered.
    Button17Click();
    Button84Click();
    m_ui->Edit71->setText(QStringLiteral("1"));
    m_lines->reload();
}

namespace {

// FetchPrescriptionInfoByPrintCode with the trimmed print code; the Error goes into Label35.
CallResult fetchPrescription(const Ui::TForm131 *ui)
{
    const CallResult r = healthInsuranceClient().fetchPrescription(
        foldDigits(ui->Edit70->text()).trimmed(), {ui->ShowInput->isChecked(), ui->ShowOutput->isChecked()});
    ui->Label35->setText(r.error);
    return r;
}

} // namespace

void TForm131::Button84Click()
{
    const CallResult r = fetchPrescription(m_ui.get());
    // A refused fetch leaves the lines and the header as they were.
    if (!r.ok)
        return;
    const auto &answer = healthInsuranceClient().prescriptionRecord();
    if (!tellingErrors([&] { replaceWithFetchedLines(operatorKey(), answer); }))
        return;
    m_listState.forget();
    const FetchedHeader header = fetchedHeader(answer);
    m_ui->Edit68->setText(header.samadCode);
    m_ui->Edit28->setText(shownDate(header.creationDate));
    m_ui->Edit40->setText(header.contractPartyName);
    m_ui->Edit29->setText(header.councilNumber);
    m_ui->Label70->setText(header.partner);
    if (!answer.subscriptionInfos.isEmpty())
        m_ui->Edit64->setText(answer.subscriptionInfos.last().serviceNationalNumber);
    m_lines->reload();
}

void TForm131::Button19Click()
{
    const CallResult r = fetchPrescription(m_ui.get());
    if (r.ok)
        for (const QString &line : fetchedPrescriptionLog(healthInsuranceClient().prescriptionRecord()))
            m_ui->Memo1->appendPlainText(line);
}

void TForm131::Button55Click()
{
    const CallResult r = fetchPrescription(m_ui.get());
    m_ui->Memo1->clear();
    if (r.ok)
        m_ui->Memo1->setPlainText(fetchedPrescriptionLog(healthInsuranceClient().prescriptionRecord()).join(u'\n'));
}

bool TForm131::Button77Click()
{
    const QString op = operatorKey();
    if (!tellingErrors([&] { handOffLines(op, m_fetch->Edit26->text()); }))
        return false;
    // Said before the dispensing window takes over: which drugs no item of the catalogue
    // matches, and how the dispenser picks one.
    QString unmatched;
    tellingErrors([&] { unmatched = unmatchedHandOverText(unmatchedHandOverRows(op)); });
    if (!unmatched.isEmpty())
        Messages::tell(unmatched, Messages::Icon::Warning);
    if (m_side) {
        HandOffLabels labels;
        labels.nationalCode = m_ui->Edit27->text();
        // The prescription's date only on the paper road, where the window has one.
        if (m_ui->Button57->isHidden() && !m_ui->Edit28->text().isEmpty())
            labels.prescriptionDate = serviceDate(m_ui->Edit28->text());
        labels.councilNumber = m_ui->Edit29->text();
        labels.trackingCode = m_fetch->Edit26->text();
        labels.organisationShare = m_ui->DBEdit1->text();
        labels.sequenceNumber = m_fetch->Edit19->text();
        m_side->showHandOff(labels);
        m_side->typeHandOffPlanCode(PlanCode);
        m_side->setHandOffSource(SourceMarker);
    }
    Button4Click();
    return true;
}

void TForm131::Button78Click()
{
    m_ui->Panel6->hide();
    m_fetch->Button77->setFocus(Qt::OtherFocusReason);
    if (!Button77Click())
        return;
    if (m_side) {
        m_side->setTrackingCode(m_fetch->Edit26->text());
        m_side->setHandOffSource(SourceMarker);
    }
    clearPatientBoxes();
}
