// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/main_window.h"

#include "db/database.h"
#include "db/signin_lock.h"
#include "platform/computer_name.h"
#include "platform/keyboard_layout.h"
#include "platform/settings.h"
#include "platform/shell_open.h"
#include "shell/access_code.h"
#include "shell/job_rights.h"
#include "shell/messages.h"
#include "shell/persian_calendar.h"
#include "shell/session.h"
#include "shell/stock_zeroing.h"
#include "shell/tariff_rules.h"
#include "shell/windows/clock_warning_window.h"
#include "shell/windows/main_window_clinic_part.h"
#include "shell/windows/main_window_work_groups_part.h"
#include "shell/windows/opener_table.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_registry.h"
#include "ui_main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <iterator>

using tarvan::Messages;
using tarvan::Session;

namespace {

std::function<void()> &loginOpener()
{
    static std::function<void()> opener;
    return opener;
}

std::function<std::optional<QString>()> &mainWindowCodePrompt()
{
    static std::function<std::optional<QString>()> prompt;
    return prompt;
}

void setTextColour(QWidget *w, const tarvan::Rgb &rgb)
{
    const QColor colour(rgb.red, rgb.green, rgb.blue);
    QPalette p = w->palette();
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

// A control of the form with the name that the rights and the openers know it by. Both are
// spelled from one token, so a control that the form lacks does not compile.
struct NamedControl {
    QLatin1String name;
    QPushButton *Ui::TForm1::*member;
};
#define TARVAN_FORM1_CONTROL(control) NamedControl{QLatin1String(#control), &Ui::TForm1::control}

// A function-key menu entry: its static text and key button open the same window and are
// switched together; the entry is known by its static text.
struct FunctionKeyEntry {
    QLatin1String key;
    NamedControl text;
    NamedControl button;
};

// In the order of the window's actions Action1..Action12 (their shortcuts are in the form).
const FunctionKeyEntry functionKeyEntries[] = {
    {QLatin1String("F1"), TARVAN_FORM1_CONTROL(StaticText6), TARVAN_FORM1_CONTROL(Button6)},
    {QLatin1String("F2"), TARVAN_FORM1_CONTROL(StaticText7), TARVAN_FORM1_CONTROL(Button7)},
    {QLatin1String("F3"), TARVAN_FORM1_CONTROL(StaticText2), TARVAN_FORM1_CONTROL(Button2)},
    {QLatin1String("F4"), TARVAN_FORM1_CONTROL(StaticText3), TARVAN_FORM1_CONTROL(Button3)},
    {QLatin1String("F5"), TARVAN_FORM1_CONTROL(StaticText5), TARVAN_FORM1_CONTROL(Button5)},
    {QLatin1String("F6"), TARVAN_FORM1_CONTROL(StaticText9), TARVAN_FORM1_CONTROL(Button8)},
    {QLatin1String("F7"), TARVAN_FORM1_CONTROL(StaticText4), TARVAN_FORM1_CONTROL(Button10)},
    {QLatin1String("F8"), TARVAN_FORM1_CONTROL(StaticText8), TARVAN_FORM1_CONTROL(Button9)},
    {QLatin1String("F10"), TARVAN_FORM1_CONTROL(StaticText1), TARVAN_FORM1_CONTROL(Button1)},
    {QLatin1String("F11"), TARVAN_FORM1_CONTROL(StaticText10), TARVAN_FORM1_CONTROL(Button4)},
    {QLatin1String("F12"), TARVAN_FORM1_CONTROL(StaticText11), TARVAN_FORM1_CONTROL(Button13)},
    {QLatin1String("F9"), TARVAN_FORM1_CONTROL(StaticText13), TARVAN_FORM1_CONTROL(Button37)},
};

// The buttons of the configuration panel that the site mode shows or hides.
const NamedControl siteModeButtons[] = {
    TARVAN_FORM1_CONTROL(Button12), TARVAN_FORM1_CONTROL(Button14), TARVAN_FORM1_CONTROL(Button16),
    TARVAN_FORM1_CONTROL(Button17), TARVAN_FORM1_CONTROL(Button18), TARVAN_FORM1_CONTROL(Button20),
    TARVAN_FORM1_CONTROL(Button21), TARVAN_FORM1_CONTROL(Button22), TARVAN_FORM1_CONTROL(Button23),
    TARVAN_FORM1_CONTROL(Button24), TARVAN_FORM1_CONTROL(Button25), TARVAN_FORM1_CONTROL(Button26),
    TARVAN_FORM1_CONTROL(Button27), TARVAN_FORM1_CONTROL(Button28), TARVAN_FORM1_CONTROL(Button29),
    TARVAN_FORM1_CONTROL(Button30), TARVAN_FORM1_CONTROL(Button31), TARVAN_FORM1_CONTROL(Button34),
    TARVAN_FORM1_CONTROL(Button36)};

#undef TARVAN_FORM1_CONTROL

static_assert(std::size(functionKeyEntries) == 12, "one entry for each of Action1..Action12");

} // namespace

TForm1::TForm1(QWidget *parent) : QMainWindow(parent), m_ui(std::make_unique<Ui::TForm1>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("نرم افزار تاروان") + QLatin1Char(' ') + QStringLiteral("نسخه 519"));
    setLayoutDirection(Qt::RightToLeft);
    // No close button: the program is left through the exit entry.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    Session &session = Session::instance();
    connect(&session, &Session::clockTicked, m_ui->Edit4, &QLineEdit::setText);
    connect(&session, &Session::dateChanged, this, &TForm1::Button19Click);
    connect(&session, &Session::userChanged, this, &TForm1::showSession);

