// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cashdesk/card_terminal_settings.h"

#include <QWidget>
#include <functional>
#include <memory>

class QRadioButton;
class RecordNavigator;
class QStandardItemModel;

namespace Ui {
class TForm142;
}

// Card-terminal settings of this computer: the active company and bank, and (behind the
// hidden-settings access code) the registration of companies and banks.
class TForm142 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm142(QWidget *parent = nullptr);
    ~TForm142() override;

    // Opens the window (not modal) and sets its buttons from the marks stored for the
    // computer. The cash box, the card-payment window and the dispensing window open it here.
    void ShowForComputer(const QString &computerName);

    // Whether the registration panel is shown.
    bool registrationShown() const;

public slots:
    void FormShow();
    void RadioButton13Click();
    void RadioButton14Click();
    void RadioButton15Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void Edit3Change();
    void Edit3Enter();
    void Button1Click();  // back: hides the window
    void Button2Click();  // shows the card-payment window
    void Button5Click();  // register company
    void Button6Click();  // this computer's companies
    void Button7Click();  // all companies
    void Button8Click();  // delete every company row
    void Button9Click();  // hides the registration panel
    void Button10Click(); // delete this computer's companies
    void Button11Click(); // all banks
    void Button12Click(); // this computer's banks
    void Button13Click(); // register bank
    void Button14Click(); // delete this computer's banks
    void Button15Click(); // delete every bank row

protected:
    void showEvent(QShowEvent *event) override;

private:
    void companyChoice(int number);
    void bankChoice(int number);
    using CompanyQuery = std::function<QList<tarvan::cashdesk::TerminalCompany>()>;
    using BankQuery = std::function<QList<tarvan::cashdesk::TerminalBank>()>;
    // Shows rows already read and keeps the query that read them for the refresh button.
    void showCompanies(const QList<tarvan::cashdesk::TerminalCompany> &rows, CompanyQuery query);
    void showBanks(const QList<tarvan::cashdesk::TerminalBank> &rows, BankQuery query);
    void listCompanies(CompanyQuery query);
    void listBanks(BankQuery query);
    bool postCompany(int row, qint64 key);
    bool postBank(int row, qint64 key);
    void showCurrentCompany();
    void showCurrentBank();
    void colourBankPanel(int company);
    QRadioButton *companyButton(int number) const;
    QRadioButton *bankButton(int number) const;
    void setChecked(QRadioButton *button, bool checked);
    void setRegistrationShown(bool shown);

    std::unique_ptr<Ui::TForm142> m_ui;
    QStandardItemModel *m_companyModel = nullptr;
    QStandardItemModel *m_bankModel = nullptr;
    QList<tarvan::cashdesk::TerminalCompany> m_companies;
    QList<tarvan::cashdesk::TerminalBank> m_banks;
    CompanyQuery m_companyQuery;
    BankQuery m_bankQuery;
    RecordNavigator *m_companyNavigator = nullptr;
    RecordNavigator *m_bankNavigator = nullptr;
};

TForm142 *Form142();
