// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/doctors.h"

#include "db/database.h"
#include "db_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace doctors_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using tarvan::test::DbFixture;

void addDoctor(const char *number, const char *code, const char *name, const char *specialty)
{
    db::exec(QStringLiteral("INSERT INTO \"CNEZAM\" (\"CODNEZ\", \"CODAKH\", \"NAMEPE\", \"NAMEFA\", "
                            "\"TakCode\") VALUES (?, ?, ?, ?, ?)"),
             {QString::fromUtf8(number), QString::fromUtf8(code), QString::fromUtf8(name),
              QStringLiteral("G"), QString::fromUtf8(specialty)});
}

void seedRegister()
{
    // A register of its own in place of the specialties a fresh database starts with.
    db::exec(QStringLiteral("DELETE FROM \"CNEZAT\""));
    db::exec(QStringLiteral("DELETE FROM \"CNEZAG\""));
    db::exec(QStringLiteral("INSERT INTO \"CNEZAT\" (\"Spec_Code\", \"Desc\") VALUES ('10', 'Cardiology')"));
    db::exec(QStringLiteral("INSERT INTO \"CNEZAT\" (\"Spec_Code\", \"Desc\") VALUES ('20', 'Anatomy')"));
    db::exec(QStringLiteral("INSERT INTO \"CNEZAG\" (\"TakhassosCode\", \"GrpDesc\") VALUES ('10', 'Specialist')"));
    addDoctor("1234", "-", "Ahmadi", "10");
    addDoctor("1234", "05", "Ahmadi Second", "10"); // an old duplicate council number
    addDoctor("555", "02", "Bahrami", "10");
    addDoctor("666", "02", "Bahadori", "10");
    addDoctor("666", "07", "Bahadori Clinic", "10");
}

int doctorCount()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"CNEZAM\"")).toInt();
}

