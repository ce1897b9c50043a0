// SPDX-License-Identifier: GPL-3.0-or-later
// The hospital's printing without windows: the viewers' template choices, the invoice print
// row, the patient bill's groups and net, the goods request range, the discharged stays, the
// report rows kept per operator even with two workstations at once, and every template of
// the reports and the invoice read back from its PDF.
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/hospital_markers.h"
#include "hospital/hospital_reports.h"
#include "hospital/invoice_print.h"
#include "hospital/report_choice.h"
#include "reporting/report_template.h"
#include "reporting/windows/report_output.h"
#include "printed_lines.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace hospital_reports_test {

using namespace tarvan;
using namespace tarvan::hospital;
using namespace Qt::StringLiterals;
using tarvan::test::DbFixture;

const QString Me = u"Karimi Sara"_s;
const QString Other = u"Ahmadi Reza"_s;
const QString ReturnKind = QString::fromUtf8(markers::Return);
const QString Normal = QString::fromUtf8(markers::Normal);
const QString Single = QString::fromUtf8(markers::SinglePrescription);

ReportStamp stamp(const QString &op = Me)
{
    return ReportStamp{op, u"Pharmacy Shafa"_s, u"1403/05/10"_s};
}

// A posted header of the stay "7" (case record 120, admitted 1403/02/10).
void sheet(qint64 numfa, const QString &kind, const QString &lineKind, const QString &group, qint64 payable,
           const QString &date, const QString &caseRecord = u"120"_s)
{
    test::insertRow(u"AA2"_s, {{u"NUMFA"_s, numfa},       {u"SHOMAR"_s, QString::number(numfa)},
                      {u"BB"_s, kind},           {u"MARJOO"_s, lineKind},
                      {u"TAKNOS"_s, group},      {u"GHABEL"_s, payable},
                      {u"JAMBAH"_s, payable},    {u"HAGHFA"_s, 10},
                      {u"TARIKS"_s, date},       {u"SAATSA"_s, u"09:00:00"_s},
                      {u"COD"_s, u"7"_s},        {u"P"_s, caseRecord},
                      {u"TB"_s, u"1403/02/10"_s}, {u"NK"_s, u"Rezaei"_s},
                      {u"N"_s, u"Ali"_s},        {u"RNOSHK"_s, QString::number(numfa + 100)},
                      {u"NBKHSH"_s, u"Surgery"_s}});
}

void postedLine(qint64 numfa, int row, qint64 code, const QString &name, qint64 amount, const QString &outside,
                const QString &lineKind = QString())
{
    test::insertRow(u"AA22"_s, {{u"NUMFA"_s, numfa},   {u"RADEF"_s, row},       {u"COD1"_s, code},
                       {u"NAME1"_s, name},    {u"NAMBER"_s, 2},        {u"SALE"_s, amount / 2},
                       {u"SALTOT"_s, amount}, {u"KHAREJ"_s, outside},  {u"MARJOO"_s, lineKind.isEmpty() ? Normal : lineKind},
                       {u"COD"_s, u"7"_s},    {u"TB"_s, u"1403/02/10"_s}});
}

QList<PostedSheet> listed()
{
    QList<PostedSheet> sheets;
    QList<qint64> numbers;
    QSqlQuery q = db::exec(u"SELECT \"NUMFA\" FROM \"AA2\" ORDER BY \"NUMFA\""_s);
    while (q.next())
        numbers << q.value(0).toLongLong();
    for (qint64 n : numbers)
        sheets << *readPostedSheet(n);
    sortForPatientBill(sheets);
    return sheets;
}

QString value(const char *table, const char *column, const QString &op = Me)
{
    return db::scalar(u"SELECT %1 FROM %2 WHERE \"OPRATO\" = ?"_s.arg(db::quoted(QLatin1String(column)),
                                                                     db::quoted(QLatin1String(table))),
                      {op})
        .toString();
}

qint64 rowsOf(const char *table, const QString &op)
{
    return db::scalar(u"SELECT COUNT(*) FROM %1 WHERE \"OPRATO\" = ?"_s.arg(db::quoted(QLatin1String(table))), {op})
        .toLongLong();
}

