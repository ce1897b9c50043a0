// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "insurers/eprescription_log.h"
#include "health_insurance_check_lines.h"
#include "insurers/health_insurance_prints.h"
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
namespace health_insurance_prints_test {

using namespace tarvan;
using namespace tarvan::insurers;
using tarvan::test::DbFixture;

const QString Mine = QStringLiteral("a b");
const QString Other = QStringLiteral("a bc");

qint64 addLine(const QString &code, const QString &name, double count, const QString &instruction,
               const QString &op = Mine)
{
    return test::addHealthLine(op, {{QStringLiteral("COD5"), code}, {QStringLiteral("NAME1"), name},
                                    {QStringLiteral("NAMBER"), count}, {QStringLiteral("b5"), instruction},
                                    {QStringLiteral("a5"), QStringLiteral("true")}});
}

void addItem(qint64 itemCode, const QString &genericCode, const QString &group)
{
    db::exec(QStringLiteral("INSERT INTO \"D\" (\"COD1\", \"COD5\", \"NAME1\", \"GROHKA\") VALUES (?, ?, ?, ?)"),
             {itemCode, genericCode, QStringLiteral("item %1").arg(itemCode), group});
}

void addException(qint64 itemCode, const QString &plan)
{
    db::exec(QStringLiteral("INSERT INTO \"CKHARG\" (\"COD1\", \"NUMEBE\") VALUES (?, ?)"), {itemCode, plan});
}

HealthLogHead logHead()
{
    return {QStringLiteral("Ali"),      QStringLiteral("Ahmadi"), QStringLiteral("0012345678"),
            QStringLiteral("1403/03/01"), QStringLiteral("777"),  QStringLiteral("Reza Karimi"),
            QStringLiteral("4567"),     QStringLiteral("GP")};
}

int logRows()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"ANFOLANZA8\"")).toInt();
}

// The health-insurance window's work on the lines without the service: the rural-plan check,
// the text log and the prints' data, on both engines.
class HealthInsurancePrintsTest : public QObject
{
    Q_OBJECT

private slots:
    void ruralCheck_data() { test::addEngineRows(); }
    void ruralCheck()
    {
        DbFixture fixture(test::engineFromData());
        const QString drug = drugGroupText();
        const QString plan = ruralPlanText();
        addItem(10, QStringLiteral("G1"), drug + QStringLiteral(" 1"));
        addException(10, plan);
        addItem(20, QStringLiteral("G2"), drug);
        addException(20, plan + QStringLiteral(" extra"));
        // Not a drug: excluded by the plan, yet left alone.
        addItem(30, QStringLiteral("G3"), QStringLiteral("X") + drug);
        addException(30, plan);
        // A drug without a rule of the plan.
        addItem(40, QStringLiteral("G4"), drug);
        addException(40, QStringLiteral("other plan"));
        // A shared generic code: the first drug item (50, no rule) decides over 51.
        addItem(51, QStringLiteral("G5"), drug);
        addException(51, plan);
        addItem(50, QStringLiteral("G5"), drug);

        const qint64 first = addLine(QStringLiteral("G1"), QStringLiteral("one"), 3, QString());
        const qint64 second = addLine(QStringLiteral("G2"), QStringLiteral("two"), 2, QString());
        QList<qint64> untouched{addLine(QStringLiteral("G3"), QStringLiteral("three"), 1, QString()),
                                addLine(QStringLiteral("G4"), QStringLiteral("four"), 1, QString()),
                                addLine(QStringLiteral("G5"), QStringLiteral("five"), 1, QString()),
                                addLine(QStringLiteral("NONE"), QStringLiteral("seven"), 1, QString()),
                                addLine(QStringLiteral("G1"), QStringLiteral("theirs"), 1, QString(), Other)};

        QCOMPARE(markRuralExclusions(Mine, drug, plan), (QList<qint64>{first, second}));
        for (const qint64 key : {first, second}) {
            QCOMPARE(test::healthLineColumn(key, "NAMBER").toDouble(), 0.0);
            QCOMPARE(test::healthLineColumn(key, "a5").toString(), QStringLiteral("false"));
        }
        for (const qint64 key : std::as_const(untouched)) {
            QCOMPARE(test::healthLineColumn(key, "NAMBER").toDouble(), 1.0);
            QCOMPARE(test::healthLineColumn(key, "a5").toString(), QStringLiteral("true"));
        }
    }

