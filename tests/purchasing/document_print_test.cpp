// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "purchasing/document_print.h"
#include "reporting/amount_in_words.h"
#include "reporting/report_dispatch.h"
#include "reporting/report_template.h"
#include "reporting/windows/main_report_window.h"
#include "reporting/windows/report_output.h"
#include "shell/messages.h"
#include "db_fixture.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>


// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace document_print_test {

using namespace tarvan;
using namespace tarvan::purchasing;
using tarvan::test::DbFixture;

const QString Op = QStringLiteral(u"احمدي علي");
const QString Other = QStringLiteral(u"رضايي محمد");
const QString Pharmacy = QStringLiteral(u"داروخانه نمونه");

void workingRow(Family family, const QString &op, int radef, const char *name, const char *quantity)
{
    db::exec(QStringLiteral("INSERT INTO \"%1\" (\"OPRATO\", \"RADEF\", \"NAME1\", \"FORM\", \"NAMBER\", \"BUYUNI\", "
                            "\"BUYTOT\", \"ANTGAL\") VALUES (?, ?, ?, 'TAB', ?, 1500, 4500, ?)")
                 .arg(workingTable(family)),
             {op, radef, QString::fromLatin1(name), QString::fromLatin1(quantity), QStringLiteral(u"داروخانه")});
}

// A saved header; a return's NUMFA is its own key, so it is given here only for purchases.
qint64 savedHeader(Family family, qint64 shomar, const char *date, const char *seller, qint64 total,
                   const QString &lister = {})
{
    const QString table = headerTable(family);
    QVariantList values{shomar, QString::fromLatin1(date), QString::fromLatin1(date).remove(u'/'),
                        QString::fromLatin1(seller), total, QStringLiteral("REF-%1").arg(shomar), QStringLiteral("10:00:00"),
                        Other, lister.isEmpty() ? QVariant() : QVariant(lister)};
    QString columns = QStringLiteral("\"SHOMAR\", \"TARIKH\", \"TARIK1\", \"NUMEFR\", \"JAMTOT\", \"NUMFAM\", \"SAAT\", "
                                     "\"NUMEOP\", \"OPRATO\"");
    QString marks = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?");
    if (family == Family::Purchase) {
        columns += QStringLiteral(", \"NUMFA\"");
        marks += QStringLiteral(", ?");
        values << shomar;
    }
    db::exec(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)").arg(table, columns, marks), values);
    return db::scalar(QStringLiteral("SELECT \"NUMFA\" FROM \"%1\" WHERE \"SHOMAR\" = ?").arg(table), {shomar})
        .toLongLong();
}

DocumentPrintHeader entryHeader(const QString &total, const QString &number)
{
    DocumentPrintHeader h;
    h.operatorKey = Op;
    h.date = QStringLiteral("1402/10/05");
    h.time = QStringLiteral("09:15:00");
    h.reference = QStringLiteral("S-77");
    h.seller = QStringLiteral(u"پخش البرز");
    h.goodsTotal = QStringLiteral("4500");
    h.discount = QStringLiteral("500");
    h.grandTotal = total;
    h.remarks = QStringLiteral(u"فوري");
    h.pharmacyName = Pharmacy;
    h.today = QStringLiteral("1402/10/05");
    h.userName = QStringLiteral("ali");
    h.number = number;
    return h;
}