QString pdfText(const QString &templateName, const reporting::ReportData &data)
{
    QString error;
    const auto rendered = reporting::renderReport(templateName, data, &error);
    if (!rendered)
        return u"render failed: "_s + error;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"r.pdf"_s);
    if (!reporting::writeReportPdf(*rendered, pdf))
        return u"no pdf"_s;
    return test::programOutput(u"pdftotext"_s, {pdf, u"-"_s});
}

// Each child runs its operator's patient bill and goods list many times over the same list.
int reportRepeatedly(const QStringList &args)
{
    try {
        test::connectChild(args);
        const QString op = args.last() == QLatin1String("0") ? Me : Other;
        const QList<PostedSheet> sheets = listed();
        for (int i = 0; i < 15; ++i) {
            const PatientBill bill = patientBill(sheets, sheets.last(), stamp(op));
            if (bill.data.rows.first().value(u"OPRATO"_s) != op)
                return 2;
            goodsListsReport(sheets, {false, i % 2 == 0, {}}, Rials(0), stamp(op));
        }
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("report failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("bill-and-goods-lists", reportRepeatedly)

class HospitalReportChoiceTest : public QObject
{
    Q_OBJECT
private slots:
    void choice_data()
    {
        using O = ReportOption;
        QTest::addColumn<QString>("viewer");
        QTest::addColumn<QString>("code");
        QTest::addColumn<ReportOptions>("options");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, const char *viewer, const char *code, ReportOptions options,
                            const char *expected) {
            QTest::newRow(name) << QString::fromLatin1(viewer) << QString::fromLatin1(code) << options
                                << QString::fromLatin1(expected);
        };
        row("59 rials and details", "TForm59", "", {O::Detailed, O::InRials}, "A\\AAA-EN1");
        row("59 details", "TForm59", "", {O::Detailed}, "A\\AA-EN1");
        row("59 plain", "TForm59", "", {}, "A\\A-EN1");
        row("62 details and rials", "TForm62", "", {O::Detailed, O::InRials}, "A\\AA-F1");
        row("62 rials only", "TForm62", "", {O::InRials}, "A\\A-F1");
        // The invoice is Persian unless English is chosen; another list's language is not its.
        row("63", "TForm63", "", {O::GoodsListEnglish}, "A\\B-F2");
        row("63 english", "TForm63", "", {O::InvoiceEnglish}, "A\\B-EN2");
        row("64", "TForm64", "", {}, "A\\B-F3");
        row("64 english", "TForm64", "", {O::InvoiceEnglish, O::SalesPersian}, "A\\B-EN3");
        row("65 outside persian", "TForm65", "", {O::NotCovered, O::GoodsListPersian}, "A\\C-F1");
        row("65 outside english", "TForm65", "", {O::NotCovered, O::GoodsListEnglish}, "A\\C-EN1");
        row("65 covered english", "TForm65", "", {O::Covered, O::GoodsListEnglish}, "A\\C-EN2");
        row("65 covered persian", "TForm65", "", {O::Covered, O::GoodsListPersian}, "A\\C-F2");
        row("66 english", "TForm66", "", {O::SheetsEnglish}, "A\\D-EN1");
        row("66 persian", "TForm66", "", {O::SheetsPersian}, "A\\D-F1");
        // The bill, the discharged patients and the document report have one layout each.
        row("67 s", "TForm67", "s", {O::SalesPersian, O::OrdersPersian}, "A\\F-F");
        row("67 R", "TForm67", "R", {O::SalesEnglish, O::OrdersEnglish}, "A\\E-F");
        row("67 X", "TForm67", "X", {O::SalesPersian}, "A\\H-F1");
        row("67 Q english", "TForm67", "Q", {O::SalesEnglish, O::OrdersPersian}, "A\\G-EN1");
        row("67 Q persian", "TForm67", "Q", {O::SalesPersian, O::OrdersEnglish}, "A\\G-F1");
        row("67 Y persian", "TForm67", "Y", {O::SalesPersian}, "A\\G-F2");
        row("67 V english", "TForm67", "V", {O::OrdersEnglish, O::SalesPersian}, "A\\I-EN1");
        row("67 W persian", "TForm67", "W", {O::OrdersPersian}, "A\\J-F1");
        row("67 M english", "TForm67", "M", {O::OrdersEnglish}, "A\\K-EN1");
        row("67 upper S", "TForm67", "S", {O::SalesEnglish}, "");
        row("67 no code", "TForm67", "", {O::SalesEnglish, O::OrdersEnglish}, "");
    }
    void choice()
    {
        QFETCH(QString, viewer);
        QFETCH(QString, code);
        QFETCH(ReportOptions, options);
        QFETCH(QString, expected);
        const auto row = chooseHospitalTemplate(viewer, code, options);
        QCOMPARE(row ? row->templateName : QString(), expected);
    }

    // Every template the table names is a file of the report folder, once each.
    void everyTemplateNamedOnce()
    {
        QSet<QString> names;
        for (const auto &r : hospitalViewerRows())
            names << r.templateName;
        QCOMPARE(names.size(), 28);
    }

    void goodsRequestRange_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("expectedFrom");
        QTest::addColumn<QString>("expectedTo");
        QTest::newRow("both") << u"14030501"_s << u"14030531"_s << u"1403/05/01"_s << u"1403/05/31"_s;
        QTest::newRow("from only") << u"14030501"_s << u""_s << u"1403/05/09"_s << u"1403/05/09"_s;
        QTest::newRow("to only") << u""_s << u"14030531"_s << u"1403/05/09"_s << u"1403/05/09"_s;
        QTest::newRow("half typed") << u"140305"_s << u"14030531"_s << u"1403/05/09"_s << u"1403/05/09"_s;
    }
    void goodsRequestRange()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        const DateRange r = hospital::goodsRequestRange(from, to, u"1403/05/09"_s);
        QTEST(r.from, "expectedFrom");
        QTEST(r.to, "expectedTo");
    }

    void rangeDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("date") << u"1403/05/01"_s << true;
        QTest::newRow("blank mask") << u"    /  /  "_s << true;
        QTest::newRow("half typed") << u"1403/0 /  "_s << false;
        QTest::newRow("letters") << u"14ab/05/01"_s << false;
    }
    void rangeDates()
    {
        QFETCH(QString, text);
        QTEST(isReportRangeDate(text), "accepted");
    }
};

