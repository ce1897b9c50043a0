// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/windows/terminal_registry_part.h"

#include "cashdesk/windows/record_navigator.h"
#include "cashdesk/windows/terminal_settings_window.h"
#include "db/database.h"
#include "db/text_fold.h"
#include "db/typed_number.h"
#include "platform/computer_name.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_terminal_settings_window.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStandardItemModel>

using namespace tarvan;
using namespace tarvan::cashdesk;

namespace {

const QString DeleteAllCompaniesQuestion =
    QStringLiteral("شرکتهاي پوز همه کامپيوترها حذف شوند؟");
const QString DeleteAllBanksQuestion = QStringLiteral("بانکهاي پوز همه کامپيوترها حذف شوند؟");
const QString NoCompanyRowMessage = QStringLiteral("ابتدا شرکت بانک را در جدول شرکتها انتخاب کنيد");

// The computer's network name is Latin: the message names it only as this one or another.
QString companySaved(const QString &name, qint64 number, const QString &computer)
{
    return QStringLiteral("شرکت پوز «%1» با شماره %2 براي %3 ثبت شد.")
        .arg(name)
        .arg(number)
        .arg(computer == ComputerNameOf() ? QStringLiteral("اين کامپيوتر") : QStringLiteral("کامپيوتر ديگري"));
}

QString bankSaved(const QString &bank, qint64 number, const QString &company, const QString &address, const QString &port)
{
    QString said = QStringLiteral("بانک «%1» با شماره %2 براي شرکت «%3» ثبت شد").arg(bank).arg(number).arg(company);
    if (!address.isEmpty())
        said += QStringLiteral("؛ نشاني پوز: %1").arg(address);
    if (!port.isEmpty())
        said += QStringLiteral("، درگاه: %1").arg(port);
    return said + QLatin1Char('.');
}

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

} // namespace

TerminalRegistryPart::TerminalRegistryPart(TForm142 *window, Ui::TForm142 *ui) : QObject(window), m_ui(ui)
{
    m_companyModel = new QStandardItemModel(0, 5, this);
    m_companyModel->setHorizontalHeaderLabels({QStringLiteral("#"), ui->Label1->text(), ui->Label9->text(),
                                               ui->Label2->text(), QStringLiteral("*")});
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
            &TerminalRegistryPart::showCurrentCompany);
    connect(m_ui->DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TerminalRegistryPart::showCurrentBank);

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
    connect(ui->Button5, &QPushButton::clicked, this, &TerminalRegistryPart::Button5Click);
    connect(ui->Button6, &QPushButton::clicked, this, &TerminalRegistryPart::Button6Click);
    connect(ui->Button7, &QPushButton::clicked, this, &TerminalRegistryPart::Button7Click);
    connect(ui->Button8, &QPushButton::clicked, this, &TerminalRegistryPart::Button8Click);
    connect(ui->Button10, &QPushButton::clicked, this, &TerminalRegistryPart::Button10Click);
    connect(ui->Button11, &QPushButton::clicked, this, &TerminalRegistryPart::Button11Click);
    connect(ui->Button12, &QPushButton::clicked, this, &TerminalRegistryPart::Button12Click);
    connect(ui->Button13, &QPushButton::clicked, this, &TerminalRegistryPart::Button13Click);
    connect(ui->Button14, &QPushButton::clicked, this, &TerminalRegistryPart::Button14Click);
    connect(ui->Button15, &QPushButton::clicked, this, &TerminalRegistryPart::Button15Click);
}

void TerminalRegistryPart::listCompanies(CompanyQuery query)
{
    if (!query)
        return;
    tellingErrors([&] { showCompanies(query(), query); });
}

void TerminalRegistryPart::listBanks(BankQuery query)
{
    if (!query)
        return;
    tellingErrors([&] { showBanks(query(), query); });
}

void TerminalRegistryPart::showCompanies(const QList<TerminalCompany> &rows, CompanyQuery query)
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

void TerminalRegistryPart::showBanks(const QList<TerminalBank> &rows, BankQuery query)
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

void TerminalRegistryPart::showCurrentCompany()
{
    const int row = m_ui->DBGrid1->currentIndex().row();
    const bool has = row >= 0 && row < m_companies.size();
    m_ui->DBEdit37->setText(has ? m_companies.at(row).computer : QString());
    m_ui->DBEdit38->setText(has ? m_companies.at(row).name : QString());
    m_ui->DBEdit39->setText(has ? QString::number(m_companies.at(row).number) : QString());
}

