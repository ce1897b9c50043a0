// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/cash_ledger.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace cash_ledger_test {

using namespace tarvan;
using namespace tarvan::cashdesk;
using namespace tarvan::cashdesk::cashledger;
using namespace Qt::StringLiterals;
using tarvan::cashdesk::cashledger::LedgerSearch; // another of its name is in sight as well

int entryCount()
{
    return db::scalar(u"SELECT COUNT(*) FROM \"cashdesk_SANDOG\""_s).toInt();
}

LedgerEntryBoxes entry(const QString &date, const QString &paid, const QString &received, const QString &code,
                       const QString &title = u"اجاره"_s)
{
    return LedgerEntryBoxes{date, paid, received, title, u"هزينه"_s, u"ثابت"_s, u"ماهانه"_s, code, u"يادداشت"_s};
}

QString codes(const QList<LedgerEntry> &entries)
{
    QStringList out;
    for (const LedgerEntry &e : entries)
        out << (e.code ? QString::number(*e.code) : u"-"_s);
    return out.join(u' ');
}

class CashLedgerTest : public QObject
{
    Q_OBJECT
private slots:
    void registrationRefusals_data()
    {
        QTest::addColumn<QStringList>("boxes"); // title, code, paid, received
        QTest::addColumn<int>("refusal");
        QTest::newRow("no title") << QStringList{{}, u"12"_s, u"100"_s, {}} << int(LedgerRefusal::NoTitle);
        QTest::newRow("no code") << QStringList{u"اجاره"_s, {}, u"100"_s, {}} << int(LedgerRefusal::NoCode);
        QTest::newRow("code 1a") << QStringList{u"اجاره"_s, u"1a"_s, u"100"_s, {}} << int(LedgerRefusal::CodeNotWhole);
        QTest::newRow("paid 12.5") << QStringList{u"اجاره"_s, u"12"_s, u"12.5"_s, {}} << int(LedgerRefusal::AmountNotWhole);
        QTest::newRow("received with a blank") << QStringList{u"اجاره"_s, u"12"_s, {}, u"1 000"_s}
                                               << int(LedgerRefusal::AmountNotWhole);
    }
    void registrationRefusals()
    {
        QFETCH(QStringList, boxes);
        QFETCH(int, refusal);
        test::DbFixture db;
        LedgerEntryBoxes b = entry(u"1403/09/24"_s, boxes.at(2), boxes.at(3), boxes.at(1), boxes.at(0));
        QCOMPARE(int(saveEntry(0, b)), refusal);
        QCOMPARE(entryCount(), 0);
        if (refusal == int(LedgerRefusal::CodeNotWhole) || refusal == int(LedgerRefusal::AmountNotWhole))
            QVERIFY(!refusalMessage(LedgerRefusal(refusal)).isEmpty());
    }

