// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/windows/terminal_settings_window.h"

#include "cashdesk/windows/card_payment_window.h"
#include "cashdesk/windows/terminal_registry_part.h"
#include "db/database.h"
#include "platform/computer_name.h"
#include "shell/hidden_settings_code.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_registry.h"
#include "ui_terminal_settings_window.h"
#include "shell/windows/window_leaving.h"

#include <QApplication>

using namespace tarvan;
using namespace tarvan::cashdesk;

namespace {

const QColor CompanyColours[] = {QColor(0, 174, 174), QColor(213, 170, 0), QColor(0, 157, 39)};

// Holds a view's repaints while rows are rewritten one by one, released on every way out.
class DisplayHold
{
public:
    explicit DisplayHold(QWidget *w) : m_w(w) { m_w->setUpdatesEnabled(false); }
    ~DisplayHold() { m_w->setUpdatesEnabled(true); }
    DisplayHold(const DisplayHold &) = delete;
    DisplayHold &operator=(const DisplayHold &) = delete;

private:
    QWidget *m_w;
};

} // namespace

TForm142::TForm142(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm142>())
{
    m_ui->setupUi(this);
    // Esc leaves the window as its "بازگشت" does.
    ::tarvan::windows::leaveOnEscape(this, [this] { Button1Click(); });
    // The design size, grown where the registration page needs more to show every box whole.
    setFixedSize(size().expandedTo(minimumSizeHint()));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    QPalette navy = palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(navy);
    // The panels keep the usual light face on the navy window, so their captions stay readable.
    QPalette light = palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText})
        light.setColor(role, QApplication::palette().color(role));
    for (QWidget *panel : {static_cast<QWidget *>(m_ui->Panel4), static_cast<QWidget *>(m_ui->Panel5),
                           static_cast<QWidget *>(m_ui->Panel6), static_cast<QWidget *>(m_ui->Panel1)}) {
        panel->setAutoFillBackground(true);
        panel->setPalette(light);
    }
    for (int k = 1; k <= 3; ++k)
        companyButton(k)->setStyleSheet(
            QStringLiteral("QRadioButton { background-color: %1; }").arg(CompanyColours[k - 1].name()));
    // A button takes clicks on its mark and caption only: keep it no wider than those.
    for (QRadioButton *b : findChildren<QRadioButton *>())
        b->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_ui->RadioButton13->setChecked(true);
    m_ui->RadioButton14->setEnabled(false);
    m_ui->RadioButton15->setEnabled(false);
    m_ui->pages->setCurrentWidget(m_ui->mainPage);

    // A choice runs when its button becomes checked, by a click or a key.
    const auto onChecked = [this](QRadioButton *b, void (TForm142::*handler)()) {
        connect(b, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };
    onChecked(m_ui->RadioButton13, &TForm142::RadioButton13Click);
    onChecked(m_ui->RadioButton14, &TForm142::RadioButton14Click);
    onChecked(m_ui->RadioButton15, &TForm142::RadioButton15Click);
    onChecked(m_ui->RadioButton1, &TForm142::RadioButton1Click);
    onChecked(m_ui->RadioButton2, &TForm142::RadioButton2Click);
    onChecked(m_ui->RadioButton3, &TForm142::RadioButton3Click);
    onChecked(m_ui->RadioButton4, &TForm142::RadioButton4Click);

    connect(m_ui->Edit3, &QLineEdit::textChanged, this, &TForm142::Edit3Change);
    connect(m_ui->Edit3, &QLineEdit::returnPressed, this, &TForm142::Edit3Enter);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm142::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm142::Button2Click);
    m_registry = new TerminalRegistryPart(this, m_ui.get());
    connect(m_ui->Button9, &QPushButton::clicked, this, &TForm142::Button9Click);
}

TForm142::~TForm142() = default;

void TForm142::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TForm142::FormShow()
{
    m_ui->Edit9->setText(ComputerNameOf());
}

QRadioButton *TForm142::companyButton(int number) const
{
    switch (number) {
    case 1: return m_ui->RadioButton13;
    case 2: return m_ui->RadioButton14;
    case 3: return m_ui->RadioButton15;
    }
    return nullptr;
}

