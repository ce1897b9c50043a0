// SPDX-License-Identifier: GPL-3.0-or-later
// The single questions of the health-record window, asked of the scripted stand-in.
#include "insurers/health_record_lookups.h"
#include "insurers/health_record_texts.h"
#include "platform/health_record_stand_in.h"
#include "health_record_answers.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_record_lookups_test {

using namespace tarvan;
using namespace tarvan::health;
using namespace tarvan::test;
using Question = LocalHealthRecordLibrary::Question;

QJsonObject coverageEntry(const QString &first, const QJsonArray &extensions = {})
{
    return {{QStringLiteral("FirstName"), first},
            {QStringLiteral("LastName"), first + QStringLiteral("-last")},
            {QStringLiteral("InsuredNumber"), first + QStringLiteral("-ins")},
            {QStringLiteral("BookletExpiry"), QStringLiteral("1404/01/09")},
            {QStringLiteral("BirthDate"), QStringLiteral("1360/12/05")},
            {QStringLiteral("Insurer"), codedAnswer(QStringLiteral("1"), QStringLiteral("thritaEHR.Insurer"), QStringLiteral("Tamin"))},
            {QStringLiteral("InsuranceBox"), codedAnswer(QStringLiteral("26.1"), QStringLiteral("box"), QStringLiteral("Box"))},
            {QStringLiteral("MaritalStatus"), codedAnswer(QStringLiteral("2"), QStringLiteral("ms"), QStringLiteral("Married"))},
            {QStringLiteral("Gender"), codedAnswer(QStringLiteral("2"), QStringLiteral("g"), QStringLiteral("F"))},
            {QStringLiteral("NationalCode"), QStringLiteral("0012345678")},
            {QStringLiteral("Relation"), QStringLiteral("Self")},
            {QStringLiteral("Remark"), first + QStringLiteral("-remark")},
            {QStringLiteral("InquiryID"), QStringLiteral("INQ")},
            {QStringLiteral("PostalCode"), QStringLiteral("1234567890")},
            {QStringLiteral("Extensions"), extensions}};
}

QJsonObject extension(const QString &name, const QString &value)
{
    return {{QStringLiteral("Name"), name}, {QStringLiteral("Value"), value}};
}

