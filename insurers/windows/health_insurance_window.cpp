// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_insurance_window.h"

#include "db/database.h"
#include "insurers/health_insurance_client.h"
#include "insurers/health_insurance_rules.h"
#include "insurers/health_insurance_settings.h"
#include "insurers/health_insurance_work.h"
#include "insurers/windows/health_insurance_checks_part.h"
#include "insurers/windows/health_insurance_connection_part.h"
#include "insurers/windows/health_insurance_developer_panel.h"
#include "insurers/windows/health_insurance_dispensing_side.h"
#include "insurers/windows/health_insurance_fetch_part.h"
#include "insurers/windows/health_insurance_fetch_wait.h"
#include "insurers/windows/health_insurance_lines.h"
#include "insurers/windows/health_insurance_portal_part.h"
#include "insurers/windows/health_insurance_print_tools.h"
#include "insurers/windows/health_insurance_product_tools.h"
#include "insurers/windows/health_insurance_registration_part.h"
#include "insurers/windows/health_insurance_samad_wait.h"
#include "insurers/windows/health_insurance_sessions.h"
#include "insurers/windows/health_insurance_wait.h"
#include "insurers/windows/health_insurance_token_wait.h"
#include "shell/messages.h"
#include "shell/windows/date_box.h"
#include "shell/session.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_leaving.h"
#include "shell/windows/window_registry.h"
#include "ui_health_insurance_fetch.h"
#include "ui_health_insurance_checks.h"
#include "ui_health_insurance_registration.h"
#include "ui_health_insurance_tools.h"
#include "ui_health_insurance_window.h"

#include <QKeyEvent>
#include <QTimer>

using namespace tarvan;
using namespace tarvan::insurers;

namespace {

const QString Specialty = QStringLiteral(u"تخصص پزشک ويرايش گرديد");

} // namespace

TForm131::TForm131(QWidget *parent)
    : QWidget(parent), Timer1(new QTimer(this)), m_ui(std::make_unique<Ui::TForm131>())
{
    m_ui->setupUi(this);
    m_lines = new HealthLinesPart(m_ui.get(), [this] { return operatorKey(); }, this);
    m_sessions = new HealthSessionsPart(this, m_ui.get());
    m_developer = std::make_unique<HealthDeveloperPanel>(this, m_ui.get());
    m_portal = new HealthPortalPart(this, m_ui.get(), m_lines, m_portalRows, [this] { return operatorKey(); },
                                    [this] { return m_side; });

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &TForm131::Timer1Timer);

    m_ui->ComboBox4->setCurrentIndex(1); // "پزشک"
    m_ui->Edit41->setText(QStringLiteral("doctor"));
    m_ui->Edit5->setText(QStringLiteral("0"));
    tarvan::windows::installDateBox(m_ui->Edit28);
    m_ui->Edit58->setText(QStringLiteral("0"));
    m_ui->StandInNotice->setText(tarvan::health_insurance::StandInNotice);

    m_connection = new HealthConnectionPart(this, m_ui.get(), [this] { Timer1->start(); });

    connect(m_ui->Button4, &QPushButton::clicked, this, &TForm131::Button4Click);
    // Esc, which no key of the window takes, closes the open panel, else leaves as F9 does.
    tarvan::windows::leaveOnEscape(this, [this] { escapeKey(); });
    connect(m_ui->Button79, &QPushButton::clicked, m_sessions, &HealthSessionsPart::Button79Click);
    // The developer buttons ask for the right first; the operations themselves do not.
    m_developer->guard(m_ui->Button23, this, [this] { m_sessions->Button23Click(); });
    m_developer->guard(m_ui->Button12, this, [this] { m_sessions->Button12Click(); });
    m_developer->guard(m_ui->Button17, this, [this] { m_sessions->Button17Click(); });
    m_developer->guard(m_ui->Button7, this, [this] { m_sessions->Button7Click(); });
    m_fetchPart = new HealthFetchPart(this, m_ui.get(), m_lines, m_connection);
    m_checksPart = new HealthChecksPart(this, m_ui.get(), m_lines);
    m_registrationPart = new HealthRegistrationPart(this, m_ui.get(), fetchUi(), m_lines);
    m_tools = std::make_unique<Ui::HealthInsuranceTools>();
    auto *toolsHolder = new QWidget(this);
    m_tools->setupUi(toolsHolder);
    m_productTools = new HealthProductTools(this, m_tools.get(), m_lines);
    m_printTools = new HealthPrintTools(this, m_tools.get(), m_lines);
    delete toolsHolder;

    healthInsuranceClient().setRunner([this](const std::function<void()> &call) {
        runBehindWaitWindow(call, Form149()->isVisible() || Form151()->isVisible() || Form150()->isVisible(), isVisible() ? this : nullptr);
    });
}

TForm131::~TForm131() = default;

