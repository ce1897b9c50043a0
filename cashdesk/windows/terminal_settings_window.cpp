// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/windows/terminal_settings_window.h"

#include "cashdesk/windows/card_payment_window.h"
#include "cashdesk/windows/record_navigator.h"
#include "db/database.h"
#include "db/text_fold.h"
#include "db/typed_number.h"
#include "platform/computer_name.h"
#include "shell/hidden_settings_code.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_registry.h"
#include "ui_terminal_settings_window.h"
#include "shell/windows/window_leaving.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStandardItemModel>

using namespace tarvan;
using namespace tarvan::cashdesk;

namespace {

const QColor CompanyColours[] = {QColor(0, 174, 174), QColor(213, 170, 0), QColor(0, 157, 39)};

const QString DeleteAllCompaniesQuestion =
    QStringLiteral("شرکتهاي پوز همه کامپيوترها حذف شوند؟");
const QString DeleteAllBanksQuestion = QStringLiteral("بانکهاي پوز همه کامپيوترها حذف شوند؟");
const QString NoCompanyRowMessage = QStringLiteral("ابتدا شرکت بانک را در جدول شرکتها انتخاب کنيد");

QString notAWholeNumber(const QString &text)
{
    return QStringLiteral("«%1» عدد صحيح معتبر نيست").arg(text);
}

// A whole number typed into a registration box; a message and nullopt when it is none.
std::optional<qint64> numberOrTell(const QString &typed)
{
    const std::optional<qint64> n = parseWholeNumber(typed);
    if (!n)
        Messages::tell(notAWholeNumber(typed), Messages::Icon::Error);
    return n;
}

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
    setFixedSize(size());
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

    m_companyModel = new QStandardItemModel(0, 5, this);
    m_companyModel->setHorizontalHeaderLabels({QStringLiteral("#"), m_ui->Label1->text(), m_ui->Label9->text(),
                                               m_ui->Label2->text(), QStringLiteral("*")});
    m_ui->DBGrid1->setModel(m_companyModel);
    m_bankModel = new QStandardItemModel(0, 10, this);
    m_bankModel->setHorizontalHeaderLabels({QString(), QStringLiteral("نام کامپيوتر"), QStringLiteral("کد شرکت"),
                                            QStringLiteral("نام شرکت"), QStringLiteral("نام بانک"),
                                            QStringLiteral("IP"), QStringLiteral("کد بانک"), QStringLiteral("فعال"),
                                            QStringLiteral(u"شماره درگاه"), QStringLiteral(u"شماره فاکتور")});
    m_ui->DBGrid2->setModel(m_bankModel);
    m_ui->DBGrid2->setColumnHidden(0, true);
    for (QTableView *grid : {m_ui->DBGrid1, m_ui->DBGrid2})
        grid->horizontalHeader()->setStretchLastSection(true);
    connect(m_ui->DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TForm142::showCurrentCompany);
    connect(m_ui->DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TForm142::showCurrentBank);