    connect(m_ui->Edit2, &QLineEdit::textChanged, this, &TForm1::Edit2Change);
    connect(m_ui->Edit4, &QLineEdit::textChanged, this, &TForm1::Edit4Change);
    connect(m_ui->CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
    connect(m_ui->CheckBox4, &QCheckBox::clicked, this, &TForm1::CheckBox4Click);
    connect(m_ui->Button19, &QPushButton::clicked, this, &TForm1::Button19Click);
    m_ui->Memo1->viewport()->installEventFilter(this);
    m_ui->Edit44->installEventFilter(this);
    m_ui->Label22->installEventFilter(this);
    m_ui->Label25->installEventFilter(this);
    m_ui->Label26->installEventFilter(this);

    for (const FunctionKeyEntry &entry : functionKeyEntries) {
        const auto run = [this, &entry] { runEntry(m_ui.get()->*entry.text.member, entry.text.name); };
        connect(m_ui.get()->*entry.text.member, &QPushButton::clicked, this, run);
        connect(m_ui.get()->*entry.button.member, &QPushButton::clicked, this, run);
    }
    connect(m_ui->StaticText12, &QPushButton::clicked, this, &TForm1::StaticText12Click);
    connect(m_ui->Button11, &QPushButton::clicked, this, &TForm1::StaticText12Click);

    const QList<QAction *> actions{m_ui->Action1, m_ui->Action2, m_ui->Action3,  m_ui->Action4,
                                   m_ui->Action5, m_ui->Action6, m_ui->Action7,  m_ui->Action8,
                                   m_ui->Action9, m_ui->Action10, m_ui->Action11, m_ui->Action12};
    for (int i = 0; i < actions.size(); ++i) {
        addAction(actions[i]);
        const FunctionKeyEntry &entry = functionKeyEntries[i];
        connect(actions[i], &QAction::triggered, this,
                [this, &entry] { onActionTriggered(m_ui.get()->*entry.text.member, entry.text.name); });
    }


    m_clinicPanel = new tarvan::windows::ClinicPanelPart(this, m_ui.get());
    m_workGroups = new tarvan::windows::WorkGroupsPart(this, m_ui.get());
    colourWeekDay();
}

TForm1::~TForm1() = default;

void TForm1::setAccessCodePrompt(std::function<std::optional<QString>()> prompt)
{
    mainWindowCodePrompt() = std::move(prompt);
}

void TForm1::setLoginWindowOpener(std::function<void()> opener)
{
    loginOpener() = std::move(opener);
}

void TForm1::applyJobCodeRights(const QSet<QString> &enabledEntries)
{
    for (const FunctionKeyEntry &entry : functionKeyEntries) {
        const bool on = enabledEntries.contains(entry.text.name) || enabledEntries.contains(entry.button.name)
                        || enabledEntries.contains(entry.key);
        (m_ui.get()->*entry.text.member)->setEnabled(on);
        (m_ui.get()->*entry.button.member)->setEnabled(on);
    }
    // The clinic buttons follow the job code, the three spare department buttons (which do
    // nothing when clicked) too; the panel's other buttons keep their state at creation.
    for (const NamedControl &button : siteModeButtons) {
        if (!clinicButtons().contains(button.name))
            continue;
        (m_ui.get()->*button.member)->setEnabled(enabledEntries.contains(button.name));
    }
    m_ui->StaticText12->setEnabled(true);
    m_ui->Button11->setEnabled(true);
}

void TForm1::loginFinished()
{
    m_loginRequested = false;
    showSession();
    if (isVisible())
        FormShow();
    else
        showMaximized(); // FormShow runs with the show
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    m_exiting = false;
    FormShow();
}

void TForm1::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    FormPaint();
}

