// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/social_security_window.h"

#include "db/database.h"
#include "db/text_fold.h"
#include "insurers/hand_over_rows.h"
#include "insurers/national_code.h"
#include "insurers/social_security_prints.h"
#include "insurers/social_security_client.h"
#include "insurers/social_security_eligibility.h"
#include "insurers/social_security_handback.h"
#include "insurers/social_security_settings.h"
#include "insurers/social_security_work.h"
#include "insurers/windows/developer_access.h"
#include "insurers/windows/health_insurance_wait.h"
#include "insurers/windows/social_security_archive_part.h"
#include "insurers/windows/social_security_developer_part.h"
#include "insurers/windows/social_security_eligibility_wait.h"
#include "insurers/windows/social_security_credentials_part.h"
#include "insurers/windows/social_security_lines.h"
#include "insurers/windows/social_security_lines_part.h"
#include "insurers/windows/social_security_paper_part.h"
#include "insurers/windows/social_security_registration_part.h"
#include "insurers/windows/social_security_unit_code_part.h"
#include "insurers/windows/social_security_side.h"
#include "insurers/windows/social_security_token_wait.h"
#include "insurers/windows/wait_window.h"
#include "platform/social_security_service.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_leaving.h"
#include "shell/windows/window_registry.h"
#include "ui_social_security_window.h"
#include "shell/windows/entry_keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>

using namespace tarvan;
using namespace tarvan::insurers;

namespace {

const QString Otc = QStringLiteral("OTC");
const QString NoHead = QStringLiteral(u"براي اين کد رهگيري نسخه اي در سامانه تامين اجتماعي يافت نشد");
const QString BadTrackingCode = QStringLiteral(u"کد رهگيري بايد فقط رقم باشد");
// The social-security sale takes only a national code whose check digit is right: a wrong
// one is refused here, before the service is asked or anything is handed over.
const QString WrongCodeNotHanded = insurers::WrongNationalCode + QStringLiteral(u"؛ آن را درست کنيد. چيزي منتقل نشد.");

} // namespace

TForm148::TForm148(QWidget *parent)
    : QWidget(parent), Timer1(new QTimer(this)), Timer2(new QTimer(this)), m_ui(std::make_unique<Ui::TForm148>())
{
    m_ui->setupUi(this);
    m_lines = new SocialLinesPart(this);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &TForm148::Timer1Timer);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setSingleShot(true);
    Timer2->setInterval(20);
    connect(Timer2, &QTimer::timeout, this, &TForm148::Timer2Timer);

    // The side panels share one scrolled column, shown while one of them is.
    for (QWidget *panel : sidePanels())
        panel->installEventFilter(this);

    m_credentials = new SocialCredentialsPart(this);
    connect(m_ui->Edit2, &QLineEdit::textChanged, this, &TForm148::Edit2Change);
    connect(m_ui->Edit2, &QLineEdit::returnPressed, this, [this] { m_ui->Edit24->setFocus(); });
    connect(m_ui->Edit24, &QLineEdit::returnPressed, this, &TForm148::Button50Click);

    // The person who presses "توکن" learns that the token was taken; the windows that press it
    // for their own calls go on without a word.
    connect(m_ui->Button1, &QPushButton::clicked, this, [this] {
        if (Button1Click())
            Messages::tell(QStringLiteral(u"توکن تامين اجتماعي گرفته شد و براي درخواست هاي بعدي نگه داشته مي شود."),
                           Messages::Icon::Information);
    });
    connect(m_ui->Button2, &QPushButton::clicked, this, [this] { m_ui->Panel1->hide(); });
    connect(m_ui->Button3, &QPushButton::clicked, this, [this] { m_ui->Panel1->show(); });
    connect(m_ui->Button5, &QPushButton::clicked, this, &TForm148::Button5Click);
    connect(m_ui->Button26, &QPushButton::clicked, this, &TForm148::Button26Click);
    connect(m_ui->Button50, &QPushButton::clicked, this, &TForm148::Button50Click);
    connect(m_ui->Button14, &QPushButton::clicked, this, &TForm148::Button14Click);
    connect(m_ui->Button61, &QPushButton::clicked, this, [this] { m_ui->Panel16->hide(); });
    connect(m_ui->Button21, &QPushButton::clicked, this, [this] { m_ui->Panel8->hide(); });
    connect(m_ui->Button38, &QPushButton::clicked, this, [this] {
        m_ui->RichEdit1->clear();
        m_ui->Panel10->hide();
        update();
    });
    connect(m_ui->Button28, &QPushButton::clicked, this, &TForm148::Button28Click);
    connect(m_ui->Button39, &QPushButton::clicked, this, &TForm148::Button39Click);
    connect(m_ui->Button43, &QPushButton::clicked, this, &TForm148::Button43Click);
    for (QCheckBox *flag : {m_ui->CH_ShowInput, m_ui->CH_ShowOutput, m_ui->CH_TestMode})
        connect(flag, &QCheckBox::toggled, this, [this] {
            socialSecurityClient().setFlags({m_ui->CH_ShowInput->isChecked(), m_ui->CH_ShowOutput->isChecked(),
                                             m_ui->CH_TestMode->isChecked()});
        });
    m_unitCodes = new SocialUnitCodePart(this);
    m_registration = new SocialRegistrationPart(this);
    m_archive = new SocialArchivePart(this);
    m_developer = new SocialDeveloperPart(this);
    m_paper = new SocialPaperPart(this);
    connect(m_lines, &SocialLinesPart::lineShown, m_paper, &SocialPaperPart::showLine);
    // Esc, which no key of the window takes, leaves as F9 does.
    tarvan::windows::leaveOnEscape(this, [this] { F9Key(); });

    socialSecurityClient().setRunner([this](const std::function<void()> &call) {
        const bool active = isActiveWindow();
        runBehindWaitWindow(call, Form147()->isVisible() || Form146()->isVisible());
        // The wait window hands the keyboard back only when the window manager says so; a
        // message told right after the call must find this window active, or it would give
        // the keyboard back to another window when it closes.
        if (active && isVisible() && !isActiveWindow()) {
            activateWindow();
            QElapsedTimer waited;
            waited.start();
            while (!isActiveWindow() && waited.elapsed() < ActivationWaitMs)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    });
}