    const auto ui = m_ui.get();
    m_companyNavigator = new RecordNavigator(
        m_ui->DBGrid1, m_companyModel,
        {ui->Nav1First, ui->Nav1Prior, ui->Nav1Next, ui->Nav1Last, ui->Nav1Insert, ui->Nav1Delete, ui->Nav1Edit,
         ui->Nav1Post, ui->Nav1Cancel, ui->Nav1Refresh},
        {[this](int row, qint64 key) { return postCompany(row, key); },
         [this](qint64 key) {
             tellingErrors([&] { deleteCompany(key); });
             listCompanies(m_companyQuery);
         },
         [this] { listCompanies(m_companyQuery); }},
        this);
    m_bankNavigator = new RecordNavigator(
        m_ui->DBGrid2, m_bankModel,
        {ui->Nav2First, ui->Nav2Prior, ui->Nav2Next, ui->Nav2Last, ui->Nav2Insert, ui->Nav2Delete, ui->Nav2Edit,
         ui->Nav2Post, ui->Nav2Cancel, ui->Nav2Refresh},
        {[this](int row, qint64 key) { return postBank(row, key); },
         [this](qint64 key) {
             tellingErrors([&] { deleteBank(key); });
             listBanks(m_bankQuery);
         },
         [this] { listBanks(m_bankQuery); }},
        this);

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
    connect(m_ui->Button5, &QPushButton::clicked, this, &TForm142::Button5Click);
    connect(m_ui->Button6, &QPushButton::clicked, this, &TForm142::Button6Click);
    connect(m_ui->Button7, &QPushButton::clicked, this, &TForm142::Button7Click);
    connect(m_ui->Button8, &QPushButton::clicked, this, &TForm142::Button8Click);
    connect(m_ui->Button9, &QPushButton::clicked, this, &TForm142::Button9Click);
    connect(m_ui->Button10, &QPushButton::clicked, this, &TForm142::Button10Click);
    connect(m_ui->Button11, &QPushButton::clicked, this, &TForm142::Button11Click);
    connect(m_ui->Button12, &QPushButton::clicked, this, &TForm142::Button12Click);
    connect(m_ui->Button13, &QPushButton::clicked, this, &TForm142::Button13Click);
    connect(m_ui->Button14, &QPushButton::clicked, this, &TForm142::Button14Click);
    connect(m_ui->Button15, &QPushButton::clicked, this, &TForm142::Button15Click);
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
    show();
    raise();
    activateWindow();
    try {
        const TerminalButtons b = tarvan::cashdesk::showForComputer(computerName);
        for (int k = 1; k <= 3; ++k)
            setChecked(companyButton(k), b.company == k);
        if (b.company) {
            colourBankPanel(b.company);
            if (b.bank)
                for (int j = 1; j <= 4; ++j)
                    setChecked(bankButton(j), b.bank == j);
        }
        showCompanies(b.companies, [computerName] { return activeCompanies(computerName); });
        showBanks(b.banks, [computerName] { return activeBanks(computerName); });
    } catch (const db::DbError &e) {
        tellDbError(e);
    }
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
    try {
        const QString computer = ComputerNameOf();
        showCompanies(chooseCompany(computer, number),
                      [computer, number] { return activeCompaniesNumbered(computer, number); });
    } catch (const db::DbError &e) {
        tellDbError(e);
    }
    colourBankPanel(number);
}

void TForm142::bankChoice(int number)
{
    DisplayHold hold(m_ui->Panel1);
    m_ui->Edit9->setText(ComputerNameOf());
    try {
        const QString computer = ComputerNameOf();
        const BankChoice choice = chooseBank(computer, number);
        showCompanies(choice.activeCompanies, [computer] { return activeCompanies(computer); });
        if (choice.done) {
            const qint64 company = choice.activeCompanies.first().number;
            showBanks(choice.shown, [computer, company, number] {
                return activeBanksNumbered(computer, company, number);
            });
        }
    } catch (const db::DbError &e) {
        tellDbError(e);
    }
}

void TForm142::RadioButton13Click() { companyChoice(1); }
void TForm142::RadioButton14Click() { companyChoice(2); }
void TForm142::RadioButton15Click() { companyChoice(3); }
void TForm142::RadioButton1Click() { bankChoice(1); }
void TForm142::RadioButton2Click() { bankChoice(2); }
void TForm142::RadioButton3Click() { bankChoice(3); }
void TForm142::RadioButton4Click() { bankChoice(4); }

void TForm142::listCompanies(CompanyQuery query)
{
    if (!query)
        return;
    tellingErrors([&] { showCompanies(query(), query); });
}

void TForm142::listBanks(BankQuery query)
{
    if (!query)
        return;
    tellingErrors([&] { showBanks(query(), query); });
}