void TForm1::FormPaint()
{
    m_ui->Edit3->setText(Session::instance().operatorKey());
    if (Session::instance().loginPending() && !m_loginRequested && loginOpener()) {
        m_loginRequested = true;
        // Not from inside the paint: the login window hides this one.
        QTimer::singleShot(0, this, [] {
            if (Session::instance().loginPending() && loginOpener())
                loginOpener()();
        });
    }
}

void TForm1::FormShow()
{
    applySiteMode();
    refreshDate();
    applyWeekDay(false);
    tarvan::tellingErrors([this] {
        const tarvan::PharmacyHours hours = tarvan::readPharmacyHours();
        m_ui->Edit38->setText(hours.opening);
        m_ui->Edit39->setText(hours.closing);
        m_ui->Edit40->setText(hours.kind);
        Session::instance().setPharmacyKind(hours.kind);
    });
    applyTariff();
    tarvan::KeyboardLayout::instance().switchTo(tarvan::KeyboardLayout::English);
    showSession();
}

void TForm1::showSession()
{
    const Session &session = Session::instance();
    m_ui->Edit1->setText(session.pharmacyName());
    m_ui->Edit3->setText(session.operatorKey());
    m_ui->DBEdit1->setText(session.firstName());
    m_ui->DBEdit2->setText(session.familyName());
    m_ui->DBEdit6->setText(session.userName());
    m_ui->DBEdit7->setText(session.jobCode());
    if (m_ui->Edit4->text().isEmpty())
        m_ui->Edit4->setText(session.clockText());
}

void TForm1::applySiteMode()
{
    const Session &session = Session::instance();
    const bool site = session.siteMode();
    m_ui->CheckBox3->setChecked(site);
    m_ui->CheckBox11->setChecked(session.cashierMode());
    m_ui->Edit31->setText(session.scannedFilesFolder());
    m_ui->Edit37->setText(session.picturesFolder());
    // The health centre's own name where the installation gives it.
    const QString centre = tarvan::Settings::value(QStringLiteral("site/healthCentreName")).toString().trimmed();
    m_ui->Button32->setText(centre.isEmpty() ? QStringLiteral("مرکز درماني") : centre);
    // While the work-group browser is open it keeps the clinic panel's place.
    const bool browsing = !m_ui->Panel4->isHidden();
    m_ui->Panel3->setVisible(site && !browsing);
    m_workGroups->setClinicPanelCovered(site && browsing);
    for (const NamedControl &button : siteModeButtons)
        (m_ui.get()->*button.member)->setVisible(site);
    // On by default; an installation without the health centre turns it off.
    m_ui->Button32->setVisible(tarvan::Settings::value(QStringLiteral("site/healthCentre"), true).toBool());
}

void TForm1::refreshDate()
{
    Session &session = Session::instance();
    session.refreshDate();
    const QDate today = session.gregorianDate();
    m_ui->Edit7->setText(QLocale::system().toString(today, QLocale::ShortFormat));
    m_ui->Edit2->setText(session.persianDate());
    tarvan::tellingErrors([this, today] {
        if (tarvan::chequeDueTomorrow(today))
            m_ui->Memo1->setVisible(true);
    });
}

void TForm1::Edit2Change()
{
    const tarvan::DateParts parts = tarvan::splitPersianDateText(m_ui->Edit2->text());
    m_ui->Edit10->setText(parts.day);
    m_ui->Edit12->setText(parts.month);
    if (!parts.monthName.isEmpty())
        m_ui->Edit11->setText(parts.monthName);
}

void TForm1::applyWeekDay(bool midnightRoll)
{
    const QDate today = Session::instance().gregorianDate();
    m_ui->Edit6->setText(tarvan::weekDayNameOf(today));
    if (tarvan::isFriday(today))
        m_ui->CheckBox1->setChecked(true);
    else if (midnightRoll)
        m_ui->CheckBox1->setChecked(m_ui->CheckBox4->isChecked() && m_ui->Edit40->text() != tarvan::PharmacyKindNormal);
    colourWeekDay();
}

