// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's filter statements run on a small set of saved prescriptions, on both engines.
#include "dispensing/browser_filter.h"

#include "db/database.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QSqlQuery>
#include <QTest>
#include <functional>

using namespace tarvan;
using namespace tarvan::dispensing;
using tarvan::test::DbFixture;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QList<tarvan::dispensing::PayableRow>)

namespace {

// Five saved prescriptions; the fourth leaves every column but its number, date and time
// empty (null), as a save of an unfilled header does.
void insertHeaders()
{
    const QString columns = QStringLiteral(
        "\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"SAATSA\", \"TARIK1\", \"GHABEL\", \"JAMTOT\", \"NUMEBK\", \"NUMEBB\", "
        "\"NUMBEM\", \"NUMEOP\", \"NOEFRO\", \"DRYFT\", \"VRAISH\", \"NUNZAM\", \"SAHMSA\", \"TARIW1\"");
    const QString sql = QStringLiteral("INSERT INTO \"C2\" (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(columns);
    const QVariant null;
    const QList<QVariantList> rows{
        {1, 1, u"1402/01/01"_s, u"09:00:00"_s, u"14020101"_s, 12000, 20000, u"ALI"_s, u"REZAEI"_s,
         u"0012345678"_s, u"OP1"_s, u"OTC"_s, u"-"_s, null, u"1234"_s, 5000, u"1401/12/28"_s},
        {2, 2, u"1402/01/02"_s, u"13:00:00"_s, u"14020102"_s, 120000, 200000, u"ALI"_s, u"KARIMI"_s,
         u"9912345600"_s, u"OP2"_s, u"تامين اجتماعي"_s, u"$"_s, u"ويرايش"_s, u"12345"_s, 50000,
         u"1402/01/02"_s},
        {3, 3, u"1402/01/03"_s, u"11:30:00"_s, u"14020103"_s, 5000, 5000, u"O'NEIL"_s, u"50%_OFF"_s,
         u"0012345678"_s, u"OP1"_s, u"مرجوعي100"_s, u"N"_s, u"عدم ويرايش"_s, null, null, u"1402/01/03"_s},
        {4, 4, u"1402/01/01"_s, u"10:00:00"_s, u"14020101"_s, null, null, null, null, null, null, null, null,
         null, null, null, null},
        {5, 5, u"1402/01/03"_s, u"07:00:00"_s, u"14020103"_s, 1200, 1200, u"ZAHRA"_s, u"50XXOFF"_s,
         u"77"_s, u"OP1"_s, u"OTC"_s, u"-"_s, u""_s, u"99"_s, 0, u"1402/01/03"_s},
    };
    for (const QVariantList &row : rows) {
        QVariantList values = row;
        for (QVariant &v : values)
            if (v.typeId() == QMetaType::Int)
                v = qlonglong(v.toInt());
        db::exec(sql, values);
    }
}

QString numbersOf(const FilterStatement &s)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"NUMFA\" FROM \"C2\" WHERE %1 ORDER BY %2").arg(s.where, filterOrder()),
                           s.params);
    QStringList numbers;
    while (q.next())
        numbers << q.value(0).toString();
    return numbers.join(QLatin1Char(','));
}

struct Case {
    const char *name;
    FilterBox pressed;
    std::function<void(FilterBoxes &)> fill;
    const char *found; // the numbers found in key order; "none" when Enter does nothing
};

} // namespace

