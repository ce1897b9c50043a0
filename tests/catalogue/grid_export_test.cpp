// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/grid_export.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace grid_export_test {

using namespace tarvan::catalogue;
using namespace Qt::StringLiterals;

// A Python that can import openpyxl, or empty.
QString pythonWithOpenpyxl()
{
    for (const QString &candidate : {QStandardPaths::findExecutable(u"python3"_s), u"/usr/bin/python3"_s}) {
        if (candidate.isEmpty() || !QFile::exists(candidate))
            continue;
        QProcess p;
        p.start(candidate, {u"-c"_s, u"import openpyxl"_s});
        if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return candidate;
    }
    return {};
}

// The workbook as openpyxl reads it: sheet titles, cell values and number formats, the
// bold flags of the first row and the raw footer of the first sheet.
QJsonObject readBack(const QString &python, const QString &path)
{
    const QString script = uR"(
import json, sys, zipfile, re, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
rows = [[c.value for c in r] for r in ws.iter_rows()]
formats = [[c.number_format for c in r] for r in ws.iter_rows()]
bold = [bool(c.font.b) for c in ws[1]]
xml = zipfile.ZipFile(sys.argv[1]).read('xl/worksheets/sheet1.xml').decode('utf-8')
m = re.search(r'<oddFooter>(.*?)</oddFooter>', xml)
print(json.dumps({'sheets': wb.sheetnames, 'rows': rows, 'formats': formats, 'bold': bold,
                  'footer': m.group(1).replace('&amp;', '&') if m else None}))
)"_s;
    QProcess p;
    p.start(python, {u"-c"_s, script, path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning("%s", p.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

class GridExportTest : public QObject
{
    Q_OBJECT
private slots:
    void workbookReadsBack()
    {
        const QString python = pythonWithOpenpyxl();
        if (python.isEmpty())
            QSKIP("python3 with openpyxl is not installed");
        QTemporaryDir dir;
        // A base name in Persian, as the stock window uses.
        const QString path = exportPath(dir.path(), u"موجودي"_s);
        QCOMPARE(path, dir.path() + u"/موجودي.xlsx"_s);
        QCOMPARE(exportPath(dir.path() + u"/"_s, u"فروش"_s), dir.path() + u"/فروش.xlsx"_s);

        GridExport grid;
        grid.captions = {u"کد کامپيوتر"_s, u"نام کالا"_s, u"مبلغ"_s, u"تعداد"_s, u"فعال"_s};
        grid.rows << QVariantList{qint64(101), u"ASPIRIN"_s, qint64(1234567), 2.5, true}
                  << QVariantList{102, u"ژلوفن"_s, QVariant(), -3.0, false};
        QString error;
        QVERIFY2(writeGridWorkbook(grid, path, &error), qPrintable(error));

        const QJsonObject book = readBack(python, path);
        QCOMPARE(book.value(u"sheets"_s).toArray(), QJsonArray{u"Sheet 1"_s});
        const QJsonArray rows = book.value(u"rows"_s).toArray();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).toArray().at(0).toString(), u"کد کامپيوتر"_s);
        QCOMPARE(rows.at(0).toArray().at(3).toString(), u"تعداد"_s);
        QCOMPARE(book.value(u"bold"_s).toArray(), (QJsonArray{true, true, true, true, true}));

        const QJsonArray first = rows.at(1).toArray();
        QCOMPARE(first.at(0).toDouble(), 101.0);
        QCOMPARE(first.at(1).toString(), u"ASPIRIN"_s);
        QCOMPARE(first.at(2).toDouble(), 1234567.0);
        QCOMPARE(first.at(3).toDouble(), 2.5);
        QCOMPARE(first.at(4).toString(), u"true"_s);
        const QJsonArray second = rows.at(2).toArray();
        QCOMPARE(second.at(1).toString(), u"ژلوفن"_s);
        QCOMPARE(second.at(2).toString(), u"null"_s);
        QCOMPARE(second.at(4).toString(), u"false"_s);

        const QJsonArray formats = book.value(u"formats"_s).toArray().at(1).toArray();
        QCOMPARE(formats.at(0).toString(), u"#,###,##0"_s);
        QCOMPARE(formats.at(2).toString(), u"#,###,##0"_s);
        QCOMPARE(formats.at(3).toString(), u"#,###,##0.00"_s);
        QCOMPARE(book.value(u"footer"_s).toString(), u"Page &P of &N"_s);

        // Exporting again replaces the file.
        grid.rows.removeLast();
        QVERIFY(writeGridWorkbook(grid, path));
        QCOMPARE(readBack(python, path).value(u"rows"_s).toArray().size(), 2);
    }

    // Texts that look like markup, quotes and Persian letters read back as written; a NUL
    // (which would cut a cell short) is dropped.
    void hostileTextsReadBack()
    {
        const QString python = pythonWithOpenpyxl();
        if (python.isEmpty())
            QSKIP("python3 with openpyxl is not installed");
        QTemporaryDir dir;
        const QString path = exportPath(dir.path(), u"hostile"_s);
        const QStringList texts{u"<b>&amp;\"x\"</b>"_s, u"]]><c r=\"A1\"/>"_s, u"نام \u06CC ك"_s,
                                QStringLiteral("a\u0000b"), u"line\nnext\ttab"_s};
        GridExport grid;
        grid.captions = {u"<th>&"_s};
        for (const QString &t : texts)
            grid.rows << QVariantList{t};
        QString error;
        QVERIFY2(writeGridWorkbook(grid, path, &error), qPrintable(error));
        const QJsonArray rows = readBack(python, path).value(u"rows"_s).toArray();
        QCOMPARE(rows.size(), texts.size() + 1);
        QCOMPARE(rows.at(0).toArray().at(0).toString(), u"<th>&"_s);
        for (int i = 0; i < texts.size(); ++i) {
            QString expected = texts.at(i);
            expected.remove(QChar(0));
            QCOMPARE(rows.at(i + 1).toArray().at(0).toString(), expected);
        }
    }

    // A cell longer than the format holds is no silent gap: the export is refused, naming
    // the cell, and no file is left.
    void overlongCellIsRefused()
    {
        QTemporaryDir dir;
        const QString path = exportPath(dir.path(), u"long"_s);
        GridExport grid;
        grid.captions = {u"a"_s, u"b"_s};
        grid.rows << QVariantList{u"short"_s, u"x"_s} << QVariantList{u"ok"_s, QString(40'000, u'x')};
        QString error;
        QVERIFY(!writeGridWorkbook(grid, path, &error));
        QVERIFY2(error.contains(u"3"_s) && error.contains(u"2"_s) && error.contains(u"32767"_s), qPrintable(error));
        QVERIFY(!QFile::exists(path));
    }

    void unwritableFolderIsTold()
    {
        QTemporaryDir dir;
        const QString path = exportPath(dir.filePath(u"missing/folder"_s), u"فروش"_s);
        QString error;
        QVERIFY(!writeGridWorkbook(GridExport{{u"a"_s}, {}}, path, &error));
        QVERIFY(error.contains(u"فروش.xlsx"_s));
        QVERIFY(!QFile::exists(path));
    }
};

TARVAN_TEST(GridExportTest)

} // namespace grid_export_test
} // namespace

#include "grid_export_test.moc"
