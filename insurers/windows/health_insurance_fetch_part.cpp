// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "insurers/windows/health_insurance_fetch_part.h"
#include "insurers/windows/health_insurance_fetch_wait.h"
#include "insurers/windows/health_insurance_lines.h"
#include "insurers/windows/health_insurance_registration_part.h"
#include "insurers/windows/health_insurance_developer_panel.h"
#include "insurers/windows/health_insurance_sessions.h"
#include "insurers/windows/health_insurance_window.h"
#include "insurers/windows/page_style.h"
#include "shell/messages.h"
#include "ui_health_insurance_fetch.h"
#include "ui_health_insurance_window.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace tarvan::insurers {

namespace {

// The plan code and the source marker the dispensing window receives from this window.
const QString PlanCode = QString::number(plan_names::HealthInsuranceHandOffCode);
const QString SourceMarker = QStringLiteral("K");

} // namespace

HealthFetchPart::HealthFetchPart(TForm131 *window, Ui::TForm131 *ui, HealthLinesPart *lines,
                                 HealthConnectionPart *connection)
    : QObject(window), m_window(window), m_ui(ui), m_fetch(std::make_unique<Ui::HealthInsuranceFetch>()),
      m_lines(lines), m_connection(connection)
{
    auto *holder = new QWidget(window);
    m_fetch->setupUi(holder);
    // Each control goes to the panel it belongs to.
    m_ui->Panel6Layout->addWidget(m_fetch->ResultContents);
    m_ui->Panel9Buttons->insertWidget(m_ui->Panel9Buttons->indexOf(m_ui->ButtonsSpacer), m_fetch->Button77);
    m_ui->DeveloperButtons->addWidget(m_fetch->Button55, 2, 0);
    delete holder;

    connect(m_ui->Edit27, &QLineEdit::returnPressed, this, &HealthFetchPart::Edit27Enter);
    connect(m_ui->Edit70, &QLineEdit::returnPressed, this, &HealthFetchPart::Edit70Enter);
    connect(m_ui->Button57, &QPushButton::clicked, this, &HealthFetchPart::Button57Click);
    connect(m_fetch->Button19, &QPushButton::clicked, this, &HealthFetchPart::Button19Click);
    connect(m_fetch->Button77, &QPushButton::clicked, this, &HealthFetchPart::Button77Click);
    connect(m_fetch->Button78, &QPushButton::clicked, this, &HealthFetchPart::Button78Click);
    m_window->developer()->guard(m_fetch->Button55, this, [this] { Button55Click(); });
}

HealthFetchPart::~HealthFetchPart() = default;

QString HealthFetchPart::operatorKey() const
{
    return m_window->operatorKey();
}

void HealthFetchPart::F1Key()
{
    // With a registration's result shown F1 hands it over; otherwise it registers.
    if (!m_ui->Panel6->isHidden()) {
        m_fetch->Button78->setFocus(Qt::OtherFocusReason);
        Button78Click();
    } else {
        m_window->registration()->registerByF1();
    }
}

void HealthFetchPart::Edit27Enter()
{
    m_ui->Edit70->setFocus(Qt::OtherFocusReason);
}

void HealthFetchPart::Edit70Enter()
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

void HealthFetchPart::Button57Click()
{
    m_window->update();
    TForm151 *wait = Form151();
    connect(wait, &TForm151::due, this, &HealthFetchPart::fetchByPrintCode, Qt::UniqueConnection);
    wait->start();
}

void HealthFetchPart::fetchByPrintCode()
{
    m_window->update();
    // The import runs whatever the citizen session answered.
    m_window->sessions()->Button17Click();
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

void HealthFetchPart::Button84Click()
{
    const CallResult r = fetchPrescription(m_ui);
    // A refused fetch leaves the lines and the header as they were.
    if (!r.ok)
        return;
    const auto &answer = healthInsuranceClient().prescriptionRecord();
    if (!tellingErrors([&] { replaceWithFetchedLines(operatorKey(), answer); }))
        return;
    m_window->registration()->forgetViewedList();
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

void HealthFetchPart::Button19Click()
{
    const CallResult r = fetchPrescription(m_ui);
    if (r.ok)
        for (const QString &line : fetchedPrescriptionLog(healthInsuranceClient().prescriptionRecord()))
            m_ui->Memo1->appendPlainText(line);
}

void HealthFetchPart::Button55Click()
{
    const CallResult r = fetchPrescription(m_ui);
    m_ui->Memo1->clear();
    if (r.ok)
        m_ui->Memo1->setPlainText(fetchedPrescriptionLog(healthInsuranceClient().prescriptionRecord()).join(u'\n'));
}

bool HealthFetchPart::Button77Click()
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
    if (DispensingSide *side = m_window->dispensingSide()) {
        HandOffLabels labels;
        labels.nationalCode = m_ui->Edit27->text();
        // The prescription's date only on the paper road, where the window has one.
        if (m_ui->Button57->isHidden() && !m_ui->Edit28->text().isEmpty())
            labels.prescriptionDate = serviceDate(m_ui->Edit28->text());
        labels.councilNumber = m_ui->Edit29->text();
        labels.trackingCode = m_fetch->Edit26->text();
        labels.organisationShare = m_ui->DBEdit1->text();
        labels.sequenceNumber = m_fetch->Edit19->text();
        side->showHandOff(labels);
        side->typeHandOffPlanCode(PlanCode);
        side->setHandOffSource(SourceMarker);
    }
    m_window->Button4Click();
    return true;
}

void HealthFetchPart::Button78Click()
{
    m_ui->Panel6->hide();
    m_fetch->Button77->setFocus(Qt::OtherFocusReason);
    if (!Button77Click())
        return;
    if (DispensingSide *side = m_window->dispensingSide()) {
        side->setTrackingCode(m_fetch->Edit26->text());
        side->setHandOffSource(SourceMarker);
    }
    m_window->clearPatientBoxes();
}

} // namespace tarvan::insurers