Ui::HealthInsuranceFetch *TForm131::fetchUi() const
{
    return m_fetchPart->fetchUi();
}

QString TForm131::patientFirstName() const
{
    return m_ui->Edit75->text();
}

QString TForm131::patientFamilyName() const
{
    return m_ui->Edit77->text();
}

Ui::HealthInsuranceChecks *TForm131::checksUi() const
{
    return m_checksPart->checksUi();
}

Ui::HealthInsuranceRegistration *TForm131::registrationUi() const
{
    return m_registrationPart->registrationUi();
}

void TForm131::setPrescriberParty(const QString &contractingParty)
{
    m_ui->Edit61->setText(contractingParty);
}

QString TForm131::operatorKey() const
{
    return m_side ? m_side->operatorKey() : Session::instance().operatorKey();
}

void TForm131::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_ui->StandInNotice->setVisible(healthInsuranceClient().servedByStandIn());
    m_developer->close();
    Timer1->start();
}

void TForm131::hideEvent(QHideEvent *event)
{
    // A start-up not yet begun does not run for a window that is gone.
    Timer1->stop();
    QWidget::hideEvent(event);
}

void TForm131::openFromDispensing()
{
    m_openedFromDispensing = true;
    show();
    raise();
    activateWindow();
    m_lines->reload();
}

void TForm131::reloadLines()
{
    m_lines->reload();
}

void TForm131::clearPatientBoxes()
{
    for (QLineEdit *box : {m_ui->Edit68, m_ui->Edit28, m_ui->Edit40, m_ui->Edit29, m_ui->Edit27})
        box->clear();
}

void TForm131::setPatientSerial(const QString &serial)
{
    m_ui->Edit27->setText(serial);
}

void TForm131::setSpecialtyEdited(bool edited)
{
    m_ui->Label73->setText(edited ? Specialty : QString());
}

void TForm131::loadSettingsBoxes()
{
    m_connection->loadSettingsBoxes();
}

bool TForm131::tellMissingSettings()
{
    const QString missing = missingHealthSettingsText(m_connection->shownSettings());
    if (missing.isEmpty())
        return false;
    Messages::tell(missing, Messages::Icon::Warning);
    return true;
}

// --- keys ------------------------------------------------------------------------------

void TForm131::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // F7 shows the portal panel; while it shows, F1 and F9 are its buttons.
    if (key == Qt::Key_F7) {
        m_portal->F7Key();
        return;
    }
    if (m_portal->portalKey(key) || (key == Qt::Key_F8 && m_productTools->F8Key()))
        return;
    const QList<std::pair<int, std::function<void()>>> actions{
        {Qt::Key_F1, [this] { m_fetchPart->F1Key(); }},
        {Qt::Key_F3, [this] { m_checksPart->SearchPanelClick(); }},
        {Qt::Key_F4, [this] { m_registrationPart->F4Key(); }},
        {Qt::Key_F5, [this] { m_checksPart->F5Key(); }},
        {Qt::Key_F9, [this] { F9Key(); }},
        {Qt::Key_F6, [this] { m_developer->toggle(); }},
    };
    for (const auto &[actionKey, action] : actions)
        if (key == actionKey) {
            action();
            return;
        }
    QWidget::keyPressEvent(event);
}

void TForm131::escapeKey()
{
    if (m_productTools->closeOpenPanel())
        return;
    if (!m_ui->Panel8->isHidden())
        m_ui->Panel8->hide();
    else if (!m_ui->Panel11->isHidden())
        m_ui->Panel11->hide();
    else if (!m_ui->Panel13->isHidden())
        m_ui->Panel13->hide();
    else if (!m_ui->Panel15->isHidden())
        m_developer->close();
    else if (!m_ui->Panel14->isHidden())
        m_registrationPart->Button38Click();
    else
        Button4Click();
}

void TForm131::F9Key()
{
    if (!m_ui->Panel11->isHidden())
        m_ui->Panel11->hide();
    else if (!m_ui->Panel13->isHidden())
        m_ui->Panel13->hide();
    else
        Button4Click();
}

// --- return ----------------------------------------------------------------------------

void TForm131::Button4Click()
{
    m_ui->Label35->clear();
    bool handOff = false;
    tellingErrors([&] {
        deleteKeylessLines(m_portalRows);
        m_portalRows.clear();
        handOff = hasHandOffRows(operatorKey());
    });
    m_lines->reload();
    m_ui->Edit5->setText(QStringLiteral("0"));
    m_developer->close();
    for (QWidget *w : {static_cast<QWidget *>(m_ui->Panel2), static_cast<QWidget *>(checksUi()->Button36),
                       static_cast<QWidget *>(checksUi()->Button65)})
        w->hide();
    // The side panels a person opened close with the window: opened again, it shows none of
    // them, and panels left open from one visit and opened on the next would stack past the
    // screen. The settings' access code is not kept typed.
    for (QWidget *panel : {m_ui->Panel8, m_ui->Panel11, m_ui->Panel14, m_ui->Panel16})
        panel->hide();
    m_ui->Edit35->clear();
    // Back to the window that opened this one: the dispensing window, else the main window.
    const bool toDispensing = m_openedFromDispensing && m_side;
    m_openedFromDispensing = false;
    close();
    if (toDispensing)
        m_side->returnFromHealthInsurance(handOff);
    else
        tarvan::windows::returnToMainWindow(this);
}

