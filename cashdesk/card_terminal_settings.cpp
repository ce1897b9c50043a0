// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/card_terminal_settings.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/transaction.h"

namespace tarvan::cashdesk {

using db::quoted;

namespace {

QString col(const char *name)
{
    return quoted(QString::fromLatin1(name));
}

// A terminal bank row's columns, in the order its values are bound.
const QStringList BankColumns{QStringLiteral("NAME"), QStringLiteral("b1"),   QStringLiteral("a1"),
                              QStringLiteral("a2"),   QStringLiteral("a3"),   QStringLiteral("b2"),
                              QStringLiteral("b3"),   QStringLiteral("COD1"), QStringLiteral("NAME2")};

const QString &companyColumns()
{
    static const QString c = QStringLiteral("%1, %2, %3, %4, %5 FROM %6")
                                 .arg(col("primar"), col("NAMEPZB"), col("NAMEPZ"), col("TARIFH"), col("GROHKAR"),
                                      col("SHERKATPOS"));
    return c;
}

const QString &bankColumns()
{
    static const QString c = QStringLiteral("%1, %2, %3, %4, %5, %6, %7, %8, %9, %10 FROM %11")
                                 .arg(col("primar"), col("NAME"), col("b1"), col("a1"), col("a2"), col("a3"),
                                      col("b2"), col("b3"), col("COD1"))
                                 .arg(col("NAME2"), col("BANKPOS"));
    return c;
}

// The rows `columns` (a select list and its table) gives under `where`, in the order they
// were registered, each read by `rowOf`.
template <typename RowOf>
auto readRows(const QString &columns, const QString &where, const QVariantList &params, RowOf rowOf)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT ") + columns + where
                               + QStringLiteral(" ORDER BY %1").arg(col("primar")),
                           params);
    QList<decltype(rowOf(q))> rows;
    while (q.next())
        rows << rowOf(q);
    return rows;
}

QList<TerminalCompany> readCompanies(const QString &where, const QVariantList &params)
{
    return readRows(companyColumns(), where, params, [](const QSqlQuery &q) {
        return TerminalCompany{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                               q.value(3).toLongLong(), q.value(4).toString()};
    });
}

QList<TerminalBank> readBanks(const QString &where, const QVariantList &params)
{
    return readRows(bankColumns(), where, params, [](const QSqlQuery &q) {
        return TerminalBank{q.value(0).toLongLong(), q.value(1).toString(),   q.value(2).toLongLong(),
                            q.value(3).toString(),   q.value(4).toString(),   q.value(5).toString(),
                            q.value(6).toLongLong(), q.value(7).toLongLong(), q.value(8).toString(),
                            q.value(9).toString()};
    });
}

QString companyWhere(const char *extra = nullptr)
{
    QString w = QStringLiteral(" WHERE %1 = ?").arg(col("NAMEPZB"));
    if (extra)
        w += QStringLiteral(" AND ") + QString::fromLatin1(extra);
    return w;
}

QString bankWhere(const char *extra = nullptr)
{
    QString w = QStringLiteral(" WHERE %1 = ?").arg(col("NAME"));
    if (extra)
        w += QStringLiteral(" AND ") + QString::fromLatin1(extra);
    return w;
}

// Leaves exactly the row `key` of the computer marked (none when key is 0), in one statement.
void markOnlyCompany(const QString &computer, qint64 key)
{
    db::exec(QStringLiteral("UPDATE %1 SET %2 = CASE WHEN %3 = ? THEN '1' ELSE '0' END WHERE %4 = ?")
                 .arg(col("SHERKATPOS"), col("GROHKAR"), col("primar"), col("NAMEPZB")),
             {key, computer});
}

void markOnlyBank(const QString &computer, qint64 key)
{
    db::exec(QStringLiteral("UPDATE %1 SET %2 = CASE WHEN %3 = ? THEN 1 ELSE 0 END WHERE %4 = ?")
                 .arg(col("BANKPOS"), col("b3"), col("primar"), col("NAME")),
             {key, computer});
}

qint64 firstKey(const QString &sql, const QVariantList &params)
{
    const QVariant v = db::scalar(sql, params);
    return v.isValid() && !v.isNull() ? v.toLongLong() : 0;
}

int deleteWhere(const QString &table, const QString &where, const QVariantList &params)
{
    db::Transaction tx;
    QSqlQuery q = db::exec(QStringLiteral("DELETE FROM %1").arg(quoted(table)) + where, params);
    const int n = q.numRowsAffected();
    tx.commit();
    return n;
}

} // namespace

QList<TerminalCompany> activeCompaniesNumbered(const QString &computer, qint64 number)
{
    return readCompanies(companyWhere("\"TARIFH\" = ? AND \"GROHKAR\" = '1'"), {computer, number});
}

QList<TerminalBank> activeBanksNumbered(const QString &computer, qint64 company, qint64 bank)
{
    return readBanks(bankWhere("\"b1\" = ? AND \"b2\" = ? AND \"b3\" = 1"), {computer, company, bank});
}

