// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <optional>

namespace tarvan::cashdesk {

// Card-terminal settings per computer: companies (SHERKATPOS) and their banks, i.e.
// terminals (BANKPOS). Every choice touches only the rows of its own computer name; "first"
// means the lowest row key.

struct TerminalCompany {
    qint64 key = 0;      // primar
    QString computer;    // NAMEPZB
    QString name;        // NAMEPZ
    qint64 number = 0;   // TARIFH
    QString active;      // GROHKAR, "1" or "0"
};

struct TerminalBank {
    qint64 key = 0;             // primar
    QString computer;           // NAME
    qint64 companyNumber = 0;   // b1
    QString companyName;        // a1
    QString bankName;           // a2
    QString ipAddress;          // a3
    qint64 bankNumber = 0;      // b2
    qint64 active = 0;          // b3
    QString port;               // COD1, as typed
    QString invoiceNumber;      // NAME2, as typed
};

// The terminal the computer's card payments go to: its first bank row with b3 = 1.
std::optional<TerminalBank> activeTerminal(const QString &computer);

QList<TerminalCompany> activeCompanies(const QString &computer);
QList<TerminalBank> activeBanks(const QString &computer);
// The rows the choices show: the computer's active companies numbered `number`, and its
// active banks numbered `bank` of company `company`.
QList<TerminalCompany> activeCompaniesNumbered(const QString &computer, qint64 number);
QList<TerminalBank> activeBanksNumbered(const QString &computer, qint64 company, qint64 bank);
QList<TerminalCompany> companiesOf(const QString &computer);
QList<TerminalCompany> allCompanies();
QList<TerminalBank> banksOf(const QString &computer);
QList<TerminalBank> allBanks();

// Makes the computer's first company numbered `number` its only active one (none when it has
// no such company); bank marks are untouched. One transaction. Returns the active company
// rows numbered `number` (what the company boxes show).
QList<TerminalCompany> chooseCompany(const QString &computer, int number);

// Within the computer's active company T, makes its first bank numbered `number` the only
// active bank of the computer (none when T has no such bank). Without an active company
// nothing changes. One transaction.
struct BankChoice {
    bool done = false;                      // false: no active company, nothing changed
    QList<TerminalCompany> activeCompanies; // the active company rows read
    QList<TerminalBank> shown;              // active banks of T numbered `number`
};
BankChoice chooseBank(const QString &computer, int number);

// What the settings window shows when it is opened for a computer: the active company's
// number (1 to 3, else 0) and, when the active bank belongs to that company, its bank
// number (1 to 4, else 0). The marks found stay as they are; only surplus marks (a second
// active row set by hand) are cleared. One transaction.
struct TerminalButtons {
    int company = 0;
    int bank = 0;
    QList<TerminalCompany> companies; // active company rows after the call
    QList<TerminalBank> banks;        // active bank rows after the call
};
TerminalButtons showForComputer(const QString &computer);

// Registration: a new company (inactive) for the computer, and a new bank (inactive) of a
// company row, which may belong to another computer. Returns the new row's key.
qint64 registerCompany(const QString &computer, const QString &name, qint64 number);
qint64 registerBank(const TerminalCompany &company, const QString &bankName, const QString &ipAddress,
                    qint64 bankNumber, const QString &port, const QString &invoiceNumber);

// Rows written through the grids' record buttons, as typed: a new row when the key is 0
// (returns its key), otherwise the row with that key. Marks are stored as given; the next
// company or bank choice of that computer restores a single active row.
qint64 saveCompany(const TerminalCompany &row);
qint64 saveBank(const TerminalBank &row);
void deleteCompany(qint64 key);
void deleteBank(qint64 key);

int deleteCompaniesOf(const QString &computer);
int deleteAllCompanies();
int deleteBanksOf(const QString &computer);
int deleteAllBanks();

} // namespace tarvan::cashdesk
