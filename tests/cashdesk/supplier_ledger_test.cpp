// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/supplier_ledger.h"
#include "db_fixture.h"
#include "ledger_fixture.h"
#include "reporting/report_template.h"
#include "reporting/windows/report_output.h"
#include "test_registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace supplier_ledger_test {

using namespace tarvan;
using namespace tarvan::cashdesk;
using namespace tarvan::test;
using namespace tarvan::test::ledger_fixture;

using Pairs = QList<std::pair<qint64, qint64>>; // debit, credit of each row; -1 for a missing value

QList<qint64> keysOf(const QList<LedgerRow> &rows)
{
    QList<qint64> keys;
    for (const LedgerRow &r : rows)
        keys << r.key;
    return keys;
}

qint64 ledgerCount()
{
    return countOf(QStringLiteral("SELECT COUNT(*) FROM \"HESAAB\""));
}

NewInvoice goodInvoice(const QString &kind)
{
    return NewInvoice{kind, QStringLiteral("داروپخش"), QStringLiteral("A-7"), QStringLiteral("41"),
                      QStringLiteral("1399/01/05"), QStringLiteral("125000")};
}

class SupplierLedgerTest : public QObject
{
    Q_OBJECT
private slots:
    void registersEachKind_data() { addEngineRows(); }
    void registersEachKind()
    {
        DbFixture fixture(engineFromData());
        struct Case {
            QString kind;
            bool credit;
        };
        const QList<Case> cases{{ledger::Purchase, true},  {ledger::PurchaseReturn, false}, {ledger::Sale, false},
                                {ledger::Expense, true},   {ledger::Services, false}};
        for (const Case &c : cases) {
            const LedgerOutcome out = registerInvoice(goodInvoice(c.kind), QStringLiteral("09:30:00"));
            QCOMPARE(out.kind, LedgerOutcome::Done);
            QSqlQuery q = db::exec(QStringLiteral("SELECT \"JAMTOT\", \"BEDHKR\", \"BESTAN\", \"SABT\", \"NOEFAC\","
                                                  " \"SHOMAR\", \"SAAT\", \"VRAESH\" FROM \"HESAAB\" WHERE \"PRIMAR\" = ?"),
                                   {out.key});
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toLongLong(), 125000);
            QCOMPARE(q.value(1).isNull(), c.credit);
            QCOMPARE(q.value(2).isNull(), !c.credit);
            QCOMPARE((c.credit ? q.value(2) : q.value(1)).toLongLong(), 125000);
            QCOMPARE(q.value(3).toString(), ledger::Unsettled);
            QCOMPARE(q.value(4).toString(), c.kind);
            QCOMPARE(q.value(5).toLongLong(), 41);
            QCOMPARE(q.value(6).toString(), QStringLiteral("09:30:00"));
            QVERIFY(q.value(7).isNull());
        }
        // Persian digits typed into the numeric boxes are the same digits.
        NewInvoice persian = goodInvoice(ledger::Sale);
        persian.amount = QStringLiteral("۱۲۳");
        QCOMPARE(registerInvoice(persian, {}).kind, LedgerOutcome::Done);
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"HESAAB\" WHERE \"JAMTOT\" = 123")), 1);
    }

    void badInvoicesWriteNothing_data() { addEngineRows(); }
    void badInvoicesWriteNothing()
    {
        DbFixture fixture(engineFromData());
        struct Case {
            const char *name;
            std::function<void(NewInvoice &)> spoil;
            LedgerOutcome::Kind kind;
            QString message;
        };
        const QList<Case> cases{
            {"no date", [](NewInvoice &i) { i.date.clear(); }, LedgerOutcome::NothingWritten, {}},
            {"no kind", [](NewInvoice &i) { i.kind.clear(); }, LedgerOutcome::NothingWritten, {}},
            {"unknown kind", [](NewInvoice &i) { i.kind = QStringLiteral("x"); }, LedgerOutcome::NothingWritten, {}},
            {"no counterparty", [](NewInvoice &i) { i.counterparty = QStringLiteral("  "); }, LedgerOutcome::NothingWritten, {}},
            {"no reference", [](NewInvoice &i) { i.reference.clear(); }, LedgerOutcome::NothingWritten, {}},
            {"no amount", [](NewInvoice &i) { i.amount.clear(); }, LedgerOutcome::NothingWritten, {}},
            {"blank in amount", [](NewInvoice &i) { i.amount = QStringLiteral("12 000"); }, LedgerOutcome::Refused, ledger::BadAmount},
            {"fraction number", [](NewInvoice &i) { i.number = QStringLiteral("1.5"); }, LedgerOutcome::Refused, ledger::BadNumber},
            {"short date", [](NewInvoice &i) { i.date = QStringLiteral("1399/1/5"); }, LedgerOutcome::Refused, ledger::BadDate},
            {"month 13", [](NewInvoice &i) { i.date = QStringLiteral("1399/13/05"); }, LedgerOutcome::Refused, ledger::BadDate},
            {"huge amount", [](NewInvoice &i) { i.amount = QStringLiteral("99999999999999999999"); }, LedgerOutcome::Refused, ledger::BadAmount},
        };
        for (const Case &c : cases) {
            NewInvoice invoice = goodInvoice(ledger::Purchase);
            c.spoil(invoice);
            const LedgerOutcome out = registerInvoice(invoice, {});
            QVERIFY2(out.kind == c.kind, c.name);
            QVERIFY2(out.message == c.message, c.name);
            QVERIFY2(ledgerCount() == 0, c.name);
        }
        // An empty invoice number is allowed and stays empty.
        NewInvoice noNumber = goodInvoice(ledger::Purchase);
        noNumber.number.clear();
        QCOMPARE(registerInvoice(noNumber, {}).kind, LedgerOutcome::Done);
    }

    void editsRaiseTheCounterAndFollowIntoParts_data() { addEngineRows(); }
    void editsRaiseTheCounterAndFollowIntoParts()
    {
        DbFixture fixture(engineFromData());
        const qint64 key = addInvoice({ledger::Purchase, QStringLiteral("الف"), QStringLiteral("1399/01/01"), 500, {}, 500, 7});
        const qint64 other = addInvoice({ledger::Purchase, QStringLiteral("ب"), QStringLiteral("1399/01/01"), 900, {}, 900, 8});
        addPart(key, 100, 0);
        addPart(key, 0, 200);
        addPart(other, 50, 0);

        QCOMPARE(saveInvoiceEdit({key, QStringLiteral("الف2"), QStringLiteral("R1"), QStringLiteral("70"),
                                  QStringLiteral("1399/02/01")}).kind,
                 LedgerOutcome::Done);
        QCOMPARE(saveInvoiceEdit({key, QStringLiteral("الف3"), QStringLiteral("R2"), QStringLiteral("71"),
                                  QStringLiteral("1399/02/02")}).kind,
                 LedgerOutcome::Done);
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"VRAESH\", \"NUMEFR\", \"SHOMAR\", \"TARIKH\", \"JAMTOT\", \"BESTAN\""
                                              " FROM \"HESAAB\" WHERE \"PRIMAR\" = ?"), {key});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 2);
        QCOMPARE(q.value(1).toString(), QStringLiteral("الف3"));
        QCOMPARE(q.value(2).toLongLong(), 71);
        QCOMPARE(q.value(3).toString(), QStringLiteral("1399/02/02"));
        QCOMPARE(q.value(4).toLongLong(), 500); // the amount is not editable
        QCOMPARE(q.value(5).toLongLong(), 500);
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"HESSA1\" WHERE \"PRIMA1\" = ? AND \"NUMEFR\" = ?"
                                        " AND \"NUMFAM\" = 'R2' AND \"SHOMAR\" = 71 AND \"TARIKH\" = '1399/02/02'"),
                         {key, QStringLiteral("الف3")}),
                 2);
        // Another invoice's parts keep their copies.
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"HESSA1\" WHERE \"PRIMA1\" = ? AND \"NUMEFR\" = 'old'"),
                         {other}),
                 1);

        // A bad number or date at the save is refused and changes nothing.
        for (const auto &[number, date, message] :
             QList<std::tuple<QString, QString, QString>>{{QStringLiteral("1.5"), QStringLiteral("1399/02/03"), ledger::BadNumber},
                                                          {QStringLiteral("72"), QStringLiteral("1399/1/5"), ledger::BadDate}}) {
            const LedgerOutcome out = saveInvoiceEdit({key, QStringLiteral("x"), QStringLiteral("y"), number, date});
            QCOMPARE(out.kind, LedgerOutcome::Refused);
            QCOMPARE(out.message, message);
        }
        QCOMPARE(countOf(QStringLiteral("SELECT \"VRAESH\" FROM \"HESAAB\" WHERE \"PRIMAR\" = ?"), {key}), 2);
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"HESAAB\" WHERE \"NUMEFR\" = 'x'")), 0);

        // An invoice deleted meanwhile by another workstation is reported, not recreated.
        db::exec(QStringLiteral("DELETE FROM \"HESAAB\" WHERE \"PRIMAR\" = ?"), {other});
        QCOMPARE(saveInvoiceEdit({other, QStringLiteral("z"), {}, {}, QStringLiteral("1399/02/03")}).message,
                 ledger::InvoiceGone);
    }

    void deletionNeedsNoParts_data() { addEngineRows(); }
    void deletionNeedsNoParts()
    {
        DbFixture fixture(engineFromData());
        const qint64 paid = addInvoice({ledger::Purchase, QStringLiteral("الف"), QStringLiteral("1399/01/01"), 500, {}, 500});
        const qint64 open = addInvoice({ledger::Sale, QStringLiteral("ب"), QStringLiteral("1399/01/02"), 300, 300, {}});
        addPart(paid, 100, 0);
        QCOMPARE(deleteInvoice(paid).kind, LedgerOutcome::HasParts);
        QCOMPARE(deleteInvoice(open).kind, LedgerOutcome::Done);
        QCOMPARE(keysOf(allLedgerRows()), QList<qint64>{paid});
    }

    void liveSearch_data() { addEngineRows(); }
    void liveSearch()
    {
        DbFixture fixture(engineFromData());
        const qint64 a12 = addInvoice({ledger::Purchase, QStringLiteral("البرز"), QStringLiteral("1399/01/05"), 12, {}, 12, 5});
        const qint64 a120 = addInvoice({ledger::Purchase, QStringLiteral("البرز"), QStringLiteral("1399/01/10"), 120, {}, 120, 6});
        const qint64 a125 = addInvoice({ledger::PurchaseReturn, QStringLiteral("پخش"), QStringLiteral("1399/02/01"), 125, 125, {}, 512});
        const qint64 a312 = addInvoice({ledger::Sale, QStringLiteral("O'Neil"), QStringLiteral("1399/03/01"), 312, 312, {}});
        const qint64 pct = addInvoice({ledger::Expense, QStringLiteral("50%_off"), QStringLiteral("1399/03/02"), 7, {}, 7});

        struct Case {
            const char *name;
            LedgerSearch search;
            QList<qint64> expected;
        };
        const auto with = [](auto set) {
            LedgerSearch s;
            set(s);
            return s;
        };
        const QList<Case> cases{
            {"empty boxes list all", {}, {a12, a120, a125, a312, pct}},
            {"amount prefix", with([](LedgerSearch &s) { s.amount = QStringLiteral("12"); }), {a12, a120, a125}},
            {"persian digits", with([](LedgerSearch &s) { s.amount = QStringLiteral("۱۲"); }), {a12, a120, a125}},
            // Rows left without a debit or a credit are found by every other box.
            {"name with missing debit", with([](LedgerSearch &s) { s.counterparty = QStringLiteral("الب"); }), {a12, a120}},
            {"debit prefix", with([](LedgerSearch &s) { s.debit = QStringLiteral("3"); }), {a312}},
            {"number prefix", with([](LedgerSearch &s) { s.number = QStringLiteral("5"); }), {a12, a125}},
            {"kind", with([](LedgerSearch &s) { s.kind = ledger::PurchaseReturn; }), {a125}},
            {"state", with([](LedgerSearch &s) { s.state = QStringLiteral("بلا"); }), {a12, a120, a125, a312, pct}},
            {"from alone ignored", with([](LedgerSearch &s) { s.from = QStringLiteral("1399/02/01"); }), {a12, a120, a125, a312, pct}},
            {"to alone ignored", with([](LedgerSearch &s) { s.to = QStringLiteral("1399/01/05"); }), {a12, a120, a125, a312, pct}},
            {"both ends included", with([](LedgerSearch &s) { s.from = QStringLiteral("1399/01/10"); s.to = QStringLiteral("1399/03/01"); }), {a120, a125, a312}},
            {"range and amount", with([](LedgerSearch &s) { s.from = QStringLiteral("1399/01/01"); s.to = QStringLiteral("1399/01/31"); s.amount = QStringLiteral("12"); }), {a12, a120}},
            {"quote is text", with([](LedgerSearch &s) { s.counterparty = QStringLiteral("O'N"); }), {a312}},
            {"percent is text", with([](LedgerSearch &s) { s.counterparty = QStringLiteral("50%_"); }), {pct}},
            {"percent matches nothing else", with([](LedgerSearch &s) { s.counterparty = QStringLiteral("%"); }), {}},
            {"underscore is text", with([](LedgerSearch &s) { s.counterparty = QStringLiteral("_"); }), {}},
        };
        for (const Case &c : cases)
            QVERIFY2(keysOf(searchLedger(c.search)) == c.expected, c.name);
    }

    void balance_data()
    {
        QTest::addColumn<Pairs>("rows");
        QTest::addColumn<qint64>("remainder");
        QTest::addColumn<QString>("diagnosis");
        QTest::newRow("debit larger") << Pairs{{800, -1}, {-1, 500}} << qint64(300) << QStringLiteral("بد");
        QTest::newRow("credit larger") << Pairs{{500, 0}, {-1, 800}} << qint64(300) << QStringLiteral("بس");
        QTest::newRow("equal") << Pairs{{400, 100}, {100, 400}} << qint64(0) << QStringLiteral("-");
        QTest::newRow("empty list") << Pairs{} << qint64(0) << QStringLiteral("-");
        QTest::newRow("beyond 32 bits") << Pairs{{-1, 3000000000}, {-1, 3000000000}}
                                        << qint64(6000000000) << QStringLiteral("بس");
    }
    void balance()
    {
        QFETCH(Pairs, rows);
        QFETCH(qint64, remainder);
        QFETCH(QString, diagnosis);
        QList<LedgerRow> list;
        for (const auto &[debit, credit] : rows) {
            LedgerRow r;
            if (debit >= 0)
                r.debit = Rials(debit);
            if (credit >= 0)
                r.credit = Rials(credit);
            list << r;
        }
        const LedgerBalance b = balanceOf(list);
        QCOMPARE(b.remainder, Rials(remainder));
        QCOMPARE(b.diagnosis, diagnosis);
    }

    void reportWritesHeaderAndStamps_data() { addEngineRows(); }
    void reportWritesHeaderAndStamps()
    {
        DbFixture fixture(engineFromData());
        const qint64 a = addInvoice({ledger::Purchase, QStringLiteral("البرز"), QStringLiteral("1399/01/05"), 500, {}, 500});
        const qint64 b = addInvoice({ledger::Sale, QStringLiteral("پخش"), QStringLiteral("1399/01/06"), 800, 800, {}});
        const qint64 c = addInvoice({ledger::Sale, QStringLiteral("ديگر"), QStringLiteral("1399/05/06"), 1, 1, {}});
        db::exec(QStringLiteral("INSERT INTO \"HPRIN1\" (\"OPRATO\", \"NBE\") VALUES ('other', 'x')"));
        const LedgerReportHeader header{QStringLiteral("1399/01/01"), QStringLiteral("1399/01/31"), QStringLiteral("1399/06/01"),
                                        QStringLiteral("داروخانه"), QStringLiteral("F N")};
        reporting::ReportData data;
        for (int i = 0; i < 2; ++i) {
            const QList<LedgerRow> rows = searchLedger(LedgerSearch{{}, {}, {}, {}, {}, {}, {}, {}, {}, header.from, header.to});
            QCOMPARE(keysOf(rows), (QList<qint64>{a, b}));
            data = writeLedgerReport(rows, header, balanceOf(rows));
        }
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"HPRIN1\" WHERE \"OPRATO\" = 'F N'")), 1);
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"HPRIN1\" WHERE \"OPRATO\" = 'other'")), 1);
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"TARIK1\", \"TARIK2\", \"TARIKG\", \"NBE\", \"BESTAN\", \"BEDHKR\","
                                              " \"MANDH\", \"TASHKI\" FROM \"HPRIN1\" WHERE \"OPRATO\" = 'F N'"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), header.from);
        QCOMPARE(q.value(1).toString(), header.to);
        QCOMPARE(q.value(2).toString(), header.today);
        QCOMPARE(q.value(3).toString(), header.pharmacy);
        QCOMPARE(q.value(4).toString(), QStringLiteral("500"));
        QCOMPARE(q.value(5).toString(), QStringLiteral("800"));
        QCOMPARE(q.value(6).toString(), QStringLiteral("300"));
        QCOMPARE(q.value(7).toString(), QStringLiteral("بد"));
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"HESAAB\" WHERE \"OPRATO\" = 'F N'")), 2);
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"HESAAB\" WHERE \"PRIMAR\" = ? AND \"OPRATO\" IS NULL"), {c}), 1);

        // The report renders with its header and rows, to a PDF as well.
        QString error;
        const auto rendered = reporting::renderReport(QStringLiteral("H\\A-EN1"), data, &error);
        QVERIFY2(rendered.has_value(), qPrintable(error));
        for (const QString &text : {QStringLiteral("داروخانه"), QStringLiteral("البرز"), QStringLiteral("پخش"),
                                    QStringLiteral("1399/01/31"), QStringLiteral("بد")})
            QVERIFY2(rendered->html.contains(text), qPrintable(text));
        QVERIFY(!rendered->html.contains(QStringLiteral("ديگر")));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("ledger.pdf"));
        QVERIFY(reporting::writeReportPdf(*rendered, pdf));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
    }

    void reportStampsLongLists()
    {
        DbFixture fixture;
        for (int i = 0; i < 1203; ++i)
            addInvoice({ledger::Purchase, QStringLiteral("s"), QStringLiteral("1399/01/05"), i, {}, i});
        const QList<LedgerRow> rows = allLedgerRows();
        writeLedgerReport(rows, {QStringLiteral("1399/01/01"), QStringLiteral("1399/01/31"), {}, {}, QStringLiteral("op")},
                          balanceOf(rows));
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM \"HESAAB\" WHERE \"OPRATO\" = 'op'")), 1203);
    }

    void suppliersByContainedName_data() { addEngineRows(); }
    void suppliersByContainedName()
    {
        DbFixture fixture(engineFromData());
        for (const auto &[code, name] : QList<std::pair<QString, QString>>{{QStringLiteral("2"), QStringLiteral("داروپخش")},
                                                                           {QStringLiteral("1"), QStringLiteral("پخش البرز")},
                                                                           {QStringLiteral("3"), QStringLiteral("هجرت")}})
            db::exec(QStringLiteral("INSERT INTO \"FROSHA\" (\"COD\", \"FROSHA\") VALUES (?, ?)"), {code, name});
        QStringList all;
        for (const Supplier &s : suppliers())
            all << s.code;
        QCOMPARE(all, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
        QStringList found;
        for (const Supplier &s : suppliers(QStringLiteral("پخش")))
            found << s.name;
        QCOMPARE(found, (QStringList{QStringLiteral("پخش البرز"), QStringLiteral("داروپخش")}));
        QVERIFY(suppliers(QStringLiteral("%")).isEmpty());
    }
};

TARVAN_TEST(SupplierLedgerTest)

} // namespace supplier_ledger_test
} // namespace

#include "supplier_ledger_test.moc"
