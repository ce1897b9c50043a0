// SPDX-License-Identifier: GPL-3.0-or-later
// A name that ends in a direction control (an embedding, an override or an isolate, as a
// name pasted from elsewhere or kept from an older version may) leaves every number printed
// after it as it was: the Persian hospital invoice and the Persian prescription print, filled
// from their tables on either engine with such a control at the end of every text field,
// are read back from their PDFs.
#include "db/database.h"
#include "db_fixture.h"
#include "dispensing/prescription_print.h"
#include "hospital/invoice_print.h"
#include "reporting/report_template.h"
#include "reporting/windows/report_output.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "../hospital/printed_lines.h"

#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace isolated_values_print_test {

using namespace tarvan;
using namespace Qt::StringLiterals;
using tarvan::test::DbFixture;

const QString Me = u"Karimi Sara"_s;

// LRE, RLE, PDF, LRO, RLO, LRI, RLI, FSI, PDI.
constexpr char16_t Controls[] = {0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069};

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

// The numbers no printed line holds as they were given.
QStringList turnedNumbers(const QString &pdf, const QStringList &numbers)
{
    return test::brokenWords(test::printedLines(pdf), numbers);
}

void addRows()
{
    QTest::addColumn<int>("engine");
    QTest::addColumn<QChar>("control");
    const QList<test::Engine> engines = DbFixture::postgresAvailable()
        ? QList<test::Engine>{test::Engine::SQLite, test::Engine::PostgreSQL}
        : QList<test::Engine>{test::Engine::SQLite};
    for (test::Engine engine : engines)
        for (const char16_t c : Controls)
            QTest::addRow("%s U+%04X", engine == test::Engine::SQLite ? "sqlite" : "pg", unsigned(c))
                << int(engine) << QChar(c);
}

class IsolatedValuesPrintTest : public QObject
{
    Q_OBJECT
private slots:
    void hospitalInvoice_data() { addRows(); }
    void hospitalInvoice()
    {
        QFETCH(int, engine);
        QFETCH(QChar, control);
        DbFixture fixture{test::Engine(engine)};
        const auto ending = [&](const QString &text) { return text + control; };
        test::insertRow(u"hospital_AA"_s, {{u"OPRATO"_s, Me},
                                           {u"RADEF"_s, 1},
                                           {u"COD1"_s, 7351},
                                           {u"NAME1"_s, ending(u"Heparin"_s)},
                                           {u"FORM"_s, ending(u"AMP"_s)},
                                           {u"DOZ"_s, ending(u"5000IU/ML"_s)},
                                           {u"NAMBER"_s, 93},
                                           {u"SALE"_s, 41500},
                                           {u"SALTOT"_s, 3859500}});
        hospital::InvoiceHeader h;
        h.familyName = ending(u"رضايي"_s);
        h.firstName = ending(u"علي"_s);
        h.fileNumber = u"4567"_s;
        h.caseRecord = u"1289"_s;
        h.sheetNumber = u"2705"_s;
        h.place = ending(u"جراحي"_s);
        h.date = u"1403/02/10"_s;
        h.goods = u"123450"_s;
        h.payable = u"130230"_s;
        h.pharmacy = ending(u"داروخانه شفا"_s);
        h.fee = u"6780"_s;
        const reporting::ReportData data = hospital::invoicePrint(h, Me);
        // The control went to the table and came back: the print itself keeps it in its place.
        QVERIFY(data.rows.first().value(u"NAME1"_s).toString().endsWith(control));

        const QString pdf = pdfText(u"A\\B-F2"_s, data);
        const QStringList turned = turnedNumbers(pdf, {u"4567"_s, u"1289"_s, u"2705"_s, u"1403/02/10"_s, u"123450"_s,
                                                       u"130230"_s, u"6780"_s, u"7351"_s, u"93"_s, u"41500"_s,
                                                       u"3859500"_s, u"5000IU/ML"_s, u"Heparin"_s});
        QVERIFY2(turned.isEmpty(), qPrintable(turned.join(u", "_s) + u" in:\n"_s + pdf));
    }

