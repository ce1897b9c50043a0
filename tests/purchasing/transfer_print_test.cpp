// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/schema.h"
#include "purchasing/transfer_print.h"
#include "purchasing/transfer_registration.h"
#include "purchasing/transfer_rows.h"
#include "purchasing/transfer_saved.h"
#include "purchasing_fixture.h"
#include "reporting/report_dispatch.h"
#include "reporting/report_template.h"
#include "reporting/windows/report_output.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QFileInfo>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace transfer_print_test {

using namespace tarvan;
using namespace tarvan::purchasing;
using tarvan::test::DbFixture;

const QString Op = QStringLiteral(u"احمدي علي");
const QString Other = QStringLiteral(u"رضايي محمد");

SheetPrintHeader header(const QString &op, const char *manual, const QString &number)
{
    return {op, QString::fromLatin1(manual), QStringLiteral("1402/10/01"), QStringLiteral(u"يادداشت"),
            QStringLiteral(u"داروخانه نمونه"), QStringLiteral("1402/10/02"), QStringLiteral("ali"), number};
}

void addRow(qint64 code, const char *quantity)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT * FROM \"D\" WHERE \"COD1\" = ?"), {code});
    q.next();
    TransferRowInput in{Op, QStringLiteral("-"), TransferItem::fromRecord(q.record()), QString::fromLatin1(quantity),
                        QStringLiteral(u"انبار1"), QStringLiteral(u"داروخانه")};
    if (addTransferRow(in) != AddRowOutcome::Added)
        qFatal("row not added");
}