class DoctorsTest : public QObject
{
    Q_OBJECT

private slots:
    void lookUps_data() { test::addEngineRows(); }
    void lookUps()
    {
        DbFixture fixture(test::engineFromData());
        seedRegister();

        auto d = doctorByCouncilNumber(QStringLiteral("1234"));
        QVERIFY(d);
        QCOMPARE(d->name, QStringLiteral("Ahmadi"));
        QCOMPARE(d->group, QStringLiteral("Specialist"));
        QCOMPARE(d->specialty, QStringLiteral("Cardiology"));
        QVERIFY(!doctorByCouncilNumber(QStringLiteral("123")));
        QVERIFY(!doctorByCouncilNumber(QString()));
        QVERIFY(councilNumberTooLong(QStringLiteral("123456789012")));
        QVERIFY(!councilNumberTooLong(QStringLiteral("12345678901")));

        // "02" is shared: the row of both the code and the first doctor's number.
        d = doctorByOptionalCode(QStringLiteral("02"));
        QVERIFY(d);
        QCOMPARE(d->councilNumber, QStringLiteral("555"));
        QCOMPARE(d->optionalCode, QStringLiteral("02"));
        // Another code gives the first row of its council number.
        d = doctorByOptionalCode(QStringLiteral("07"));
        QVERIFY(d);
        QCOMPARE(d->councilNumber, QStringLiteral("666"));
        QVERIFY(!doctorByOptionalCode(QStringLiteral("99")));

        // The name search keeps every match; the picked row is the one taken.
        const QList<Doctor> matches = doctorsByName(QStringLiteral("Bah"));
        QCOMPARE(matches.size(), 3);
        QCOMPARE(matches.at(0).name, QStringLiteral("Bahadori"));
        const auto picked = pickedDoctor(matches, 2);
        QVERIFY(picked);
        QCOMPARE(picked->councilNumber, QStringLiteral("555"));
        QCOMPARE(picked->specialty, QStringLiteral("Cardiology"));
        QVERIFY(!pickedDoctor(matches, 3));
        QVERIFY(!pickedDoctor(matches, -1));
        QVERIFY(doctorsByName(QStringLiteral("%")).isEmpty());

        const QList<Specialty> list = specialties();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).description, QStringLiteral("Anatomy"));
        QCOMPARE(specialtyByDescription(QStringLiteral("Cardiology")).value_or(Specialty{}).code,
                 QStringLiteral("10"));
        QCOMPARE(groupOfSpecialty(QStringLiteral("20")), QString());
    }

    void newDoctor_data() { test::addEngineRows(); }
    void newDoctor()
    {
        DbFixture fixture(test::engineFromData());
        seedRegister();
        const int before = doctorCount();

        struct Case {
            DoctorInput input;
            DoctorSaveOutcome outcome;
        };
        const QList<Case> refusals = {
            {{QStringLiteral("777"), {}, {}, QStringLiteral("10")}, DoctorSaveOutcome::MissingName},
            {{{}, {}, QStringLiteral("New"), QStringLiteral("10")}, DoctorSaveOutcome::MissingCouncilNumber},
            {{QStringLiteral("777"), {}, QStringLiteral("New"), {}}, DoctorSaveOutcome::MissingSpecialty},
            {{QStringLiteral("777"), {}, QStringLiteral("New"), QStringLiteral("20")}, DoctorSaveOutcome::MissingGroup},
            {{QStringLiteral("1234"), {}, QStringLiteral("New"), QStringLiteral("10")},
             DoctorSaveOutcome::RepeatedCouncilNumber},
            {{QStringLiteral("777"), QStringLiteral("05"), QStringLiteral("New"), QStringLiteral("10")},
             DoctorSaveOutcome::RepeatedOptionalCode},
        };
        for (const Case &c : refusals) {
            const DoctorSave s = registerDoctor(c.input);
            QCOMPARE(s.outcome, c.outcome);
            QCOMPARE(doctorCount(), before);
        }
        const DoctorSave repeated = registerDoctor(refusals.at(4).input);
        QCOMPARE(repeated.messages,
                 QStringList({doctor_texts::RepeatedCouncilNumber, doctor_texts::CannotSaveAgain}));

        // Without an optional code the doctor gets "-"; "-" is never a repeated code.
        DoctorSave s = registerDoctor({QStringLiteral("777"), {}, QStringLiteral("New"), QStringLiteral("10")});
        QCOMPARE(s.outcome, DoctorSaveOutcome::Saved);
        QCOMPARE(doctorCount(), before + 1);
        const auto found = doctorByCouncilNumber(QStringLiteral("777"));
        QVERIFY(found);
        QCOMPARE(found->optionalCode, NoOptionalCode);
        QCOMPARE(found->groupText, QStringLiteral("Specialist"));
        QCOMPARE(found->specialty, QStringLiteral("Cardiology"));
    }

    void correction_data() { test::addEngineRows(); }
    void correction()
    {
        DbFixture fixture(test::engineFromData());
        seedRegister();
        const Doctor stored = *doctorByCouncilNumber(QStringLiteral("555"));

        // Another doctor's number or code: nothing changes.
        QCOMPARE(correctDoctor(stored, {QStringLiteral("666"), QStringLiteral("02"), stored.name, QStringLiteral("10")}).outcome,
                 DoctorSaveOutcome::RepeatedCouncilNumber);
        QCOMPARE(correctDoctor(stored, {QStringLiteral("555"), QStringLiteral("07"), stored.name, QStringLiteral("10")}).outcome,
                 DoctorSaveOutcome::RepeatedOptionalCode);
        QCOMPARE(doctorByCouncilNumber(QStringLiteral("555"))->optionalCode, QStringLiteral("02"));

        // Only the name: the shared code "02" is unchanged and so not checked.
        DoctorSave s = correctDoctor(stored, {QStringLiteral("555"), QStringLiteral("02"),
                                              QStringLiteral("Bahrami M"), QStringLiteral("10")});
        QCOMPARE(s.outcome, DoctorSaveOutcome::Saved);
        Doctor now = *doctorByCouncilNumber(QStringLiteral("555"));
        QCOMPARE(now.name, QStringLiteral("Bahrami M"));
        QCOMPARE(now.optionalCode, QStringLiteral("02"));

        // Clearing the code stores "-"; a new number moves the row.
        s = correctDoctor(now, {QStringLiteral("888"), {}, now.name, QStringLiteral("10")});
        QCOMPARE(s.outcome, DoctorSaveOutcome::Saved);
        QVERIFY(!doctorByCouncilNumber(QStringLiteral("555")));
        QCOMPARE(doctorByCouncilNumber(QStringLiteral("888"))->optionalCode, NoOptionalCode);
        QCOMPARE(doctorByCouncilNumber(QStringLiteral("666"))->name, QStringLiteral("Bahadori"));
    }

    void repeatedPrescription_data() { test::addEngineRows(); }
    void repeatedPrescription()
    {
        DbFixture fixture(test::engineFromData());
        db::exec(QStringLiteral("INSERT INTO \"C2\" (\"NUMFA\", \"NUNZAM\", \"NUMBEM\", \"TARIW1\") "
                                "VALUES (1, '555', '1234567891', '1402/05/05')"));
        const QString plan = QStringLiteral("plan");
        QVERIFY(hasRepeatedPrescription(plan, QStringLiteral("555"), QStringLiteral("1234567891"),
                                        QStringLiteral("1402/05/05")));
        QVERIFY(!hasRepeatedPrescription(plan, QStringLiteral("555"), QStringLiteral("1234567891"),
                                         QStringLiteral("1402/05/06")));
        QVERIFY(!hasRepeatedPrescription(plan, QStringLiteral("556"), QStringLiteral("1234567891"),
                                         QStringLiteral("1402/05/05")));
        for (const QString &exempt : doctor_texts::RepeatExemptSaleTypes)
            QVERIFY(!hasRepeatedPrescription(exempt, QStringLiteral("555"), QStringLiteral("1234567891"),
                                             QStringLiteral("1402/05/05")));
        QCOMPARE(storedCouncilNumber(QStringLiteral("M-"), QStringLiteral("555")), QStringLiteral("M-555"));
        QCOMPARE(storedCouncilNumber(QString(), QStringLiteral("555")), QStringLiteral("555"));
    }
};

TARVAN_TEST(DoctorsTest)

} // namespace doctors_test
} // namespace

#include "doctors_test.moc"
