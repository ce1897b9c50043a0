// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/admission_fees.h"
#include "clinic/admission_registration.h"
#include "dispensing/reception_texts.h"
#include "db_fixture.h"
#include "reception_fixture.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QSet>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace admission_registration_test {

using namespace tarvan;
using namespace tarvan::clinic;
using namespace tarvan::test::reception;
using tarvan::test::DbFixture;

constexpr int AdmissionsEach = 8;
constexpr int Workstations = 2;

// A second workstation: registers admissions for the first doctor on the first day.
int registerAdmissions(const QStringList &args)
{
    try {
        test::connectChild(args);
        for (int i = 0; i < AdmissionsEach; ++i) {
            const RegistrationResult r = registered(entryFor(DoctorA, Day1, args.at(2)));
            if (r.outcome != Registration::Registered)
                return 2;
        }
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("registration failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("register-admissions", registerAdmissions)

struct Step {
    Doctor doctor;
    QString date;
    QString receptionist;
};

class AdmissionRegistrationTest : public QObject
{
    Q_OBJECT

private slots:
    void queueNumbers_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<qint64>>("numbers");
        QTest::addColumn<qint64>("afterDeletion");
        for (const int engine : {int(test::Engine::SQLite), int(test::Engine::PostgreSQL)}) {
            if (engine == int(test::Engine::PostgreSQL) && !DbFixture::postgresAvailable())
                continue;
            const char *e = engine == int(test::Engine::SQLite) ? "sqlite" : "postgresql";
            // Three admissions of doctor A on day 1 by either operator, each with another
            // doctor or date between them; then one of them is deleted and A is admitted again.
            QTest::addRow("%s: newest deleted gives its number again", e) << engine << 0 << QList<qint64>{1, 2, 3} << qint64(3);
            QTest::addRow("%s: older deleted leaves the gap", e) << engine << 1 << QList<qint64>{1, 2, 3} << qint64(4);
        }
    }
    void queueNumbers()
    {
        QFETCH(int, engine);
        QFETCH(int, kind);
        QFETCH(QList<qint64>, numbers);
        QFETCH(qint64, afterDeletion);
        DbFixture fixture(static_cast<test::Engine>(engine));
        const QList<Step> steps{
            {DoctorA, Day1, Operator1}, {DoctorB, Day1, Operator1}, {DoctorA, Day1, Operator2},
            {DoctorA, Day2, Operator2}, {DoctorAOtherKaf, Day1, Operator1}, {DoctorA, Day1, Operator2},
        };
        // Doctor A on day 1: 1, 2, 3; doctor B, day 2 and the other kaf each start at 1.
        const QList<qint64> expected{numbers[0], 1, numbers[1], 1, 1, numbers[2]};
        QList<qint64> keys;
        for (int i = 0; i < steps.size(); ++i) {
            const RegistrationResult r = registered(entryFor(steps[i].doctor, steps[i].date, steps[i].receptionist));
            QCOMPARE(r.outcome, Registration::Registered);
            QCOMPARE(r.queueNumber, expected[i]);
            QCOMPARE(rowOf(QStringLiteral("PPDARMANGAH"), QStringLiteral("PRIMAR"), r.admission).value("NUMBERPZ").toLongLong(),
                     expected[i]);
            keys << r.admission;
        }
        const qint64 deleted = kind == 0 ? keys[5] : keys[2];
        QCOMPARE(deleteAdmission(deleted, QStringLiteral("1"), false, {Day1, QStringLiteral("11:00:00"), Operator1}),
                 Deletion::Deleted);
        QCOMPARE(registered(entryFor(DoctorA)).queueNumber, afterDeletion);
    }

    void storedRowAndDefaults_data() { test::addEngineRows(); }
    void storedRowAndDefaults()
    {
        DbFixture fixture(test::engineFromData());
        AdmissionEntry e = entryFor(DoctorA);
        e.fileNumber.clear();
        e.firstName.clear();
        e.booklet.clear();
        e.sex.clear();
        e.tariff.clear();
        e.age.clear();
        e.workGroup.clear();
        e.technicalFee.clear();
        e.lastName = QStringLiteral(u"O'Brien يكي");
        e.planName = QString(60, QChar(u'ب'));
        e.notes = QStringLiteral(u"ناشتا");
        const RegistrationResult r = registered(e, QStringLiteral("10:15:07"));
        QCOMPARE(r.outcome, Registration::Registered);
        const QSqlRecord a = rowOf(QStringLiteral("PPDARMANGAH"), QStringLiteral("PRIMAR"), r.admission);
        QCOMPARE(a.value("CODMLI").toString(), QStringLiteral("-"));
        QCOMPARE(a.value("NUMBARDAFTAR").toString(), QStringLiteral("10"));
        QCOMPARE(a.value("NAMEBEMAR").toString(), QStringLiteral("-"));
        QCOMPARE(a.value("NAMEBEMARB").toString(), e.lastName); // an apostrophe is stored as typed
        QCOMPARE(a.value("grohcar").toString(), reception_texts::PharmacyGroup);
        QCOMPARE(a.value("TAREFE").toLongLong(), 0);
        QCOMPARE(a.value("CN").toLongLong(), 0);
        QCOMPARE(a.value("VAZEYT").toString(), QStringLiteral("-"));
        QCOMPARE(a.value("NOF").toString(), QString(50, QChar(u'ب')));
        QCOMPARE(a.value("VISITSHOD1").toString(), reception_texts::Waiting);
        QCOMPARE(a.value("MABLAGHKOL").toLongLong(), 5000);
        QCOMPARE(a.value("TRIKHP").toString(), Day1);
        QCOMPARE(a.value("SAATP").toString(), QStringLiteral("10:15:00"));
        QCOMPARE(a.value("paziresh").toString(), Operator1);
        QCOMPARE(a.value("TOZIHAT").toString(), e.notes);
        QCOMPARE(a.value("NAMECO").toString(), QStringLiteral("-"));
        // The strip shows the defaults it was given.
        QCOMPARE(r.entry.fileNumber, QStringLiteral("-"));
        QCOMPARE(r.entry.booklet, QStringLiteral("10"));

        const QList<qint64> fees = feeRowKeys(r.admission);
        QCOMPARE(fees.size(), 1);
        const QSqlRecord f = rowOf(QStringLiteral("PDARMANGAH"), QStringLiteral("PRIM"), fees.first());
        QCOMPARE(f.value("PRIMAR").toLongLong(), r.admission);
        QCOMPARE(f.value("SHOMAR").toString(), QString::number(r.admission));
        QCOMPARE(f.value("MABLAG").toLongLong(), 5000);
        QCOMPARE(f.value("HAGHTANI").toString(), QStringLiteral("0"));
        QCOMPARE(f.value("MABLAGKOL").toLongLong(), 0);
        QCOMPARE(f.value("grohcar").toString(), reception_texts::PharmacyGroup);
        QCOMPARE(f.value("SAATS").toString(), QStringLiteral("10:15:07"));
        QCOMPARE(f.value("NAMEOPRATR").toString(), QStringLiteral(u"علي"));
        QCOMPARE(f.value("FAMILYOPRATR").toString(), QStringLiteral(u"احمدي"));
        QVERIFY(f.value("DARYAFT").toString().isEmpty());
        QCOMPARE(f.value("TAVIL").toString(), reception_texts::NotDelivered);
    }

    void freePrescriptionBooklet_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty, free") << QString() << reception_texts::FreePrescriptionPlan << QStringLiteral("25");
        QTest::newRow("10, free") << QStringLiteral("10") << reception_texts::FreePrescriptionPlan << QStringLiteral("25");
        QTest::newRow("11, free") << QStringLiteral("11") << reception_texts::FreePrescriptionPlan << QStringLiteral("11");
        QTest::newRow("empty, other plan") << QString() << PlanName << QStringLiteral("10");
    }
    void freePrescriptionBooklet()
    {
        QFETCH(QString, typed);
        QFETCH(QString, plan);
        QFETCH(QString, stored);
        DbFixture fixture;
        AdmissionEntry e = entryFor(DoctorA);
        e.booklet = typed;
        e.planName = plan;
        e.sex = QStringLiteral(u"مرد");
        const RegistrationResult r = registered(e);
        const QSqlRecord a = rowOf(QStringLiteral("PPDARMANGAH"), QStringLiteral("PRIMAR"), r.admission);
        QCOMPARE(a.value("NUMBARDAFTAR").toString(), stored);
        QCOMPARE(a.value("VAZEYT").toString(), QStringLiteral(u"مرد"));
    }

    void refusalsWriteNothing_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        QTest::newRow("no plan") << "plan" << QString() << int(Registration::NoPlan) << registration_texts::NoPlanChosen;
        QTest::newRow("reception desk") << "group" << reception_texts::ReceptionDeskGroup
                                        << int(Registration::ReceptionDesk) << QString();
        QTest::newRow("amount emptied") << "amount" << QString() << int(Registration::MissingField)
                                        << registration_texts::BoxEmpty.arg(QStringLiteral(u"دريافتي"));
        QTest::newRow("no doctor") << "doctor" << QString() << int(Registration::MissingField)
                                   << registration_texts::NoDoctorChosen;
        QTest::newRow("age 3.5") << "age" << QStringLiteral("3.5") << int(Registration::BadNumber)
                                 << registration_texts::AgeNotWhole;
        QTest::newRow("tariff 12a") << "tariff" << QStringLiteral("12a") << int(Registration::BadNumber)
                                    << registration_texts::TariffNotWhole;
        QTest::newRow("amount 1.5") << "amount" << QStringLiteral("1.5") << int(Registration::BadNumber)
                                    << registration_texts::AmountNotWhole;
        QTest::newRow("fee x") << "fee" << QStringLiteral("x") << int(Registration::BadNumber)
                               << registration_texts::TechnicalFeeNotWhole;
    }
    void refusalsWriteNothing()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        DbFixture fixture;
        AdmissionEntry e = entryFor(DoctorA);
        QString *target = box == QLatin1String("plan") ? &e.planName
                        : box == QLatin1String("group") ? &e.workGroup
                        : box == QLatin1String("amount") ? &e.amount
                        : box == QLatin1String("doctor") ? &e.doctorLastName
                        : box == QLatin1String("age") ? &e.age
                        : box == QLatin1String("tariff") ? &e.tariff
                                                         : &e.technicalFee;
        *target = text;
        const RegistrationResult r = registered(e);
        QCOMPARE(int(r.outcome), outcome);
        QCOMPARE(r.message, message);
        QCOMPARE(countOf(QStringLiteral("PPDARMANGAH")), 0);
        QCOMPARE(countOf(QStringLiteral("PDARMANGAH")), 0);
    }

    void doctorChosenWithoutAmountSavesZero()
    {
        DbFixture fixture;
        AdmissionEntry e = entryFor(DoctorB);
        e.amount = QStringLiteral("0"); // what the doctor choice puts
        const RegistrationResult r = registered(e);
        QCOMPARE(r.outcome, Registration::Registered);
        QCOMPARE(totalOf(r.admission), 0);
    }

    void failureAfterAdmissionInsertLeavesNeitherRow_data() { test::addEngineRows(); }
    void failureAfterAdmissionInsertLeavesNeitherRow()
    {
        DbFixture fixture(test::engineFromData());
        // The fee row's clock is read after the admission is inserted.
        QVERIFY_THROWS_EXCEPTION(db::DbError, registerAdmission(entryFor(DoctorA), []() -> QString {
                                     throw db::DbError(QStringLiteral("injected"));
                                 }));
        QCOMPARE(countOf(QStringLiteral("PPDARMANGAH")), 0);
        QCOMPARE(countOf(QStringLiteral("PDARMANGAH")), 0);
        QCOMPARE(registered(entryFor(DoctorA)).queueNumber, 1);
    }

    void twoWorkstationsGetDistinctNumbers_data() { test::addEngineRows(); }
    void twoWorkstationsGetDistinctNumbers()
    {
        DbFixture fixture(test::engineFromData());
        const QList<int> codes = test::runChildren(QStringLiteral("register-admissions"),
                                                   fixture.childArguments() + QStringList{Operator2}, Workstations);
        QCOMPARE(codes, QList<int>(Workstations, 0));
        QList<qint64> numbers, keys;
        for (QSqlQuery q = db::exec(QStringLiteral("SELECT \"NUMBERPZ\", \"PRIMAR\" FROM \"PPDARMANGAH\" ORDER BY \"NUMBERPZ\""));
             q.next();) {
            numbers << q.value(0).toLongLong();
            keys << q.value(1).toLongLong();
        }
        for (const qint64 key : keys)
            QCOMPARE(feeRowKeys(key).size(), 1);
        QList<qint64> expected;
        for (int i = 1; i <= AdmissionsEach * Workstations; ++i)
            expected << i;
        QCOMPARE(numbers, expected);
    }

    void storedTextsKeepTheirCodePoints()
    {
        // Arabic kaf in the oil company's plan; Arabic yeh where the stored words have it.
        QCOMPARE(reception_texts::OilCompanyPlan.at(2).unicode(), char16_t(0x0643));
        QVERIFY(!reception_texts::OilCompanyPlan.contains(QChar(0x06A9)));
        for (const QString &t : {reception_texts::Visited, reception_texts::Paid, reception_texts::Delivered,
                                 reception_texts::ReceptionDeskGroup, reception_texts::FreePrescriptionPlan}) {
            QVERIFY2(!t.contains(QChar(0x06CC)), qPrintable(t));
        }
        QCOMPARE(reception_texts::Visited.at(1).unicode(), char16_t(0x064A));
        QCOMPARE(reception_texts::ReceptionDeskGroup.at(7).unicode(), char16_t(0x064A));
        QCOMPARE(reception_texts::EmergencyGroup.size(), 7);
        QCOMPARE(reception_texts::OrgansPlan, QStringLiteral("ORGANS"));
    }
};

TARVAN_TEST(AdmissionRegistrationTest)

} // namespace admission_registration_test
} // namespace

#include "admission_registration_test.moc"
