// SPDX-License-Identifier: GPL-3.0-or-later
// Prints read back from their PDF word by word: each name and number under the heading of
// what it is, and a negative amount with its minus in front of the digits.
#include "printed_headings.h"
#include "reporting/report_template.h"
#include "reporting/windows/report_output.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace printed_headings_test {

using namespace Qt::StringLiterals;
using namespace tarvan;
using namespace tarvan::reporting;
using namespace tarvan::test;

QList<PrintedWord> printed(const QString &templateName, const ReportData &data)
{
    QTemporaryDir dir;
    const auto r = renderReport(templateName, data);
    if (!r)
        return {};
    const QString pdf = dir.filePath(u"out.pdf"_s);
    if (!writeReportPdf(*r, pdf))
        return {};
    return printedWords(pdf);
}

QString wordsOf(const QList<PrintedWord> &words)
{
    QStringList out;
    for (const PrintedWord &w : words)
        out << w.text;
    return out.join(u' ');
}

const QString FirstName = u"مريم"_s;
const QString FamilyName = u"احمدي"_s;
const QString FirstNameHeading = u"نام متصدي"_s;
const QString FamilyNameHeading = u"نام خانوادگي متصدي"_s;

// One fee row of a clinic admission, with the signed-in user's two names as the reception
// keeps them.
QVariantMap feeRow(const QVariant &amount)
{
    return {{u"PRIMAR"_s, 7},          {u"PRIM"_s, 12},          {u"grohcar"_s, u"عمومي"_s},
            {u"MABLAG"_s, amount},     {u"MABLAGKOL"_s, 90000},  {u"HAGHTANI"_s, 0},
            {u"DARYAFT"_s, u"-"_s},    {u"SAATS"_s, u"10:20:30"_s}, {u"NAMEOPRATR"_s, FirstName},
            {u"FAMILYOPRATR"_s, FamilyName}};
}

class PrintedHeadingsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(), "pdftotext is needed");
    }

    // Both clinic receipts: the first name under "نام متصدي", the family name under
    // "نام خانوادگي متصدي".
    void clinicReceiptsNameTheOperator_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::newRow("receipt") << u"P\\RESED"_s;
        QTest::newRow("admission fees") << u"P\\RESED1"_s;
    }
    void clinicReceiptsNameTheOperator()
    {
        QFETCH(QString, templateName);
        ReportData data;
        data.rows = {feeRow(45000)};
        data.headers.insert(u"PPRIN2"_s, {QVariantMap{{u"NBE"_s, u"درمانگاه"_s}, {u"TAREKGZ"_s, u"1405/09/30"_s},
                                                      {u"OPERATOR"_s, u"کاربر"_s}}});
        const QList<PrintedWord> words = printed(templateName, data);
        QVERIFY(!words.isEmpty());
        const QStringList headings{FirstNameHeading, FamilyNameHeading, u"ساعت"_s, u"دريافت"_s};
        QVERIFY2(headingsOf(words, FirstName, headings) == QStringList{FirstNameHeading}, qPrintable(wordsOf(words)));
        QVERIFY2(headingsOf(words, FamilyName, headings) == QStringList{FamilyNameHeading}, qPrintable(wordsOf(words)));
    }

    // The Persian hospital invoice, both layouts: the file number under "شماره فايل" and the
    // case record under "شماره پرونده", as the admission screen heads them.
    void hospitalInvoiceNumbersUnderTheirHeadings_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::newRow("goods") << u"A\\B-F2"_s;
        QTest::newRow("goods and services") << u"A\\B-F3"_s;
    }
    void hospitalInvoiceNumbersUnderTheirHeadings()
    {
        QFETCH(QString, templateName);
        ReportData data;
        data.headers.insert(u"APRIN1"_s, {QVariantMap{{u"NK"_s, u"رضايي"_s}, {u"N"_s, u"علي"_s}, {u"RP"_s, u"1001"_s},
                                                      {u"P"_s, u"0011223344"_s}, {u"R"_s, u"109"_s},
                                                      {u"NB"_s, u"جراحي"_s}, {u"TARIKH"_s, u"1405/09/30"_s},
                                                      {u"NBE"_s, u"داروخانه"_s}, {u"SALTOT"_s, u"4321"_s}}});
        data.rows = {QVariantMap{{u"RADEF"_s, 1}, {u"NAME1"_s, u"Heparin"_s}, {u"NAMBER"_s, 1}, {u"SALTOT"_s, 4321}}};
        const QList<PrintedWord> words = printed(templateName, data);
        QVERIFY(!words.isEmpty());
        const QStringList headings{u"شماره فايل:"_s, u"شماره پرونده:"_s, u"رديف نسخه:"_s, u"بخش:"_s, u"تاريخ:"_s};
        QVERIFY2(headingsOf(words, u"1001"_s, headings) == QStringList{u"شماره فايل:"_s}, qPrintable(wordsOf(words)));
        QVERIFY2(headingsOf(words, u"0011223344"_s, headings) == QStringList{u"شماره پرونده:"_s}, qPrintable(wordsOf(words)));
    }

    // A negative amount prints with its minus in front of the digits on a right-to-left page,
    // as a number or as text.
    void negativeAmountKeepsItsMinusInFront_data()
    {
        QTest::addColumn<QVariant>("amount");
        QTest::newRow("number") << QVariant(qint64(-851));
        QTest::newRow("text") << QVariant(u"-851"_s);
    }
    void negativeAmountKeepsItsMinusInFront()
    {
        QFETCH(QVariant, amount);
        ReportData data;
        data.rows = {feeRow(amount)};
        const QList<PrintedWord> words = printed(u"P\\RESED"_s, data);
        QVERIFY(!words.isEmpty());
        const QString all = wordsOf(words);
        QVERIFY2(all.contains(u"-851"_s) && !all.contains(u"851-"_s), qPrintable(all));
    }
};

TARVAN_TEST(PrintedHeadingsTest)

} // namespace printed_headings_test
} // namespace

#include "printed_headings_test.moc"
