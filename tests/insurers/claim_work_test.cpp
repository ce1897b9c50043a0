// SPDX-License-Identifier: GPL-3.0-or-later
// The claim work on the database: the selection of a claim, the claim file byte for byte
// against files written by hand, and the paging of the claim lists.
#include "test_helpers.h"
#include "db/database.h"
#include "db/cp1256.h"
#include "db/statement_cache.h"
#include "db/transaction.h"
#include "db_fixture.h"
#include "markup_reader.h"
#include "insurers/claim_file.h"
#include "insurers/claim_lists.h"
#include "insurers/claim_selection.h"
#include "insurers/plan_names.h"
#include "test_registry.h"

#include <QFile>
#include <QTest>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace claim_work_test {

using namespace tarvan;
using namespace tarvan::insurers;

struct Header {
    qint64 number = 0;
    QString plan;
    QString visit;
    QString registration;
    QString validity;
    QVariant insuranceNumber;
    QVariant page;
    QString council;
    qint64 total = 0;
    qint64 patient = 0;
    qint64 organisation = 0;
    qint64 fee = 0;
    QVariant firstName = QStringLiteral("ALI");
};

void addPrescription(const Header &h)
{
    db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"SHOMAR\", \"NOEFRO\", \"TARIWW\", \"TARIK1\", \"TARIAT\", \"NUMBEM\", "
                            "\"NUMSAF\", \"NUNZAM\", \"JAMBEM\", \"SAHMBE\", \"SAHMSA\", \"HAGHFA\", \"NUMEBK\", \"ROWVER\") "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"),
             {h.number, h.number, h.plan, h.visit, h.registration.isEmpty() ? h.visit : h.registration, h.validity,
              h.insuranceNumber, h.page, h.council, h.total, h.patient, h.organisation, h.fee, h.firstName});
}

