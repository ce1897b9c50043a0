// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporting/amount_in_words.h"
#include "reporting/barcode_labels.h"
#include "reporting/fallback_pdf.h"
#include "reporting/report_dispatch.h"
#include "reporting/report_template.h"
#include "reporting/windows/amount_in_words_window.h"
#include "reporting/windows/main_report_window.h"
#include "reporting/windows/report_output.h"
#include "db_fixture.h"
#include "shell/messages.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextTable>
#include <QTextLayout>
#include <QTextFrame>
#include <QTextCursor>
#include <QTextBlock>
#include <QPrinter>
#include <algorithm>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace report_output_test {

using namespace tarvan;
using namespace tarvan::reporting;
using namespace Qt::StringLiterals;
using tarvan::test::DbFixture;

ReportData stockData()
{
    ReportData data;
    data.headers.insert(u"DPRIN1"_s, {QVariantMap{{u"NBE"_s, u"داروخانه نمونه"_s},
                                                  {u"TAREHG"_s, u"1402/05/01"_s},
                                                  {u"GROHKA"_s, u"دارو"_s}}});
    data.rows = {QVariantMap{{u"COD1"_s, 101}, {u"NAME1"_s, u"ASPIRIN"_s}, {u"FORM"_s, u"TAB"_s},
                             {u"DOZ"_s, u"100MG"_s}, {u"SUPPLY"_s, u"25.00"_s}, {u"SALE"_s, 1200},
                             {u"SUPPLY1"_s, u"24.00"_s}},
                 QVariantMap{{u"COD1"_s, 102}, {u"NAME1"_s, u"CEFIXIME <x>"_s}, {u"FORM"_s, u"CAP"_s},
                             {u"DOZ"_s, u"400MG"_s}, {u"SUPPLY"_s, u"7.00"_s}, {u"SALE"_s, 54000},
                             {u"SUPPLY1"_s, u"7.00"_s}}};
    return data;
}

// A home folder of the test's own, so that the PDFs written for want of a printer land
// there and nowhere else.
class TemporaryHome
{
public:
    TemporaryHome() : m_oldHome(qgetenv("HOME")), m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", QFile::encodeName(m_dir.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(u"config"_s)));
    }
    ~TemporaryHome()
    {
        qputenv("HOME", m_oldHome);
        if (m_oldConfig.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_oldConfig);
    }
    TemporaryHome(const TemporaryHome &) = delete;
    TemporaryHome &operator=(const TemporaryHome &) = delete;
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
};

class ReportOutputTest : public QObject
{
    Q_OBJECT
private slots:
    void templateFilledWithRowsAndHeader()
    {
        QString error;
        const auto r = renderReport(u"D\\anbardari"_s, stockData(), &error);
        QVERIFY2(r.has_value(), qPrintable(error));
        QVERIFY(r->html.contains(u"داروخانه نمونه"_s));
        QVERIFY(r->html.contains(u"ASPIRIN"_s));
        QVERIFY(r->html.contains(u"24.00"_s));
        QVERIFY2(r->html.contains(printable(u"CEFIXIME "_s) + u"&lt;"_s + printable(u"x"_s) + u"&gt;"_s), "values are escaped");
        QVERIFY(!renderReport(u"D\\no-such-template"_s, stockData(), &error).has_value());
        QVERIFY(!error.isEmpty());
        QVERIFY(!renderReport(u"..\\..\\etc\\passwd"_s, stockData(), &error).has_value());
    }

    // Rows handed over by position fill a template exactly as the same rows as maps do, with
    // their columns in any order; the later of two columns of one name wins, as in a map.
    void rowsByPositionFillLikeMaps()
    {
        const ReportData maps = stockData();
        ReportData table;
        table.headers = maps.headers;
        table.table.columns = maps.rows.first().keys();
        std::reverse(table.table.columns.begin(), table.table.columns.end());
        for (const QVariantMap &row : maps.rows) {
            QVariantList values;
            for (const QString &c : std::as_const(table.table.columns))
                values << row.value(c);
            table.table.rows << values;
        }
        const auto byMaps = renderReport(u"D\\anbardari"_s, maps);
        const auto byPosition = renderReport(u"D\\anbardari"_s, table);
        QVERIFY(byMaps && byPosition);
        QVERIFY(byPosition->html.contains(printable(u"CEFIXIME "_s) + u"&lt;"_s + printable(u"x"_s) + u"&gt;"_s));
        QCOMPARE(byPosition->html, byMaps->html);
        QCOMPARE(table.table.row(1), maps.rows.at(1));

        table.table.columns << u"NAME1"_s;
        table.table.rows.first() << u"LATER"_s;
        QCOMPARE(table.table.row(0).value(u"NAME1"_s).toString(), u"LATER"_s);
        QVERIFY(renderReport(u"D\\anbardari"_s, table)->html.contains(u"LATER"_s));

        // No rows in either form: the template's empty case, as before.
        ReportData none;
        none.headers = maps.headers;
        none.table.columns = table.table.columns;
        ReportData empty;
        empty.headers = maps.headers;
        QCOMPARE(renderReport(u"D\\anbardari"_s, none)->html, renderReport(u"D\\anbardari"_s, empty)->html);
    }

