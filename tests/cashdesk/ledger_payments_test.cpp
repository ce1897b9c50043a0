// SPDX-License-Identifier: GPL-3.0-or-later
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
namespace ledger_payments_test {

using namespace tarvan;
using namespace tarvan::cashdesk;
using namespace tarvan::test;
using namespace tarvan::test::ledger_fixture;

// An invoice's debit, credit, state and edit counter as one text ("-" for a missing value).
QString invoiceState(qint64 key)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"BEDHKR\", \"BESTAN\", \"SABT\", \"VRAESH\" FROM \"HESAAB\""
                                          " WHERE \"PRIMAR\" = ?"),
                           {key});
    if (!q.next())
        return QStringLiteral("gone");
    QStringList cells;
    for (int i = 0; i < 4; ++i)
        cells << (q.value(i).isNull() ? QStringLiteral("-") : q.value(i).toString());
    return cells.join(QLatin1Char('|'));
}

qint64 partCount()
{
    return countOf(QStringLiteral("SELECT COUNT(*) FROM \"HESSA1\""));
}

qint64 purchaseOf900()
{
    return addInvoice({ledger::Purchase, QStringLiteral("البرز"), QStringLiteral("1399/01/05"), 900, {}, 900, 12,
                       QStringLiteral("A-7"), QStringLiteral("10:00:00")});
}

NewPayment payment(qint64 invoice, const QString &cash, const QString &cheque, const QString &due = {})
{
    return NewPayment{invoice, cash, cheque, due, QStringLiteral("چک اول")};
}

constexpr int Workstations = 4;
constexpr int PartsEach = 10;

