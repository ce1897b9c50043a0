// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "dispensing/patient_registry.h"
#include "dispensing/prescription_totals.h"
#include "insurers/plan_names.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace patient_registry_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using test::DbFixture;

PatientRow patient(const QString &subscription, const QString &first, const QString &family,
                   const QString &nationalCode = {}, const QString &mobile = {})
{
    PatientRow row;
    row[PatientField::FORM1] = subscription;
    row[PatientField::SB] = first;
    row[PatientField::KHAREJ] = family;
    row[PatientField::NB] = nationalCode;
    row[PatientField::TARKEB] = mobile;
    return row;
}

QStringList subscriptions(const QList<PatientRow> &rows)
{
    QStringList out;
    for (const PatientRow &r : rows)
        out << r[PatientField::FORM1];
    return out;
}

int registered()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"AAA\"")).toInt();
}

constexpr int Counters = 6;
constexpr int Patients = 40;

QString serialOf(int patient)
{
    return QStringLiteral("00135%1-07").arg(patient, 5, 10, QLatin1Char('0'));
}

// A counter of the pharmacy confirming the birth dates of the same patients as the other
// counters, in the same order, all starting at the same moment.
int registerSameSerial(const QStringList &args)
{
    try {
        test::connectChild(args);
        const qint64 startAt = args.at(2).toLongLong();
        while (QDateTime::currentMSecsSinceEpoch() < startAt)
            QThread::msleep(1);
        for (int i = 0; i < Patients; ++i) {
            const QString serial = serialOf(i);
            PatientRow row = patient(serial, QStringLiteral("Sara"), QStringLiteral("Karimi"), serial.left(10));
            row[PatientField::DOZ1] = QStringLiteral("1360/12/25");
            registerPatientIfMissing(row, serial.left(10));
        }
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("counter failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("register-same-serial", registerSameSerial)

class PatientRegistryTest : public QObject
{
    Q_OBJECT
private slots:
    void age_data()
    {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("today");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("text");
        const int computed = int(PatientAge::Outcome::Computed);
        const int empty = int(PatientAge::Outcome::Empty);
        const int blank = int(PatientAge::Outcome::Blank);
        QTest::newRow("month and day borrowed") << "1360/12/25" << "1402/01/10" << computed << "41 year 0 month 15 day";
        QTest::newRow("whole years") << "1400/05/10" << "1402/05/10" << computed << "2 year 0 month 0 day";
        QTest::newRow("month borrowed") << "1380/09/05" << "1402/03/20" << computed << "21 year 6 month 15 day";
        QTest::newRow("day borrowed, 30-day month") << "1390/02/28" << "1402/07/03" << computed << "12 year 4 month 5 day";
        QTest::newRow("same month, day not reached") << "1400/05/20" << "1402/05/10" << computed << "1 year 11 month 20 day";
        QTest::newRow("birthday today") << "1370/11/15" << "1402/11/15" << computed << "32 year 0 month 0 day";
        QTest::newRow("born today") << "1402/11/15" << "1402/11/15" << computed << "0 year 0 month 0 day";
        QTest::newRow("empty") << "" << "1402/11/15" << empty << "";
        QTest::newRow("blank day") << "1360/12/2-" << "1402/11/15" << blank << "";
        QTest::newRow("untouched box") << "----/--/--" << "1402/11/15" << blank << "";
        QTest::newRow("space in the year") << "13 0/12/25" << "1402/11/15" << blank << "";
        QTest::newRow("short text") << "1360/1/2" << "1402/11/15" << blank << "";
    }
    void age()
    {
        QFETCH(QString, birth);
        QFETCH(QString, today);
        QFETCH(int, outcome);
        QFETCH(QString, text);
        const PatientAge age = patientAge(birth, today);
        QCOMPARE(int(age.outcome), outcome);
        QCOMPARE(age.text, text);
    }

    void nationalCode()
    {
        QCOMPARE(nationalCodeOfSubscription(QStringLiteral("001354241912345678")), QStringLiteral("0013542419"));
        QVERIFY(!nationalCodeOfSubscription(QStringLiteral("00135424191234567")));
        QVERIFY(!nationalCodeOfSubscription(QStringLiteral("0013542419123456789")));
        QCOMPARE(cutNationalCode(QStringLiteral("001354241999")), QStringLiteral("0013542419"));
        QCOMPARE(cutNationalCode(QStringLiteral("00135")), QStringLiteral("00135"));
        QVERIFY(nationalCodeIncomplete(QStringLiteral("001354241")));
        QVERIFY(!nationalCodeIncomplete(QString()));
        QVERIFY(!nationalCodeIncomplete(QStringLiteral("0013542419")));
        QVERIFY(serialBeginsWithNationalCode(insurers::plan_names::ServicesUniversal));
        QVERIFY(serialBeginsWithNationalCode(insurers::plan_names::SocialKidneyTransplant));
        QVERIFY(!serialBeginsWithNationalCode(insurers::plan_names::ArmedForces));
    }

    void registrationStoresZeroForEmptyBoxes_data() { test::addEngineRows(); }
    void registrationStoresZeroForEmptyBoxes()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 key = registerPatient(patient(QString(), QStringLiteral("Ali"), QString()));
        QVERIFY(key > 0);
        const QList<PatientRow> rows = findPatients(PatientSearch::Subscription, QStringLiteral("0"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().key, key);
        for (int i = 0; i < PatientFieldCount; ++i) {
            const auto field = PatientField(i);
            const QString expected = field == PatientField::SB     ? QStringLiteral("Ali")
                                     : field == PatientField::DOZ1 ? QStringLiteral("0000/00/00")
                                                                   : QStringLiteral("0");
            QCOMPARE(rows.first()[field], expected);
        }
    }

    void searches_data() { test::addEngineRows(); }
    void searches()
    {
        DbFixture fixture(test::engineFromData());
        registerPatient(patient(QStringLiteral("A1"), QStringLiteral("Sara"), QStringLiteral("Karimi"),
                                QStringLiteral("0013542419"), QStringLiteral("0912")));
        registerPatient(patient(QStringLiteral("A2"), QStringLiteral("Samira"), QStringLiteral("Karimi"),
                                QStringLiteral("0013542419")));
        registerPatient(patient(QStringLiteral("A3"), QStringLiteral("Reza"), QStringLiteral("Karimi")));
        registerPatient(patient(QStringLiteral("A4"), QStringLiteral("Sa%ra"), QStringLiteral("Karimi")));
        registerPatient(patient(QStringLiteral("A5"), QStringLiteral("Sara"), QStringLiteral("Karimian")));

        const auto found = [](PatientSearch by, const QString &text, const QString &first = {}) {
            return subscriptions(findPatients(by, text, first));
        };
        QCOMPARE(found(PatientSearch::NationalCode, QStringLiteral("0013542419")), QStringList({"A1", "A2"}));
        QCOMPARE(found(PatientSearch::Subscription, QStringLiteral("A3")), QStringList({"A3"}));
        QCOMPARE(found(PatientSearch::Mobile, QStringLiteral("0912")), QStringList({"A1"}));
        // The family name is whole, the first name a beginning in which % and _ are letters.
        QCOMPARE(found(PatientSearch::Name, QStringLiteral("Karimi"), QStringLiteral("Sa")), QStringList({"A1", "A2", "A4"}));
        QCOMPARE(found(PatientSearch::Name, QStringLiteral("Karimi"), QStringLiteral("Sa%")), QStringList({"A4"}));
        QCOMPARE(found(PatientSearch::Name, QStringLiteral("Karimi"), QStringLiteral("S_ra")), QStringList());
        QCOMPARE(found(PatientSearch::Name, QStringLiteral("Karimi")), QStringList({"A1", "A2", "A3", "A4"}));
        // Typed quotes are text, not SQL.
        QCOMPARE(found(PatientSearch::Subscription, QStringLiteral("A1') OR ('1'='1")), QStringList());
    }

    void registrationFromBirthDateLooksForTheSerialsBeginning_data() { test::addEngineRows(); }
    void registrationFromBirthDateLooksForTheSerialsBeginning()
    {
        DbFixture fixture(test::engineFromData());
        const QString serial = QStringLiteral("001354241912345678");
        QVERIFY(registerPatientIfMissing(patient(serial, QStringLiteral("Sara"), QString(), serial.left(10)), serial.left(10)));
        QVERIFY(!registerPatientIfMissing(patient(serial.left(10), QStringLiteral("Sara"), QString()), serial.left(10)));
        QCOMPARE(registered(), 1);
        QCOMPARE(findPatients(PatientSearch::Subscription, serial).first()[PatientField::KHAREJ], QStringLiteral("0"));

        // A wildcard in the serial matches only itself.
        QVERIFY(registerPatientIfMissing(patient(QStringLiteral("12%4567890"), QString(), QString()),
                                         QStringLiteral("12%4567890")));
        QVERIFY(registerPatientIfMissing(patient(QStringLiteral("12_4567890"), QString(), QString()),
                                         QStringLiteral("12_4567890")));
        QVERIFY(registerPatientIfMissing(patient(QStringLiteral("1234567890"), QString(), QString()),
                                         QStringLiteral("1234567890")));
        QCOMPARE(registered(), 4);
    }

    // Counters confirming the same patients' birth dates at once register each patient once.
    void countersRegisteringTheSamePatientsLeaveOneRowEach_data() { test::addEngineRows(); }
    void countersRegisteringTheSamePatientsLeaveOneRowEach()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 startAt = QDateTime::currentMSecsSinceEpoch() + 3000;
        const QList<int> codes = test::runChildren(QStringLiteral("register-same-serial"),
                                                   fixture.childArguments() << QString::number(startAt), Counters);
        QCOMPARE(codes, QList<int>(Counters, 0));
        QCOMPARE(registered(), Patients);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(DISTINCT \"FORM1\") FROM \"AAA\"")).toInt(), Patients);
    }

    void navigatorEditsAndDeletesOneRow_data() { test::addEngineRows(); }
    void navigatorEditsAndDeletesOneRow()
    {
        DbFixture fixture(test::engineFromData());
        registerPatient(patient(QStringLiteral("A1"), QStringLiteral("Sara"), QStringLiteral("Karimi")));
        registerPatient(patient(QStringLiteral("A2"), QStringLiteral("Sara"), QStringLiteral("Karimi")));
        PatientRow row = findPatients(PatientSearch::Subscription, QStringLiteral("A2")).first();
        row[PatientField::TARKEB] = QStringLiteral("0935");
        updatePatient(row);
        QCOMPARE(subscriptions(findPatients(PatientSearch::Mobile, QStringLiteral("0935"))), QStringList({"A2"}));
        deletePatient(row.key);
        QCOMPARE(subscriptions(findPatients(PatientSearch::Name, QStringLiteral("Karimi"))), QStringList({"A1"}));
    }

    // The technical fee's upper thresholds are settings of their own: emptying the register
    // leaves a prescription's fee as it was.
    void deletingPatientsLeavesTheTechnicalFee()
    {
        DbFixture fixture(test::Engine::SQLite);
        db::exec(QStringLiteral("UPDATE \"CHAGHF\" SET \"MEGHDA\" = '100000', \"KAMTAR\" = '5000', \"BESHTA\" = '30000', "
                                "\"HAGHT\" = '15000', \"CAHGFN\" = '0', \"CAFOTC\" = '0.15', \"OTC\" = '10000'"));
        db::exec(QStringLiteral("UPDATE \"insurers_AAA\" SET \"DR1\" = 500000, \"DR2\" = 500000"));
        db::exec(QStringLiteral("UPDATE \"BARCOD1\" SET \"B39\" = '2'"));
        const auto fee = [] {
            TotalsInput in;
            in.fees = readFeeSettings();
            in.plan.saleType = QStringLiteral("X");
            in.plan.feePayer = QStringLiteral(u"بيمار");
            TotalsLine line;
            line.lineNumber = 1;
            line.lineTotal = Rials(600000); // above the upper threshold
            in.lines = {line};
            return computePrescriptionTotals(in).fee;
        };
        const Rials before = fee();
        QVERIFY(before > Rials());
        for (int i = 0; i < 3; ++i)
            registerPatient(patient(QStringLiteral("A%1").arg(i), QStringLiteral("Sara"), QStringLiteral("Karimi")));
        const QList<PatientRow> rows = findPatients(PatientSearch::Name, QStringLiteral("Karimi"));
        deletePatient(rows.at(0).key);
        deletePatient(rows.at(1).key);
        QCOMPARE(fee(), before);
        QCOMPARE(readFeeSettings().dr1.value, std::optional<Rials>(Rials(500000)));
    }
};

TARVAN_TEST(PatientRegistryTest)

} // namespace patient_registry_test
} // namespace

#include "patient_registry_test.moc"