class BrowserFilterTest : public QObject
{
    Q_OBJECT

private slots:
    void combinedFilter_data() { test::addEngineRows(); }
    // Every case fills the boxes as the user left them and presses Enter in one box.
    void combinedFilter()
    {
        DbFixture db(test::engineFromData());
        insertHeaders();
        const auto range = [](FilterBoxes &b, const char *from, const char *to, const char *t0, const char *t1) {
            b.fromDate = QString::fromLatin1(from);
            b.toDate = QString::fromLatin1(to);
            b.fromTime = QString::fromLatin1(t0);
            b.toTime = QString::fromLatin1(t1);
        };
        const QList<Case> cases{
            {"payable box compares its own column exactly", FilterBox::Payable, [](FilterBoxes &b) { b.payable = u"12000"_s; }, "1"},
            {"payable left there is a prefix for another box", FilterBox::FirstName,
             [](FilterBoxes &b) { b.payable = u"12000"_s; b.firstName = u"ALI"_s; }, "1,2"},
            {"letters in an amount box find nothing", FilterBox::Payable, [](FilterBoxes &b) { b.payable = u"12ab"_s; }, ""},
            {"letters left in an amount box find nothing", FilterBox::FirstName,
             [](FilterBoxes &b) { b.total = u"x"_s; b.firstName = u"ALI"_s; }, ""},
            {"total box exactly", FilterBox::Total, [](FilterBoxes &b) { b.total = u"5000"_s; }, "3"},
            {"organisation share exactly", FilterBox::OrganisationShare, [](FilterBoxes &b) { b.organisationShare = u"5000"_s; }, "1"},
            {"organisation share as a prefix", FilterBox::OperatorName,
             [](FilterBoxes &b) { b.organisationShare = u"5000"_s; b.operatorName = u"OP"_s; }, "1,2"},
            {"council number exactly", FilterBox::CouncilNumber, [](FilterBoxes &b) { b.councilNumber = u"1234"_s; }, "1"},
            {"council number as a prefix", FilterBox::FirstName,
             [](FilterBoxes &b) { b.councilNumber = u"1234"_s; b.firstName = u"ALI"_s; }, "1,2"},
            {"family name on the date in the date box", FilterBox::FamilyName,
             [](FilterBoxes &b) { b.date = u"1402/01/01"_s; b.familyName = u"REZ"_s; }, "1"},
            {"Persian digits in the date box", FilterBox::FamilyName,
             [](FilterBoxes &b) { b.date = u"۱۴۰۲/۰۱/۰۱"_s; b.familyName = u"REZ"_s; }, "1"},
            {"family name on another date finds nothing", FilterBox::FamilyName,
             [](FilterBoxes &b) { b.date = u"1402/01/02"_s; b.familyName = u"REZ"_s; }, ""},
            {"names without case", FilterBox::FirstName, [](FilterBoxes &b) { b.firstName = u"ali"_s; }, "1,2"},
            {"insured number on every date", FilterBox::InsuredNumber,
             [](FilterBoxes &b) { b.date = u"1402/01/03"_s; b.insuredNumber = u"0012"_s; }, "1,3"},
            {"insured number only at the start", FilterBox::InsuredNumber, [](FilterBoxes &b) { b.insuredNumber = u"12345"_s; }, ""},
            {"insured number anywhere", FilterBox::InsuredNumber,
             [](FilterBoxes &b) { b.insuredNumber = u"12345"_s; b.numberAnywhere = true; }, "1,2,3"},
            {"insured number anywhere within a complete range", FilterBox::InsuredNumber,
             [&range](FilterBoxes &b) {
                 b.insuredNumber = u"12345"_s;
                 b.numberAnywhere = true;
                 range(b, "14020101", "14020102", "00:00:00", "23:59:59");
             },
             "1,2"},
            {"anywhere counts only for Enter in the insured box", FilterBox::FirstName,
             [](FilterBoxes &b) { b.insuredNumber = u"12345"_s; b.numberAnywhere = true; b.firstName = u"A"_s; }, ""},
            {"three days, 08:00 to 12:00 on each", FilterBox::ToTime,
             [&range](FilterBoxes &b) { range(b, "14020101", "14020103", "08:00:00", "12:00:00"); }, "1,3,4"},
            {"an incomplete range constrains nothing", FilterBox::ToDate,
             [&range](FilterBoxes &b) { range(b, "14020101", "14020101", "", "12:00:00"); }, "1,2,3,4,5"},
            {"visit date with the tick", FilterBox::Date,
             [&range](FilterBoxes &b) {
                 b.visitDate = true;
                 b.date = u"1402/01/0"_s;
                 range(b, "14020101", "14020101", "00:00:00", "23:59:59");
             },
             "2,3,5"},
            {"empty visit date runs and keeps every row", FilterBox::Date, [](FilterBoxes &b) { b.visitDate = true; }, "1,2,3,4,5"},
            {"empty date box without the tick does nothing", FilterBox::Date, [](FilterBoxes &) {}, "none"},
            {"saving date without the tick", FilterBox::Date, [](FilterBoxes &b) { b.date = u"1402/01/03"_s; }, "3,5"},
            {"payment letter ignored by other boxes", FilterBox::FirstName,
             [](FilterBoxes &b) { b.paymentLetter = u"$"_s; b.firstName = u"ALI"_s; }, "1,2"},
            {"payment letter by its own box", FilterBox::PaymentLetter, [](FilterBoxes &b) { b.paymentLetter = u"$"_s; }, "2"},
            {"payment letter with the operator box", FilterBox::OperatorName,
             [](FilterBoxes &b) { b.paymentLetter = u"-"_s; b.operatorName = u"OP1"_s; }, "1,5"},
            {"empty payment letter runs over every row, nulls too", FilterBox::PaymentLetter, [](FilterBoxes &) {}, "1,2,3,4,5"},
            {"edited prescriptions", FilterBox::EditMark, [](FilterBoxes &b) { b.editMark = editedMark(); }, "2"},
            {"never-edited prescriptions", FilterBox::EditMark, [](FilterBoxes &b) { b.editMark = notEditedMark(); }, "1,3,4,5"},
            {"empty combo keeps every row", FilterBox::EditMark, [](FilterBoxes &) {}, "1,2,3,4,5"},
            {"combo with another box", FilterBox::EditMark,
             [](FilterBoxes &b) { b.editMark = notEditedMark(); b.operatorName = u"OP1"_s; }, "1,3,5"},
            {"empty own box does nothing", FilterBox::FirstName, [](FilterBoxes &b) { b.familyName = u"REZ"_s; }, "none"},
            {"a quote matches itself", FilterBox::FirstName, [](FilterBoxes &b) { b.firstName = u"O'N"_s; }, "3"},
            {"percent and underscore match themselves", FilterBox::FamilyName, [](FilterBoxes &b) { b.familyName = u"50%_"_s; }, "3"},
            {"Persian yeh typed finds the stored Arabic yeh", FilterBox::SaleType,
             [](FilterBoxes &b) { b.saleType = u"تامین"_s; }, "2"},
            {"time prefix", FilterBox::Time, [](FilterBoxes &b) { b.time = u"1"_s; }, "2,3,4"},
            {"number box text takes part as a prefix", FilterBox::Time,
             [](FilterBoxes &b) { b.time = u"1"_s; b.number = u"3"_s; }, "3"},
        };
        for (const Case &c : cases) {
            FilterBoxes boxes;
            c.fill(boxes);
            const std::optional<FilterStatement> s = enterFilter(c.pressed, boxes);
            const QString found = s ? numbersOf(*s) : QStringLiteral("none");
            QVERIFY2(found == QLatin1String(c.found),
                     qPrintable(QStringLiteral("%1: found %2, expected %3").arg(QLatin1String(c.name), found, QLatin1String(c.found))));
        }
        // The insured-number box empties the date box it searched without.
        FilterBoxes boxes;
        boxes.date = u"1402/01/01"_s;
        boxes.insuredNumber = u"77"_s;
        QVERIFY(enterFilter(FilterBox::InsuredNumber, boxes));
        QCOMPARE(boxes.date, QString());
    }