    void prescriptionPrint_data() { addRows(); }
    void prescriptionPrint()
    {
        QFETCH(int, engine);
        QFETCH(QChar, control);
        DbFixture fixture{test::Engine(engine)};
        const auto ending = [&](const QString &text) { return text + control; };
        dispensing::stagePrintRows(Me,
                                   {{u"OPRATO"_s, Me},
                                    {u"SHOMAR"_s, u"5813"_s},
                                    {u"SHONOS"_s, u"264"_s},
                                    {u"TARIKS"_s, u"1403/02/10"_s},
                                    {u"SAATSA"_s, u"09:45:12"_s},
                                    {u"NUMEBK"_s, ending(u"رضايي"_s)},
                                    {u"NUMEBB"_s, ending(u"علي"_s)},
                                    {u"NUMBEM"_s, u"0012345678"_s},
                                    {u"NOEFRO"_s, ending(u"آزاد"_s)},
                                    {u"NUMSAF"_s, u"83"_s},
                                    {u"NUMEPZ"_s, ending(u"احمدي"_s)},
                                    {u"NUNZAM"_s, u"98765"_s},
                                    {u"TAKHAS"_s, ending(u"Internal"_s)},
                                    {u"TARIW1"_s, u"1403/02/09"_s},
                                    {u"JAMTOT"_s, u"245000"_s},
                                    {u"TAKHFI"_s, u"1500"_s},
                                    {u"username"_s, ending(u"Karimi"_s)},
                                    {u"JAFARS"_s, ending(u"توضيح"_s)},
                                    {u"NBE"_s, ending(u"داروخانه شفا"_s)}},
                                   {{u"OPRATO"_s, Me},
                                    {u"HAGHFA"_s, u"6780"_s},
                                    {u"GHABEL"_s, u"80300"_s},
                                    {u"SAHMBE"_s, u"73520"_s},
                                    {u"TARIKS"_s, u"1403/02/10"_s}});
        const QList<QVariantMap> lines{{{u"RADEF"_s, 1},
                                        {u"NAME1"_s, ending(u"Amoxicillin"_s)},
                                        {u"FORM"_s, ending(u"CAP"_s)},
                                        {u"DOZ"_s, ending(u"500MG"_s)},
                                        {u"NAMBER"_s, u"20"_s},
                                        {u"SALE"_s, u"12250"_s},
                                        {u"SALTOT"_s, u"245000"_s},
                                        {u"SAHMSA"_s, u"171480"_s},
                                        {u"SAHMBE"_s, u"73520"_s},
                                        {u"ARTICL"_s, ending(u"-"_s)}}};
        const reporting::ReportData data = dispensing::printData(Me, lines);
        QCOMPARE(data.headers.value(u"CPRIN1"_s).size(), 1);
        QVERIFY(data.headers.value(u"CPRIN1"_s).first().value(u"NUMEBK"_s).toString().endsWith(control));

        const QString pdf = pdfText(u"C\\TJ1-F1"_s, data);
        const QStringList turned = turnedNumbers(
            pdf, {u"5813"_s, u"264"_s, u"1403/02/10"_s, u"09:45:12"_s, u"0012345678"_s, u"83"_s, u"98765"_s,
                  u"1403/02/09"_s, u"245000"_s, u"1500"_s, u"6780"_s, u"80300"_s, u"73520"_s, u"12250"_s,
                  u"171480"_s, u"500MG"_s, u"Amoxicillin"_s});
        QVERIFY2(turned.isEmpty(), qPrintable(turned.join(u", "_s) + u" in:\n"_s + pdf));
    }
};

TARVAN_TEST(IsolatedValuesPrintTest)

} // namespace isolated_values_print_test
} // namespace

#include "isolated_values_print_test.moc"
