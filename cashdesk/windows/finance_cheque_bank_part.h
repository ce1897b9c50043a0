// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The finance window's cheque and bank panel: the cheque list with its date range and
// report, the cheque print panel, and the bank accounts with their withdrawals, deposits,
// reversals, report and emptying.
#include "cashdesk/bank_accounts.h"
#include "cashdesk/cheque_register.h"

#include <QObject>

namespace Ui {
class TForm71;
}
namespace tarvan::cashdesk {
class ChequeModel;
class BankModel;
class DatePickerGroup;
} // namespace tarvan::cashdesk
class TForm71;

class FinanceChequeBankPart : public QObject
{
    Q_OBJECT
public:
    explicit FinanceChequeBankPart(TForm71 *window);

    void setUpChequePanel();
    void setUpBankPanel();
    const QList<tarvan::cashdesk::Cheque> &listedCheques() const;
    const QList<tarvan::cashdesk::BankRow> &bankRows() const;
    void rebuildChequeDate();
    void accessCodeEntered();

    void Button9Click();  // F12: the cheque and bank panel
    void Button23Click(); // F9: hide it
    void Button25Click(); // F2: cheque report
    void Button24Click(); // F4: cheque print panel
    void Button30Click(); // F1: print the cheque
    void Button31Click(); // F9: leave the cheque print panel
    void Button26Click(); // F1: withdraw from the bank
    void Button27Click(); // F5: deposit to the bank
    void Button28Click(); // reverse the current bank row
    void Button29Click(); // F3: bank report
    void Button32Click(); // empty the bank's ledger

private:
    void showCheques(QList<tarvan::cashdesk::Cheque> list);
    void filterCheques();
    void rebuildChequeAmount();
    QString bankName() const;
    void loadBank(bool firstRow = false);
    void chequeToBankPanel();
    void setBankMode(bool free);
    void freeOperation(bool deposit);

    TForm71 *m_window;
    Ui::TForm71 *m_ui;
    tarvan::cashdesk::ChequeModel *m_cheques = nullptr;
    tarvan::cashdesk::BankModel *m_bank = nullptr;
    tarvan::cashdesk::DatePickerGroup *m_bankDate = nullptr;
    QString m_chequeFigures; // the amount in figures with its prefix and "RLS"
    QString m_chequeProblem; // why the amount has no words; empty when it has them
};