void addLine(qint64 number, int row, qint64 item, const QString &prescribed, const QString &dispensed, qint64 total,
             qint64 organisation, qint64 patient, const QString &article = QStringLiteral("-"))
{
    db::exec(QStringLiteral("INSERT INTO \"C22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"TAGHAZ\", \"NAMBER\", \"SALTOT\", \"SAHMSA\", "
                            "\"SAHMBE\", \"ARTICL\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {number, row, item, prescribed, dispensed, total, organisation, patient, article});
}

void addPlan(const QString &name, int order, const QString &payer, int s, int s1, const QString &pharmacyCode,
             const QString &type)
{
    db::exec(QStringLiteral("INSERT INTO \"CNOEFR\" (\"NOF\", \"CODAKH\", \"S\", \"S1\", \"PRDAHK\", \"CODB\", \"NUMEB\", "
                            "\"CODBET\", \"CODBAR\") VALUES (?, ?, ?, ?, ?, ?, 'CLAIM', ?, 'T00N00')"),
             {name, order, s, s1, payer, pharmacyCode, type});
}

void addPatient(const QString &number, const QString &birth)
{
    db::exec(QStringLiteral("INSERT INTO \"AAA\" (\"FORM1\", \"DOZ1\") VALUES (?, ?)"), {number, birth});
}

qint64 itemWithGenericCode(const QString &name, const QString &generic)
{
    const qint64 item = test::insertItem(name);
    db::exec(QStringLiteral("UPDATE \"D\" SET \"COD5\" = ? WHERE \"COD1\" = ?"), {generic, item});
    return item;
}

ClaimPlan planNamed(const QString &name)
{
    for (const ClaimPlan &p : claimPlans())
        if (p.name == name)
            return p;
    qFatal("no plan");
}

QList<qint64> numbersOf(QSqlQuery q)
{
    QList<qint64> numbers;
    while (q.next())
        numbers << q.value(QStringLiteral("NUMFA")).toLongLong();
    return numbers;
}

QByteArray expectedFile(const char *name)
{
    QFile f(tarvan::test::sourceFile(QStringLiteral("tests/insurers/claim_files/") + QLatin1String(name)));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("expected file %s missing", name);
    return f.readAll();
}

const QString January = QStringLiteral("14030101");
const QString JanuaryEnd = QStringLiteral("14030131");

class ClaimWorkTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::DbFixture> m_db;

    // The test's database on the engine of its data row.
    void useEngineOfRow()
    {
        m_db.reset();
        m_db = std::make_unique<test::DbFixture>(test::engineFromData());
        db::exec(QStringLiteral("UPDATE \"CHAGHF\" SET \"KAMTAR\" = 3000"));
    }

private slots:
    void init()
    {
        m_db = std::make_unique<test::DbFixture>();
        db::exec(QStringLiteral("UPDATE \"CHAGHF\" SET \"KAMTAR\" = 3000"));
    }
    void cleanup() { m_db.reset(); }

    void twinNames_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("twin");
        QTest::newRow("plain") << "X" << "X*";
        QTest::newRow("starred") << "X*" << "X";
        QTest::newRow("blank before star") << "X *" << "X";
    }
    void twinNames()
    {
        QFETCH(QString, plan);
        QFETCH(QString, twin);
        QCOMPARE(twinPlanName(plan), twin);
    }

    // A plan claims its starred twin's prescriptions too, in visit-date order, within the
    // inclusive period; the registration date may carry the period instead.
    void selectionOfPlanAndTwin()
    {
        addPrescription({.number = 1, .plan = "X", .visit = "14030110"});
        addPrescription({.number = 2, .plan = "X*", .visit = "14030101"});
        addPrescription({.number = 3, .plan = "X", .visit = "14030131"});
        addPrescription({.number = 4, .plan = "X", .visit = "14030201"});
        addPrescription({.number = 5, .plan = "Y", .visit = "14030105"});
        // Visited before the period, registered inside it.
        addPrescription({.number = 6, .plan = "X", .visit = "14021229", .registration = "14030102"});
        addPrescription({.number = 7, .plan = "X ", .visit = "14030103"});
        const QList<qint64> both{2, 1, 3};
        QCOMPARE(numbersOf(selectClaimPrescriptions({January, JanuaryEnd, "X"})), both);
        QCOMPARE(numbersOf(selectClaimPrescriptions({January, JanuaryEnd, "X*"})), both);
        // "X *" goes with "X", not with "X*".
        addPrescription({.number = 8, .plan = "X *", .visit = "14030104"});
        QCOMPARE(numbersOf(selectClaimPrescriptions({January, JanuaryEnd, "X *"})), (QList<qint64>{8, 1, 3}));
        ClaimSelection byRegistration{January, JanuaryEnd, "X"};
        byRegistration.byRegistration = true;
        QCOMPARE(numbersOf(selectClaimPrescriptions(byRegistration)), (QList<qint64>{6, 2, 1, 3}));
    }

    // The two armed-forces plans go together whatever plan is chosen; without a mark every
    // first name, an empty one included, is taken; a mark takes the names it begins.
    void armedForcesWithAndWithoutMark()
    {
        addPrescription({.number = 1, .plan = plan_names::ArmedForces, .visit = "14030105", .firstName = "*ALI"});
        addPrescription({.number = 2, .plan = plan_names::ArmedForcesVeterans, .visit = "14030106", .firstName = QVariant()});
        addPrescription({.number = 3, .plan = plan_names::ArmedForces, .visit = "14030107", .firstName = "REZA"});
        addPrescription({.number = 4, .plan = "X", .visit = "14030107", .firstName = "*ALI"});
        addPrescription({.number = 5, .plan = plan_names::ArmedForces, .visit = "14030107", .firstName = "_ALI"});
        ClaimSelection s{January, JanuaryEnd, "X"};
        s.armedForces = true;
        QCOMPARE(numbersOf(selectClaimPrescriptions(s)), (QList<qint64>{1, 2, 3, 5}));
        s.mark = QStringLiteral("*");
        QCOMPARE(numbersOf(selectClaimPrescriptions(s)), (QList<qint64>{1}));
        // The mark only filters the armed-forces selection.
        s.armedForces = false;
        QCOMPARE(numbersOf(selectClaimPrescriptions(s)), (QList<qint64>{4}));
    }

    void prescriberNumbers_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("written");
        const QString m = QStringLiteral(u"م");
        QTest::newRow("services, one digit") << plan_names::ServicesSelfEmployed << m + "-1" << "901";
        QTest::newRow("services, seven digits") << plan_names::ServicesRural << m + "-1234567" << "901234567";
        QTest::newRow("midwife") << plan_names::SocialMidwife << m + "-1234567" << "1234567*";
        QTest::newRow("social normal") << plan_names::SocialNormal << m + "-12" << "12*";
        QTest::newRow("armed forces unchanged") << plan_names::ArmedForces << m + "-1234567" << m + "-1234567";
        QTest::newRow("two characters") << plan_names::ServicesRural << m + "1" << m + "1";
        QTest::newRow("ten characters") << plan_names::ServicesRural << m + "-12345678" << m + "-12345678";
        QTest::newRow("other first letter") << plan_names::SocialMidwife << QStringLiteral(u"ن-123") << QStringLiteral(u"ن-123");
        QTest::newRow("twelve characters cut") << plan_names::ServicesRural << "123456789012" << "1234567890";
        QTest::newRow("twelve with the letter") << plan_names::ServicesRural << m + "-1234567890" << m + "-12345678";
    }
    void prescriberNumbers()
    {
        QFETCH(QString, plan);
        QFETCH(QString, number);
        QFETCH(QString, written);
        QCOMPARE(claimPrescriberNumber(plan, number), written);
    }

    // A birth date is taken only from a registry row that is surely the patient's.
    void birthDates()
    {
        addPatient("12345678901", "1350/01/01");
        addPatient("1234567890", "1360/05/09");
        addPatient("9876543210", "1340/01/01");
        addPatient("55555555551", "1370/02/03");
        addPatient("777", "1380/11/12");
        QCOMPARE(claimBirthDate(QString()), QString());
        QCOMPARE(claimBirthDate("1234567890"), QStringLiteral("13600509"));   // the exact row first
        QCOMPARE(claimBirthDate("123456789099"), QStringLiteral("13600509")); // its first ten
        QCOMPARE(claimBirthDate("5555555555"), QStringLiteral("13700203"));   // a row beginning with it
        QCOMPARE(claimBirthDate("98765"), QString());                         // short: no other patient's row
        QCOMPARE(claimBirthDate("777"), QStringLiteral("13801112"));          // short, exact
        QCOMPARE(claimBirthDate("5"), QString());
    }

    // Payer "shared": folding by the shares, the fee record by the threshold, a block with
    // only non-insured lines, the council number, Persian letters and sums above 2^31.
    void sharedPayerFile_data() { test::addEngineRows(); }
    void sharedPayerFile()
    {
        useEngineOfRow();
        addPlan(plan_names::ServicesSelfEmployed, 10, QStringLiteral(u"مشترک"), 90, 10, QStringLiteral(u"کگی12"), "21");
        addPatient("12345678901", "1350/01/01");
        addPatient("1234567890", "1360/05/09");
        addPatient("9876543210", "1340/01/01");
        const qint64 a = itemWithGenericCode("A", "11223");
        const qint64 b = itemWithGenericCode("B", "44556");
        addPrescription({.number = 101, .plan = plan_names::ServicesSelfEmployed, .visit = "14030105", .registration = "14030106",
                         .validity = "14030130", .insuranceNumber = "1234567890", .page = 3, .council = QStringLiteral(u"م-12345"),
                         .total = 100000, .patient = 10000, .organisation = 90000, .fee = 2500});
        addLine(101, 2, a, "2", "1.5", 60000, 54000, 6000);
        addLine(101, 1, b, "1", "1", 40000, 36000, 4000);
        addLine(101, 3, b, "1", "1", 9000, 0, 9000, QStringLiteral(u"غيربيمه اي"));
        addPrescription({.number = 102, .plan = plan_names::ServicesSelfEmployed + "*", .visit = "14030110",
                         .validity = "14030210", .insuranceNumber = "98765", .council = "123456789012",
                         .total = 3000000000LL, .patient = 0, .organisation = 3000000000LL, .fee = 3000});
        addLine(102, 1, a, "1", "1", 5000, 0, 5000, QStringLiteral(u"غيربيمه اي"));
        addPrescription({.number = 103, .plan = plan_names::ServicesSelfEmployed, .visit = "14030201", .fee = 1});
        addPrescription({.number = 104, .plan = plan_names::ServicesRural, .visit = "14030105", .fee = 1});

        ClaimFileRequest r;
        r.plan = planNamed(plan_names::ServicesSelfEmployed);
        r.selection = {January, JanuaryEnd, r.plan.name};
        r.councilNumber = QStringLiteral("4567");
        const ClaimFile file = buildClaimFile(r);
        QVERIFY2(file.ok(), qPrintable(file.error));
        QCOMPARE(file.prescriptions, 2);
        QCOMPARE(file.bytes, expectedFile("shared_payer.txt"));
        // Inside a caller's transaction the month is read in one statement, to the same file.
        db::Transaction open;
        QCOMPARE(buildClaimFile(r).bytes, file.bytes);
    }

    // Every prescription of the file takes its birth date as a look-up of its number alone
    // would: the exact number first (the first row by key of several), then for a number of
    // ten characters a row beginning with it, never a short number's longer neighbour.
    void birthDatesInTheFile_data() { test::addEngineRows(); }
    void birthDatesInTheFile()
    {
        useEngineOfRow();
        addPlan("P", 10, QStringLiteral(u"بيمه شده"), 70, 30, "C", "1");
        addPatient("12345678901", "1350/01/01");
        addPatient("1234567890", "1360/05/09");
        addPatient("1234567890", "1399/09/09");
        addPatient("55555555551", "1370/02/03");
        addPatient("55555555552", "1371/01/01");
        addPatient("987654", "1340/01/01");
        addPatient("ab777", "1380/11/12");
        const QList<QPair<QVariant, QString>> cases{{"1234567890", "13600509"}, {"123456789099", "13600509"},
                                                    {"5555555555", "13700203"}, {"98765", ""},
                                                    {"AB777", "13801112"},      {QVariant(), ""}};
        for (int i = 0; i < cases.size(); ++i)
            addPrescription({.number = i + 1, .plan = "P", .visit = "14030102", .insuranceNumber = cases.at(i).first});
        ClaimFileRequest r;
        r.plan = planNamed("P");
        r.selection = {January, JanuaryEnd, "P"};
        const ClaimFile file = buildClaimFile(r);
        QVERIFY2(file.ok(), qPrintable(file.error));
        for (int i = 0; i < cases.size(); ++i) {
            const QByteArray record = QStringLiteral("<SQ>%1</SQ>").arg(i + 1).toLatin1();
            const qsizetype at = file.bytes.indexOf(record);
            QVERIFY(at >= 0);
            const qsizetype from = file.bytes.indexOf("<BD>", at) + 4;
            QCOMPARE(QString::fromLatin1(file.bytes.mid(from, file.bytes.indexOf("</BD>", at) - from)), cases.at(i).second);
            QCOMPARE(claimBirthDate(cases.at(i).first.toString()), cases.at(i).second);
        }
    }

    // The month is read in the same few statements whatever the number of its prescriptions.
    void statementsDoNotGrowWithTheMonth_data() { test::addEngineRows(); }
    void statementsDoNotGrowWithTheMonth()
    {
        useEngineOfRow();
        addPlan(plan_names::ServicesSelfEmployed, 10, QStringLiteral(u"مشترک"), 90, 10, "C", "21");
        const qint64 a = itemWithGenericCode("A", "11223");
        const qint64 b = itemWithGenericCode("B", "44556");
        ClaimFileRequest r;
        r.plan = planNamed(plan_names::ServicesSelfEmployed);
        r.selection = {January, JanuaryEnd, r.plan.name};
        int prescriptions = 0;
        const auto statementsWith = [&](int more) {
            for (int i = 0; i < more; ++i) {
                const qint64 number = ++prescriptions;
                addPrescription({.number = number, .plan = plan_names::ServicesSelfEmployed, .visit = "14030110",
                                 .insuranceNumber = QString::number(7000000000LL + number), .fee = 2500});
                addPatient(QString::number(7000000000LL + number), "1360/01/01");
                addLine(number, 1, a, "1", "1", 1000, 900, 100);
                addLine(number, 2, b, "2", "2", 2000, 1800, 200);
            }
            const quint64 before = db::statementsRun();
            const ClaimFile file = buildClaimFile(r);
            const quint64 sent = db::statementsRun() - before;
            // Each prescription lists its own two lines, in line order, and then its fee.
            const QByteArray ownLines = "<BY>\r\n<MH><MG>11223</MG><MD>1</MD><MR>1</MR><MP>1000</MP><MI>900</MI><MS>100</MS>"
                                        "</MH>\r\n<MH><MG>44556</MG><MD>2</MD><MR>2</MR><MP>2000</MP><MI>1800</MI>"
                                        "<MS>200</MS></MH>\r\n<MH><MG>6666";
            if (!file.ok() || file.prescriptions != prescriptions || file.bytes.count("<MG>44556</MG>") != prescriptions
                || file.bytes.count(ownLines) != prescriptions)
                qFatal("claim file of %d prescriptions not built", prescriptions);
            return sent;
        };
        const quint64 few = statementsWith(2);
        QCOMPARE(statementsWith(40), few);
        // PostgreSQL reads the prescriptions and their lines apart, in a snapshot of its own.
        const quint64 most = db::Database::dialect() == db::Dialect::PostgreSQL ? 7 : 5;
        QVERIFY2(few <= most, qPrintable(QString::number(few)));
    }

    // Payer "organisation": the fee record is written for a zero fee too.
    void organisationPayerFile()
    {
        addPlan(plan_names::SocialMidwife, 10, QStringLiteral(u"سازمان"), 100, 0, "SS9", "7");
        const qint64 b = itemWithGenericCode("B", "44556");
        addPrescription({.number = 201, .plan = plan_names::SocialMidwife, .visit = "14030103", .validity = "14030133",
                         .page = 1, .council = QStringLiteral(u"م-1234567"), .total = 50000, .patient = 0,
                         .organisation = 50000, .fee = 0});
        addLine(201, 1, b, "3", "3", 50000, 50000, 0);
        ClaimFileRequest r;
        r.plan = planNamed(plan_names::SocialMidwife);
        r.selection = {January, JanuaryEnd, r.plan.name};
        const ClaimFile file = buildClaimFile(r);
        QVERIFY2(file.ok(), qPrintable(file.error));
        QCOMPARE(file.bytes, expectedFile("organisation_payer.txt"));
    }

    // The veterans' fee rule on a shared plan: a prescription without patient share claims
    // the fee whole in one record; another keeps the shared record and its amounts.
    void veteranFeeFile()
    {
        addPlan(plan_names::ArmedForces, 10, QStringLiteral(u"مشترک"), 80, 20, "AF1", "5");
        addPrescription({.number = 301, .plan = plan_names::ArmedForces, .visit = "14030102", .validity = "14030132",
                         .insuranceNumber = "1", .page = 2, .council = QStringLiteral(u"م-12"), .total = 20000, .patient = 0,
                         .organisation = 20000, .fee = 3000});
        addPrescription({.number = 302, .plan = plan_names::ArmedForces, .visit = "14030104", .validity = "14030134",
                         .insuranceNumber = "2", .page = 2, .council = QStringLiteral(u"م-12"), .total = 10000, .patient = 500,
                         .organisation = 9500, .fee = 2000});
        ClaimFileRequest r;
        r.plan = planNamed(plan_names::ArmedForces);
        r.selection = {January, JanuaryEnd, r.plan.name};
        r.veteranFee = true;
        const ClaimFile file = buildClaimFile(r);
        QVERIFY2(file.ok(), qPrintable(file.error));
        QCOMPARE(file.bytes, expectedFile("veteran_fee.txt"));
    }

    // Payer "insured": no fee record and no folding.
    void insuredPayerHasNoFeeRecord()
    {
        addPlan("P", 10, QStringLiteral(u"بيمه شده"), 70, 30, "C", "1");
        addPrescription({.number = 1, .plan = "P", .visit = "14030102", .total = 7000, .patient = 2100, .organisation = 4900,
                         .fee = 2500});
        ClaimFileRequest r;
        r.plan = planNamed("P");
        r.selection = {January, JanuaryEnd, "P"};
        const ClaimFile file = buildClaimFile(r);
        QVERIFY(file.ok());
        QVERIFY(file.bytes.contains("<PP>7000</PP><PS>2100</PS><IS>4900</IS>\r\n</PH>\r\n<BY>\r\n</BY>\r\n"));
    }

    // Values typed with markup stay values: an insurance number that closes its tag and opens
    // another adds no record, and every value reads back as stored.
    void markupInValuesIsWrittenAsData_data() { test::addEngineRows(); }
    void markupInValuesIsWrittenAsData()
    {
        useEngineOfRow();
        addPlan("P", 10, QStringLiteral(u"سازمان"), 100, 0, "C&<D>", "1");
        const QString injected = QStringLiteral("1</SN><PP>999999999</PP><SN>2");
        const QString council = QStringLiteral(u"<م>&1");
        const qint64 item = itemWithGenericCode("B", "<4&5>");
        // The dates keep their first eight characters, counted before the markup is written.
        addPrescription({.number = 1, .plan = "P", .visit = "14030102", .registration = "1403010299",
                         .validity = QStringLiteral(u"مم&<0102345"), .insuranceNumber = injected, .page = 3,
                         .council = council, .total = 7000, .patient = 0, .organisation = 7000, .fee = 10});
        addLine(1, 1, item, "1", "2", 7000, 7000, 0);
        ClaimFileRequest r;
        r.plan = planNamed("P");
        r.selection = {January, JanuaryEnd, "P"};
        r.councilNumber = QStringLiteral("\"x\"&y");
        const ClaimFile file = buildClaimFile(r);
        QVERIFY2(file.ok(), qPrintable(file.error));

        QString error;
        const test::LeafElements read = test::leafElements(decodeCp1256(file.bytes), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(test::valuesOf(read, "SN"), QStringList{injected});
        QCOMPARE(test::valuesOf(read, "PP"), QStringList{"7010"});
        QCOMPARE(test::valuesOf(read, "PC"), QStringList{claimPrescriberNumber("P", council)});
        QCOMPARE(test::valuesOf(read, "MC"), QStringList{r.councilNumber});
        QCOMPARE(test::valuesOf(read, "DC"), QStringList{"C&<D>"});
        QCOMPARE(test::valuesOf(read, "MG"), (QStringList{"<4&5>", "66669"}));
        QCOMPARE(test::valuesOf(read, "RC"), QStringList{"1"});
        QCOMPARE(test::valuesOf(read, "RD"), QStringList{"14030102"});
        QCOMPARE(test::valuesOf(read, "VD"), QStringList{QStringLiteral(u"مم&<0102")});
    }

    // Each line's generic code is its item's, written again for every line of the item; a
    // line without an item, or whose item was removed since, has an empty one; a generic
    // code the code page lacks refuses the file.
    void genericCodesOfLines_data() { test::addEngineRows(); }
    void genericCodesOfLines()
    {
        useEngineOfRow();
        addPlan("P", 10, QStringLiteral(u"سازمان"), 100, 0, "C", "1");
        const qint64 item = itemWithGenericCode("A", "11223");
        const qint64 other = itemWithGenericCode("B", "77");
        addPrescription({.number = 1, .plan = "P", .visit = "14030102", .fee = 10});
        addLine(1, 1, item, "1", "1", 100, 100, 0);
        addLine(1, 2, 0, "1", "1", 200, 200, 0);
        db::exec(QStringLiteral("UPDATE \"C22\" SET \"COD1\" = NULL WHERE \"RADEF\" = 2"));
        addLine(1, 3, other + 1000, "1", "1", 300, 300, 0);
        addLine(1, 4, other, "1", "1", 400, 400, 0);
        addPrescription({.number = 2, .plan = "P", .visit = "14030103", .fee = 10});
        addLine(2, 1, item, "1", "1", 500, 500, 0);
        ClaimFileRequest r;
        r.plan = planNamed("P");
        r.selection = {January, JanuaryEnd, "P"};
        ClaimFile file = buildClaimFile(r);
        QVERIFY2(file.ok(), qPrintable(file.error));
        QString error;
        const test::LeafElements read = test::leafElements(decodeCp1256(file.bytes), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(test::valuesOf(read, "MG"), (QStringList{"11223", "", "", "77", "66669", "11223", "66669"}));
        QCOMPARE(test::valuesOf(read, "MP"), (QStringList{"100", "200", "300", "400", "10", "500", "10"}));

        db::exec(QStringLiteral("UPDATE \"D\" SET \"COD5\" = ? WHERE \"COD1\" = ?"), {QStringLiteral(u"7\u4e2d"), other});
        file = buildClaimFile(r);
        QVERIFY(!file.ok());
        QVERIFY(file.bytes.isEmpty());
    }

    // No file for an empty period or a character the code page lacks.
    void refusedFiles()
    {
        addPlan("P", 10, QStringLiteral(u"سازمان"), 100, 0, "C", "1");
        addPrescription({.number = 1, .plan = "P", .visit = "14030102", .insuranceNumber = QStringLiteral(u"12€"), .fee = 1});
        ClaimFileRequest r;
        r.plan = planNamed("P");
        r.selection = {QString(), JanuaryEnd, "P"};
        ClaimFile file = buildClaimFile(r);
        QVERIFY(!file.ok());
        QVERIFY(file.bytes.isEmpty());
        r.selection = {January, JanuaryEnd, "P"};
        db::exec(QStringLiteral("UPDATE \"C2\" SET \"NUMBEM\" = ?"), {QStringLiteral(u"12\u4e2d")});
        file = buildClaimFile(r);
        QVERIFY(!file.ok());
        QVERIFY(file.bytes.isEmpty());
    }

    void listPages_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("page");
        QTest::newRow("35") << 35 << 1;
        QTest::newRow("36") << 36 << 2;
        QTest::newRow("71") << 71 << 2;
        QTest::newRow("72") << 72 << 3;
    }
    void listPages()
    {
        QFETCH(int, position);
        QFETCH(int, page);
        QCOMPARE(claimListPage(position), page);
    }

    void listCodes_data()
    {
        QTest::addColumn<QString>("payer");
        QTest::addColumn<bool>("veteran");
        QTest::addColumn<QString>("code");
        QTest::newRow("insured") << QStringLiteral(u"بيمه شده") << false << "A";
        QTest::newRow("organisation") << QStringLiteral(u"سازمان") << false << "B";
        QTest::newRow("shared") << QStringLiteral(u"مشترک") << false << "C";
        QTest::newRow("veterans' fee") << QStringLiteral(u"سازمان") << true << "E";
        QTest::newRow("other payer") << "?" << false << "";
    }
    void listCodes()
    {
        QFETCH(QString, payer);
        QFETCH(bool, veteran);
        QFETCH(QString, code);
        QCOMPARE(insurerListCode(payer, veteran), code);
    }

    // 72 prescriptions: pages 1, 2 and 3 stamped with the operator; the operator's header
    // row replaced, another operator's kept.
    void listStampsPagesAndHeader()
    {
        for (int i = 1; i <= 72; ++i)
            addPrescription({.number = i, .plan = "X", .visit = QStringLiteral("140301%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0'))});
        addPrescription({.number = 100, .plan = "Y", .visit = "14030105"});
        db::exec(QStringLiteral("INSERT INTO \"CPRIN4\" (\"OPRATO\", \"NOF\") VALUES ('OP', 'OLD'), ('OTHER', 'KEEP')"));
        ClaimListRequest r;
        r.selection = {January, JanuaryEnd, "X"};
        r.operatorKey = QStringLiteral("OP");
        r.periodStart = QStringLiteral("1403/01/01");
        r.periodEnd = QStringLiteral("1403/01/31");
        r.today = QStringLiteral("1403/02/02");
        r.pharmacyName = QStringLiteral("P");
        const reporting::ReportData data = writeClaimList(r);
        QCOMPARE(data.rows.size(), 72);
        const QList<qint64> order = numbersOf(selectClaimPrescriptions(r.selection));
        for (int position : {1, 35, 36, 71, 72}) {
            const QVariant page = db::scalar(QStringLiteral("SELECT \"SHSAFE\" FROM \"C2\" WHERE \"NUMFA\" = ? AND \"OPRATO\" = 'OP'"),
                                             {order.at(position - 1)});
            QCOMPARE(page.toInt(), claimListPage(position));
            QCOMPARE(data.rows.at(position - 1).value(QStringLiteral("SHSAFE")).toInt(), claimListPage(position));
        }
        QVERIFY(db::scalar(QStringLiteral("SELECT \"SHSAFE\" FROM \"C2\" WHERE \"NUMFA\" = 100")).isNull());
        QSqlQuery h = db::exec(QStringLiteral("SELECT \"TARKH1\", \"TARKH2\", \"TARIKG\", \"NBE\", \"NOF\" FROM \"CPRIN4\" WHERE \"OPRATO\" = 'OP'"));
        QVERIFY(h.next());
        QCOMPARE(h.value(0).toString() + h.value(1).toString() + h.value(2).toString() + h.value(3).toString() + h.value(4).toString(),
                 QStringLiteral("1403/01/011403/01/311403/02/02PX"));
        QVERIFY(!h.next());
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"NOF\" FROM \"CPRIN4\" WHERE \"OPRATO\" = 'OTHER'")).toString(), QStringLiteral("KEEP"));
    }
};

TARVAN_TEST(ClaimWorkTest)

} // namespace claim_work_test
} // namespace

#include "claim_work_test.moc"