class TransferPrintTest : public QObject
{
    Q_OBJECT
private slots:
    // Each operator keeps one header row; a second print replaces the first.
    void sheetHeaderRows()
    {
        DbFixture fixture;
        db::exec(QStringLiteral("UPDATE \"MMMMM\" SET \"RPIMAR\" = 41"));
        QCOMPARE(expectedSheetNumber(), 42);
        const qint64 a = test::lookupItem({{QStringLiteral("NAME1"), QStringLiteral("AMOXI")}, {QStringLiteral("STO1"), 10}});
        addRow(a, "3");
        reporting::ReportData data = sheetPrint(header(Op, "M-1", QString::number(expectedSheetNumber())));
        sheetPrint(header(Other, "M-2", QStringLiteral("7")));
        data = sheetPrint(header(Op, "M-3", QString::number(expectedSheetNumber())));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"MPRIN1\"")).toInt(), 2);
        const QList<QVariantMap> head = data.headers.value(QStringLiteral("MPRIN1"));
        QCOMPARE(head.size(), 1);
        const auto v = [&](const char *c) { return head.first().value(QString::fromLatin1(c)).toString(); };
        QCOMPARE(v("NUMFAM"), QStringLiteral("M-3"));
        QCOMPARE(v("NUMEOP"), Op);
        QCOMPARE(v("OPRATO"), Op);
        QCOMPARE(v("TARIKH"), QStringLiteral("1402/10/01"));
        QCOMPARE(v("TOZIHT"), QStringLiteral(u"يادداشت"));
        QCOMPARE(v("NBE"), QStringLiteral(u"داروخانه نمونه"));
        QCOMPARE(v("TARIKG"), QStringLiteral("1402/10/02"));
        QCOMPARE(v("username"), QStringLiteral("ali"));
        QCOMPARE(v("SHOMAR"), QStringLiteral("42"));
        QCOMPARE(data.rows.size(), 1);

        // Rendered with the Persian sheet template: the header and the rows.
        const auto row = reporting::dispatch(transferPrintRequest(QStringLiteral("A"), true));
        QVERIFY(row);
        QString error;
        const auto rendered = reporting::renderReport(row->templateName, data, &error);
        QVERIFY2(rendered, qPrintable(error));
        QVERIFY(rendered->html.contains(QStringLiteral("AMOXI")));
        QVERIFY(rendered->html.contains(QStringLiteral("M-3")));
        QVERIFY(rendered->html.contains(QStringLiteral(u"داروخانه نمونه")));
    }

    // Rendered to PDF: a Persian sheet and a Persian list hold their rows and header.
    void pdfHoldsRowsAndHeader()
    {
        DbFixture fixture;
        const qint64 a = test::lookupItem({{QStringLiteral("NAME1"), QStringLiteral("AMOXICILLIN")}, {QStringLiteral("STO1"), 10}});
        addRow(a, "3");
        const reporting::ReportData sheet = sheetPrint(header(Op, "MAN-77", QStringLiteral("1001")));
        db::exec(QStringLiteral("INSERT INTO \"M2\" (\"NUMFA\", \"SHOMAR\", \"TARIKH\", \"NUMFAM\", \"SAAT\") "
                                "VALUES (5, 5, '1402/01/01', 'LIST-5', '10:00:00')"));
        const reporting::ReportData list = listPrint(allSavedSheets(), Op, QStringLiteral("PHARMA"), QStringLiteral("1402/10/02"));
        QTemporaryDir dir;
        const QList<std::tuple<QString, reporting::ReportData, QStringList>> cases{
            {QStringLiteral("M\\A-F1"), sheet, {QStringLiteral("AMOXICILLIN"), QStringLiteral("MAN-77"), QStringLiteral("1001")}},
            {QStringLiteral("M\\B-F1"), list, {QStringLiteral("LIST-5"), QStringLiteral("PHARMA")}},
        };
        for (const auto &[templateName, data, expected] : cases) {
            const auto rendered = reporting::renderReport(templateName, data);
            QVERIFY(rendered);
            const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
            QVERIFY(reporting::writeReportPdf(*rendered, pdf));
            QVERIFY(QFileInfo(pdf).size() > 0);
            QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext is not installed");
            const QString text = test::programOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
            for (const QString &e : expected)
                QVERIFY2(text.contains(e), qPrintable(text));
        }
    }

    // The language choice: RadioButton6 for both sheet prints, RadioButton2 for the list.
    void templates_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("persian");
        QTest::addColumn<QString>("templateName");
        QTest::newRow("A Persian") << "A" << true << "M\\A-F1";
        QTest::newRow("F Persian") << "F" << true << "M\\A-F1";
        QTest::newRow("A English") << "A" << false << "M\\A-EN1";
        QTest::newRow("T Persian") << "T" << true << "M\\B-F1";
        QTest::newRow("T English") << "T" << false << "M\\B-EN1";
    }
    void templates()
    {
        QFETCH(QString, code);
        QFETCH(bool, persian);
        QFETCH(QString, templateName);
        const auto row = reporting::dispatch(transferPrintRequest(code, persian));
        QVERIFY(row);
        QCOMPARE(row->templateName, templateName);
        QVERIFY(QFile::exists(reporting::templatePath(templateName)));
    }

    // The list print stamps every header of the result, prints the whole result and its
    // header row.
    void listPrintStamps_data() { test::addEngineRows(); }
    void listPrintStamps()
    {
        DbFixture fixture(test::engineFromData());
        for (int i = 1; i <= 3; ++i)
            db::exec(QStringLiteral("INSERT INTO \"M2\" (\"NUMFA\", \"SHOMAR\", \"TARIKH\", \"NUMFAM\", \"NUMEOP\", \"SAAT\") "
                                    "VALUES (?, ?, ?, ?, ?, '10:00:00')"),
                     {i, i, QStringLiteral("1402/0%1/01").arg(i), QStringLiteral("N%1").arg(i), Op});
        db::exec(QStringLiteral("INSERT INTO \"M2\" (\"NUMFA\", \"SHOMAR\", \"TARIKH\", \"NUMFAM\", \"NUMEOP\", \"SAAT\") "
                                "VALUES (9, 9, '1403/01/01', 'N9', ?, '10:00:00')"),
                 {Op});
        SavedSheetFilter f;
        f.date = QStringLiteral("1402");
        const reporting::ReportData data = listPrint(savedSheetsSearch(f), Other, QStringLiteral("X"), QStringLiteral("1403/01/02"));
        QCOMPARE(data.rows.size(), 3);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"M2\" WHERE \"OPRATO\" = ?"), {Other}).toInt(), 3);
        QVERIFY(db::scalar(QStringLiteral("SELECT \"OPRATO\" FROM \"M2\" WHERE \"NUMFA\" = 9")).isNull());
        QCOMPARE(data.headers.value(QStringLiteral("MPRIN2")).size(), 1);
        const auto rendered = reporting::renderReport(QStringLiteral("M\\B-F1"), data);
        QVERIFY(rendered);
        QVERIFY(rendered->html.contains(QStringLiteral("N2")));
        QVERIFY(!rendered->html.contains(QStringLiteral("N9")));
    }
};

TARVAN_TEST(TransferPrintTest)

} // namespace transfer_print_test
} // namespace

#include "transfer_print_test.moc"