// One workstation paying parts of 1 to 10 rials against the same invoice.
int payParts(const QStringList &args)
{
    try {
        test::connectChild(args);
        const qint64 invoice = args.at(2).toLongLong();
        for (int i = 1; i <= PartsEach; ++i)
            if (registerPayment(payment(invoice, QString::number(i), QStringLiteral("0"))).kind != LedgerOutcome::Done)
                return 2;
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("payment failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("pay-parts", payParts)

class LedgerPaymentsTest : public QObject
{
    Q_OBJECT
private slots:
    void paysAndTakesBack_data() { addEngineRows(); }
    void paysAndTakesBack()
    {
        DbFixture fixture(engineFromData());
        const qint64 purchase = purchaseOf900();

        // Cash and cheque together move the debit of a purchase and settle it.
        const LedgerOutcome paid = registerPayment(payment(purchase, QStringLiteral("200"), QStringLiteral("300"),
                                                           QStringLiteral("1399/02/01")));
        QCOMPARE(paid.kind, LedgerOutcome::Done);
        QCOMPARE(invoiceState(purchase), QStringLiteral("500|900|ثبت گرديد|-"));
        QSqlQuery part = db::exec(QStringLiteral("SELECT \"PRIMA1\", \"NOEFAC\", \"NUMEFR\", \"NUMFAM\", \"SHOMAR\","
                                                 " \"SAAT\", \"TARIKH\", \"NAGHDI\", \"CHKI\", \"TARCHK\", \"TOZCHK\","
                                                 " \"PASS\" FROM \"HESSA1\" WHERE \"PRIMAR\" = ?"),
                                  {paid.key});
        QVERIFY(part.next());
        QCOMPARE(part.value(0).toLongLong(), purchase);
        QStringList copied;
        for (int i = 1; i <= 10; ++i)
            copied << part.value(i).toString();
        QCOMPARE(copied, (QStringList{ledger::Purchase, QStringLiteral("البرز"), QStringLiteral("A-7"),
                                      QStringLiteral("12"), QStringLiteral("10:00:00"), QStringLiteral("1399/01/05"),
                                      QStringLiteral("200"), QStringLiteral("300"), QStringLiteral("1399/02/01"),
                                      QStringLiteral("چک اول")}));
        QVERIFY(part.value(11).toString().isEmpty());
        QCOMPARE(balanceOf(allLedgerRows()).remainder, Rials(400));

        // Deleting it: back to 0, unsettled, one more edit.
        QCOMPARE(deletePayment(paid.key).kind, LedgerOutcome::Done);
        QCOMPARE(invoiceState(purchase), QStringLiteral("0|900|بلاتکليف|1"));
        QCOMPARE(partCount(), 0);

        // Two parts, the first deleted: the second keeps the invoice settled.
        const qint64 first = registerPayment(payment(purchase, QStringLiteral("100"), {})).key;
        registerPayment(payment(purchase, {}, QStringLiteral("200")));
        QCOMPARE(deletePayment(first).kind, LedgerOutcome::Done);
        QCOMPARE(invoiceState(purchase), QStringLiteral("200|900|ثبت گرديد|2"));

        // A refund on a return goes to the credit side; a part without a due date says "0".
        const qint64 refund = addInvoice({ledger::PurchaseReturn, QStringLiteral("البرز"),
                                          QStringLiteral("1399/01/06"), 300, 300, {}, 1000});
        const LedgerOutcome back = registerPayment(payment(refund, QStringLiteral("300"), {}));
        QCOMPARE(invoiceState(refund), QStringLiteral("300|300|ثبت گرديد|-"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"TARCHK\" FROM \"HESSA1\" WHERE \"PRIMAR\" = ?"), {back.key})
                     .toString(),
                 QStringLiteral("0"));
    }

    void refusesWithoutWriting_data()
    {
        QTest::addColumn<QString>("cash");
        QTest::addColumn<QString>("cheque");
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("message");
        QTest::newRow("0 and 0") << "0" << "" << "" << ledger::EmptyPayment;
        QTest::newRow("both empty") << "" << "" << "" << ledger::EmptyPayment;
        QTest::newRow("blank inside") << "1 000" << "" << "" << ledger::BadPayment;
        QTest::newRow("fraction") << "" << "1.5" << "" << ledger::BadPayment;
        QTest::newRow("bad due date") << "" << "100" << "1399/1/5" << ledger::BadDueDate;
    }
    void refusesWithoutWriting()
    {
        QFETCH(QString, cash);
        QFETCH(QString, cheque);
        QFETCH(QString, due);
        QFETCH(QString, message);
        DbFixture fixture;
        const qint64 purchase = purchaseOf900();
        const LedgerOutcome out = registerPayment(payment(purchase, cash, cheque, due));
        QCOMPARE(out.kind, LedgerOutcome::Refused);
        QCOMPARE(out.message, message);
        QCOMPARE(partCount(), 0);
        QCOMPARE(invoiceState(purchase), QStringLiteral("-|900|بلاتکليف|-"));
    }

    void passedChequeStays()
    {
        DbFixture fixture;
        const qint64 purchase = purchaseOf900();
        const qint64 cheque = registerPayment(payment(purchase, {}, QStringLiteral("300"))).key;
        db::exec(QStringLiteral("UPDATE \"HESSA1\" SET \"PASS\" = ?, \"BANK\" = 'بانک ملت'"), {ledger::Passed});
        const LedgerOutcome out = deletePayment(cheque);
        QCOMPARE(out.kind, LedgerOutcome::Refused);
        QCOMPARE(out.message, ledger::PassedCheque);
        QCOMPARE(partCount(), 1);
        QCOMPARE(invoiceState(purchase), QStringLiteral("300|900|ثبت گرديد|-"));
        // Once the bank set it back, it goes.
        db::exec(QStringLiteral("UPDATE \"HESSA1\" SET \"PASS\" = '-', \"BANK\" = '-'"));
        QCOMPARE(deletePayment(cheque).kind, LedgerOutcome::Done);
        QCOMPARE(partCount(), 0);
    }

    void failureLeavesBothTables_data() { addEngineRows(); }
    void failureLeavesBothTables()
    {
        DbFixture fixture(engineFromData());
        const qint64 purchase = purchaseOf900();
        // The invoice's update fails after the part was inserted.
        if (fixture.engine() == Engine::SQLite) {
            db::exec(QStringLiteral("CREATE TRIGGER fail_pay BEFORE UPDATE ON \"HESAAB\" BEGIN SELECT RAISE(ABORT, "
                                    "'disk full'); END"));
        } else {
            db::exec(QStringLiteral("CREATE FUNCTION fail_pay() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                                    "'disk full'; END $$ LANGUAGE plpgsql"));
            db::exec(QStringLiteral("CREATE TRIGGER fail_pay BEFORE UPDATE ON \"HESAAB\" FOR EACH ROW EXECUTE "
                                    "FUNCTION fail_pay()"));
        }
        QVERIFY_THROWS_EXCEPTION(db::DbError, registerPayment(payment(purchase, QStringLiteral("100"), {})));
        QCOMPARE(partCount(), 0);
        QCOMPARE(invoiceState(purchase), QStringLiteral("-|900|بلاتکليف|-"));
    }

    void workstationsPayAtOnce_data() { addEngineRows(); }
    void workstationsPayAtOnce()
    {
        DbFixture fixture(engineFromData());
        const qint64 purchase = purchaseOf900();
        const QList<int> codes = runChildren(QStringLiteral("pay-parts"),
                                             fixture.childArguments() + QStringList{QString::number(purchase)},
                                             Workstations);
        QCOMPARE(codes, QList<int>(Workstations, 0));
        QCOMPARE(partCount(), Workstations * PartsEach);
        const qint64 each = PartsEach * (PartsEach + 1) / 2;
        QCOMPARE(invoiceState(purchase), QStringLiteral("%1|900|ثبت گرديد|-").arg(Workstations * each));
        QCOMPARE(countOf(QStringLiteral("SELECT SUM(\"NAGHDI\") FROM \"HESSA1\"")), Workstations * each);
    }
};

TARVAN_TEST(LedgerPaymentsTest)

} // namespace ledger_payments_test
} // namespace

#include "ledger_payments_test.moc"