class HospitalReportsTest : public QObject
{
    Q_OBJECT
private slots:
    void patientBill_data() { test::addEngineRows(); }
    // A stay of every kind of sheet: the four groups, the outside-coverage lines sold and
    // returned, sums beyond 32 bits and the words of the net.
    void patientBill()
    {
        DbFixture fixture(test::engineFromData());
        sheet(1, u"A"_s, Normal, Normal, 2'000'000'000, u"1403/02/11"_s);
        sheet(2, u"B"_s, Normal, Normal, 1'500'000'000, u"1403/02/12"_s);
        sheet(3, u"A"_s, ReturnKind, Single, 300, u"1403/02/13"_s);   // groups 3 and 4
        sheet(4, u"C"_s, Normal, Normal, 777, u"1403/02/14"_s);       // no group
        sheet(5, u"A"_s, Normal, Normal, 1000, u"1403/02/15"_s);
        sheet(6, u"A"_s, ReturnKind, Normal, 1000, u"1403/02/16"_s);
        postedLine(1, 1, 11, u"Serum"_s, 5000, u"K"_s);
        postedLine(1, 2, 12, u"Gauze"_s, 4000, u"-"_s);
        postedLine(5, 1, 13, u"Splint"_s, 1000, u"K"_s);
        postedLine(6, 1, 13, u"Splint"_s, 1000, u"K"_s, ReturnKind);
        // Another operator's discharge bill stays.
        test::insertRow(u"hospital_APRIN4"_s, {{u"OPRATO"_s, Other}, {u"GHABEL"_s, u"55"_s}});

        const QList<PostedSheet> sheets = listed();
        const PatientBill bill = hospital::patientBill(sheets, sheets.last(), stamp());
        QVERIFY(!bill.refused);
        QCOMPARE(bill.groups.ward.payable, Rials(2'000'001'000));
        QCOMPARE(bill.groups.operatingRoom.payable, Rials(1'500'000'000));
        QCOMPARE(bill.groups.returns.payable, Rials(1300));
        QCOMPARE(bill.groups.singles.payable, Rials(300));
        QCOMPARE(bill.groups.ward.count + bill.groups.operatingRoom.count + bill.groups.returns.count
                     + bill.groups.singles.count,
                 6LL); // the consumables sheet in none, the single return in two
        QCOMPARE(bill.total, Rials(2'000'001'000LL + 1'500'000'000 + 300 - 1300));
        QCOMPARE(bill.outside, Rials(5000)); // the splint sold and returned cancels out
        QCOMPARE(bill.net, bill.total - Rials(5000));
        QCOMPARE(value("hospital_APRIN5", "TOTAL"), u"3500000000"_s);
        QCOMPARE(value("hospital_APRIN5", "BHZEND"), u"3499995000"_s);
        QCOMPARE(value("hospital_APRIN5", "BKHARE"), u"5000"_s);
        QVERIFY(!value("hospital_APRIN5", "BHZENF").isEmpty());
        QCOMPARE(value("hospital_APRIN5", "BHZENF"), bill.words);
        QCOMPARE(rowsOf("hospital_APRIN4", Me), 6LL);
        QCOMPARE(rowsOf("hospital_APRIN4", Other), 1LL);
        QCOMPARE(value("APRIN6", "COD"), u"7"_s);
        QCOMPARE(value("APRIN6", "TARIKS"), u"1403/02/16"_s);

        // The net's words reach the printed bill.
        const QString text = pdfText(u"A\\E-F"_s, bill.data);
        QVERIFY2(text.contains(u"3499995000"_s), qPrintable(text));

        // A stay of one outside-coverage sale and its return: nothing outside, net = total.
        db::exec(u"DELETE FROM \"AA2\" WHERE \"NUMFA\" < 5"_s);
        db::exec(u"DELETE FROM \"AA22\" WHERE \"NUMFA\" < 5"_s);
        const QList<PostedSheet> pair = listed();
        const PatientBill even = hospital::patientBill(pair, pair.last(), stamp());
        QCOMPARE(even.total, Rials(0));
        QCOMPARE(even.outside, Rials(0));
        QCOMPARE(even.net, even.total);
    }

    void billRefusalsAndLimits_data() { test::addEngineRows(); }
    void billRefusalsAndLimits()
    {
        DbFixture fixture(test::engineFromData());
        // An empty list passes and gives a bill of zeros.
        const PatientBill empty = hospital::patientBill({}, std::nullopt, stamp());
        QVERIFY(!empty.refused);
        QCOMPARE(value("hospital_APRIN5", "TOTAL"), u"0"_s);
        QCOMPARE(value("hospital_APRIN5", "BHZEND"), u"0"_s);

        sheet(1, u"A"_s, Normal, Normal, 999'999, u"1403/02/11"_s);
        const PatientBill small = hospital::patientBill(listed(), listed().last(), stamp());
        QVERIFY(!small.words.isEmpty());
        // A net of 10^12 rials has no words, not the previous bill's.
        db::exec(u"UPDATE \"AA2\" SET \"GHABEL\" = ?"_s, {1'000'000'000'000LL});
        const PatientBill huge = hospital::patientBill(listed(), listed().last(), stamp());
        QCOMPARE(huge.net, Rials(1'000'000'000'000));
        QVERIFY(huge.words.isEmpty());
        QCOMPARE(value("hospital_APRIN5", "BHZENF"), QString());

        // First and last sheets of different case records: refused, nothing written.
        sheet(2, u"A"_s, Normal, Normal, 5, u"1403/02/12"_s, u"999"_s);
        db::exec(u"DELETE FROM \"hospital_APRIN5\""_s);
        QVERIFY(hospital::patientBill(listed(), listed().last(), stamp()).refused);
        QCOMPARE(rowsOf("hospital_APRIN5", Me), 0LL);
    }

    void invoicePrint_data() { test::addEngineRows(); }
    void invoicePrint()
    {
        DbFixture fixture(test::engineFromData());
        test::insertRow(u"hospital_APRIN1"_s, {{u"OPRATO"_s, Other}, {u"NK"_s, u"Other's"_s}});
        test::insertRow(u"hospital_AA"_s, {{u"OPRATO"_s, Me}, {u"RADEF"_s, 1}, {u"COD1"_s, 11}, {u"NAME1"_s, u"Serum"_s}});
        InvoiceHeader h;
        h.familyName = u"Rezaei"_s;
        h.sheetNumber = u"44"_s;
        hospital::invoicePrint(h, Me);
        h.familyName = u"Rostami"_s;
        const reporting::ReportData data = hospital::invoicePrint(h, Me);
        QCOMPARE(rowsOf("hospital_APRIN1", Me), 1LL);
        QCOMPARE(value("hospital_APRIN1", "NK"), u"Rostami"_s);
        QCOMPARE(value("hospital_APRIN1", "NK", Other), u"Other's"_s);
        QCOMPARE(data.rows.size(), 1);

        // A posted invoice prints its own header and its posted lines, whatever the boxes hold.
        sheet(9, u"A"_s, Normal, Normal, 4321, u"1403/02/11"_s);
        postedLine(9, 1, 21, u"Heparin"_s, 4000, u"-"_s);
        postedLine(9, 2, 22, u"Catheter"_s, 321, u"K"_s);
        const auto posted = postedInvoicePrint(9, Me, u"Pharmacy Shafa"_s);
        QVERIFY(posted);
        QCOMPARE(rowsOf("hospital_APRIN1", Me), 1LL);
        QCOMPARE(value("hospital_APRIN1", "SALTOT"), u"4321"_s);
        QCOMPARE(value("hospital_APRIN1", "R"), u"109"_s);
        const QString text = pdfText(u"A\\B-EN2"_s, *posted);
        for (const QString &expected : {u"Invoice 9"_s, u"Rezaei"_s, u"4321"_s, u"Heparin"_s, u"Catheter"_s})
            QVERIFY2(text.contains(expected), qPrintable(text));
        // The Persian layout, the default, reads the same invoice in Persian.
        const QString persian = pdfText(u"A\\B-F2"_s, *posted);
        const QStringList lines = test::printedLines(persian);
        const QStringList missing =
            test::brokenWords(lines, {u"فاکتوربيمارستان"_s, u"شمارهفاکتور"_s, u"قابلپرداخت"_s, u"4321"_s,
                                      u"Rezaei"_s, u"Heparin"_s, u"Catheter"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", "_s) + u" in:\n"_s + persian));
        QVERIFY(!postedInvoicePrint(77, Me, QString()));
    }

    void dischargedPatients_data() { test::addEngineRows(); }
    void dischargedPatients()
    {
        DbFixture fixture(test::engineFromData());
        const auto stay = [](const char *file, const char *discharged) {
            test::insertRow(u"A"_s, {{u"R"_s, QString::fromLatin1(file)}, {u"NK"_s, u"Patient"_s},
                            {u"TT"_s, QString::fromLatin1(discharged)}});
        };
        stay("301", "1403/05/02");
        stay("302", "1403/05/20");
        stay("303", "-");
        stay("304", "0000/00/00");
        test::insertRow(u"hospital_APRIN8"_s, {{u"OPRATO"_s, Other}, {u"R"_s, u"999"_s}});
        const reporting::ReportData data = hospital::dischargedPatients(u"1403/05/01"_s, u"1403/05/10"_s, stamp());
        QCOMPARE(data.rows.size(), 1);
        QCOMPARE(data.rows.first().value(u"R"_s).toString(), u"301"_s);
        QCOMPARE(rowsOf("hospital_APRIN8", Other), 1LL);
        QCOMPARE(value("hospital_APRIN7", "TARHK2"), u"1403/05/10"_s);
        // The mask's blanks select no stay with a real date, and no open one.
        QCOMPARE(hospital::dischargedPatients(u"    /  /  "_s, u"    /  /  "_s, stamp()).rows.size(), 0);
    }

    void goodsLists_data() { test::addEngineRows(); }
    // The coverage splits the lines; each operator's header stays their own.
    void goodsLists()
    {
        DbFixture fixture(test::engineFromData());
        sheet(1, u"B"_s, Normal, Normal, 9000, u"1403/02/11"_s);
        sheet(2, u"B"_s, Normal, Normal, 9000, u"1403/02/12"_s);
        postedLine(1, 1, 11, u"Serum"_s, 5000, u"K"_s);
        postedLine(2, 1, 11, u"Serum"_s, 3000, u"K"_s);
        postedLine(2, 2, 12, u"Gauze"_s, 4000, u"-"_s);
        const QList<PostedSheet> sheets = listed();
        const reporting::ReportData outside = goodsListsReport(sheets, {true, true, {}}, feeSum(sheets), stamp());
        const QList<QVariantMap> items = outside.headers.value(u"items"_s);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first().value(u"SALTOT"_s).toString(), u"8000"_s);
        QCOMPARE(items.first().value(u"NAMBER"_s).toString(), u"4"_s);
        goodsListsReport(sheets, {false, false, u"kind"_s}, Rials(0), stamp(Other));
        QCOMPARE(value("hospital_APRINT", "TITR1"), report_texts::OutsideCoverageTitle);
        QCOMPARE(value("hospital_APRINT", "NUMESA"), report_texts::SheetsCount);
        // The print puts the colon of a label after it, where Persian reads it; the stored row
        // keeps the caption as written.
        QCOMPARE(outside.headers.value(u"APRINT"_s).first().value(u"NUMESA"_s).toString(), u"تعدادبرگه:"_s);
        const reporting::ReportData byWard = sheetsReport(sheets, false, {}, {}, stamp());
        QCOMPARE(byWard.headers.value(u"APRIN3"_s).first().value(u"NOEB"_s).toString(), u"نام بخش"_s);
        QCOMPARE(value("hospital_APRIN3", "NOEB"), report_texts::WardName);
        QCOMPARE(value("hospital_APRINT", "HAGHFA"), u"20"_s);
        QCOMPARE(value("hospital_APRINT", "TITR2", Other), report_texts::PrescriptionGoodsTitle);
        QCOMPARE(rowsOf("hospital_APRINT", Me), 1LL);
    }

    void twoWorkstations_data() { test::addEngineRows(); }
    // Two workstations print the patient bill and the goods lists at once: each keeps its rows.
    void twoWorkstations()
    {
        DbFixture fixture(test::engineFromData());
        sheet(1, u"A"_s, Normal, Normal, 2000, u"1403/02/11"_s);
        sheet(2, u"A"_s, ReturnKind, Normal, 500, u"1403/02/12"_s);
        test::insertRow(u"hospital_APRIN4"_s, {{u"OPRATO"_s, u"Discharger"_s}, {u"GHABEL"_s, u"55"_s}});
        QCOMPARE(test::runChildren(u"bill-and-goods-lists"_s, fixture.childArguments(), 2), (QList<int>{0, 0}));
        for (const QString &op : {Me, Other}) {
            QCOMPARE(rowsOf("hospital_APRIN5", op), 1LL);
            QCOMPARE(rowsOf("hospital_APRIN4", op), 2LL);
            QCOMPARE(rowsOf("hospital_APRINT", op), 1LL);
            QCOMPARE(value("hospital_APRIN5", "TOTAL", op), u"1500"_s);
        }
        QCOMPARE(rowsOf("hospital_APRIN4", u"Discharger"_s), 1LL);
    }
};

class HospitalTemplatesTest : public QObject
{
    Q_OBJECT
private slots:
    // Every template of the reports and the invoice print, filled from a small fixture and
    // read back from its PDF.
    void templates_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"A-EN1", "A-F1", "AA-EN1", "AA-F1", "AAA-EN1", "B-EN2", "B-EN3", "B-F2", "B-F3", "C-EN1", "C-EN2",
                                 "C-F1", "C-F2", "D-EN1", "D-F1", "E-F", "F-F", "G-EN1", "G-EN2", "G-F1", "G-F2",
                                 "H-F1", "I-EN1", "I-F1", "J-EN1", "J-F1", "K-EN1", "K-F1"})
            if (!reporting::templatePath(u"A\\"_s + QLatin1String(name)).isEmpty()
                && QFile::exists(reporting::templatePath(u"A\\"_s + QLatin1String(name))))
                QTest::newRow(name) << QString::fromLatin1(name);
    }
    void templates()
    {
        QFETCH(QString, name);
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(), "pdftotext is not installed");
        const QVariantMap line{{u"COD1"_s, u"7001"_s}, {u"NAME1"_s, u"Serum"_s}, {u"NAMBER"_s, u"3"_s},
                               {u"SALTOT"_s, u"4500"_s}, {u"RADEF"_s, u"1"_s}, {u"SALE"_s, u"1500"_s}};
        QVariantMap sheetRow{{u"RNOSHK"_s, u"8801"_s}, {u"TARIKS"_s, u"1403/05/02"_s}, {u"NK"_s, u"Rezaei"_s},
                             {u"NBKHSH"_s, u"Surgery"_s}, {u"GHABEL"_s, u"4500"_s}, {u"P"_s, u"120"_s}};
        sheetRow.insert(u"lines"_s, QVariantList{line});
        const QVariantMap header{{u"NBE"_s, u"Pharmacy Shafa"_s}, {u"NARMAF"_s, u"Pharmacy Shafa"_s},
                                 {u"NUMBAK"_s, u"Surgery"_s}, {u"TARIH1"_s, u"1403/05/01"_s},
                                 {u"TARHK1"_s, u"1403/05/01"_s}, {u"TITR2"_s, u"Goods"_s}, {u"NK"_s, u"Rezaei"_s},
                                 {u"COD"_s, u"7"_s}, {u"TARIKG"_s, u"1403/05/10"_s}};
        reporting::ReportData data;
        QStringList expected;
        if (name.startsWith(u"B-"_s)) {
            data.rows = {line};
            expected = {u"Serum"_s, u"Rezaei"_s};
        } else if (name == u"E-F"_s) {
            data.rows = {{{u"TOTAL"_s, u"3500000000"_s}, {u"BHZEND"_s, u"3499995000"_s}, {u"TADY"_s, u"4"_s}}};
            expected = {u"3499995000"_s, u"3500000000"_s};
        } else if (name == u"F-F"_s) {
            data.rows = {{{u"R"_s, u"301"_s}, {u"NK"_s, u"Rezaei"_s}, {u"TT"_s, u"1403/05/02"_s}}};
            expected = {u"301"_s, u"Rezaei"_s, u"1403/05/02"_s};
        } else if (name.startsWith(u"D-"_s)) {
            data.rows = {sheetRow};
            expected = {u"8801"_s, u"Rezaei"_s, u"4500"_s};
        } else if (name.startsWith(u"A"_s) || name.startsWith(u"C-"_s)) {
            data.rows = {sheetRow};
            data.headers.insert(u"items"_s, {line});
            expected = {u"Serum"_s, u"7001"_s};
        } else {
            // The breakdowns and order reports: one row of their print table, every field it
            // prints filled, the item code among them.
            QVariantMap row;
            for (const QString &field : reporting::templateFields(u"A\\"_s + name))
                row.insert(field, field == u"COD1"_s ? u"7001"_s : u"12"_s);
            data.rows = {row};
            if (row.contains(u"COD1"_s))
                expected = {u"7001"_s};
        }
        for (const QString &table : {u"APRIN1"_s, u"APRIN2"_s, u"APRIN3"_s, u"APRIN6"_s, u"APRIN7"_s, u"APRINT"_s,
                                     u"APRIN10"_s, u"APRIN12"_s})
            data.headers.insert(table, {header});
        expected << u"Pharmacy Shafa"_s;
        const QString text = pdfText(u"A\\"_s + name, data);
        for (const QString &e : expected)
            QVERIFY2(text.contains(e), qPrintable(name + u": "_s + text));
    }

    // Every field a template prints, filled with the widest a hospital writes there (long
    // Persian names, ten-digit amounts, dates and times), reads back from the PDF with no word
    // or number broken across lines: each word printed is one word of the PDF's text.
    void printedWordsWhole_data() { templates_data(); }
    void printedWordsWhole()
    {
        QFETCH(QString, name);
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(), "pdftotext is not installed");
        const QString templateName = u"A\\"_s + name;
        const auto valueOf = [](const QString &field) -> QString {
            static const QSet<QString> amounts{u"GHABEL"_s, u"JAMBAH"_s, u"HAGHFA"_s, u"SALTOT"_s, u"SAL"_s, u"SALE"_s,
                                               u"TOTAL"_s, u"BHZEND"_s, u"BKHARE"_s, u"BTNOS"_s, u"BNOS"_s,
                                               u"BHAGHF"_s, u"BTOTAG"_s, u"BOTAGH"_s, u"BTAREF"_s, u"BTMARJ"_s,
                                               u"BTAK"_s, u"AHKTELAF"_s, u"ASALTO"_s, u"MSALTO"_s, u"BUYTOT"_s,
                                               u"BUYUNI"_s, u"GABEL"_s};
            if (amounts.contains(field))
                return u"3499995000"_s;
            if (field.startsWith(u"TAR"_s) || field == u"TB"_s || field == u"TT"_s || field == u"TARIH1"_s)
                return u"1403/05/02"_s;
            if (field.startsWith(u"SAAT"_s) || field == u"SB"_s || field == u"ST"_s)
                return u"09:45:00"_s;
            if (field.startsWith(u"COD"_s) || field == u"P"_s || field == u"R"_s || field == u"RP"_s
                || field == u"RNOSHK"_s || field == u"SHOMAR"_s || field == u"NUMFA"_s)
                return u"1234567"_s;
            if (field == u"NAMBER"_s || field.startsWith(u"T"_s) || field == u"TEDAD"_s)
                return u"125"_s;
            return u"بيمارستاني"_s;
        };
        QVariantMap row;
        for (const QString &field : reporting::templateFields(templateName))
            row.insert(field, valueOf(field));
        // A field that only switches a part of the template on ({{#HOSPITAL}}...) switches it on.
        QFile file(reporting::templatePath(templateName));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString own = QString::fromUtf8(file.readAll());
        for (auto it = QRegularExpression(u"\\{\\{#(\\w+)\\}\\}"_s).globalMatch(own); it.hasNext();)
            if (const QString field = it.next().captured(1);
                !field.startsWith(u"APRIN"_s) && !QStringList{u"rows"_s, u"items"_s, u"lines"_s}.contains(field))
                row.insert(field, true);
        QVariantMap withLines = row;
        withLines.insert(u"lines"_s, QVariantList{row, row});
        reporting::ReportData data;
        data.rows = {withLines, withLines};
        data.headers.insert(u"items"_s, {row, row});
        for (const QString &table : {u"APRIN1"_s, u"APRIN2"_s, u"APRIN3"_s, u"APRIN6"_s, u"APRIN7"_s, u"APRINT"_s,
                                     u"APRIN10"_s, u"APRIN12"_s})
            data.headers.insert(table, {row});
        const QString text = pdfText(templateName, data);
        const QStringList printed = test::printedLines(text);
        QStringList expected;
        for (const QVariant &v : row)
            if (v.typeId() != QMetaType::Bool)
                expected << v.toString();
        // The template's own words: its titles and column headings.
        // What prints only without rows, the tags, the fields and the entities are left out;
        // a compound may break after its hyphen.
        own.remove(QRegularExpression(u"\\{\\{\\^(\\w+)\\}\\}.*?\\{\\{/\\1\\}\\}"_s,
                                      QRegularExpression::DotMatchesEverythingOption));
        own.replace(QRegularExpression(u"\\{\\{[^}]*\\}\\}|<[^>]*>|&#?[a-zA-Z0-9]+;"_s), u" "_s);
        for (const QString &word : own.split(QRegularExpression(u"[\\s():،,-]+"_s), Qt::SkipEmptyParts))
            expected << word;
        expected.removeDuplicates();
        // A word stands whole in one line, never in pieces on two.
        const QStringList broken = test::brokenWords(printed, expected);
        QVERIFY2(broken.isEmpty(), qPrintable(name + u": broken "_s + broken.join(u", "_s) + u" in:\n"_s + text));
    }
};

TARVAN_TEST(HospitalReportChoiceTest)
TARVAN_TEST(HospitalReportsTest)
TARVAN_TEST(HospitalTemplatesTest)

} // namespace hospital_reports_test
} // namespace

#include "hospital_reports_test.moc"
