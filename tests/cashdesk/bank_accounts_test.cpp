// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/bank_accounts.h"
#include "cashdesk/ledger_payments.h"
#include "db_fixture.h"
#include "ledger_fixture.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace bank_accounts_test {

using namespace Qt::StringLiterals;
using namespace tarvan;
using namespace tarvan::cashdesk;
using namespace tarvan::test;
using namespace tarvan::test::ledger_fixture;

const QString Melli = bank::names().at(0);

// A cheque of `amount` due on 1399/02/01 against a new purchase, or against `invoice`.
qint64 addCheque(qint64 amount, qint64 invoice = 0)
{
    if (invoice == 0)
        invoice = addInvoice({ledger::Purchase, u"البرز"_s, u"1399/01/05"_s, 5000, {}, 5000, 12, u"R-1"_s});
    return registerPayment({invoice, {}, QString::number(amount), u"1399/02/01"_s, u"چک"_s}).key;
}

QString chequeState(qint64 key)
{
    QSqlQuery q = db::exec(u"SELECT \"PASS\", \"BANK\" FROM \"HESSA1\" WHERE \"PRIMAR\" = ?"_s, {key});
    return q.next() ? q.value(0).toString() + u'|' + q.value(1).toString() : u"gone"_s;
}

Rials lastBalance(const QString &name)
{
    const QList<BankRow> rows = bankRows(name);
    return rows.isEmpty() ? Rials() : rows.last().balance;
}

// Every row's balance follows from the one before it.
bool balancesChain(const QList<BankRow> &rows)
{
    Rials balance;
    for (const BankRow &r : rows) {
        balance += r.deposited - r.withdrawn;
        if (r.balance != balance)
            return false;
    }
    return true;
}

constexpr int Workstations = 4;
constexpr int PostingsEach = 10;