QRadioButton *TForm142::bankButton(int number) const
{
    switch (number) {
    case 1: return m_ui->RadioButton1;
    case 2: return m_ui->RadioButton2;
    case 3: return m_ui->RadioButton3;
    case 4: return m_ui->RadioButton4;
    }
    return nullptr;
}

// Sets a button without running its choice; a checked button of a group can be unchecked.
void TForm142::setChecked(QRadioButton *button, bool checked)
{
    const QSignalBlocker block(button);
    button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(true);
}

void TForm142::ShowForComputer(const QString &computerName)
{
    // The window it was opened from takes the keys back when it is left.
    if (QWidget *opener = QApplication::activeWindow(); opener && opener != this)
        m_opener = opener;
    show();
    raise();
    activateWindow();
    tellingErrors([&] {
        const TerminalButtons b = tarvan::cashdesk::showForComputer(computerName);
        for (int k = 1; k <= 3; ++k)
            setChecked(companyButton(k), b.company == k);
        if (b.company) {
            colourBankPanel(b.company);
            if (b.bank)
                for (int j = 1; j <= 4; ++j)
                    setChecked(bankButton(j), b.bank == j);
        }
        m_registry->showCompanies(b.companies, [computerName] { return activeCompanies(computerName); });
        m_registry->showBanks(b.banks, [computerName] { return activeBanks(computerName); });
    });
}

bool TForm142::registrationShown() const
{
    return m_ui->pages->currentWidget() == m_ui->Panel5;
}

void TForm142::colourBankPanel(int company)
{
    QPalette p = m_ui->Panel1->palette();
    p.setColor(QPalette::Window, CompanyColours[company - 1]);
    m_ui->Panel1->setPalette(p);
}

void TForm142::companyChoice(int number)
{
    DisplayHold hold(m_ui->Panel4);
    m_ui->Edit9->setText(ComputerNameOf());
    tellingErrors([&] {
        const QString computer = ComputerNameOf();
        m_registry->showCompanies(chooseCompany(computer, number),
                      [computer, number] { return activeCompaniesNumbered(computer, number); });
    });
    colourBankPanel(number);
    terminalChanged();
}

void TForm142::terminalChanged()
{
    // The card window already open sends to the terminal chosen here from now on.
    if (posInterfaceShown())
        frmPosInterface()->refreshTerminal();
}

void TForm142::bankChoice(int number)
{
    DisplayHold hold(m_ui->Panel1);
    m_ui->Edit9->setText(ComputerNameOf());
    tellingErrors([&] {
        const QString computer = ComputerNameOf();
        const BankChoice choice = chooseBank(computer, number);
        m_registry->showCompanies(choice.activeCompanies, [computer] { return activeCompanies(computer); });
        if (choice.done) {
            const qint64 company = choice.activeCompanies.first().number;
            m_registry->showBanks(choice.shown, [computer, company, number] {
                return activeBanksNumbered(computer, company, number);
            });
        }
    });
    terminalChanged();
}

void TForm142::RadioButton13Click() { companyChoice(1); }
void TForm142::RadioButton14Click() { companyChoice(2); }
void TForm142::RadioButton15Click() { companyChoice(3); }
void TForm142::RadioButton1Click() { bankChoice(1); }
void TForm142::RadioButton2Click() { bankChoice(2); }
void TForm142::RadioButton3Click() { bankChoice(3); }
void TForm142::RadioButton4Click() { bankChoice(4); }

void TForm142::setRegistrationShown(bool shown)
{
    // The code box stays below the panel and keeps the focus: one more character closes it.
    m_ui->pages->setCurrentWidget(shown ? static_cast<QWidget *>(m_ui->Panel5) : m_ui->mainPage);
}

void TForm142::Edit3Change()
{
    // Any change after the code was accepted closes the registration again.
    if (registrationShown())
        setRegistrationShown(false);
}

void TForm142::Edit3Enter()
{
    if (hiddenSettingsCodeMatches(m_ui->Edit3->text()))
        setRegistrationShown(true);
}

void TForm142::Button1Click()
{
    hide();
    if (m_opener && m_opener->isVisible()) {
        m_opener->raise();
        m_opener->activateWindow();
    }
}

void TForm142::Button2Click()
{
    frmPosInterface()->show();
}

void TForm142::Button9Click()
{
    setRegistrationShown(false);
}

TForm142 *Form142()
{
    return tarvan::windows::single<TForm142>();
}
