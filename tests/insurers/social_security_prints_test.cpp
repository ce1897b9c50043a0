// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "insurers/social_security_prints.h"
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
namespace social_security_prints_test {

using namespace tarvan;
using namespace tarvan::insurers;
using tarvan::test::DbFixture;

const QString Mine = QStringLiteral("a b");
const QString Other = QStringLiteral("a bc");

void addLine(const QString &op, const QString &code, const QString &name, double total, const QString &instruction)
{
    db::exec(QStringLiteral("INSERT INTO \"taminc2\" (\"COD5\", \"NAME1\", \"TotalNumber\", \"RequestedCount\", "
                            "\"DrugInstruction\", \"OPRATO\") VALUES (?, ?, ?, ?, ?, ?)"),
             {code, name, total, total, instruction, op});
}

SocialLogHead logHead()
{
    SocialLogHead h;
    h.patientFirstName = QStringLiteral("Ali");
    h.patientLastName = QStringLiteral("Ahmadi");
    h.nationalCode = QStringLiteral("0012345678");
    h.prescDate = QStringLiteral("14030301");
    h.headId = QStringLiteral("H1");
    h.doctorName = QStringLiteral("Reza Karimi");
    h.doctorId = QStringLiteral("0000004567");
    h.doctorSpecialty = QStringLiteral("GP");
    h.centreName = QStringLiteral("-");
    h.comments = QStringLiteral("-");
    return h;
}

// The social-security prints' header row and lines, the A5 print on paper (as PDF), and the
// text log, on both engines.
class SocialSecurityPrintsTest : public QObject
{
    Q_OBJECT

private slots:
    void printHeaderAndLines_data() { test::addEngineRows(); }
    void printHeaderAndLines()
    {
        DbFixture fixture(test::engineFromData());
        for (int i = 0; i < 3; ++i)
            db::exec(QStringLiteral("INSERT INTO \"BPRIN1\" (\"NBE\", \"OPRATO\") VALUES ('left', ?)"), {Mine});
        db::exec(QStringLiteral("INSERT INTO \"BPRIN1\" (\"NBE\", \"OPRATO\") VALUES ('theirs', ?)"), {Other});
        addLine(Mine, QStringLiteral("12345"), QStringLiteral("AMOXICILLIN"), 2, QStringLiteral("after meals"));
        addLine(Mine, QStringLiteral("970095"), QStringLiteral("FIXED-FEE"), 1, QString());
        addLine(Other, QStringLiteral("55555"), QStringLiteral("THEIRS"), 1, QString());

        const SocialPrintHead head{QStringLiteral("GP"), QStringLiteral("Ali"), QStringLiteral("Ahmadi"),
                                   QStringLiteral("14030301"), QStringLiteral("0000004567"), QStringLiteral("0012345678"),
                                   QStringLiteral("Karimi")};
        const reporting::ReportData data = socialPrintData(Mine, head);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"BPRIN1\" WHERE \"OPRATO\" = ?"), {Mine}).toInt(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"BPRIN1\" WHERE \"OPRATO\" = ?"), {Other}).toInt(), 1);
        const QList<QVariantMap> saved = reporting::rowsOf(QStringLiteral("SELECT \"NUMFAM\", \"NBE\", \"TARIKG\", \"JAFARS\", "
                                                                          "\"username\", \"TARIKH\" FROM \"BPRIN1\" "
                                                                          "WHERE \"OPRATO\" = ?"),
                                                           {Mine});
        QCOMPARE(saved.first().value(QStringLiteral("NUMFAM")).toString(), QStringLiteral("GP"));
        QCOMPARE(saved.first().value(QStringLiteral("NBE")).toString(), QStringLiteral("Ali"));
        QCOMPARE(saved.first().value(QStringLiteral("TARIKG")).toString(), QStringLiteral("Ahmadi"));
        // The date the window holds as eight digits prints as the other dates of the page do.
        QCOMPARE(saved.first().value(QStringLiteral("JAFARS")).toString(), QStringLiteral("1403/03/01"));
        QCOMPARE(saved.first().value(QStringLiteral("username")).toString(), QStringLiteral("0000004567"));
        QCOMPARE(saved.first().value(QStringLiteral("TARIKH")).toString(), QStringLiteral("0012345678"));
        QCOMPARE(data.rows.size(), 1);
        QCOMPARE(data.rows.first().value(QStringLiteral("NAME1")).toString(), QStringLiteral("AMOXICILLIN"));

        // The A5 layout on paper holds the header and the lines, not the fixed line.
        QString error;
        const auto report = reporting::renderReport(socialPrintTemplate(SocialPrint::PrescribingA5), data, &error);
        QVERIFY2(report, qPrintable(error));
        QCOMPARE(report->pageSize, reporting::PageSize::A5);
        for (const SocialPrint other : {SocialPrint::PrescribingReceipt, SocialPrint::DeliveryA4})
            QVERIFY(reporting::renderReport(socialPrintTemplate(other), data));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("a5.pdf"));
        QVERIFY(reporting::writeReportPdf(*report, pdf));
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext is needed");
        const QString printed = test::programOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        for (const QString &expected : {QStringLiteral("Ali"), QStringLiteral("Ahmadi"), QStringLiteral("0012345678"),
                                        QStringLiteral("1403/03/01"), QStringLiteral("0000004567"),
                                        QStringLiteral("AMOXICILLIN"), QStringLiteral("after meals"),
                                        QStringLiteral("Karimi"), QStringLiteral("GP")})
            QVERIFY2(printed.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + printed));
        QVERIFY(!printed.contains(QStringLiteral("FIXED-FEE")));
        QVERIFY(!printed.contains(QStringLiteral("14030301")));
    }

    // The prescription date as the window shows it and as the service and the dispensing
    // window take it; what is no date stays as it is, both ways.
    void prescriptionDateForms_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("shown");
        QTest::newRow("date") << QStringLiteral("14050926") << QStringLiteral("1405/09/26");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("short") << QStringLiteral("140509") << QStringLiteral("140509");
        QTest::newRow("letters") << QStringLiteral("1405o926") << QStringLiteral("1405o926");
    }
    void prescriptionDateForms()
    {
        QFETCH(QString, digits);
        QFETCH(QString, shown);
        QCOMPARE(shownPrescriptionDate(digits), shown);
        QCOMPARE(prescriptionDateDigits(shown), digits);
        QCOMPARE(prescriptionDateDigits(digits), digits);
        QCOMPARE(shownPrescriptionDate(shown), shown);
    }

    void textLog_data() { test::addEngineRows(); }
    void textLog()
    {
        DbFixture fixture(test::engineFromData());
        addLine(Mine, QStringLiteral("12345"), QStringLiteral("AMOXICILLIN"), 2, QStringLiteral("after meals"));
        addLine(Mine, QStringLiteral("970095"), QStringLiteral("FIXED-FEE"), 1, QString());
        addLine(Other, QStringLiteral("55555"), QStringLiteral("THEIRS"), 1, QString());

        // An empty log stays empty.
        QVERIFY(!writeSocialLog(Mine, logHead()));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"ANFOLANZA8\"")).toInt(), 0);

        db::exec(QStringLiteral("INSERT INTO \"ANFOLANZA8\" (\"a1\") VALUES ('first')"));
        QVERIFY(writeSocialLog(Mine, logHead()));
        const QString rule(185, QLatin1Char('-'));
        const QString expected =
            QStringLiteral(u"تامين اجتماعي                    ") + rule
            + QStringLiteral(u" نام بيمار: Ali  Ahmadi          کد ملي بيمار:   0012345678           تاريخ نسخه:  14030301"
                             u"    کد رهگيري:  H1")
            + rule
            + QStringLiteral(u" نام پزشک: Reza Karimi      کد نظامپزشکي:   0000004567           تخصص:  GP        نام مرکز:  -"
                             u"             تعداد اقلام در نسخه: 1 ")
            + rule + QStringLiteral("AMOXICILLIN               | 2 | after meals") + rule
            + QStringLiteral(u" توضيحات پزشک: -      ");
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"a1\" FROM \"ANFOLANZA8\" WHERE \"a1\" <> 'first'")).toString(), expected);
    }
};

TARVAN_TEST(SocialSecurityPrintsTest)

} // namespace social_security_prints_test
} // namespace

#include "social_security_prints_test.moc"
