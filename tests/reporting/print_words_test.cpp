// SPDX-License-Identifier: GPL-3.0-or-later
// Every template of reports/, printed to PDF with long names and twelve-digit amounts in every
// field, read back with pdftotext: each name, amount, grouped amount and date the document
// holds comes out whole, as many times as the document holds it. A word cut across two lines
// of a cell, or a column pushed off the paper, comes out short.
#include "reporting/report_template.h"
#include "reporting/windows/report_output.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace print_words_test {

using namespace tarvan;
using namespace tarvan::reporting;
using namespace Qt::StringLiterals;

// What a field may hold at its longest: a drug name of one word, Latin and Persian, an
// amount of twelve digits, plain and grouped, and a date; and a Latin dose, whose slash must
// not split it across two lines of a cell and whose number must stay before its unit.
const QStringList &longValues()
{
    static const QStringList values{u"AMOXICILLINCLAVULANATE"_s, u"987654321012"_s, u"آموکسي‌سيلينکلاوولانات"_s,
                                    u"123,456,789,012"_s, u"1403/09/24"_s, u"METHYLPREDNISOLONEACETATE"_s,
                                    u"250MG/5ML"_s, u"5 ml"_s};
    return values;
}

// As pdftotext gives Persian back: letters in their presentation forms, with direction
// marks around them; compared as plain letters without the marks.
QString comparable(const QString &text)
{
    static const QRegularExpression marks(u"\\p{Cf}"_s);
    return text.normalized(QString::NormalizationForm_KC).remove(marks);
}

// Every template name as the dispatch tables spell it ("C\\A-EN1").
QStringList allTemplates()
{
    QStringList names;
    const QString folder = reportsFolder();
    QDirIterator it(folder, {u"*.html"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString relative = it.next().mid(folder.size() + 1);
        relative.chop(5);
        names << relative.replace(u'/', u'\\');
    }
    names.sort();
    return names;
}

// Data for any template: each section it opens is one row (three for "rows") holding every
// field the template prints, each field one of the long values in turn.
ReportData longData(const QString &templateName)
{
    QFile file(templatePath(templateName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QVariantMap row;
    const QStringList fields = templateFields(templateName);
    for (int i = 0; i < fields.size(); ++i)
        row.insert(fields.at(i), longValues().at(i % longValues().size()));
    ReportData data;
    static const QRegularExpression section(u"\\{\\{[#^]\\s*([A-Za-z0-9_]+)\\s*\\}\\}"_s);
    for (auto it = section.globalMatch(text); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (name != u"rows"_s && name != u"hasRows"_s)
            data.headers.insert(name, {row});
    }
    data.rows = {row, row, row};
    return data;
}

class PrintWordsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(), "pdftotext is not installed");
    }

    void everyTemplateKeepsItsWordsWhole_data()
    {
        QTest::addColumn<QString>("templateName");
        const QStringList names = allTemplates();
        QVERIFY(names.size() > 100);
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyTemplateKeepsItsWordsWhole()
    {
        QFETCH(QString, templateName);
        QString error;
        const std::optional<RenderedReport> report = renderReport(templateName, longData(templateName), &error);
        QVERIFY2(report, qPrintable(error));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"out.pdf"_s);
        QVERIFY(writeReportPdf(*report, pdf));
        const QString printed = comparable(test::programOutput(u"pdftotext"_s, {pdf, u"-"_s}));
        const QString held = comparable(reportDocument(*report)->toPlainText());
        int checked = 0;
        for (const QString &value : longValues()) {
            const QString word = comparable(value);
            const qsizetype expected = held.count(word);
            checked += int(expected);
            QVERIFY2(printed.count(word) == expected,
                     qPrintable(u"%1 printed %2 of %3 times whole:\n%4"_s.arg(value).arg(printed.count(word)).arg(expected).arg(printed)));
        }
        // Only a fixed form, printing no field, has nothing to check.
        QVERIFY2(checked > 0 || templateFields(templateName).isEmpty(), "the long values reach the document");
    }
};

TARVAN_TEST(PrintWordsTest)

} // namespace print_words_test
} // namespace

#include "print_words_test.moc"
