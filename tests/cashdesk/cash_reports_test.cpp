// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/card_paid.h"
#include "cashdesk/cash_reports.h"
#include "db_fixture.h"
#include "reporting/report_dispatch.h"
#include "reporting/report_template.h"
#include "reporting/windows/report_output.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace cash_reports_test {

using namespace tarvan;
using namespace tarvan::cashdesk;
using namespace Qt::StringLiterals;

const PrintingOperator Maryam{u"1403/09/24"_s, u"TARVAN PHARMACY"_s, u"کريمي مريم"_s, u"mk"_s};
const PrintingOperator Ali{u"1403/09/24"_s, u"TARVAN PHARMACY"_s, u"رضايي علي"_s, u"ar"_s};

// Stamped sales of several days and times by two cashiers; sale 6 was set back to "-".
//  NUMFA type       letter payable date       time     cashier
//  1     آزاد       $      1000    1403/09/20 08:00:00 مريم کريمي
//  2     مرجوعي30   $       200    1403/09/20 09:00:00 مريم کريمي
//  3     مرجوعي100  N       300    1403/09/21 10:00:00 مريم کريمي
//  4     مرجوعي70   $       400    1403/09/21 11:00:00 علي رضايي
//  5     آزاد       N      5000    1403/09/22 12:00:00 علي رضايي
//  6     مرجوعي30   -       600    1403/09/22 13:00:00 مريم کريمي
//  7     تامين      $      7000    1403/09/25 08:30:00 مريم کريمي
//  8     مرجوعي30   $        50    1403/09/21 07:00:00 مريم کريمي
void insertStampedSales()
{
    struct Row {
        qint64 numfa;
        QString type, letter;
        qint64 payable;
        QString date, time, first, family;
    };
    const QString maryam = u"مريم"_s, karimi = u"کريمي"_s, ali = u"علي"_s, rezaei = u"رضايي"_s;
    const QList<Row> rows = {
        {1, u"آزاد"_s, u"$"_s, 1000, u"1403/09/20"_s, u"08:00:00"_s, maryam, karimi},
        {2, u"مرجوعي30"_s, u"$"_s, 200, u"1403/09/20"_s, u"09:00:00"_s, maryam, karimi},
        {3, u"مرجوعي100"_s, u"N"_s, 300, u"1403/09/21"_s, u"10:00:00"_s, maryam, karimi},
        {4, u"مرجوعي70"_s, u"$"_s, 400, u"1403/09/21"_s, u"11:00:00"_s, ali, rezaei},
        {5, u"آزاد"_s, u"N"_s, 5000, u"1403/09/22"_s, u"12:00:00"_s, ali, rezaei},
        {6, u"مرجوعي30"_s, u"-"_s, 600, u"1403/09/22"_s, u"13:00:00"_s, maryam, karimi},
        {7, u"تامين"_s, u"$"_s, 7000, u"1403/09/25"_s, u"08:30:00"_s, maryam, karimi},
        {8, u"مرجوعي30"_s, u"$"_s, 50, u"1403/09/21"_s, u"07:00:00"_s, maryam, karimi},
    };
    for (const Row &r : rows)
        db::exec(u"INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"TARIKS\", \"SAATSA\", \"NOEFRO\", \"DRYFT\", \"GHABEL\", "
                 "\"SANDOGTAREKH\", \"SANDOGSAAT\", \"SANDOGOPRATOR\", \"SANDOGSAATEND\", \"NUMEBB\", \"JAMBAH\", "
                 "\"TAKHFI\", \"HAGHFA\", \"DASTMO\") VALUES (?, ?, '1403/09/20', '07:00:00', ?, ?, ?, ?, ?, ?, ?, 'PATIENT', "
                 "?, 0, 0, 0)"_s,
                 {r.numfa, 50000 + r.numfa, r.type, r.letter, r.payable, r.date, r.time, r.first, r.family,
                  r.payable + 100});
}