    void logText()
    {
        const QString rule(182, QLatin1Char('-'));
        const QString head = QStringLiteral(u"خدمات درماني                ") + rule + QStringLiteral(u" نام بيمار: Ali  Ahmadi          کد ملي بيمار:   0012345678           تاريخ نسخه:  1403/03/01    کد رهگيري:  777") + rule;
        const QString doctor = QStringLiteral(u" نام پزشک: Reza Karimi      کد نظامپزشکي:   4567           تخصص:  GP           تعداد اقلام در نسخه: ");
        const QString lineRule(169, QLatin1Char('-'));
        QCOMPARE(healthLogText(logHead(), {{QStringLiteral("AMOXICILLIN"), QStringLiteral("2"), QStringLiteral("Twice a day")},
                                           {QStringLiteral("ZINC"), QStringLiteral("1.50"), QString()}}),
                 head + doctor + QStringLiteral("2 ") + rule + QStringLiteral("AMOXICILLIN   | 2 | Twice a day") + lineRule
                     + QStringLiteral("ZINC   | 1.50 | ") + lineRule);
        QCOMPARE(healthLogText(logHead(), {}), head + doctor + QStringLiteral("0 ") + rule);
    }

    void logWrite_data() { test::addEngineRows(); }
    void logWrite()
    {
        DbFixture fixture(test::engineFromData());
        addLine(QStringLiteral("G1"), QStringLiteral("AMOXICILLIN"), 2, QStringLiteral("Twice a day"));
        addLine(QStringLiteral("G2"), QStringLiteral("THEIRS"), 1, QString(), Other);

        // An empty log stays empty.
        QVERIFY(!writeHealthLog(Mine, logHead()));
        QCOMPARE(logRows(), 0);

        db::exec(QStringLiteral("INSERT INTO \"ANFOLANZA8\" (\"a1\") VALUES ('first')"));
        QVERIFY(writeHealthLog(Mine, logHead()));
        QVERIFY(writeHealthLog(Mine, logHead()));
        QCOMPARE(logRows(), 3);
        // The viewer reads what was written, in order.
        const QList<qint64> keys = dispensing::ePrescriptionLogKeys();
        const QString written = dispensing::ePrescriptionLogText(keys.last());
        QVERIFY(written.contains(QStringLiteral("AMOXICILLIN   | 2 | Twice a day")));
        QVERIFY(!written.contains(QStringLiteral("THEIRS")));
        QVERIFY(written.contains(QStringLiteral(u"           تعداد اقلام در نسخه: 1 ")));
    }