void TForm142::showCompanies(const QList<TerminalCompany> &rows, CompanyQuery query)
{
    m_companyQuery = std::move(query);
    m_companies = rows;
    m_companyModel->removeRows(0, m_companyModel->rowCount());
    for (const TerminalCompany &c : rows) {
        QList<QStandardItem *> items{new QStandardItem(QString::number(c.key)), new QStandardItem(c.name),
                                     new QStandardItem(c.computer), new QStandardItem(QString::number(c.number)),
                                     new QStandardItem(c.active)};
        items.first()->setData(c.key, RecordNavigator::KeyRole);
        m_companyModel->appendRow(items);
    }
    m_companyNavigator->browse();
    if (!rows.isEmpty())
        m_ui->DBGrid1->setCurrentIndex(m_companyModel->index(0, 0));
    showCurrentCompany();
}

void TForm142::showBanks(const QList<TerminalBank> &rows, BankQuery query)
{
    m_bankQuery = std::move(query);
    m_banks = rows;
    m_bankModel->removeRows(0, m_bankModel->rowCount());
    for (const TerminalBank &b : rows) {
        QList<QStandardItem *> items{new QStandardItem(QString::number(b.key)),
                                     new QStandardItem(b.computer),
                                     new QStandardItem(QString::number(b.companyNumber)),
                                     new QStandardItem(b.companyName),
                                     new QStandardItem(b.bankName),
                                     new QStandardItem(b.ipAddress),
                                     new QStandardItem(QString::number(b.bankNumber)),
                                     new QStandardItem(QString::number(b.active)),
                                     new QStandardItem(b.port),
                                     new QStandardItem(b.invoiceNumber)};
        items.first()->setData(b.key, RecordNavigator::KeyRole);
        m_bankModel->appendRow(items);
    }
    m_bankNavigator->browse();
    if (!rows.isEmpty())
        m_ui->DBGrid2->setCurrentIndex(m_bankModel->index(0, 1));
    showCurrentBank();
}

void TForm142::showCurrentCompany()
{
    const int row = m_ui->DBGrid1->currentIndex().row();
    const bool has = row >= 0 && row < m_companies.size();
    m_ui->DBEdit37->setText(has ? m_companies.at(row).computer : QString());
    m_ui->DBEdit38->setText(has ? m_companies.at(row).name : QString());
    m_ui->DBEdit39->setText(has ? QString::number(m_companies.at(row).number) : QString());
}

void TForm142::showCurrentBank()
{
    const int row = m_ui->DBGrid2->currentIndex().row();
    const bool has = row >= 0 && row < m_banks.size();
    m_ui->DBEdit1->setText(has ? m_banks.at(row).companyName : QString());
    m_ui->DBEdit2->setText(has ? m_banks.at(row).bankName : QString());
    m_ui->DBEdit3->setText(has ? m_banks.at(row).ipAddress : QString());
}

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
}

void TForm142::Button2Click()
{
    frmPosInterface()->show();
}

void TForm142::Button9Click()
{
    setRegistrationShown(false);
}

void TForm142::Button5Click()
{
    const QString name = foldInput(m_ui->Edit1->text());
    if (name.isEmpty() || m_ui->Edit2->text().isEmpty())
        return;
    const std::optional<qint64> number = numberOrTell(m_ui->Edit2->text());
    if (!number)
        return;
    const QString computer = ComputerNameOf();
    m_ui->Edit9->setText(computer);
    try {
        registerCompany(computer, name, *number);
        listCompanies([computer] { return companiesOf(computer); });
    } catch (const db::DbError &e) {
        tellDbError(e);
    }
}

void TForm142::Button13Click()
{
    if (m_ui->Edit4->text().isEmpty() || m_ui->Edit5->text().isEmpty() || m_ui->Edit6->text().isEmpty())
        return;
    const int row = m_ui->DBGrid1->currentIndex().row();
    if (row < 0 || row >= m_companies.size()) {
        Messages::tell(NoCompanyRowMessage, Messages::Icon::Warning);
        return;
    }
    const std::optional<qint64> number = numberOrTell(m_ui->Edit6->text());
    if (!number)
        return;
    try {
        registerBank(m_companies.at(row), foldInput(m_ui->Edit4->text()), foldInput(m_ui->Edit5->text()), *number,
                     foldInput(m_ui->Edit7->text()), foldInput(m_ui->Edit8->text()));
        const QString computer = ComputerNameOf();
        m_ui->Edit9->setText(computer);
        listBanks([computer] { return banksOf(computer); });
    } catch (const db::DbError &e) {
        tellDbError(e);
    }
}