void TForm131::lookUpPrescriber(const QString &serial, const QString &councilNumber, const QString &group,
                                const QString &word, const QString &visitDigits)
{
    loadSettingsBoxes();
    m_ui->Edit27->setText(serial);
    m_ui->Edit29->setText(councilNumber);
    m_ui->ComboBox4->setCurrentText(group);
    m_ui->Edit41->setText(word);
    m_ui->Edit28->setText(shownDate(visitDigits));
    m_sessions->Button7Click();
}

void TForm131::setProgress(int value)
{
    m_ui->ProgressBar1->setValue(value);
}

void TForm131::Timer1Timer()
{
    Timer1->stop();
    m_ui->Edit71->setText(QStringLiteral("0"));
    // A flag left by an earlier road must not stop this start-up.
    m_ui->Edit58->setText(QStringLiteral("0"));
    const QString op = operatorKey();
    if (!tellingErrors([&] { deleteHandOffRows(op); }))
        return;
    m_lines->reload();
    m_ui->Panel17->show();
    setProgress(10);
    if (!tellingErrors([] { clearHealthSessionColumns(); }))
        return;
    for (QLineEdit *box : {m_ui->Edit28, m_ui->Edit40, m_ui->Edit29, m_ui->Edit27, m_ui->Edit70})
        box->clear();
    // A new session starts without the last patient: names, age, summary and totals.
    for (QLineEdit *box : {m_ui->Edit75, m_ui->Edit77, m_ui->Edit76, m_ui->Edit38, m_ui->Edit68, m_ui->Edit69,
                           m_ui->DBEdit9, m_ui->DBEdit10, m_ui->DBEdit1, m_checksPart->checksUi()->Edit42})
        box->clear();
    for (QLabel *label : {m_ui->Label35, m_ui->Label70, m_ui->Label77, m_ui->Label82})
        label->clear();
    m_ui->Memo4->clear();
    m_connection->setStopped({});
    m_registrationPart->forgetViewedList();
    if (!tellingErrors([&] { deleteHealthLines(op); }))
        return;
    m_lines->reload();
    loadSettingsBoxes();
    if (m_side) {
        m_ui->Edit29->setText(m_side->prescriberNumber());
        m_ui->Edit28->setText(shownDate(visitDigits(m_side->visitDate())));
    }
    m_ui->Edit5->setText(QStringLiteral("1"));
    setProgress(20);

    // Settings nobody has entered yet are no failure of the service: the person is told
    // once what is missing and how to enter it, and the window waits for the settings.
    if (const QString missing = missingHealthSettingsText(m_connection->shownSettings()); !missing.isEmpty()) {
        m_ui->Panel17->hide();
        m_ui->Label35->setText(missing.section(u'\n', 0, 0));
        m_connection->setStopped(missing);
        Messages::tell(missing, Messages::Icon::Warning);
        return;
    }
    m_sessions->Button23Click();
    if (m_ui->Edit58->text() == QLatin1String("1")) {
        m_ui->Edit58->setText(QStringLiteral("0"));
        m_connection->setStopped(m_ui->Label35->text());
        return;
    }
    setProgress(30);
    m_sessions->Button12Click();
    if (m_ui->Edit58->text() == QLatin1String("1")) {
        m_ui->Edit58->setText(QStringLiteral("0"));
        m_connection->setStopped(m_ui->Label35->text());
        return;
    }
    setProgress(50);
    if (!tellingErrors([] { clearHealthSessionColumns(); }))
        return;
    for (QLineEdit *box : {m_ui->Edit28, m_ui->Edit40, m_ui->Edit29})
        box->clear();
    if (!tellingErrors([&] { deleteUnitCodes(op); }))
        return;
    m_ui->Button44->hide();
    checksUi()->Button36->hide();
    m_ui->Button56->show();
    m_ui->Button57->show();
    checksUi()->Button65->show();
    m_connection->setConnected();
    setProgress(100);
    m_ui->Panel17->hide();
    // The window keeps the keyboard, whatever the opener did after showing it.
    raise();
    activateWindow();
    m_ui->Edit27->setFocus(Qt::OtherFocusReason);
}

TForm131 *Form131()
{
    return tarvan::windows::single<TForm131>();
}