void TForm1::applyTariff()
{
    tarvan::TariffInputs in;
    in.friday = tarvan::isFriday(Session::instance().gregorianDate());
    in.manualSwitch = m_ui->CheckBox4->isChecked();
    in.pharmacyKind = m_ui->Edit40->text();
    in.opening = m_ui->Edit38->text();
    in.closing = m_ui->Edit39->text();
    in.now = QTime::fromString(m_ui->Edit4->text(), QStringLiteral("HH:mm:ss"));
    if (!in.now.isValid())
        in.now = Session::instance().now().time();
    if (const auto on = tarvan::nightTariffApplies(in))
        m_ui->CheckBox1->setChecked(*on);
    colourWeekDay();
}

void TForm1::colourWeekDay()
{
    setTextColour(m_ui->Edit6, m_ui->CheckBox1->isChecked() ? tarvan::NightColour : tarvan::NormalColour);
}

void TForm1::CheckBox1Click()
{
    Session::instance().setNightTariff(m_ui->CheckBox1->isChecked());
    colourWeekDay();
}

void TForm1::CheckBox4Click()
{
    applyTariff();
}

void TForm1::Edit4Change()
{
    const QString clock = m_ui->Edit4->text();
    applyTariff();
    if (!m_ui->Memo1->isHidden())
        setTextColour(m_ui->Memo1, tarvan::reminderColourFor(clock));
    if (!clock.isEmpty() && !tarvan::clockTextIsValid(clock)) {
        setEnabled(false);
        tarvan::windows::single<TForm17>()->show();
    }
    // The day itself moves with the session's date-change signal.
}

void TForm1::Button19Click()
{
    refreshDate();
    applyWeekDay(true);
    applyTariff();
    tarvan::KeyboardLayout::instance().switchTo(tarvan::KeyboardLayout::English);
}

void TForm1::Memo1Click()
{
    m_ui->Memo1->setVisible(false);
}

void TForm1::Edit44DblClick()
{
    if (!m_ui->Panel3->isHidden()) {
        m_ui->Panel3->setVisible(false);
        return;
    }
    if (Session::instance().jobCode() != QLatin1String("1")) {
        std::optional<QString> typed;
        if (mainWindowCodePrompt()) {
            typed = mainWindowCodePrompt()();
        } else {
            bool ok = false;
            const QString text = QInputDialog::getText(this, QString(), m_ui->StaticText4->text(),
                                                       QLineEdit::Password, QString(), &ok);
            if (ok)
                typed = text;
        }
        if (!typed || !tarvan::checkManagementAccessCode(*typed))
            return;
    }
    m_ui->Panel3->setVisible(true);
}

bool TForm1::releaseSignIn()
{
    return tarvan::tellingErrors([] { tarvan::db::SignInLock::release(); });
}

void TForm1::StaticText12Click()
{
    if (m_exiting)
        return;
    m_exiting = true;
    // The exit always finishes: a lock that cannot be released is reported, and the server
    // frees it anyway when the connection ends.
    releaseSignIn();
    close();
    QCoreApplication::quit();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (!m_exiting) {
        m_exiting = true;
        releaseSignIn();
    }
    QMainWindow::closeEvent(event);
}

void TForm1::runEntry(const QWidget *text, const QString &entry)
{
    if (!text->isEnabled())
        return;
    tarvan::windows::runOpener(entry);
}

void TForm1::onActionTriggered(const QWidget *text, const QString &entry)
{
    // The keys belong to the window the user works in: while another window of the program
    // is active (or a message was just closed over it) they never reopen a window from here.
    if (Session::instance().loginPending() || QApplication::activeWindow() != this)
        return;
    runEntry(text, entry);
}

void TForm1::Label25Click()
{
    const QString name = tarvan::ComputerNameOf();
    m_ui->Edit43->setText(name);
    const QString managerComputer =
        tarvan::Settings::value(QStringLiteral("workstation/attendanceComputer"), QStringLiteral("H")).toString();
    if (Session::instance().jobCode() == QLatin1String("1") || name == managerComputer)
        tarvan::windows::runOpener(QStringLiteral("Label25"));
}

void TForm1::Label26Click()
{
    const QString address = tarvan::Settings::value(QStringLiteral("site/vendorWebPage")).toString();
    if (!address.isEmpty())
        tarvan::shellOpen(QUrl(address));
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->Edit44 && event->type() == QEvent::MouseButtonDblClick) {
        Edit44DblClick();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_ui->Memo1->viewport())
            Memo1Click();
        else if (watched == m_ui->Label22)
            tarvan::windows::runOpener(QStringLiteral("Label22"));
        else if (watched == m_ui->Label25)
            Label25Click();
        else if (watched == m_ui->Label26)
            Label26Click();
    }
    return QMainWindow::eventFilter(watched, event);
}

TForm1 *Form1()
{
    return tarvan::windows::single<TForm1>();
}