TForm148::~TForm148()
{
    // The controls go before the window does; a focus change on the way must not reach them.
    disconnect(qApp, &QApplication::focusChanged, m_lines, nullptr);
}

void TForm148::setAccessCodePrompt(std::function<std::optional<QString>()> prompt)
{
    m_accessCodePrompt = std::move(prompt);
}

QString TForm148::operatorKey() const
{
    return m_side ? m_side->operatorKey() : Session::instance().operatorKey();
}

void TForm148::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_ui->lblStandIn->setVisible(social_security::socialSecurityService()->isStandIn());
    m_ui->Edit24->clear();
    Timer1->start();
}

void TForm148::hideEvent(QHideEvent *event)
{
    Timer1->stop();
    Timer2->stop();
    // The next opening starts on the lines, without the last result or archive search.
    for (QWidget *panel : {m_ui->Panel2, m_ui->Panel10})
        panel->hide();
    m_archive->cover(false);
    QWidget::hideEvent(event);
}

void TForm148::openFromDispensing(bool paperAllowed, qint64 tokenAge)
{
    m_ui->Button24->setVisible(paperAllowed);
    m_ui->Edit10->setText(QString::number(tokenAge));
    show();
    raise();
    activateWindow();
    // A window already shown starts its start-up again.
    Timer1->stop();
    Timer1->start();
}

void TForm148::clearNationalCode()
{
    m_ui->Edit2->clear();
}

// --- start-up -----------------------------------------------------------------------------

void TForm148::clearHeader()
{
    for (QLineEdit *box : {m_ui->EdoctorFirstName, m_ui->EdoctorLastName, m_ui->EdoctorFullName, m_ui->dEocId,
                           m_ui->EdocSpec, m_ui->EprescDate, m_ui->EpatientFirstName, m_ui->EpatientLastName,
                           m_ui->EIsSpecialPatient, m_ui->EcustName, m_ui->ERegStatus, m_ui->EHeadEprscId})
        box->clear();
    m_ui->mcomments->clear();
}