std::optional<TerminalBank> activeTerminal(const QString &computer)
{
    const QList<TerminalBank> rows = activeBanks(computer);
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

QList<TerminalCompany> activeCompanies(const QString &computer)
{
    return readCompanies(companyWhere("\"GROHKAR\" = '1'"), {computer});
}

QList<TerminalBank> activeBanks(const QString &computer)
{
    return readBanks(bankWhere("\"b3\" = 1"), {computer});
}

QList<TerminalCompany> companiesOf(const QString &computer)
{
    return readCompanies(companyWhere(), {computer});
}

QList<TerminalCompany> allCompanies()
{
    return readCompanies(QString(), {});
}

QList<TerminalBank> banksOf(const QString &computer)
{
    return readBanks(bankWhere(), {computer});
}

QList<TerminalBank> allBanks()
{
    return readBanks(QString(), {});
}

QList<TerminalCompany> chooseCompany(const QString &computer, int number)
{
    db::Transaction tx;
    const qint64 key = firstKey(QStringLiteral("SELECT MIN(%1) FROM %2 WHERE %3 = ? AND %4 = ?")
                                    .arg(col("primar"), col("SHERKATPOS"), col("NAMEPZB"), col("TARIFH")),
                                {computer, number});
    markOnlyCompany(computer, key);
    QList<TerminalCompany> shown = activeCompaniesNumbered(computer, number);
    tx.commit();
    return shown;
}

BankChoice chooseBank(const QString &computer, int number)
{
    db::Transaction tx;
    BankChoice choice;
    choice.activeCompanies = activeCompanies(computer);
    if (choice.activeCompanies.isEmpty())
        return choice;
    const qint64 company = choice.activeCompanies.first().number;
    const qint64 key = firstKey(QStringLiteral("SELECT MIN(%1) FROM %2 WHERE %3 = ? AND %4 = ? AND %5 = ?")
                                    .arg(col("primar"), col("BANKPOS"), col("NAME"), col("b1"), col("b2")),
                                {computer, company, number});
    markOnlyBank(computer, key);
    choice.shown = activeBanksNumbered(computer, company, number);
    choice.done = true;
    tx.commit();
    return choice;
}

TerminalButtons showForComputer(const QString &computer)
{
    db::Transaction tx;
    TerminalButtons b;
    const QList<TerminalCompany> companies = activeCompanies(computer);
    const QList<TerminalBank> banks = activeBanks(computer);
    const qint64 company = companies.isEmpty() ? 0 : companies.first().number;
    if (company >= 1 && company <= 3) {
        b.company = int(company);
        if (companies.size() > 1)
            markOnlyCompany(computer, companies.first().key);
        if (!banks.isEmpty()) {
            const TerminalBank &bank = banks.first();
            if (bank.companyNumber == company && bank.bankNumber >= 1 && bank.bankNumber <= 4) {
                b.bank = int(bank.bankNumber);
                if (banks.size() > 1)
                    markOnlyBank(computer, bank.key);
            }
        }
    }
    b.companies = activeCompanies(computer);
    b.banks = activeBanks(computer);
    tx.commit();
    return b;
}

qint64 registerCompany(const QString &computer, const QString &name, qint64 number)
{
    return db::insertReturningKey(
        db::insertStatement(QStringLiteral("SHERKATPOS"), {QStringLiteral("TARIFH"), QStringLiteral("NAMEPZ"),
                                                           QStringLiteral("NAMEPZB"), QStringLiteral("GROHKAR")}),
        QStringLiteral("primar"), {number, name, computer, QStringLiteral("0")});
}

qint64 registerBank(const TerminalCompany &company, const QString &bankName, const QString &ipAddress,
                    qint64 bankNumber, const QString &port, const QString &invoiceNumber)
{
    return db::insertReturningKey(
        db::insertStatement(QStringLiteral("BANKPOS"), BankColumns), QStringLiteral("primar"),
        {company.computer, company.number, company.name, bankName, ipAddress, bankNumber, 0, port, invoiceNumber});
}

qint64 saveCompany(const TerminalCompany &row)
{
    const QVariantList values{row.computer, row.name, row.number, row.active};
    if (row.key == 0)
        return db::insertReturningKey(
            db::insertStatement(QStringLiteral("SHERKATPOS"), {QStringLiteral("NAMEPZB"), QStringLiteral("NAMEPZ"),
                                                               QStringLiteral("TARIFH"), QStringLiteral("GROHKAR")}),
            QStringLiteral("primar"), values);
    db::exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, %4 = ?, %5 = ? WHERE %6 = ?")
                 .arg(col("SHERKATPOS"), col("NAMEPZB"), col("NAMEPZ"), col("TARIFH"), col("GROHKAR"), col("primar")),
             values + QVariantList{row.key});
    return row.key;
}

qint64 saveBank(const TerminalBank &row)
{
    const QVariantList values{row.computer,   row.companyNumber, row.companyName, row.bankName,     row.ipAddress,
                              row.bankNumber, row.active,        row.port,        row.invoiceNumber};
    if (row.key == 0)
        return db::insertReturningKey(db::insertStatement(QStringLiteral("BANKPOS"), BankColumns),
                                      QStringLiteral("primar"), values);
    QStringList sets;
    for (const QString &column : BankColumns)
        sets << quoted(column) + QStringLiteral(" = ?");
    db::exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                 .arg(col("BANKPOS"), sets.join(QStringLiteral(", ")), col("primar")),
             values + QVariantList{row.key});
    return row.key;
}

void deleteCompany(qint64 key)
{
    db::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(col("SHERKATPOS"), col("primar")), {key});
}

void deleteBank(qint64 key)
{
    db::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(col("BANKPOS"), col("primar")), {key});
}

int deleteCompaniesOf(const QString &computer)
{
    return deleteWhere(QStringLiteral("SHERKATPOS"), companyWhere(), {computer});
}

int deleteAllCompanies()
{
    return deleteWhere(QStringLiteral("SHERKATPOS"), QString(), {});
}

int deleteBanksOf(const QString &computer)
{
    return deleteWhere(QStringLiteral("BANKPOS"), bankWhere(), {computer});
}

int deleteAllBanks()
{
    return deleteWhere(QStringLiteral("BANKPOS"), QString(), {});
}

} // namespace tarvan::cashdesk