void TForm142::Button6Click()
{
    const QString computer = ComputerNameOf();
    m_ui->Edit9->setText(computer);
    listCompanies([computer] { return companiesOf(computer); });
}

void TForm142::Button7Click()
{
    listCompanies(&allCompanies);
}

void TForm142::Button12Click()
{
    const QString computer = ComputerNameOf();
    m_ui->Edit9->setText(computer);
    listBanks([computer] { return banksOf(computer); });
}

void TForm142::Button11Click()
{
    listBanks(&allBanks);
}

void TForm142::Button10Click()
{
    try {
        const QString computer = ComputerNameOf();
        deleteCompaniesOf(computer);
        listCompanies([computer] { return companiesOf(computer); });
    } catch (const db::DbError &e) {
        tellDbError(e);
    }
}

void TForm142::Button8Click()
{
    // Every computer's rows go: ask first.
    if (!Messages::ask(DeleteAllCompaniesQuestion))
        return;
    tellingErrors([&] {
        deleteAllCompanies();
        listCompanies(&allCompanies);
    });
}

void TForm142::Button14Click()
{
    try {
        const QString computer = ComputerNameOf();
        deleteBanksOf(computer);
        listBanks([computer] { return banksOf(computer); });
    } catch (const db::DbError &e) {
        tellDbError(e);
    }
}

void TForm142::Button15Click()
{
    if (!Messages::ask(DeleteAllBanksQuestion))
        return;
    tellingErrors([&] {
        deleteAllBanks();
        listBanks(&allBanks);
    });
}

namespace {

// A number cell of a grid row: empty is 0; anything else must be a whole number.
std::optional<qint64> numberCell(const QStandardItemModel *model, int row, int column)
{
    const QString typed = model->item(row, column)->text();
    if (typed.trimmed().isEmpty())
        return 0;
    return numberOrTell(typed);
}

QString textCell(const QStandardItemModel *model, int row, int column)
{
    return foldInput(model->item(row, column)->text());
}

} // namespace

bool TForm142::postCompany(int row, qint64 key)
{
    const std::optional<qint64> number = numberCell(m_companyModel, row, 3);
    if (!number)
        return false;
    TerminalCompany c{key, textCell(m_companyModel, row, 2), textCell(m_companyModel, row, 1), *number,
                      textCell(m_companyModel, row, 4)};
    try {
        saveCompany(c);
    } catch (const db::DbError &e) {
        tellDbError(e);
        return false;
    }
    listCompanies(m_companyQuery);
    return true;
}

bool TForm142::postBank(int row, qint64 key)
{
    const std::optional<qint64> company = numberCell(m_bankModel, row, 2);
    const std::optional<qint64> bank = company ? numberCell(m_bankModel, row, 6) : std::nullopt;
    const std::optional<qint64> mark = bank ? numberCell(m_bankModel, row, 7) : std::nullopt;
    if (!mark)
        return false;
    TerminalBank b{key,
                   textCell(m_bankModel, row, 1),
                   *company,
                   textCell(m_bankModel, row, 3),
                   textCell(m_bankModel, row, 4),
                   textCell(m_bankModel, row, 5),
                   *bank,
                   *mark,
                   textCell(m_bankModel, row, 8),
                   textCell(m_bankModel, row, 9)};
    try {
        saveBank(b);
    } catch (const db::DbError &e) {
        tellDbError(e);
        return false;
    }
    listBanks(m_bankQuery);
    return true;
}

TForm142 *Form142()
{
    return tarvan::windows::single<TForm142>();
}