QString pdfText(const QString &templateName, const reporting::ReportData &data, const QTemporaryDir &dir)
{
    QString error;
    const auto rendered = reporting::renderReport(templateName, data, &error);
    if (!rendered)
        return QStringLiteral("render failed: ") + error;
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    if (!reporting::writeReportPdf(*rendered, pdf))
        return QStringLiteral("pdf failed");
    return test::programOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

QVariantMap bufferRow(const reporting::ReportData &data, Family family)
{
    const QList<QVariantMap> rows = data.headers.value(documentPrintBuffer(family));
    return rows.size() == 1 ? rows.first() : QVariantMap{};
}

class DocumentPrintTest : public QObject
{
    Q_OBJECT
private slots:
    // Window x code x language picks the template; codes the window never sends find none.
    void templateChoice_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("persian");
        QTest::addColumn<QString>("templateName");
        QTest::newRow("purchase A en") << true << "A" << false << "FA\\A-EN1";
        QTest::newRow("purchase A fa") << true << "A" << true << "FA\\A-F1";
        QTest::newRow("purchase E en") << true << "E" << false << "FA\\B-EN1";
        QTest::newRow("purchase E fa") << true << "E" << true << "FA\\B-F1";
        QTest::newRow("purchase E1") << true << "E1" << true << "FA\\A1-EN1";
        QTest::newRow("return A en") << false << "A" << false << "BA\\A-EN1";
        QTest::newRow("return A fa") << false << "A" << true << "BA\\A-F1";
        QTest::newRow("return E en") << false << "E" << false << "BA\\B-EN1";
        QTest::newRow("return E fa") << false << "E" << true << "BA\\B-F1";
        QTest::newRow("return E1") << false << "E1" << false << "";
        QTest::newRow("purchase F") << true << "F" << false << "";
    }
    void templateChoice()
    {
        QFETCH(bool, purchase);
        QFETCH(QString, code);
        QFETCH(bool, persian);
        QFETCH(QString, templateName);
        const auto request = documentPrintRequest(purchase ? Family::Purchase : Family::Return, code, persian);
        const auto row = reporting::dispatch(request);
        if (templateName.isEmpty()) {
            QVERIFY(!row);
            QStringList told;
            Messages::setHandler([&](const Messages::Request &m) {
                told << m.text;
                return true;
            });
            TForm70 viewer;
            QVERIFY(!viewer.showRequest(request, {}));
            Messages::setHandler({});
            QCOMPARE(told, QStringList{reporting::noReportMessage()});
            return;
        }
        QVERIFY(row);
        QCOMPARE(row->templateName, templateName);
        QVERIFY(QFile::exists(reporting::templatePath(templateName)));
    }

    // Entry print in both windows: one buffer row per operator holding the latest print,
    // the rows, the words, and the pharmacy name on the page.
    void entryPrint_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::newRow("purchase") << true;
        QTest::newRow("return") << false;
    }
    void entryPrint()
    {
        QFETCH(bool, purchase);
        const Family family = purchase ? Family::Purchase : Family::Return;
        DbFixture fixture;
        workingRow(family, Op, 1, "AMOXICILLIN", "3");
        workingRow(family, Op, 2, "CEFIXIME", "2");
        workingRow(family, Other, 1, "FOREIGN", "9");
        documentPrint(family, entryHeader(QStringLiteral("1000"), {}));
        DocumentPrintHeader other = entryHeader(QStringLiteral("77"), {});
        other.operatorKey = Other;
        documentPrint(family, other);
        const reporting::ReportData data = documentPrint(family, entryHeader(QStringLiteral("125000"), QStringLiteral("1042")));

        const QString buffer = documentPrintBuffer(family);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"OPRATO\" = ?").arg(buffer), {Op}).toInt(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(buffer)).toInt(), 2);
        const QVariantMap row = bufferRow(data, family);
        QCOMPARE(row.value(QStringLiteral("JAMTOT")).toString(), QStringLiteral("125000"));
        QCOMPARE(row.value(QStringLiteral("JAFARS")).toString(), *reporting::amountInWords(QStringLiteral("125000")));
        QCOMPARE(row.value(QStringLiteral("NUMEOP")).toString(), Op);
        QCOMPARE(row.value(QStringLiteral("NUMFAM")).toString(), QStringLiteral("S-77"));
        QCOMPARE(row.value(QStringLiteral("NBE")).toString(), Pharmacy);
        QCOMPARE(row.value(QStringLiteral("SHOMAR")).toString(), QStringLiteral("1042"));
        QVERIFY(row.value(QStringLiteral("AVAREZ")).isNull());
        QCOMPARE(data.rows.size(), 2);
        QCOMPARE(data.rows.at(1).value(QStringLiteral("NAME1")).toString(), QStringLiteral("CEFIXIME"));

        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext is not installed");
        QTemporaryDir dir;
        const QString text = pdfText(purchase ? QStringLiteral("FA\\A-F1") : QStringLiteral("BA\\A-F1"), data, dir);
        for (const QString &expected : {QStringLiteral("AMOXICILLIN"), QStringLiteral("CEFIXIME"), QStringLiteral("S-77"),
                                        QStringLiteral("125000"), QStringLiteral("1042"), QStringLiteral("1402/10/05")})
            QVERIFY2(text.contains(expected), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("FOREIGN")), qPrintable(text));
        // The PDF gives Persian as joined letter forms between direction marks: compare the
        // plain letters without blanks.
        const auto letters = [](const QString &s) {
            return s.normalized(QString::NormalizationForm_KC).remove(QRegularExpression(QStringLiteral("[\\s\\p{Cf}]")));
        };
        const QString flat = letters(text);
        const auto contained = [&](const QString &persian) { return flat.contains(letters(persian)); };
        QVERIFY2(contained(Pharmacy), qPrintable(text));
        QVERIFY2(contained(*reporting::amountInWords(QStringLiteral("125000"))), qPrintable(text));
    }

    // Words only below 10^12 rials; the print goes on without them.
    void wordsLimit_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("words");
        QTest::newRow("10^12 - 1") << "999999999999" << true;
        QTest::newRow("10^12") << "1000000000000" << false;
        QTest::newRow("empty") << "" << false;
    }
    void wordsLimit()
    {
        QFETCH(QString, total);
        QFETCH(bool, words);
        DbFixture fixture;
        const QVariantMap row = bufferRow(documentPrint(Family::Purchase, entryHeader(total, {})), Family::Purchase);
        QCOMPARE(row.value(QStringLiteral("JAMTOT")).toString(), total);
        QCOMPARE(row.value(QStringLiteral("JAFARS")).toString().isEmpty(), !words);
        if (words)
            QCOMPARE(row.value(QStringLiteral("JAFARS")).toString(), *reporting::amountInWords(total));
    }

    // Returns 1000 and 1041 saved: a new return prints 1042; a reviewed return whose key
    // an edit save changed prints its own number, the reviewed values and the printing operator.
    void returnNumbers()
    {
        DbFixture fixture;
        QCOMPARE(nextReturnNumber(), 1000);
        savedHeader(Family::Return, 1000, "1402/01/10", "A", 10);
        const qint64 key = savedHeader(Family::Return, 1041, "1402/02/10", "B", 20);
        QCOMPARE(nextReturnNumber(), 1042);
        // An edit save writes the header again under a new key.
        db::exec(QStringLiteral("DELETE FROM \"BA2\" WHERE \"NUMFA\" = ?"), {key});
        const qint64 newKey = savedHeader(Family::Return, 1041, "1402/02/10", "B", 20);
        QVERIFY(newKey != 1041);
        const DocumentPrintHeader h =
            reviewPrintHeader(Family::Return, newKey, Op, Pharmacy, QStringLiteral("1402/10/05"), QStringLiteral("ali"));
        const QVariantMap row = bufferRow(documentPrint(Family::Return, h), Family::Return);
        QCOMPARE(row.value(QStringLiteral("SHOMAR")).toString(), QStringLiteral("1041"));
        QCOMPARE(row.value(QStringLiteral("NUMEOP")).toString(), Op);
        QCOMPARE(row.value(QStringLiteral("NUMEFR")).toString(), QStringLiteral("B"));
        QCOMPARE(row.value(QStringLiteral("TARIKH")).toString(), QStringLiteral("1402/02/10"));
        QCOMPARE(row.value(QStringLiteral("JAMTOT")).toString(), QStringLiteral("20"));
        QCOMPARE(row.value(QStringLiteral("NUMFAM")).toString(), QStringLiteral("REF-1041"));
        QCOMPARE(row.value(QStringLiteral("TARIKG")).toString(), QStringLiteral("1402/10/05"));
        QVERIFY(!row.value(QStringLiteral("JAFARS")).toString().isEmpty());
    }

    // The list report stamps exactly the listed headers, in one statement set with its
    // buffer row; the second list print writes nothing.
    void listReportStamps_data() { test::addEngineRows(); }
    void listReportStamps()
    {
        DbFixture fixture(test::engineFromData());
        for (Family family : {Family::Purchase, Family::Return}) {
            QList<qint64> keys;
            for (int i = 1; i <= 4; ++i)
                keys << savedHeader(family, 1000 + i, "1402/03/01", i % 2 ? "ALBORZ" : "DARO", 100 * i, QStringLiteral("old"));
            // The filter listed the two ALBORZ headers, the last one current in the grid.
            const QList<qint64> listed{keys.at(2), keys.at(0)};
            const reporting::ReportData data = listReport(family, listed, Op, Pharmacy, QStringLiteral("1402/10/05"));
            const QString table = headerTable(family);
            for (int i = 0; i < keys.size(); ++i)
                QCOMPARE(db::scalar(QStringLiteral("SELECT \"OPRATO\" FROM \"%1\" WHERE \"NUMFA\" = ?").arg(table),
                                    {keys.at(i)})
                             .toString(),
                         i % 2 == 0 ? Op : QStringLiteral("old"));
            QCOMPARE(data.rows.size(), 2);
            QCOMPARE(data.rows.at(0).value(QStringLiteral("SHOMAR")).toLongLong(), 1003);
            QCOMPARE(data.rows.at(1).value(QStringLiteral("NUMEOP")).toString(), Other);
            listReport(family, listed, Op, Pharmacy, QStringLiteral("1402/10/06"));
            const QList<QVariantMap> buffer = reporting::rowsOf(
                QStringLiteral("SELECT * FROM \"%1\" WHERE \"OPRATO\" = ?").arg(listPrintBuffer(family)), {Op});
            QCOMPARE(buffer.size(), 1);
            QCOMPARE(buffer.first().value(QStringLiteral("TARIKG")).toString(), QStringLiteral("1402/10/06"));
            QCOMPARE(buffer.first().value(QStringLiteral("NBE")).toString(), Pharmacy);
        }
        db::exec(QStringLiteral("UPDATE \"FA2\" SET \"OPRATO\" = 'old'"));
        const reporting::ReportData second = secondListPrint({1001, 1002, 1003});
        QCOMPARE(second.rows.size(), 3);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"FA2\" WHERE \"OPRATO\" = 'old'")).toInt(), 4);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"FPRIN2\"")).toInt(), 1);
    }

    // The Persian lists on paper.
    void listPdf()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext is not installed");
        DbFixture fixture;
        QTemporaryDir dir;
        for (Family family : {Family::Purchase, Family::Return}) {
            const qint64 key = savedHeader(family, 2024, "1402/07/09", "SUPPLIERX", 987654);
            const reporting::ReportData data = listReport(family, {key}, Op, QStringLiteral("PHARMA"), QStringLiteral("1402/10/05"));
            const QString text = pdfText(family == Family::Purchase ? QStringLiteral("FA\\B-F1") : QStringLiteral("BA\\B-F1"),
                                         data, dir);
            for (const QString &expected : {QStringLiteral("2024"), QStringLiteral("SUPPLIERX"), QStringLiteral("987654"),
                                            QStringLiteral("1402/07/09"), QStringLiteral("PHARMA")})
                QVERIFY2(text.contains(expected), qPrintable(text));
        }
        const QString text = pdfText(QStringLiteral("FA\\A1-EN1"), secondListPrint({2024}), dir);
        QVERIFY2(text.contains(QStringLiteral("SUPPLIERX")), qPrintable(text));
    }
};

TARVAN_TEST(DocumentPrintTest)

} // namespace document_print_test
} // namespace

#include "document_print_test.moc"