void TForm148::Timer1Timer()
{
    Timer1->stop();
    clearHeader();
    // A new session starts without the last prescription's totals.
    for (QLineEdit *box : {m_ui->TotalPrice, m_ui->TotalOrganisation, m_ui->TotalInsured, m_ui->TotalSubsidy})
        box->clear();
    m_ui->E_RequestId->clear();
    if (m_side && m_side->saleType() != Otc)
        m_ui->EprescDate->setText(shownPrescriptionDate(m_side->visitDigits()));
    m_ui->Edit3->setText(QStringLiteral("0"));
    m_ui->Edit20->setText(QStringLiteral("0"));
    m_ui->Edit21->clear();
    m_ui->dEocId->setText(socialDoctorId(m_side ? m_side->doctorField() : QString()));
    m_credentials->showSaved();
    const QString key = operatorKey();
    tellingErrors([&] { prepareSocialWork(key); });
    m_lines->reloadLines();
    if (m_lines->model()->rowCount() == 0)
        m_ui->Edit2->setFocus();
    else
        m_ui->Button30->setFocus();
    if (m_side && !m_side->tokenClockRunning())
        Form147()->start();
    m_ui->Edit21->setText(m_side ? m_side->nationalCode() : QString());
    Timer2->start();
}

void TForm148::Timer2Timer()
{
    Timer2->stop();
    if (!m_side)
        return;
    m_side->fillEmptyTokenLabel();
    if (!m_side->tokenClockRunning())
        Form147()->start();
}

// --- token and credentials ----------------------------------------------------------------

bool TForm148::Button1Click()
{
    const SocialCredentials credentials = m_credentials->entered();
    // Credentials nobody has entered yet: say which and how, rather than the service's refusal.
    if (const QString missing = missingSocialCredentialsText(credentials); !missing.isEmpty()) {
        Messages::tell(missing, Messages::Icon::Warning);
        if (m_side)
            m_side->hideMessagePanel();
        return false;
    }
    SocialSecurityClient &client = socialSecurityClient();
    client.setFlags({m_ui->CH_ShowInput->isChecked(), m_ui->CH_ShowOutput->isChecked(),
                     m_ui->CH_TestMode->isChecked()});
    const QString error = client.fetchToken(credentials);
    if (!error.isEmpty())
        Messages::tell(socialTokenFailure(error), Messages::Icon::Error);
    if (m_side)
        m_side->hideMessagePanel();
    return error.isEmpty();
}

QList<QWidget *> TForm148::sidePanels() const
{
    return {m_ui->Panel1, m_ui->Panel2, m_ui->Panel8, m_ui->Panel16, m_ui->Panel10};
}

namespace {
// The side column's width when no wide panel is open.
constexpr int SideWidth = 360;
} // namespace

