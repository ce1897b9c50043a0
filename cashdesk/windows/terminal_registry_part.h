// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The terminal settings window's registration lists: the company and bank grids with their
// navigators, the queries that filled them (for the refresh button), and the registration,
// listing and deletion buttons of the hidden panel.
#include "cashdesk/card_terminal_settings.h"

#include <QObject>
#include <functional>

class QStandardItemModel;
class RecordNavigator;
class TForm142;
namespace Ui {
class TForm142;
}

class TerminalRegistryPart : public QObject
{
    Q_OBJECT
public:
    using CompanyQuery = std::function<QList<tarvan::cashdesk::TerminalCompany>()>;
    using BankQuery = std::function<QList<tarvan::cashdesk::TerminalBank>()>;

    TerminalRegistryPart(TForm142 *window, Ui::TForm142 *ui);

    // Shows rows already read and keeps the query that read them for the refresh button.
    void showCompanies(const QList<tarvan::cashdesk::TerminalCompany> &rows, CompanyQuery query);
    void showBanks(const QList<tarvan::cashdesk::TerminalBank> &rows, BankQuery query);

    void Button5Click();  // register company
    void Button6Click();  // this computer's companies
    void Button7Click();  // all companies
    void Button8Click();  // delete every company row
    void Button10Click(); // delete this computer's companies
    void Button11Click(); // all banks
    void Button12Click(); // this computer's banks
    void Button13Click(); // register bank
    void Button14Click(); // delete this computer's banks
    void Button15Click(); // delete every bank row

private:
    void listCompanies(CompanyQuery query);
    void listBanks(BankQuery query);
    bool postCompany(int row, qint64 key);
    bool postBank(int row, qint64 key);
    void showCurrentCompany();
    void showCurrentBank();

    Ui::TForm142 *m_ui;
    QStandardItemModel *m_companyModel = nullptr;
    QStandardItemModel *m_bankModel = nullptr;
    QList<tarvan::cashdesk::TerminalCompany> m_companies;
    QList<tarvan::cashdesk::TerminalBank> m_banks;
    CompanyQuery m_companyQuery;
    BankQuery m_bankQuery;
    RecordNavigator *m_companyNavigator = nullptr;
    RecordNavigator *m_bankNavigator = nullptr;
};
