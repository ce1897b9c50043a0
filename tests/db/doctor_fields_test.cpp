// SPDX-License-Identifier: GPL-3.0-or-later
// The doctors' medical fields a fresh database starts with, so that a new doctor can be
// registered before anyone has typed a medical field in.
#include "db/doctor_fields.h"
#include "db/schema.h"
#include "db_fixture.h"
#include "dispensing/doctors.h"
#include "test_registry.h"

#include <QSet>
#include <QSqlQuery>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace doctor_fields_test {

using namespace tarvan;
using tarvan::test::DbFixture;

int rows(const char *table)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::quoted(QString::fromLatin1(table)))).toInt();
}

// The group of a medical field as the doctor registration reads it: code by text, group by code.
QString groupThroughRegister(const QString &description)
{
    const auto field = dispensing::specialtyByDescription(description);
    return field ? dispensing::groupOfSpecialty(field->code) : QString();
}

class DoctorFieldSeedTest : public QObject
{
    Q_OBJECT
private slots:
    // Every medical field has a code of its own and a group row under the same code; the groups
    // are the texts the prescription rules compare.
    void freshDatabaseHasEveryFieldWithItsGroup_data() { test::addEngineRows(); }
    void freshDatabaseHasEveryFieldWithItsGroup()
    {
        DbFixture fixture(test::engineFromData());
        const QList<db::FieldSeed> &seed = db::doctorFieldSeed();
        QCOMPARE(rows("CNEZAT"), int(seed.size()));
        QCOMPARE(rows("CNEZAG"), int(seed.size()));
        QSet<QString> codes;
        QSet<QString> texts;
        for (const db::FieldSeed &s : seed) {
            codes << s.code;
            texts << s.description;
            QCOMPARE(groupThroughRegister(s.description), s.group);
        }
        QCOMPARE(codes.size(), seed.size());
        QCOMPARE(texts.size(), seed.size());

        using namespace db::field_groups;
        const QList<std::pair<QString, QString>> cases{
            {QStringLiteral(u"عمومي"), General},
            {QStringLiteral(u"دندانپزشك"), Dentist},
            {QStringLiteral(u"ماما"), Midwife},
            {QStringLiteral(u"جراحي عمومي"), Consultant},
            {QStringLiteral(u"بيماريهاي داخلي"), Consultant},
            {QStringLiteral(u"اورولوژي (جراحي كليه و مج"), Consultant},
        };
        for (const auto &[description, group] : cases)
            QCOMPARE(groupThroughRegister(description), group);
        // The texts the prescription rules compare with.
        QCOMPARE(General, QStringLiteral(u"عمومي"));
        QCOMPARE(Midwife, QStringLiteral(u"مامايي"));
    }

    // Starting again writes nothing; medical fields a pharmacy already has are kept as they are,
    // even when only one of the two tables holds rows.
    void seedsOnlyWhenBothTablesAreEmpty_data() { test::addEngineRows(); }
    void seedsOnlyWhenBothTablesAreEmpty()
    {
        DbFixture fixture(test::engineFromData());
        const int seeded = int(db::doctorFieldSeed().size());
        db::Schema::instance().apply();
        QCOMPARE(rows("CNEZAT"), seeded);
        QCOMPARE(rows("CNEZAG"), seeded);
        QVERIFY(!db::seedDoctorFields());

        db::exec(QStringLiteral("DELETE FROM \"CNEZAT\""));
        db::exec(QStringLiteral("DELETE FROM \"CNEZAG\""));
        db::exec(QStringLiteral("INSERT INTO \"CNEZAG\" (\"TakhassosCode\", \"GrpDesc\") VALUES ('K', 'own')"));
        db::Schema::instance().apply();
        QCOMPARE(rows("CNEZAT"), 0);
        QCOMPARE(rows("CNEZAG"), 1);

        db::exec(QStringLiteral("DELETE FROM \"CNEZAG\""));
        db::Schema::instance().apply(); // a database that never had any
        QCOMPARE(rows("CNEZAT"), seeded);
        QCOMPARE(rows("CNEZAG"), seeded);
    }

    // A new doctor registered with a seeded medical field takes that field's group.
    void newDoctorTakesTheSeededGroup_data() { test::addEngineRows(); }
    void newDoctorTakesTheSeededGroup()
    {
        DbFixture fixture(test::engineFromData());
        const auto midwife = dispensing::specialtyByDescription(QStringLiteral(u"ماما"));
        QVERIFY(midwife);
        dispensing::DoctorInput input;
        input.name = QStringLiteral(u"احمدي");
        input.councilNumber = QStringLiteral("12345");
        input.specialtyCode = midwife->code;
        const dispensing::DoctorSave saved = dispensing::registerDoctor(input);
        QCOMPARE(int(saved.outcome), int(dispensing::DoctorSaveOutcome::Saved));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"NAMEFA\" FROM \"CNEZAM\" WHERE \"CODNEZ\" = '12345'")).toString(),
                 db::field_groups::Midwife);
        const auto doctor = dispensing::doctorByCouncilNumber(QStringLiteral("12345"));
        QVERIFY(doctor);
        QCOMPARE(doctor->specialty, QStringLiteral(u"ماما"));
    }
};

TARVAN_TEST(DoctorFieldSeedTest)

} // namespace doctor_fields_test
} // namespace

#include "doctor_fields_test.moc"