bool TForm148::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        if (auto *panel = qobject_cast<QWidget *>(watched); panel && sidePanels().contains(panel)) {
            const QList<QWidget *> panels = sidePanels();
            m_ui->SideScroll->setVisible(
                std::any_of(panels.begin(), panels.end(), [](const QWidget *p) { return !p->isHidden(); }));
            // The credentials lie in two rows, all of them in sight: the side column widens
            // for them while they are open.
            if (panel == m_ui->Panel1)
                m_ui->SideScroll->setMinimumWidth(panel->isHidden() ? SideWidth
                                                                    : std::max(SideWidth, panel->sizeHint().width() + 24));
            // A panel just shown opens at its top.
            if (event->type() == QEvent::ShowToParent)
                QTimer::singleShot(0, this, [this, panel] { m_ui->SideScroll->verticalScrollBar()->setValue(panel->y()); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- header, fetch and lines --------------------------------------------------------------

void TForm148::Button5Click()
{
    clearHeader();
}

void TForm148::Edit2Change()
{
    if (m_ui->Edit2->text().isEmpty()) {
        m_ui->Edit24->clear();
        m_ui->Label39->clear();
    } else {
        m_ui->Label39->setText(QString::number(m_ui->Edit2->text().size()));
    }
}

void TForm148::Button50Click()
{
    const QString nationalCode = foldDigits(m_ui->Edit2->text()).trimmed();
    const QString trackingCode = foldDigits(m_ui->Edit24->text()).trimmed();
    if (trackingCode.isEmpty() || !std::all_of(trackingCode.begin(), trackingCode.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        })) {
        Messages::tell(BadTrackingCode, Messages::Icon::Warning);
        m_ui->Edit24->setFocus();
        return;
    }
    if (!insurers::nationalCodeValid(nationalCode.left(10))) {
        Messages::tell(WrongCodeNotHanded, Messages::Icon::Warning);
        m_ui->Edit2->setFocus();
        return;
    }
    clearHeader();
    m_ui->E_HeadEprscId->clear();
    const QString key = operatorKey();
    if (!tellingErrors([&] { deleteSocialHeads(key); }))
        return;
    social_security::TGetHeadPrescsOut heads;
    const SocialReply reply = socialSecurityClient().headsByTrackingCode(nationalCode, trackingCode, heads);
    if (!reply.granted()) {
        tellSocialRefusal(reply);
        return;
    }
    if (const std::optional<QString> bad = badHeadsReply(heads)) {
        Messages::tell(*bad, Messages::Icon::Error);
        return;
    }
    if (heads.Count == 0 || heads.Heads.isEmpty()) {
        Messages::tell(NoHead, Messages::Icon::Warning);
        return;
    }
    const social_security::THeadPresc &h = heads.Heads.first();
    const QList<std::pair<QLineEdit *, QString>> fields{
        {m_ui->EHeadEprscId, h.HeadEprscId},         {m_ui->E_HeadEprscId, h.HeadEprscId},
        {m_ui->EdoctorFirstName, h.doctorFirstName}, {m_ui->EdoctorLastName, h.doctorLastName},
        {m_ui->EdoctorFullName, h.doctorFullName},   {m_ui->dEocId, h.docId},
        {m_ui->EdocSpec, h.docSpec},                 {m_ui->EprescDate, shownPrescriptionDate(h.prescDate)},
        {m_ui->EpatientFirstName, h.patientFirstName}, {m_ui->EpatientLastName, h.patientLastName},
        {m_ui->EIsSpecialPatient, h.IsSpecialPatient}, {m_ui->EcustName, h.custName},
        {m_ui->ERegStatus, h.RegStatus}};
    for (const auto &[box, value] : fields)
        box->setText(foldInput(value));
    m_ui->mcomments->setPlainText(foldInput(h.comments));
    m_lines->Button6Click();
}

// --- keys and leaving -----------------------------------------------------------------------

void TForm148::keyPressEvent(QKeyEvent *event)
{
    // Keys that press a button of a part.
    const QList<std::pair<int, QPushButton *>> buttons{
        {Qt::Key_F1, m_ui->Button9},   {Qt::Key_F4, m_ui->Button23},  {Qt::Key_F8, m_ui->Button12},
        {Qt::Key_F5, m_ui->Button24},  {Qt::Key_F11, m_ui->Button31}, {Qt::Key_F12, m_ui->Button30},
    };
    static const QList<std::pair<int, void (TForm148::*)()>> keys{
        {Qt::Key_F7, &TForm148::Button14Click},
        {Qt::Key_F9, &TForm148::F9Key},
        {Qt::Key_F10, &TForm148::Button28Click},
        {Qt::Key_F6, &TForm148::toggleDeveloperPanel},
    };
    const auto isKey = [event](const auto &k) { return k.first == event->key(); };
    const auto button = std::find_if(buttons.begin(), buttons.end(), isKey);
    // What a key starts reads the lines as they are saved.
    if (button != buttons.end() || std::any_of(keys.begin(), keys.end(), isKey))
        m_lines->model()->submit();
    if (button != buttons.end() && event->modifiers() == Qt::NoModifier) {
        // The opener hides the paper button for a sale without prescription.
        if (!(button->second == m_ui->Button24 && m_ui->Button24->isHidden()))
            button->second->click();
        return;
    }
    if (!windows::runKeyAction(this, keys, event))
        QWidget::keyPressEvent(event);
}

void TForm148::Button14Click()
{
    m_ui->Panel16->show();
    m_ui->Edit53->setFocus();
}

void TForm148::F9Key()
{
    if (!m_ui->Panel16->isHidden())
        m_ui->Button61->click();
    else if (!m_ui->Panel8->isHidden())
        m_ui->Button21->click();
    else
        m_ui->Button26->click();
}

void TForm148::toggleDeveloperPanel()
{
    if (!m_ui->Panel2->isHidden()) {
        m_ui->Panel2->hide();
        return;
    }
    if (developerRightGranted(this, m_accessCodePrompt))
        m_ui->Panel2->show();
}

void TForm148::Button26Click()
{
    returnToDispensing(m_ui->Edit20->text() == QLatin1String("1") ? SocialSecuritySide::PlanStep::Apply
                                                                   : SocialSecuritySide::PlanStep::None);
}

void TForm148::returnToDispensing(SocialSecuritySide::PlanStep step)
{
    Timer2->stop();
    m_ui->Label41->hide();
    close();
    if (m_side)
        m_side->returnFromSocialSecurity(step);
    else
        tarvan::windows::returnToMainWindow(this);
}

// --- eligibility ----------------------------------------------------------------------------

void TForm148::Button28Click()
{
    const bool silent = m_ui->Edit9->text() == QLatin1String("1");
    m_ui->Panel10->setVisible(!silent);
    m_ui->RichEdit1->clear();
    social_security::TPatientInfoOut info;
    const SocialReply reply = socialSecurityClient().patientInfo(foldDigits(m_ui->Edit2->text()).trimmed(), info);
    const EligibilityAnswer answer = eligibilityAnswer(reply, info);
    m_ui->RichEdit1->setPlainText(answer.text);
    // A birth date the dispensing window cannot take leaves its box and the age as they were.
    if (answer.birthDate && m_side) {
        m_side->setBirthDate(*answer.birthDate);
        m_ui->Label41->show();
        m_ui->Label41->setText(m_side->registryAge(answer.entitled ? answer.birthDate : std::nullopt));
    }
    if (m_side)
        m_side->showEligibilityText(m_ui->RichEdit1->toPlainText());
    if (!silent) {
        m_ui->Button38->setFocus();
        return;
    }
    // A refusal leaves what the dispenser typed.
    if (answer.granted && m_side) {
        m_side->setPatientNames(foldInput(answer.firstName), foldInput(answer.lastName));
        if (answer.birthDate)
            m_side->setBirthDate(*answer.birthDate);
    }
    m_ui->RichEdit1->clear();
}

void TForm148::silentEligibilityCheck(const QString &nationalCode)
{
    m_ui->Edit2->setText(foldDigits(nationalCode));
    if (m_side && !m_side->tokenClockRunning()) {
        m_side->startTokenClock();
        m_credentials->showSaved();
        Button1Click();
    }
    m_ui->Edit9->setText(QStringLiteral("1"));
    Button28Click();
    m_ui->Edit9->clear();
    update();
}

// --- hand-back --------------------------------------------------------------------------------

void TForm148::Button39Click()
{
    handBack(false);
}

void TForm148::Button43Click()
{
    handBack(true);
}

void TForm148::handBack(bool fromResultPanel)
{
    if (!insurers::nationalCodeValid(foldDigits(m_ui->Edit2->text()).trimmed().left(10))) {
        Messages::tell(WrongCodeNotHanded, Messages::Icon::Warning);
        return;
    }
    if (fromResultPanel)
        m_ui->RichEdit1->clear();
    const QString key = operatorKey();
    const QString requestId = m_ui->E_RequestId->text();
    if (!tellingErrors([&] {
            handBackSocialLines(key, requestId, fromResultPanel ? HandBackFrom::ResultPanel : HandBackFrom::LinesPanel);
        }))
        return;
    // Drugs the catalogue has no item for would reach the dispensing window as rows nothing
    // can be taken from: the dispenser is told which, and how to pick their items.
    QString unmatched;
    tellingErrors([&] { unmatched = unmatchedHandOverText(unmatchedHandOverRows(key)); });
    if (!unmatched.isEmpty())
        Messages::tell(unmatched, Messages::Icon::Warning);
    if (m_side) {
        SocialSecuritySide::HandBackLabels labels;
        labels.nationalCode = m_ui->Edit2->text();
        labels.doctorCode = socialHandBackDoctorCode(m_ui->dEocId->text());
        labels.requestId = requestId;
        labels.doctorName = m_ui->EdoctorFullName->text();
        if (fromResultPanel)
            labels.prescriptionDate = m_ui->Edit18->text();
        else if (m_ui->Button24->isHidden() && !m_ui->EprescDate->text().isEmpty())
            labels.prescriptionDate = prescriptionDateDigits(m_ui->EprescDate->text()).left(8);
        labels.organisationShare = m_ui->TotalOrganisation->text();
        m_side->showHandBack(labels);
    }
    m_ui->Panel10->hide();
    // F9 and this button's own step ask for the same plan: it is applied once, and from this
    // button the serial box then continues by itself.
    SocialSecuritySide::PlanStep step = SocialSecuritySide::PlanStep::None;
    if (m_ui->Edit20->text() == QLatin1String("1"))
        step = fromResultPanel ? SocialSecuritySide::PlanStep::Apply : SocialSecuritySide::PlanStep::ApplyAndContinue;
    returnToDispensing(step);
}

TForm148 *Form148()
{
    return tarvan::windows::single<TForm148>();
}