// Sales 9 and 10, of the given payables, marked paid by card on the 22nd: 9 on an approval
// of the terminal stand-in, 10 of a terminal. Returns the cashier's stamp.
CashierStamp twoSalesPaidByCard(qint64 payable9, qint64 payable10)
{
    db::exec(u"INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"DRYFT\", \"GHABEL\") VALUES (9, 50009, '-', ?), "
             "(10, 50010, '-', ?)"_s,
             {payable9, payable10});
    const CashierStamp stamp{u"1403/09/22"_s, u"14:00:00"_s, u"مريم"_s, u"کريمي"_s};
    if (!markSale(9, u"-"_s, Marking::NonCash, stamp, true) || !markSale(10, u"-"_s, Marking::NonCash, stamp, false))
        qFatal("the two card sales are not marked");
    return stamp;
}

// The date-only report of the first three days of the sales above, returns by "مرجوعي".
CashReportInput firstThreeDays()
{
    CashReportInput in;
    in.startDate = u"1403/09/20"_s;
    in.endDate = u"1403/09/22"_s;
    in.saleTypePrefix = u"مرجوعي"_s;
    return in;
}

QString numfas(const QList<Sale> &rows)
{
    QStringList out;
    for (const Sale &s : rows)
        out << QString::number(s.numfa);
    return out.join(u' ');
}

QString pdfText(const reporting::RenderedReport &report)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"report.pdf"_s);
    if (!reporting::writeReportPdf(report, pdf))
        return QString();
    // Without the direction marks and the breaks the layout put in long words.
    QString text = test::programOutput(u"pdftotext"_s, {pdf, u"-"_s});
    text.remove(QRegularExpression(u"[\\s\\x{200e}\\x{200f}\\x{202a}-\\x{202e}]"_s));
    return text;
}