    void partnerLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("licence");
        QTest::newRow("phone and licence") << QStringLiteral("02188776655 GP general") << QStringLiteral("02188776655")
                                           << QStringLiteral("GP general");
        QTest::newRow("licence alone") << QStringLiteral("GP 12") << QString() << QStringLiteral("GP 12");
        QTest::newRow("phone alone") << QStringLiteral(" 0211 ") << QStringLiteral("0211") << QString();
        QTest::newRow("empty") << QString() << QString() << QString();
    }
    void partnerLine()
    {
        QFETCH(QString, line);
        const PartnerLine split = splitPartnerLine(line);
        QTEST(split.phone, "phone");
        QTEST(split.licence, "licence");
    }

    void printData_data() { test::addEngineRows(); }
    void printData()
    {
        DbFixture fixture(test::engineFromData());
        for (int i = 0; i < 2; ++i)
            db::exec(QStringLiteral("INSERT INTO \"BPRIN1\" (\"NBE\", \"OPRATO\") VALUES ('left', ?)"), {Mine});
        db::exec(QStringLiteral("INSERT INTO \"BPRIN1\" (\"NBE\", \"TARIKH\", \"OPRATO\") VALUES ('theirs', '99', ?)"),
                 {Other});
        addLine(QStringLiteral("G1"), QStringLiteral("AMOXICILLIN"), 2, QStringLiteral("Twice a day"));
        addLine(QStringLiteral("G2"), QStringLiteral("ZINC"), 1, QStringLiteral("Once a day"));
        addLine(QStringLiteral("G3"), QStringLiteral("THEIRS"), 1, QString(), Other);

        const HealthPrintHead head{QStringLiteral("02188776655 GP"), QStringLiteral("Ali"),     QStringLiteral("Ahmadi"),
                                   QStringLiteral("1403/03/01"),     QStringLiteral("4567"),    QStringLiteral("0012345678"),
                                   QStringLiteral("Karimi")};
        const reporting::ReportData data = healthPrintData(Mine, head);
        const QList<QVariantMap> mine = reporting::rowsOf(
            QStringLiteral("SELECT \"NUMFAM\", \"NBE\", \"TARIKG\", \"JAFARS\", \"username\", \"TARIKH\" FROM \"BPRIN1\" "
                           "WHERE \"OPRATO\" = ?"),
            {Mine});
        QCOMPARE(mine.size(), 1);
        const QStringList expected{QStringLiteral("02188776655 GP"), QStringLiteral("Ali"), QStringLiteral("Ahmadi"),
                                   QStringLiteral("1403/03/01"), QStringLiteral("4567"), QStringLiteral("0012345678")};
        const QStringList columns{QStringLiteral("NUMFAM"), QStringLiteral("NBE"), QStringLiteral("TARIKG"),
                                  QStringLiteral("JAFARS"), QStringLiteral("username"), QStringLiteral("TARIKH")};
        for (int i = 0; i < columns.size(); ++i)
            QCOMPARE(mine.first().value(columns.at(i)).toString(), expected.at(i));
        const QList<QVariantMap> theirs = reporting::rowsOf(
            QStringLiteral("SELECT \"NBE\", \"TARIKH\" FROM \"BPRIN1\" WHERE \"OPRATO\" = ?"), {Other});
        QCOMPARE(theirs.size(), 1);
        QCOMPARE(theirs.first().value(QStringLiteral("NBE")).toString(), QStringLiteral("theirs"));
        QCOMPARE(theirs.first().value(QStringLiteral("TARIKH")).toString(), QStringLiteral("99"));
        QCOMPARE(data.rows.size(), 2);

        QString error;
        const auto report = reporting::renderReport(healthPrintTemplate(HealthPrint::A5), data, &error);
        QVERIFY2(report, qPrintable(error));
        QVERIFY2(reporting::renderReport(healthPrintTemplate(HealthPrint::Receipt), data, &error), qPrintable(error));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("a5.pdf"));
        QVERIFY(reporting::writeReportPdf(*report, pdf));
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext is needed");
        const QString printed = test::programOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        // The doctor's name is printed; the prescriber line's phone and licence each under
        // a heading of its own, not run together.
        for (const QString &text : expected.mid(1) + QStringList{QStringLiteral("AMOXICILLIN"), QStringLiteral("ZINC"),
                                                                 QStringLiteral("Karimi"), QStringLiteral("02188776655"),
                                                                 QStringLiteral("GP")})
            QVERIFY2(printed.contains(text), qPrintable(text + QStringLiteral(" not in: ") + printed));
        QVERIFY2(!printed.contains(QStringLiteral("02188776655 GP")), qPrintable(printed));
        QVERIFY(!printed.contains(QStringLiteral("THEIRS")));
    }
};

TARVAN_TEST(HealthInsurancePrintsTest)

} // namespace health_insurance_prints_test
} // namespace

#include "health_insurance_prints_test.moc"