    // A report asked for in Persian has Persian column titles: every template that a Persian
    // choice opens (the "-F" templates, and the movement card's second template, which the
    // card's "فارسي" opens, and the stock-taking report, which has no choice) titles its
    // columns without Latin words.
    void persianChoicesHavePersianTitles()
    {
        QStringList persian{u"D1\\B-EN1"_s, u"D\\anbardari"_s};
        for (const auto *rows : {&mainViewerRows(), &prescriptionViewerRows()})
            for (const DispatchRow &row : *rows)
                if (row.templateName.contains(u"-F"_s) && !persian.contains(row.templateName))
                    persian << row.templateName;
        QVERIFY(persian.contains(u"D\\E-F1"_s));
        static const QRegularExpression title(u"<th[^>]*>([^<]*)</th>"_s);
        static const QRegularExpression latin(u"[A-Za-z]"_s);
        for (const QString &name : std::as_const(persian)) {
            QFile file(templatePath(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            const QString html = QString::fromUtf8(file.readAll());
            for (auto it = title.globalMatch(html); it.hasNext();) {
                const QString text = it.next().captured(1);
                QVERIFY2(!latin.match(text).hasMatch(), qPrintable(name + u": "_s + text));
            }
        }
    }

    // The movement card in both languages, printed: no cell breaks a word (its dates and
    // times, amounts, names, the column titles), on the page the card asks for.
    void movementCardBreaksNoWord()
    {
        ReportData data;
        data.headers.insert(u"DPRIN3"_s, {QVariantMap{{u"NBE"_s, u"داروخانه نمونه"_s}, {u"TARIK1"_s, u"1403/01/01"_s},
                                                      {u"TARIK2"_s, u"1403/12/29"_s}, {u"TARIKH"_s, u"1403/09/24"_s}}});
        const auto row = [](const QString &kind, const QString &name3, const QString &counterpart) {
            return QVariantMap{{u"TARIKH"_s, u"1403/09/24"_s}, {u"SAAT"_s, u"10:20:30"_s}, {u"NF"_s, kind},
                               {u"COD1"_s, u"123456"_s}, {u"NAME1"_s, u"ACETAMINOPHEN CODEINE"_s}, {u"NAME3"_s, name3},
                               {u"FORM"_s, u"TAB"_s}, {u"DOZ"_s, u"300MG"_s}, {u"NAMBER"_s, u"120.00"_s},
                               {u"BUYUNI"_s, u"1250000"_s}, {u"BUYTOT"_s, u"150000000"_s}, {u"SALUNI"_s, u"1500000"_s},
                               {u"SALTOT"_s, u"180000000"_s}, {u"SUPPLY"_s, u"1046.00"_s}, {u"1SUPPLY"_s, u"1166.00"_s},
                               {u"NUMEFR"_s, counterpart}};
        };
        data.headers.insert(u"item"_s, {QVariantMap{{u"COD1"_s, u"123456"_s}, {u"NAME1"_s, u"ACETAMINOPHEN CODEINE"_s},
                                                     {u"FORM"_s, u"TAB"_s}, {u"DOZ"_s, u"300MG"_s}}});
        data.rows = {row(u"برگشت ازخريد"_s, u"استامينوفن کدئين"_s, u"پخش البرز"_s),
                     row(u"فروش داروخانه"_s, u"104523"_s, u"علي احمدي"_s)};
        for (const QString &name : {u"D1\\A-EN1"_s, u"D1\\B-EN1"_s}) {
            const auto r = renderReport(name, data);
            QVERIFY2(r.has_value(), qPrintable(name));
            // As QTextDocument::print lays out a document without pages of its own: the
            // printer's page width, less margins of 2 cm, in the document's units (1/96 inch).
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            setUpPage(*r, printer);
            const std::unique_ptr<QTextDocument> doc = reportDocument(*r);
            QTextFrameFormat frame = doc->rootFrame()->frameFormat();
            const int margin = int(2 / 2.54 * 96);
            frame.setLeftMargin(margin);
            frame.setRightMargin(margin);
            doc->rootFrame()->setFrameFormat(frame);
            doc->setTextWidth(printer.width() * 96.0 / printer.logicalDpiX());
            QVERIFY(doc->size().width() > 0); // lays the whole document out
            int cells = 0;
            for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
                const QString text = block.text();
                if (!QTextCursor(block).currentTable() || text.isEmpty())
                    continue;
                ++cells;
                const QTextLayout *layout = block.layout();
                for (int i = 0; i + 1 < layout->lineCount(); ++i) {
                    const QTextLine line = layout->lineAt(i);
                    const int end = line.textStart() + line.textLength();
                    QVERIFY2(text.at(end - 1).isSpace(), qPrintable(name + u": "_s + text));
                }
            }
            QCOMPARE(cells, 12 * 3 + 4 * 2); // the rows, and the item itself in a table of its own above them
        }
    }

    void pdfHoldsTheRows_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::newRow("stock taking") << u"D\\anbardari"_s;
        QTest::newRow("stock list") << u"D\\A-EN1"_s;
    }
    void pdfHoldsTheRows()
    {
        QFETCH(QString, templateName);
        QTemporaryDir dir;
        const auto r = renderReport(templateName, stockData());
        QVERIFY(r.has_value());
        const QString pdf = dir.filePath(u"out.pdf"_s);
        QVERIFY(writeReportPdf(*r, pdf));
        QVERIFY(QFileInfo(pdf).size() > 0);
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(), "pdftotext is not installed");
        const QString text = test::programOutput(u"pdftotext"_s, {pdf, u"-"_s});
        QVERIFY2(text.contains(u"ASPIRIN"_s), qPrintable(text));
        QVERIFY(text.contains(u"CEFIXIME"_s));
        QVERIFY(text.contains(u"400MG"_s));
    }

    // Without a printer each print becomes a new PDF in the user's own folder, however
    // quickly they follow each other (three receipts of one card payment in one second), and
    // no file is ever written over; the user is told each path.
    void noPrinterPdfsNeverOverwrite()
    {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a printer");
        TemporaryHome home;
        test::ScriptedMessages messages;
        const auto receipt = renderReport(u"S\\A-F1"_s, ReportData{});
        QVERIFY(receipt.has_value());
        QStringList paths;
        for (int i = 0; i < 3; ++i)
            paths << printReportDirect(*receipt);
        QCOMPARE(QSet<QString>(paths.cbegin(), paths.cend()).size(), 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(paths.at(i).startsWith(home.path() + u"/Documents/Tarvan/"_s), qPrintable(paths.at(i)));
            QVERIFY(QFileInfo(paths.at(i)).size() > 0);
            QVERIFY2(messages.told.at(i).contains(paths.at(i)), qPrintable(messages.told.at(i)));
        }
        // A name already taken is never written over, by this program or another.
        const FallbackPdf taken = newFallbackPdf(u"S\\A-F1"_s);
        QVERIFY(taken.ok());
        QFile mine(taken.path);
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("kept");
        mine.close();
        const FallbackPdf next = newFallbackPdf(u"S\\A-F1"_s);
        QVERIFY(next.ok() && next.path != taken.path);
        QVERIFY(mine.open(QIODevice::ReadOnly));
        QCOMPARE(mine.readAll(), QByteArray("kept"));
    }

    void viewerRefusesUnmatchedRequest()
    {
        QStringList told;
        Messages::setHandler([&](const Messages::Request &m) { told << m.text; return true; });
        TForm70 viewer;
        QVERIFY(!viewer.showRequest(ReportRequest{Viewer::Main, u"TForm5"_s, u"Edit54"_s, u"A"_s, {}}, {}));
        QCOMPARE(told, QStringList{noReportMessage()});
        QVERIFY(!viewer.currentReport().has_value());
        QVERIFY(viewer.showRequest(ReportRequest{Viewer::Main, u"TForm2"_s, u"Edit8"_s, u"YYY"_s, {}}, stockData()));
        QCOMPARE(viewer.currentReport()->templateName, u"D\\anbardari"_s);
        viewer.close();
        Messages::setHandler({});
    }

    // The viewer's own "چاپ" without a printer writes the report on show to a new PDF and
    // tells its path, as a direct print does, rather than printing nowhere without a word.
    void viewerPrintButtonWithoutPrinterWritesPdf()
    {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a printer");
        TemporaryHome home;
        test::ScriptedMessages messages;
        TForm70 viewer;
        QVERIFY(viewer.showRequest(ReportRequest{Viewer::Main, u"TForm2"_s, u"Edit8"_s, u"YYY"_s, {}}, stockData()));
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        auto *print = viewer.findChild<QAbstractButton *>(u"PrintButton"_s);
        QVERIFY(print && print->isVisible());
        QTest::mouseClick(print, Qt::LeftButton);
        QCOMPARE(messages.told.size(), 1);
        const QStringList pdfs = QDir(home.path() + u"/Documents/Tarvan"_s).entryList({u"*.pdf"_s}, QDir::Files);
        QCOMPARE(pdfs.size(), 1);
        const QString pdf = home.path() + u"/Documents/Tarvan/"_s + pdfs.constFirst();
        QVERIFY2(messages.told.constFirst().contains(pdf), qPrintable(messages.told.constFirst()));
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(), "pdftotext is not installed");
        const QString text = test::programOutput(u"pdftotext"_s, {pdf, u"-"_s});
        QVERIFY2(text.contains(u"ASPIRIN"_s) && text.contains(u"CEFIXIME"_s), qPrintable(text));
        viewer.close();
    }

    void serviceWindowGivesWords()
    {
        TForm68 w;
        QCOMPARE(w.wordsFor(u"1000000"_s), *amountInWords(u"1000000"_s));
        QCOMPARE(w.wordsFor(u"5"_s), *amountInWords(u"5"_s));
        QCOMPARE(w.wordsFor(u"1,000"_s), QString());
    }

    void labelRegister_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("outcome");
        QTest::newRow("1000") << u"1000"_s << int(LabelRegister::Registered);
        QTest::newRow("9999") << u"9999"_s << int(LabelRegister::Registered);
        QTest::newRow("leading blank") << u" 4725"_s << int(LabelRegister::Registered);
        QTest::newRow("999") << u"999"_s << int(LabelRegister::OutOfRange);
        QTest::newRow("10000") << u"10000"_s << int(LabelRegister::OutOfRange);
        QTest::newRow("-1000") << u"-1000"_s << int(LabelRegister::OutOfRange);
        QTest::newRow("empty") << QString() << int(LabelRegister::Empty);
        QTest::newRow("12.5") << u"12.5"_s << int(LabelRegister::NotNumber);
        QTest::newRow("dot") << u"."_s << int(LabelRegister::NotNumber);
        QTest::newRow("trailing blank") << u"4725 "_s << int(LabelRegister::NotNumber);
    }
    void labelRegister()
    {
        QFETCH(QString, typed);
        QFETCH(int, outcome);
        const LabelRegister r = registerLabelCode(typed);
        QCOMPARE(int(r.outcome), outcome);
        QCOMPARE(r.code.isEmpty(), outcome != LabelRegister::Registered);
        QCOMPARE(r.message.isEmpty(), outcome == LabelRegister::Registered || outcome == LabelRegister::Empty);
    }

    void labelSheetPrintsTheCode_data() { test::addEngineRows(); }
    void labelSheetPrintsTheCode()
    {
        DbFixture fixture(test::engineFromData());
        std::array<bool, LabelPositions> ticked{};
        ticked.fill(true);
        ticked[1] = false; // position 2
        writeLabelSheet(u"4725"_s, ticked);
        QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"BARCOD\""_s).toInt(), 1);
        QSqlQuery q = db::exec(u"SELECT \"B1\", \"B2\", \"B3\", \"B4\", \"B60\" FROM \"BARCOD\""_s);
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), u"*4725*"_s);
        QCOMPARE(q.value(1).toString(), u"4725"_s);
        QCOMPARE(q.value(2).toString(), QString());
        QCOMPARE(q.value(3).toString(), QString());
        QCOMPARE(q.value(4).toString(), u"4725"_s);
        // An empty table gains its row.
        db::exec(u"DELETE FROM \"BARCOD\""_s);
        writeLabelSheet(u"1000"_s, ticked);
        QCOMPARE(db::scalar(u"SELECT \"B59\" FROM \"BARCOD\""_s).toString(), u"*1000*"_s);
        writeLabelSheet(u"4725"_s, ticked);
        QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"BARCOD\""_s).toInt(), 1);

        const auto r = renderReport(u"C\\BARCOD"_s, labelSheetData());
        QVERIFY(r.has_value());
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"labels.pdf"_s);
        QVERIFY(writeReportPdf(*r, pdf));
        if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty()
            || QStandardPaths::findExecutable(u"zbarimg"_s).isEmpty())
            QSKIP("pdftoppm or zbarimg is not installed");
        test::programOutput(u"pdftoppm"_s, {u"-r"_s, u"200"_s, u"-png"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf, dir.filePath(u"page"_s)});
        const QStringList pages = QDir(dir.path()).entryList({u"page*.png"_s});
        QVERIFY(!pages.isEmpty());
        const QString decoded = test::programOutput(u"zbarimg"_s, {u"--raw"_s, u"-q"_s, dir.filePath(pages.first())});
        QVERIFY2(decoded.split(u'\n', Qt::SkipEmptyParts).contains(u"4725"_s), qPrintable(decoded));
    }
};

TARVAN_TEST(ReportOutputTest)

} // namespace report_output_test
} // namespace

#include "report_output_test.moc"