class HealthRecordLookupsTest : public QObject
{
    Q_OBJECT

private slots:
    void identityFillsItsBoxes()
    {
        LocalHealthRecordLibrary library;
        library.script(Question::Person, QStringLiteral("0012345678"),
                       {{QStringLiteral("FirstName"), QStringLiteral("Sara")},
                        {QStringLiteral("LastName"), QStringLiteral("Karimi")},
                        {QStringLiteral("FatherName"), QStringLiteral("Ali")},
                        {QStringLiteral("BirthDate"), QStringLiteral("1360/2/3")},
                        {QStringLiteral("NationalCode"), QStringLiteral("0012345678")},
                        {QStringLiteral("Nationality"), codedAnswer(QStringLiteral("IR"), QStringLiteral("iso"), QStringLiteral("Iran"))},
                        // Typed Persian yeh in an answer is folded like typed text.
                        {QStringLiteral("Gender"), codedAnswer(QStringLiteral("2"), QStringLiteral("g"), QStringLiteral(u"زن\u06CC"))}});
        const IdentityAnswer a = lookUpIdentity(library, QStringLiteral("0012345678"), QStringLiteral(" 1360"));
        QVERIFY(a.ok);
        QVERIFY(a.message.isEmpty());
        QVERIFY(a.identity);
        const Identity &i = *a.identity;
        QCOMPARE(QStringList({i.firstName, i.lastName, i.fatherName, i.birthDate, i.nationalCode, i.nationality, i.gender}),
                 QStringList({QStringLiteral("Sara"), QStringLiteral("Karimi"), QStringLiteral("Ali"),
                              QStringLiteral("1360/02/03"), QStringLiteral("0012345678"), QStringLiteral("Iran"),
                              QStringLiteral(u"زن\u064A")}));
        const auto calls = library.calls(QStringLiteral("GetPersonByBirth"));
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].arguments, QStringList({QString(), QStringLiteral("0012345678"), QStringLiteral("1360")}));
    }

    void badBirthYearCallsNothing_data()
    {
        QTest::addColumn<QString>("year");
        QTest::newRow("letter inside") << QStringLiteral("13a0");
        QTest::newRow("empty") << QString();
        QTest::newRow("a date") << QStringLiteral("1360/01/01");
    }
    void badBirthYearCallsNothing()
    {
        QFETCH(QString, year);
        LocalHealthRecordLibrary library;
        const IdentityAnswer a = lookUpIdentity(library, QStringLiteral("0012345678"), year);
        QVERIFY(!a.ok);
        QVERIFY(!a.identity);
        QCOMPARE(a.message, texts::birthYearNotNumber());
        QVERIFY(library.calls().isEmpty());
    }

    void refusedQuestionsShowTheAnswerUnchanged()
    {
        LocalHealthRecordLibrary library;
        const QString refusal = QStringLiteral(u"سرويس پاسخ نداد");
        library.scriptFailure(Question::Person, QStringLiteral("1"), refusal);
        library.scriptFailure(Question::ActiveByNationalCode, QStringLiteral("1"), refusal);
        library.scriptFailure(Question::Drug, QStringLiteral("1"), refusal);
        library.scriptFailure(Question::Equipment, QStringLiteral("1"), refusal);
        library.scriptFailure(Question::Provider, QStringLiteral("1"), refusal);
        const IdentityAnswer identity = lookUpIdentity(library, QStringLiteral("1"), QStringLiteral("1360"));
        QVERIFY(!identity.identity);
        for (const Answered &a : {static_cast<const Answered &>(identity),
                                  activePrescriptionsByNationalCode(library, QStringLiteral("1")),
                                  drugInfo(library, QStringLiteral("1")), equipmentInfo(library, QStringLiteral("1")),
                                  providerInfo(library, QStringLiteral("1"))}) {
            QVERIFY(!a.ok);
            QCOMPARE(a.message, refusal);
        }
    }

    void activePrescriptionLists()
    {
        LocalHealthRecordLibrary library;
        library.script(Question::ActiveByNationalCode, QStringLiteral("0012345678"),
                       {{QStringLiteral("Items"), QJsonArray{}}});
        Answered a = activePrescriptionsByNationalCode(library, QStringLiteral("0012345678"));
        QVERIFY(a.ok);
        QCOMPARE(a.message, QStringLiteral("Count: 0\n"));

        library.script(Question::ActiveByPerson, QStringLiteral("P-7"),
                       {{QStringLiteral("Items"), QJsonArray{QStringLiteral("RX-1"), QStringLiteral("RX-2")}}});
        a = activePrescriptionsByPatient(library, QStringLiteral("P-7"));
        QCOMPARE(a.message, QStringLiteral("Count: 2\nRX-1\nRX-2\n"));
        const auto made = library.calls(QStringLiteral("Make_DO_IDENTIFIER"));
        QCOMPARE(made.last().arguments,
                 QStringList({QStringLiteral("National_Org_Civil_Reg"), QStringLiteral("National_Org_Civil_Reg"),
                              QStringLiteral("P-7"), QStringLiteral("National_Code")}));

        // A list that reports 25 entries is read up to the 20 the record holds.
        QJsonArray many;
        for (int i = 1; i <= 25; ++i)
            many << QStringLiteral("RX-%1").arg(i);
        library.script(Question::ActiveByNationalCode, QStringLiteral("0012345678"), {{QStringLiteral("Items"), many}});
        a = activePrescriptionsByNationalCode(library, QStringLiteral("0012345678"));
        QVERIFY(a.message.startsWith(QStringLiteral("Count: 25\nRX-1\n")));
        QVERIFY(a.message.endsWith(QStringLiteral("RX-20\n")));
        QCOMPARE(a.message.count(QLatin1Char('\n')), 21);
    }

    void drugEquipmentAndProviderMessages()
    {
        LocalHealthRecordLibrary library;
        const auto id = [](const char *value) { return QJsonObject{{QStringLiteral("ID"), QLatin1String(value)}}; };
        library.script(Question::Drug, QStringLiteral("626"),
                       {{QStringLiteral("ConsumerPrice"), quantityAnswer(125000, QStringLiteral("Rial"))},
                        {QStringLiteral("DistributerPrice"), quantityAnswer(0.1 + 0.2, QStringLiteral("Rial"))},
                        {QStringLiteral("DrugGenericName"), QStringLiteral("gen")},
                        {QStringLiteral("EnFullTradeName"), QStringLiteral("en")},
                        {QStringLiteral("FaFullTradeName"), QStringLiteral("fa")},
                        {QStringLiteral("GTIN"), codedAnswer(QStringLiteral("g1"), QStringLiteral("g2"), QStringLiteral("g3"))},
                        {QStringLiteral("IRC"), codedAnswer(QStringLiteral("i1"), QStringLiteral("i2"), QStringLiteral("i3"))},
                        {QStringLiteral("LicenseOwnerCompanyID"), id("L1")},
                        {QStringLiteral("LicenseOwnerCompanyName"), QStringLiteral("lic")},
                        {QStringLiteral("PharmacyPrice"), quantityAnswer(2.5, QStringLiteral("Rial"))},
                        {QStringLiteral("ProducerCompanyID"), id("P1")},
                        {QStringLiteral("ProducerCompanyName"), QStringLiteral("prod")}});
        Answered a = drugInfo(library, QStringLiteral("626"));
        QVERIFY(a.ok);
        QCOMPARE(a.message, texts::filled(QString::fromUtf16(texts::DrugFormat),
                                          {QStringLiteral("125000 Rial"), QStringLiteral("0.3 Rial"), QStringLiteral("gen"),
                                           QStringLiteral("en"), QStringLiteral("fa"), QStringLiteral("g1"),
                                           QStringLiteral("g2"), QStringLiteral("g3"), QStringLiteral("i1"),
                                           QStringLiteral("i2"), QStringLiteral("i3"), QStringLiteral("L1"),
                                           QStringLiteral("lic"), QStringLiteral("2.5 Rial"), QStringLiteral("P1"),
                                           QStringLiteral("prod")}));
        QVERIFY(a.message.startsWith(QStringLiteral("ConsumerPrice: 125000 Rial\r\n DistributerPrice: 0.3 Rial\r\n\t")));

        library.script(Question::Equipment, QStringLiteral("627"),
                       {{QStringLiteral("FaFullTradeName"), QStringLiteral("fa")},
                        {QStringLiteral("EnFullTradeName"), QStringLiteral("en")},
                        {QStringLiteral("GTIN"), codedAnswer(QStringLiteral("g1"), QStringLiteral("g2"), QStringLiteral("g3"))},
                        {QStringLiteral("IRC"), codedAnswer(QStringLiteral("i1"), QStringLiteral("i2"), QStringLiteral("i3"))},
                        {QStringLiteral("LicenseOwnerCompanyID"),
                         QJsonObject{{QStringLiteral("Assigner"), QStringLiteral("a")}, {QStringLiteral("ID"), QStringLiteral("b")},
                                     {QStringLiteral("Issuer"), QStringLiteral("c")}, {QStringLiteral("Type_"), QStringLiteral("d")}}},
                        {QStringLiteral("LicenseOwnerCompanyName"), QStringLiteral("lic")}});
        a = equipmentInfo(library, QStringLiteral("627"));
        QCOMPARE(a.message, texts::filled(QString::fromUtf16(texts::EquipmentFormat),
                                          {QStringLiteral("fa"), QStringLiteral("en"), QStringLiteral("g1"),
                                           QStringLiteral("g2"), QStringLiteral("g3"), QStringLiteral("lic"),
                                           QStringLiteral("i1"), QStringLiteral("i2"), QStringLiteral("i3"),
                                           QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));

        library.script(Question::Provider, QStringLiteral("0011111111"),
                       {{QStringLiteral("FirstName"), QStringLiteral("Maryam")},
                        {QStringLiteral("LastName"), QStringLiteral("Ahmadi")},
                        {QStringLiteral("Identifier"), id("0011111111")},
                        {QStringLiteral("Role"), codedAnswer({}, {}, QStringLiteral("Pharmacist"))},
                        {QStringLiteral("Specialty"), codedAnswer({}, {}, QStringLiteral("Pharmacy"))}});
        a = providerInfo(library, QStringLiteral("0011111111"));
        QCOMPARE(a.message, QStringLiteral("Maryam Ahmadi 0011111111 Pharmacist Pharmacy"));
    }

    void coverageOfThreeEntries()
    {
        LocalHealthRecordLibrary library;
        library.script(Question::CoverageByNationalCode, QStringLiteral("0012345678"),
                       {{QStringLiteral("Entries"),
                         QJsonArray{coverageEntry(QStringLiteral("A"),
                                                  {extension(QStringLiteral("covered"), QStringLiteral("yes")),
                                                   extension(QStringLiteral("RelationTypeofResponsible"), QStringLiteral("Child")),
                                                   extension(QStringLiteral("COUNTOFFAMILYMEMBER"), QStringLiteral("4")),
                                                   extension(QStringLiteral("Other"), QStringLiteral("x"))}),
                                    coverageEntry(QStringLiteral("B")), coverageEntry(QStringLiteral("C"))}}});
        const CoverageAnswer a = lookUpCoverage(library, QStringLiteral("0012345678"), QStringLiteral("KEY"));
        QVERIFY(a.ok);
        QVERIFY(a.message.isEmpty());
        QVERIFY(a.first);
        const Coverage &c = *a.first;
        QCOMPARE(c.firstName, QStringLiteral("A"));
        QCOMPARE(c.bookletExpiry, QStringLiteral("1404/01/09"));
        QCOMPARE(c.birthDate, QStringLiteral("1360/12/05"));
        QCOMPARE(c.insurer.value, QStringLiteral("Tamin"));
        QCOMPARE(c.insurer.terminology, QStringLiteral("thritaEHR.Insurer"));
        QCOMPARE(c.insurer.code, QStringLiteral("1"));
        QCOMPARE(c.relation, QStringLiteral("Child")); // over the entry's own relation
        QCOMPARE(c.covered, std::optional<QString>(QStringLiteral("yes")));
        QCOMPARE(c.familyMembers, std::optional<QString>(QStringLiteral("4")));
        QVERIFY(!c.responsibleFullName);
        QCOMPARE(c.remark, QStringLiteral("A-remark"));

        const QString firstLines = QStringLiteral("A\nA-last\nA-ins\n1404/1/9\n1360/12/5\nA-ins\nTamin\n0012345678\nSelf\n"
                                                  "A-remark\n1234567890\ncovered yes\nRelationTypeofResponsible Child\n"
                                                  "COUNTOFFAMILYMEMBER 4\nOther x\n");
        QVERIFY(a.text.startsWith(firstLines));
        QVERIFY(a.text.contains(QStringLiteral("\nB\nB-last\n")));
        QVERIFY(a.text.endsWith(QStringLiteral("C-remark\n1234567890\n")));
        QCOMPARE(a.text.count(QLatin1Char('\n')), 15 + 11 + 11);

        // The system identifier carries the installation's key; the person identifier is
        // made before the first call whether or not it is needed.
        const auto made = library.calls(QStringLiteral("Make_DO_IDENTIFIER"));
        QCOMPARE(made[0].arguments, QStringList({QStringLiteral("MOHME_IT"), QStringLiteral("MOHME_IT"),
                                                 QStringLiteral("KEY"), QStringLiteral("System_ID")}));
        QCOMPARE(made[1].arguments, QStringList({QStringLiteral("MOI_BAFIA"), QStringLiteral("MOI_BAFIA"),
                                                 QStringLiteral("0012345678"), QStringLiteral("BAFIA_ID")}));
        QVERIFY(library.calls(QStringLiteral("CallupInsurance1")).isEmpty());
    }

    void coverageFallsBackToTheForeignIdentifier()
    {
        LocalHealthRecordLibrary library;
        library.scriptFailure(Question::CoverageByNationalCode, QStringLiteral("F-1"), QStringLiteral("first"));
        library.script(Question::CoverageByPerson, QStringLiteral("F-1"),
                       {{QStringLiteral("Entries"), QJsonArray{coverageEntry(QStringLiteral("Second"))}}});
        CoverageAnswer a = lookUpCoverage(library, QStringLiteral("F-1"), QStringLiteral("KEY"));
        QVERIFY(a.ok);
        QVERIFY(a.message.isEmpty());
        QCOMPARE(a.first->firstName, QStringLiteral("Second"));
        QCOMPARE(library.calls(QStringLiteral("CallupInsurance1"))[0].arguments[1],
                 QStringLiteral("MOI_BAFIA|F-1|MOI_BAFIA|BAFIA_ID"));

        library.scriptFailure(Question::CoverageByPerson, QStringLiteral("F-1"), QStringLiteral("second"));
        a = lookUpCoverage(library, QStringLiteral("F-1"), QStringLiteral("KEY"));
        QVERIFY(!a.ok);
        QCOMPARE(a.message, QStringLiteral("first\nsecond"));
        QVERIFY(!a.first);
        QVERIFY(a.text.isEmpty());
    }

    void coverageWithoutEntriesAndOverLong()
    {
        LocalHealthRecordLibrary library;
        library.script(Question::CoverageByNationalCode, QStringLiteral("1"), {{QStringLiteral("Entries"), QJsonArray{}}});
        CoverageAnswer a = lookUpCoverage(library, QStringLiteral("1"), QStringLiteral("KEY"));
        QVERIFY(a.ok);
        QVERIFY(!a.first);
        QVERIFY(a.text.isEmpty());

        QJsonArray entries;
        QJsonArray extensions;
        for (int i = 0; i < 25; ++i)
            extensions << extension(QStringLiteral("N%1").arg(i), QStringLiteral("v"));
        for (int i = 0; i < 25; ++i)
            entries << coverageEntry(QStringLiteral("E%1").arg(i), i == 0 ? extensions : QJsonArray{});
        library.script(Question::CoverageByNationalCode, QStringLiteral("1"), {{QStringLiteral("Entries"), entries}});
        a = lookUpCoverage(library, QStringLiteral("1"), QStringLiteral("KEY"));
        QCOMPARE(a.text.count(QStringLiteral("-remark\n")), 20);
        QVERIFY(a.text.contains(QStringLiteral("N19 v\n")));
        QVERIFY(!a.text.contains(QStringLiteral("N20 v")));
        QVERIFY(!a.text.contains(QStringLiteral("E20")));
    }

    void versionWhateverTheAnswer()
    {
        LocalHealthRecordLibrary library;
        library.setVersion(QStringLiteral("v9"));
        QCOMPARE(libraryVersion(library), QStringLiteral("v9"));
    }
};

TARVAN_TEST(HealthRecordLookupsTest)

} // namespace health_record_lookups_test
} // namespace

#include "health_record_lookups_test.moc"