    void numberSearch_data() { test::addEngineRows(); }
    // The number box finds one prescription by its number whatever the other boxes hold.
    void numberSearch()
    {
        DbFixture db(test::engineFromData());
        insertHeaders();
        QCOMPARE(numbersOf(*numberFilter(u"2"_s)), u"2"_s);
        QCOMPARE(numbersOf(*numberFilter(u"۴"_s)), u"4"_s);
        QCOMPARE(numbersOf(*numberFilter(u"2a"_s)), QString());
        QCOMPARE(numbersOf(*numberFilter(u" "_s)), QString());
        QVERIFY(!numberFilter(QString()));
    }

    void sums_data()
    {
        QTest::addColumn<QList<PayableRow>>("rows");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("payable");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("notInsured");
        const QString ret = u"مرجوعي100"_s;
        QTest::newRow("two sales and a return")
            << QList<PayableRow>{{u"OTC"_s, u"10000"_s, u"15000"_s}, {u"X"_s, u"20000"_s, u"30000"_s}, {ret, u"5000"_s, u"5000"_s}}
            << true << qint64(25000) << u"40000  کل"_s << u"15000  غيربيمه اي"_s;
        QTest::newRow("returns exceed the sales")
            << QList<PayableRow>{{u"OTC"_s, u"1000"_s, u"1000"_s}, {u"مرجوعي30"_s, u"2000"_s, u"9000"_s}}
            << true << qint64(-1000) << u"-8000  کل"_s << u"0  غيربيمه اي"_s;
        QTest::newRow("other returns are sales")
            << QList<PayableRow>{{u"مرجوعي80"_s, u"100"_s, u"300"_s}, {u"مرجوعي20"_s, u"50"_s, u"50"_s}}
            << true << qint64(50) << u"250  کل"_s << u"200  غيربيمه اي"_s;
        QTest::newRow("beyond 32 bits")
            << QList<PayableRow>{{u"OTC"_s, u"3000000000"_s, u"5000000000"_s}, {u"OTC"_s, u"3000000000"_s, u"3000000000"_s}}
            << true << qint64(6000000000) << u"8000000000  کل"_s << u"2000000000  غيربيمه اي"_s;
        QTest::newRow("an amount that is no whole number")
            << QList<PayableRow>{{u"OTC"_s, u"100"_s, u"100"_s}, {u"OTC"_s, u"12.5"_s, u"100"_s}}
            << false << qint64(0) << QString() << QString();
    }
    // F11's sums: sales less returns, and what the insurers left unpaid, never below 0.
    void sums()
    {
        QFETCH(QList<PayableRow>, rows);
        QFETCH(bool, ok);
        const std::optional<PayableSums> s = payableSums(rows);
        QCOMPARE(s.has_value(), ok);
        if (!ok)
            return;
        QTEST(s->payable.value(), "payable");
        QTEST(totalLabelText(s->total), "total");
        QTEST(notInsuredLabelText(s->notInsured), "notInsured");
    }
};

TARVAN_TEST(BrowserFilterTest)
#include "browser_filter_test.moc"