int postToOneBank(const QStringList &args)
{
    try {
        test::connectChild(args);
        for (int i = 1; i <= PostingsEach; ++i) {
            const FreeOperation op{bank::names().at(1), QString::number(i * 10), u"1399/01/01"_s, u"x"_s, {}, i % 2 == 0};
            if (postFreeOperation(op).kind != BankOutcome::Done)
                return 2;
        }
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("bank posting failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("post-to-one-bank", postToOneBank)

class BankAccountsTest : public QObject
{
    Q_OBJECT
private slots:
    void operations_data() { addEngineRows(); }
    void operations()
    {
        DbFixture fixture(engineFromData());
        // A first free withdrawal on an empty bank.
        BankOutcome out = postFreeOperation({Melli, u"500"_s, u"1399/01/10"_s, u"اجاره"_s, u"ماه اول"_s, false});
        QCOMPARE(out.kind, BankOutcome::Done);
        QList<BankRow> rows = bankRows(Melli);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).balance, Rials(-500));
        QCOMPARE(rows.at(0).withdrawn, Rials(500));
        QCOMPARE(rows.at(0).deposited, Rials(0));
        QCOMPARE(rows.at(0).number, u"-"_s);

        // A cheque cashed: its row, the cheque passed with the bank's name; not twice.
        const qint64 cheque = addCheque(1000);
        QCOMPARE(cashCheque(cheque, Melli, u"1000"_s).kind, BankOutcome::Done);
        rows = bankRows(Melli);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(1).balance, Rials(-1500));
        QCOMPARE(rows.at(1).counterparty, u"البرز"_s);
        QCOMPARE(rows.at(1).reference, u"R-1"_s);
        QCOMPARE(rows.at(1).dueDate, u"1399/02/01"_s);
        QCOMPARE(rows.at(1).chequeKey, cheque);
        QCOMPARE(chequeState(cheque), ledger::Passed + u'|' + Melli);
        QCOMPARE(cashCheque(cheque, Melli, u"1000"_s).kind, BankOutcome::AlreadyPassed);
        QCOMPARE(bankRows(Melli).size(), 2);

        // Reversed in the linked mode: both rows marked, the balance back, the cheque set back;
        // not a second time.
        QCOMPARE(reverseBankRow(rows.at(1).key, true).kind, BankOutcome::Done);
        rows = bankRows(Melli);
        QCOMPARE(rows.size(), 3);
        QVERIFY(rows.at(1).reversed && rows.at(2).reversed);
        QCOMPARE(rows.at(2).deposited, Rials(1000));
        QCOMPARE(rows.at(2).balance, Rials(-500));
        QCOMPARE(chequeState(cheque), u"-|-"_s);
        const BankOutcome again = reverseBankRow(rows.at(1).key, false);
        QCOMPARE(again.kind, BankOutcome::Refused);
        QCOMPARE(again.message, bank::AlreadyReversed);
        QCOMPARE(reverseBankRow(rows.at(2).key, false).kind, BankOutcome::Refused);
        QCOMPARE(bankRows(Melli).size(), 3);

        // Cashed again and reversed in the free mode: the cheque is set back all the same.
        QCOMPARE(cashCheque(cheque, Melli, u"1000"_s).kind, BankOutcome::Done);
        QCOMPARE(reverseBankRow(bankRows(Melli).last().key, false).kind, BankOutcome::Done);
        QCOMPARE(chequeState(cheque), u"-|-"_s);
        QCOMPARE(lastBalance(Melli), Rials(-500));

        // Two cheques of one invoice due the same day: only the cashed one is set back.
        const qint64 first = addCheque(700);
        const qint64 invoice = db::scalar(u"SELECT \"PRIMA1\" FROM \"HESSA1\" WHERE \"PRIMAR\" = ?"_s, {first}).toLongLong();
        const qint64 second = addCheque(700, invoice);
        QCOMPARE(cashCheque(first, Melli, u"700"_s).kind, BankOutcome::Done);
        QCOMPARE(cashCheque(second, Melli, u"700"_s).kind, BankOutcome::Done);
        const qint64 secondRow = bankRows(Melli).last().key;
        QCOMPARE(reverseBankRow(secondRow, true).kind, BankOutcome::Done);
        QCOMPARE(chequeState(first), ledger::Passed + u'|' + Melli);
        QCOMPARE(chequeState(second), u"-|-"_s);

        // A free deposit: the linked mode leaves it, the free mode withdraws it again.
        QCOMPARE(postFreeOperation({Melli, u"1000"_s, u"1399/01/11"_s, {}, {}, true}).kind, BankOutcome::Done);
        const Rials before = lastBalance(Melli);
        const qint64 deposit = bankRows(Melli).last().key;
        QCOMPARE(reverseBankRow(deposit, true).kind, BankOutcome::NothingWritten);
        QCOMPARE(lastBalance(Melli), before);
        QCOMPARE(reverseBankRow(deposit, false).kind, BankOutcome::Done);
        QCOMPARE(bankRows(Melli).last().withdrawn, Rials(1000));
        QCOMPARE(lastBalance(Melli), before - Rials(1000));
        QVERIFY(balancesChain(bankRows(Melli)));

        // The tenth bank keeps its stored name; emptying one bank leaves the others.
        const QString tenth = bank::names().at(9);
        QCOMPARE(tenth, u"بانک10"_s);
        QCOMPARE(postFreeOperation({tenth, u"5"_s, u"1399/01/12"_s, {}, {}, true}).kind, BankOutcome::Done);
        QCOMPARE(bankRows(tenth).constFirst().bank, tenth);
        emptyBank(Melli);
        QVERIFY(bankRows(Melli).isEmpty());
        QCOMPARE(bankRows(tenth).size(), 1);
    }

    void badInputWritesNothing()
    {
        DbFixture fixture;
        QCOMPARE(postFreeOperation({Melli, u"1 000"_s, u"1399/01/10"_s, {}, {}, false}).kind, BankOutcome::Refused);
        QCOMPARE(postFreeOperation({Melli, {}, u"1399/01/10"_s, {}, {}, false}).kind, BankOutcome::NothingWritten);
        QCOMPARE(postFreeOperation({Melli, u"10"_s, {}, {}, {}, false}).kind, BankOutcome::NothingWritten);
        QCOMPARE(cashCheque(addCheque(100), Melli, u"1.5"_s).kind, BankOutcome::Refused);
        QCOMPARE(countOf(u"SELECT COUNT(*) FROM \"HBANK\""_s), 0);
    }

    void failureLeavesBankAndCheque_data() { addEngineRows(); }
    void failureLeavesBankAndCheque()
    {
        DbFixture fixture(engineFromData());
        const qint64 cheque = addCheque(400);
        // The cheque's update fails after the bank row was written.
        if (fixture.engine() == Engine::SQLite) {
            db::exec(u"CREATE TRIGGER fail_pass BEFORE UPDATE ON \"HESSA1\" BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s);
        } else {
            db::exec(u"CREATE FUNCTION fail_pass() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'disk full'; END $$"
                     " LANGUAGE plpgsql"_s);
            db::exec(u"CREATE TRIGGER fail_pass BEFORE UPDATE ON \"HESSA1\" FOR EACH ROW EXECUTE FUNCTION fail_pass()"_s);
        }
        QVERIFY_THROWS_EXCEPTION(db::DbError, cashCheque(cheque, Melli, u"400"_s));
        QCOMPARE(countOf(u"SELECT COUNT(*) FROM \"HBANK\""_s), 0);
        QCOMPARE(chequeState(cheque), u"|"_s);
    }

    void workstationsPostAtOnce_data() { addEngineRows(); }
    void workstationsPostAtOnce()
    {
        DbFixture fixture(engineFromData());
        const QList<int> codes = runChildren(u"post-to-one-bank"_s, fixture.childArguments(), Workstations);
        QCOMPARE(codes, QList<int>(Workstations, 0));
        const QList<BankRow> rows = bankRows(bank::names().at(1));
        QCOMPARE(rows.size(), Workstations * PostingsEach);
        Rials moves;
        for (int i = 1; i <= PostingsEach; ++i)
            moves += Rials(i % 2 == 0 ? i * 10 : -i * 10);
        QCOMPARE(rows.last().balance, moves * Workstations);
        QVERIFY(balancesChain(rows));
    }
};

TARVAN_TEST(BankAccountsTest)

} // namespace bank_accounts_test
} // namespace

#include "bank_accounts_test.moc"