class CashReportsTest : public QObject
{
    Q_OBJECT
private slots:
    void reportModes_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("boxes"); // start time, end time, cashier first, family, sale type
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("returns");
        const int ss = int(CashReportKind::Received), sz = int(CashReportKind::NonCash);
        const int date = int(CashReportMode::DateOnly), time = int(CashReportMode::Time),
                  cashier = int(CashReportMode::Cashier);
        const QString returns = u"مرجوعي"_s;
        struct Case {
            const char *name;
            int kind, mode;
            QStringList boxes;
            const char *rows, *returns;
        };
        const QList<Case> cases = {
            {"date only, received: every cashier, set-back sales too", ss, date, {{}, {}, {}, {}, returns},
             "1 2 8 3 4 5 6", "650"},
            {"date only, non-cash: the same rows, its own letter", sz, date, {{}, {}, {}, {}, returns}, "1 2 8 3 4 5 6",
             "300"},
            {"another sale-type prefix changes only the sum", ss, date, {{}, {}, {}, {}, u"آزاد"_s}, "1 2 8 3 4 5 6",
             "1000"},
            {"no matching returns: 0", sz, date, {{}, {}, {}, {}, u"تامين"_s}, "1 2 8 3 4 5 6", "0"},
            {"cashier: the hidden start time still bounds the sum", ss, cashier,
             {u"08:30:00"_s, {}, u"مريم"_s, u"کريمي"_s, returns}, "1 2 8 3 6", "200"},
            {"cashier without a start time", ss, cashier, {{}, {}, u"مريم"_s, u"کريمي"_s, returns}, "1 2 8 3 6", "250"},
            {"time range and cashier", ss, time, {u"08:30:00"_s, u"10:30:00"_s, u"مريم"_s, u"کريمي"_s, returns}, "2 3",
             "200"},
            {"other cashier, no non-cash returns", sz, time, {u"00:00:00"_s, u"23:59:59"_s, u"علي"_s, u"رضايي"_s, returns},
             "4 5", "0"},
        };
        for (const test::Engine engine : {test::Engine::SQLite, test::Engine::PostgreSQL}) {
            if (engine == test::Engine::PostgreSQL && !test::DbFixture::postgresAvailable())
                continue;
            for (const Case &c : cases)
                QTest::addRow("%s: %s", engine == test::Engine::SQLite ? "sqlite" : "pg", c.name)
                    << int(engine) << c.kind << c.mode << c.boxes << QString::fromLatin1(c.rows)
                    << QString::fromLatin1(c.returns);
        }
    }
    void reportModes()
    {
        QFETCH(int, kind);
        QFETCH(int, mode);
        QFETCH(QStringList, boxes);
        QFETCH(QString, rows);
        QFETCH(QString, returns);
        test::DbFixture db(test::engineFromData());
        insertStampedSales();
        CashReportInput in;
        in.kind = CashReportKind(kind);
        in.mode = CashReportMode(mode);
        in.startDate = u"1403/09/20"_s;
        in.endDate = u"1403/09/22"_s;
        in.startTime = boxes.at(0);
        in.endTime = boxes.at(1);
        in.cashierFirst = boxes.at(2);
        in.cashierFamily = boxes.at(3);
        in.saleTypePrefix = boxes.at(4);
        QVERIFY(!cashReportRefusal(in));
        const CashReport report = makeCashReport(in, Maryam);
        QCOMPARE(numfas(report.rows), rows);
        const QVariantMap header = report.data.headers.value(u"SPRIN1"_s).value(0);
        QCOMPARE(header.value(u"MARJOY"_s).toString(), returns);
        QCOMPARE(header.value(u"TARIKH2"_s).toString(), u"1403/09/20"_s);
        QCOMPARE(header.value(u"TARIKH1"_s).toString(), u"1403/09/22"_s);
        QCOMPARE(header.value(u"operator"_s).toString(), boxes.at(3) + u' ' + boxes.at(2));
        QCOMPARE(report.data.rows.size(), report.rows.size());
    }

    void badBoxesMakeNoReport_data()
    {
        QTest::addColumn<QStringList>("boxes"); // start date, end date, start time, end time
        QTest::newRow("empty start date") << QStringList{{}, u"1403/09/22"_s, {}, {}};
        QTest::newRow("short end date") << QStringList{u"1403/09/20"_s, u"1403/09"_s, {}, {}};
        QTest::newRow("no such day") << QStringList{u"1403/13/01"_s, u"1403/09/22"_s, {}, {}};
        QTest::newRow("half a time") << QStringList{u"1403/09/20"_s, u"1403/09/22"_s, u"08:3"_s, {}};
        QTest::newRow("letters in a time") << QStringList{u"1403/09/20"_s, u"1403/09/22"_s, {}, u"ab:cd:ef"_s};
    }
    void badBoxesMakeNoReport()
    {
        QFETCH(QStringList, boxes);
        CashReportInput in;
        in.startDate = boxes.at(0);
        in.endDate = boxes.at(1);
        in.startTime = boxes.at(2);
        in.endTime = boxes.at(3);
        QVERIFY(cashReportRefusal(in).has_value());
    }

    void eachOperatorKeepsItsOwnHeaders_data() { test::addEngineRows(); }
    void eachOperatorKeepsItsOwnHeaders()
    {
        test::DbFixture db(test::engineFromData());
        insertStampedSales();
        CashReportInput in;
        in.startDate = u"1403/09/20"_s;
        in.endDate = u"1403/09/22"_s;
        in.cashierFirst = u"مريم"_s;
        in.cashierFamily = u"کريمي"_s;
        in.saleTypePrefix = u"مرجوعي"_s;
        const CashReport first = makeCashReport(in, Maryam);
        in.cashierFirst = u"علي"_s;
        in.cashierFamily = u"رضايي"_s;
        in.endDate = u"1403/09/21"_s;
        const CashReport second = makeCashReport(in, Ali);
        // The second report did not replace the first one's header.
        QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"SPRIN1\""_s).toInt(), 2);
        QCOMPARE(db::scalar(u"SELECT \"TARIKH1\" FROM \"SPRIN1\" WHERE \"OPRATO\" = ?"_s, {Maryam.operatorKey}).toString(),
                 u"1403/09/22"_s);
        QCOMPARE(first.data.headers.value(u"SPRIN1"_s).value(0).value(u"operator"_s).toString(), u"کريمي مريم"_s);
        QCOMPARE(second.data.headers.value(u"SPRIN1"_s).value(0).value(u"operator"_s).toString(), u"رضايي علي"_s);
        // A second report of the same operator replaces its own row.
        makeCashReport(in, Ali);
        QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"SPRIN1\" WHERE \"OPRATO\" = ?"_s, {Ali.operatorKey}).toInt(), 1);

        // Receipts likewise.
        receiptData(1, Maryam);
        receiptData(2, Ali);
        receiptData(3, Maryam);
        QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"SPRIN2\""_s).toInt(), 2);
        QCOMPARE(db::scalar(u"SELECT \"NUMFA\" FROM \"SPRIN2\" WHERE \"OPRATO\" = ?"_s, {Maryam.operatorKey}).toString(),
                 u"3"_s);
    }

    void receiptCarriesTheSaleAndItsLines_data() { test::addEngineRows(); }
    void receiptCarriesTheSaleAndItsLines()
    {
        test::DbFixture db(test::engineFromData());
        insertStampedSales();
        for (const auto &[row, name] : {std::pair{2, u"CEFIXIME"_s}, std::pair{1, u"ASPIRIN"_s}})
            db::exec(u"INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"NAME1\", \"NAMBER\", \"SALE\", \"SALTOT\") "
                     "VALUES (5, ?, ?, 2, 1250, 2500)"_s,
                     {row, name});
        const reporting::ReportData data = receiptData(5, Maryam);
        const QVariantMap header = data.headers.value(u"SPRIN2"_s).value(0);
        QCOMPARE(header.value(u"SHOMAR"_s).toString(), u"50005"_s);
        QCOMPARE(header.value(u"GHABEL"_s).toString(), u"5000"_s);
        QCOMPARE(header.value(u"JAMBAH"_s).toString(), u"5100"_s);
        QCOMPARE(header.value(u"NBE"_s).toString(), u"TARVAN PHARMACY"_s);
        QCOMPARE(header.value(u"username"_s).toString(), u"mk"_s);
        QCOMPARE(data.rows.size(), 2);
        QCOMPARE(data.rows.at(0).value(u"NAME1"_s).toString(), u"ASPIRIN"_s);

        // Without a sale the receipt row is empty and has no lines.
        const reporting::ReportData empty = receiptData(std::nullopt, Maryam);
        QCOMPARE(empty.headers.value(u"SPRIN2"_s).value(0).value(u"GHABEL"_s).toString(), QString());
        QVERIFY(empty.rows.isEmpty());

        QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(), "pdftotext is not installed");
        for (const bool english : {true, false}) {
            const auto rendered = reporting::renderReport(receiptTemplate(english), data);
            QVERIFY(rendered.has_value());
            const QString text = pdfText(*rendered);
            QVERIFY2(text.contains(u"TARVANPHARMACY"_s) && text.contains(u"50005"_s) && text.contains(u"ASPIRIN"_s)
                         && text.contains(u"CEFIXIME"_s) && text.contains(u"5000"_s),
                     qPrintable(text));
        }
    }

    // Card payments the terminal stand-in approved moved no money: their rows say so and
    // their count and sum stand apart in both reports. A later marking of the sale drops
    // the mark.
    void standInApprovalsStandApart()
    {
        test::DbFixture db;
        insertStampedSales();
        const CashierStamp stamp = twoSalesPaidByCard(900, 1000);
        QCOMPARE(standInApprovals(), QSet<qint64>{9});

        CashReportInput in = firstThreeDays();
        for (const CashReportKind kind : {CashReportKind::Received, CashReportKind::NonCash}) {
            in.kind = kind;
            const CashReport report = makeCashReport(in, Maryam);
            QStringList marked;
            for (const QVariantMap &row : report.data.rows)
                if (!row.value(u"POSTEST"_s).toString().isEmpty())
                    marked << row.value(u"NUMFA"_s).toString();
            QCOMPARE(marked, QStringList{u"9"_s});
            const QVariantMap apart = report.data.headers.value(u"STANDIN"_s).value(0);
            QCOMPARE(apart.value(u"COUNT"_s).toString(), u"1"_s);
            QCOMPARE(apart.value(u"SUM"_s).toString(), u"900"_s);
            const auto row = reporting::dispatch(cashReportRequest(kind));
            QVERIFY(row.has_value());
            const auto rendered = reporting::renderReport(row->templateName, report.data);
            QVERIFY(rendered.has_value());
            QVERIFY(rendered->html.contains(u"پوز آزمايشي"_s));
            // Each value stands in its own isolate; the text around it is the template's.
            QVERIFY(QString(rendered->html).remove(QChar(0x2068)).remove(QChar(0x2069)).contains(u"جمع 900 ريال"_s));
        }

        QCOMPARE(cardPaid(9), Rials(900));
        QVERIFY(markSale(9, u"N"_s, Marking::NotReceived, stamp));
        QVERIFY(standInApprovals().isEmpty());
        // Taking the non-cash marking back forgets what the card was said to pay.
        QCOMPARE(cardPaid(9), Rials());
        in.kind = CashReportKind::NonCash;
        QVERIFY(!makeCashReport(in, Maryam).data.headers.contains(u"STANDIN"_s));
    }

    // What a card payment paid stays when the sale's payable changes afterwards (an edit of
    // the prescription): the reports show it beside the payable with what is left, and the
    // stand-in's sum counts what it approved.
    void cardPaymentsShowWhatWasPaidAndWhatIsLeft_data() { test::addEngineRows(); }
    void cardPaymentsShowWhatWasPaidAndWhatIsLeft()
    {
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(), "pdftotext is not installed");
        test::DbFixture db(test::engineFromData());
        insertStampedSales();
        const CashierStamp stamp = twoSalesPaidByCard(12600, 8000);
        // A full return in a card collection is money given back, no card payment.
        db::exec(u"INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"NOEFRO\", \"DRYFT\", \"GHABEL\") "
                 "VALUES (11, 50011, 'مرجوعي100', '-', 400)"_s);
        QVERIFY(markSale(11, u"-"_s, Marking::NonCash, stamp));
        QCOMPARE(cardPaid(11), Rials());
        db::exec(u"UPDATE \"C2\" SET \"GHABEL\" = 13050, \"DRYFT\" = '-' WHERE \"NUMFA\" = 9"_s);
        db::exec(u"UPDATE \"C2\" SET \"GHABEL\" = 7500 WHERE \"NUMFA\" = 10"_s);
        QCOMPARE(payableSum({9, 10}, false), Rials(450 - 500));

        CashReportInput in = firstThreeDays();
        in.kind = CashReportKind::NonCash;
        const CashReport report = makeCashReport(in, Maryam);
        QHash<QString, QVariantMap> byNumber;
        for (const QVariantMap &row : report.data.rows)
            byNumber.insert(row.value(u"NUMFA"_s).toString(), row);
        QCOMPARE(byNumber.value(u"9"_s).value(u"POSAMOUNT"_s).toString(), u"12600"_s);
        QCOMPARE(byNumber.value(u"9"_s).value(u"REST"_s).toString(), u"450 دريافت نشده"_s);
        QCOMPARE(byNumber.value(u"10"_s).value(u"POSAMOUNT"_s).toString(), u"8000"_s);
        QCOMPARE(byNumber.value(u"10"_s).value(u"REST"_s).toString(), u"500 پس دادني"_s);
        QCOMPARE(byNumber.value(u"5"_s).value(u"POSAMOUNT"_s).toString(), QString()); // marked before, no record
        QCOMPARE(report.data.headers.value(u"STANDIN"_s).value(0).value(u"SUM"_s).toString(), u"12600"_s);
        const auto row = reporting::dispatch(cashReportRequest(in.kind));
        QVERIFY(row.has_value());
        const auto rendered = reporting::renderReport(row->templateName, report.data);
        QVERIFY(rendered.has_value());
        QVERIFY(QString(rendered->html)
                    .remove(QChar(0x2068))
                    .remove(QChar(0x2069))
                    .contains(u"<td>13050</td><td>12600</td><td>450 دريافت نشده</td>"_s));
        const QString text = pdfText(*rendered);
        QVERIFY2(text.contains(u"13050"_s) && text.contains(u"12600"_s) && text.contains(u"450"_s), qPrintable(text));
    }

    // The receipt of a sale the card paid part of (its payable raised by an edit afterwards)
    // is printed when the rest is collected: it asks for the rest, not the whole payable. A
    // sale paid in full keeps its payable on a receipt printed again.
    void receiptOfAPartlyCardPaidSaleAsksForTheRest_data() { test::addEngineRows(); }
    void receiptOfAPartlyCardPaidSaleAsksForTheRest()
    {
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(), "pdftotext is not installed");
        test::DbFixture db(test::engineFromData());
        twoSalesPaidByCard(26500, 8000);
        db::exec(u"UPDATE \"C2\" SET \"GHABEL\" = 34500, \"DRYFT\" = '-' WHERE \"NUMFA\" = 9"_s);
        const auto payableOnReceipt = [](qint64 numfa) {
            return receiptData(numfa, Maryam).headers.value(u"SPRIN2"_s).value(0).value(u"GHABEL"_s).toString();
        };
        QCOMPARE(payableOnReceipt(9), u"8000"_s);
        QCOMPARE(payableOnReceipt(10), u"8000"_s);
        const auto rendered = reporting::renderReport(receiptTemplate(false), receiptData(9, Maryam));
        QVERIFY(rendered.has_value());
        const QString text = pdfText(*rendered);
        QVERIFY2(text.contains(u"8000"_s) && !text.contains(u"34500"_s), qPrintable(text));
        // Paid in full by the second approval: the payable again.
        QVERIFY(markSale(9, u"-"_s, Marking::NonCash, {u"1403/09/23"_s, u"09:00:00"_s, u"مريم"_s, u"کريمي"_s}));
        QCOMPARE(cardPaid(9), Rials(34500));
        QCOMPARE(payableOnReceipt(9), u"34500"_s);
    }

    void cashReportsRenderTheirHeaderAndRows()
    {
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(), "pdftotext is not installed");
        test::DbFixture db;
        insertStampedSales();
        CashReportInput in = firstThreeDays();
        for (const CashReportKind kind : {CashReportKind::Received, CashReportKind::NonCash}) {
            in.kind = kind;
            const CashReport report = makeCashReport(in, Maryam);
            const auto row = reporting::dispatch(cashReportRequest(kind));
            QVERIFY(row.has_value());
            QCOMPARE(row->templateName, kind == CashReportKind::Received ? u"S\\E-EN2"_s : u"S\\E1-EN2"_s);
            const auto rendered = reporting::renderReport(row->templateName, report.data);
            QVERIFY(rendered.has_value());
            const QString text = pdfText(*rendered);
            QVERIFY2(text.contains(u"TARVANPHARMACY"_s) && text.contains(u"1403/09/22"_s) && text.contains(u"50001"_s)
                         && text.contains(u"50006"_s) && !text.contains(u"50007"_s),
                     qPrintable(text));
            QVERIFY2(text.contains(kind == CashReportKind::Received ? u"650"_s : u"300"_s), qPrintable(text));
        }
    }
};

TARVAN_TEST(CashReportsTest)

} // namespace cash_reports_test
} // namespace

#include "cash_reports_test.moc"