void TerminalRegistryPart::showCurrentBank()
{
    const int row = m_ui->DBGrid2->currentIndex().row();
    const bool has = row >= 0 && row < m_banks.size();
    m_ui->DBEdit1->setText(has ? m_banks.at(row).companyName : QString());
    m_ui->DBEdit2->setText(has ? m_banks.at(row).bankName : QString());
    m_ui->DBEdit3->setText(has ? m_banks.at(row).ipAddress : QString());
}

void TerminalRegistryPart::Button5Click()
{
    const QString name = foldInput(m_ui->Edit1->text());
    if (name.isEmpty() || m_ui->Edit2->text().isEmpty())
        return;
    const std::optional<qint64> number = numberOrTell(m_ui->Edit2->text());
    if (!number)
        return;
    const QString computer = ComputerNameOf();
    m_ui->Edit9->setText(computer);
    if (tellingErrors([&] { registerCompany(computer, name, *number); }))
        Messages::tell(companySaved(name, *number, computer), Messages::Icon::Information);
    listCompanies([computer] { return companiesOf(computer); });
}

void TerminalRegistryPart::Button13Click()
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
    const TerminalCompany company = m_companies.at(row);
    const QString bank = foldInput(m_ui->Edit4->text()), address = foldInput(m_ui->Edit5->text()),
                  port = foldInput(m_ui->Edit7->text());
    if (tellingErrors([&] { registerBank(company, bank, address, *number, port, foldInput(m_ui->Edit8->text())); }))
        Messages::tell(bankSaved(bank, *number, company.name, address, port), Messages::Icon::Information);
    const QString computer = ComputerNameOf();
    m_ui->Edit9->setText(computer);
    listBanks([computer] { return banksOf(computer); });
}

void TerminalRegistryPart::Button6Click()
{
    const QString computer = ComputerNameOf();
    m_ui->Edit9->setText(computer);
    listCompanies([computer] { return companiesOf(computer); });
}

void TerminalRegistryPart::Button7Click()
{
    listCompanies(&allCompanies);
}

void TerminalRegistryPart::Button12Click()
{
    const QString computer = ComputerNameOf();
    m_ui->Edit9->setText(computer);
    listBanks([computer] { return banksOf(computer); });
}

void TerminalRegistryPart::Button11Click()
{
    listBanks(&allBanks);
}

void TerminalRegistryPart::Button10Click()
{
    tellingErrors([&] {
        const QString computer = ComputerNameOf();
        deleteCompaniesOf(computer);
        listCompanies([computer] { return companiesOf(computer); });
    });
}

void TerminalRegistryPart::Button8Click()
{
    // Every computer's rows go: ask first.
    if (!Messages::ask(DeleteAllCompaniesQuestion))
        return;
    tellingErrors([&] {
        deleteAllCompanies();
        listCompanies(&allCompanies);
    });
}

void TerminalRegistryPart::Button14Click()
{
    tellingErrors([&] {
        const QString computer = ComputerNameOf();
        deleteBanksOf(computer);
        listBanks([computer] { return banksOf(computer); });
    });
}

void TerminalRegistryPart::Button15Click()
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

bool TerminalRegistryPart::postCompany(int row, qint64 key)
{
    const std::optional<qint64> number = numberCell(m_companyModel, row, 3);
    if (!number)
        return false;
    TerminalCompany c{key, textCell(m_companyModel, row, 2), textCell(m_companyModel, row, 1), *number,
                      textCell(m_companyModel, row, 4)};
    if (!tellingErrors([&] { saveCompany(c); }))
        return false;
    Messages::tell(companySaved(c.name, c.number, c.computer), Messages::Icon::Information);
    listCompanies(m_companyQuery);
    return true;
}

bool TerminalRegistryPart::postBank(int row, qint64 key)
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
    if (!tellingErrors([&] { saveBank(b); }))
        return false;
    Messages::tell(bankSaved(b.bankName, b.bankNumber, b.companyName, b.ipAddress, b.port), Messages::Icon::Information);
    listBanks(m_bankQuery);
    return true;
}