    void listSearchAndTotals_data() { test::addEngineRows(); }
    void listSearchAndTotals()
    {
        test::DbFixture db(test::engineFromData());
        // Only an amount paid: the received amount stays empty.
        qint64 key = 0;
        QCOMPARE(saveEntry(0, entry(u"1403/09/20"_s, u"500"_s, {}, u"12"_s), &key), LedgerRefusal::None);
        const auto first = ledgerEntry(key);
        QVERIFY(first.has_value());
        QVERIFY(!first->received.has_value());
        QCOMPARE(first->paid, std::optional<Rials>(Rials(500)));
        QCOMPARE(first->group3, u"ماهانه"_s);
        // Persian digits are whole numbers too; amounts are 64-bit.
        QCOMPARE(saveEntry(0, entry(u"1403/09/21"_s, {}, u"۳۰۰۰۰۰۰۰۰۰۰"_s, u"112"_s)), LedgerRefusal::None);
        QCOMPARE(saveEntry(0, entry(u"1403/09/22"_s, {}, u"700"_s, u"1205"_s, u"فروش ضايعات"_s)), LedgerRefusal::None);
        QCOMPARE(saveEntry(0, entry(u"1403/09/22"_s, u"40"_s, {}, u"21"_s)), LedgerRefusal::None);
        QCOMPARE(saveEntry(0, entry(u"1403/09/23"_s, {}, u"9"_s, u"13"_s)), LedgerRefusal::None);

        QCOMPARE(codes(entriesOfPeriod({}, {})), u"12 112 1205 21 13"_s);
        QCOMPARE(codes(entriesOfPeriod(u"1403/09/22"_s, u"1403/09/22"_s)), u"1205 21"_s);

        LedgerSearch search{u"1403/09/20"_s, u"1403/09/23"_s, {}, {}, {}, u"12"_s, {}};
        QCOMPARE(codes(searchEntries(search)), u"12 112 1205"_s);
        search.title = u"فروش"_s;
        QCOMPARE(codes(searchEntries(search)), u"1205"_s);
        search.title.clear();
        search.group1 = u"هزي"_s;
        search.group3 = u"ماه"_s;
        search.code.clear();
        search.end = u"1403/09/21"_s;
        QCOMPARE(codes(searchEntries(search)), u"12 112"_s);
        // A typed % or _ is a character, not a wildcard.
        search.group1 = u"%"_s;
        QCOMPARE(codes(searchEntries(search)), QString());

        LedgerTotals totals = ledgerTotals(LedgerSearch{u"1403/09/20"_s, u"1403/09/23"_s, {}, {}, {}, {}, {}});
        QCOMPARE(totals.received, std::optional<Rials>(Rials(30000000000LL + 700 + 9)));
        QCOMPARE(totals.paid, std::optional<Rials>(Rials(540)));
        QCOMPARE(ledgerBalance(totals), Rials(30000000000LL + 709 - 540));
        // A period without payments: an empty total paid, the balance is what was received.
        totals = ledgerTotals(LedgerSearch{u"1403/09/23"_s, u"1403/09/23"_s, {}, {}, {}, {}, {}});
        QVERIFY(!totals.paid.has_value());
        QCOMPARE(ledgerBalance(totals), Rials(9));

        deleteEntry(key);
        QCOMPARE(codes(entriesOfPeriod({}, {})), u"112 1205 21 13"_s);
    }

    void titlesHoldWholeCodes_data() { test::addEngineRows(); }
    void titlesHoldWholeCodes()
    {
        test::DbFixture db(test::engineFromData());
        QVERIFY(!saveTitle(LedgerTitle{0, u"اجاره"_s, u"هزينه"_s, {}, {}, u"1a"_s}));
        QVERIFY(ledgerTitles().isEmpty());
        QVERIFY(saveTitle(LedgerTitle{0, u"اجاره"_s, u"هزينه"_s, u"ثابت"_s, {}, u"12"_s}));
        QList<LedgerTitle> titles = ledgerTitles();
        QCOMPARE(titles.size(), 1);
        titles[0].title = u"اجاره مغازه"_s;
        QVERIFY(saveTitle(titles.at(0)));
        QCOMPARE(ledgerTitles().value(0).title, u"اجاره مغازه"_s);
        QCOMPARE(ledgerTitles().value(0).group2, u"ثابت"_s);
        deleteTitle(titles.at(0).key);
        QVERIFY(ledgerTitles().isEmpty());
    }

    void reportHeaderIsTheOperators_data() { test::addEngineRows(); }
    void reportHeaderIsTheOperators()
    {
        test::DbFixture db(test::engineFromData());
        QCOMPARE(saveEntry(0, entry(u"1403/09/20"_s, u"500"_s, {}, u"12"_s)), LedgerRefusal::None);
        const PrintingOperator by{u"1403/09/24"_s, u"TARVAN PHARMACY"_s, u"کريمي مريم"_s, u"mk"_s};
        const reporting::ReportData data = reportData(entriesOfPeriod({}, {}), by);
        QCOMPARE(data.rows.size(), 1);
        QCOMPARE(data.rows.at(0).value(u"MBLAGPARDAKHT"_s).toString(), u"500"_s);
        QCOMPARE(data.headers.value(u"SPRIN1"_s).value(0).value(u"TARIKH"_s).toString(), u"1403/09/24"_s);
        QCOMPARE(data.headers.value(u"SPRIN1"_s).value(0).value(u"NBE"_s).toString(), u"TARVAN PHARMACY"_s);
        QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"SPRIN1\" WHERE \"OPRATO\" = ?"_s, {by.operatorKey}).toInt(), 1);
    }
};

TARVAN_TEST(CashLedgerTest)

} // namespace cash_ledger_test
} // namespace

#include "cash_ledger_test.moc"
