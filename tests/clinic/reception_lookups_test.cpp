// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/clinic_staff.h"
#include "clinic/reception_lookups.h"
#include "dispensing/reception_texts.h"
#include "db_fixture.h"
#include "reception_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace reception_lookups_test {

using namespace tarvan;
using namespace tarvan::clinic;
using namespace tarvan::test::reception;
using tarvan::test::DbFixture;

class ReceptionLookupsTest : public QObject
{
    Q_OBJECT

private slots:
    void personalCodeIsKeptOnlyAsItsHash_data() { test::addEngineRows(); }
    void personalCodeIsKeptOnlyAsItsHash()
    {
        DbFixture fixture(test::engineFromData());
        StaffRow doctor{0, DoctorA.first, DoctorA.last, DoctorA.specialty, DoctorA.tariff, DoctorA.group,
                        QStringLiteral("12"), QStringLiteral("M-1")};
        const qint64 id = saveStaffRow(doctor, QStringLiteral("4711"));
        saveStaffRow({0, DoctorA.first, DoctorA.last, QStringLiteral(u"داخلي"), QString(), DoctorA.group, {}, {}});
        // No column of any staff row holds the code as text.
        QCOMPARE(countOf(QStringLiteral("ppezeshk"),
                         QStringLiteral("WHERE \"pasword\" LIKE '%4711%' OR \"NAMEPZ\" LIKE '%4711%' "
                                        "OR \"NEZAMPEZESHKI\" LIKE '%4711%'")),
                 0);
        QCOMPARE(countOf(QStringLiteral("ppezeshk"), QStringLiteral("WHERE \"pasword\" IS NOT NULL")), 1);
        const std::optional<StaffRow> found = staffByCode(QStringLiteral("4711"));
        QVERIFY(found);
        QCOMPARE(found->id, id);
        QCOMPARE(found->lastName, DoctorA.last);
        QCOMPARE(found->tariff, DoctorA.tariff);
        QVERIFY(!staffByCode(QStringLiteral("4712")));
        QVERIFY(!staffByCode(QString()));

        // A grid edit without a new code keeps the stored one.
        doctor.id = id;
        doctor.specialty = QStringLiteral(u"قلب");
        saveStaffRow(doctor);
        QCOMPARE(staffByCode(QStringLiteral("4711"))->specialty, QStringLiteral(u"قلب"));
        setStaffGroup(id, QStringLiteral(u"اطفال"));
        QCOMPARE(staffByCode(QStringLiteral("4711"))->workGroup, QStringLiteral(u"اطفال"));
        deleteStaffRow(id);
        QVERIFY(!staffByCode(QStringLiteral("4711")));
        QCOMPARE(staffList().size(), 1);
    }

    void workGroups()
    {
        DbFixture fixture;
        const qint64 lab = saveWorkGroup({0, QStringLiteral(u"آزمايشگاه")});
        saveWorkGroup({0, reception_texts::EmergencyGroup});
        saveWorkGroup({lab, QStringLiteral(u"آزمايشگاه مرکزي")});
        QCOMPARE(clinic::workGroups().size(), 2);
        QCOMPARE(clinic::workGroups().first().name, QStringLiteral(u"آزمايشگاه مرکزي"));
        deleteWorkGroup(lab);
        QCOMPARE(clinic::workGroups().size(), 1);
    }

    void planByCode()
    {
        DbFixture fixture;
        db::exec(QStringLiteral("INSERT INTO \"CNOEFR\" (\"NOF\", \"CODAKH\") VALUES (?, 24), (?, 7)"),
                 {reception_texts::OilCompanyPlan, PlanName});
        QCOMPARE(planNameByCode(QStringLiteral("24")), reception_texts::OilCompanyPlan);
        QCOMPARE(planNameByCode(QStringLiteral("۷")), PlanName);
        QCOMPARE(planNameByCode(QStringLiteral("8")), QString());
        QCOMPARE(planNameByCode(QStringLiteral("7'")), QString());
        QCOMPARE(insurerPlans().size(), 2);
    }

    void bookletRecall_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<bool>("recalled");
        QTest::newRow("oil company, Arabic kaf") << reception_texts::OilCompanyPlan << false;
        QTest::newRow("other kaf") << QStringLiteral(u"شرکت نفت") << true;
        QTest::newRow("another plan") << PlanName << true;
    }
    void bookletRecall()
    {
        QFETCH(QString, plan);
        QFETCH(bool, recalled);
        DbFixture fixture;
        registered(entryFor(DoctorA));
        AdmissionEntry newer = entryFor(DoctorB, Day2);
        newer.firstName = QStringLiteral(u"نرگس");
        registered(newer);
        const std::optional<BookletPatient> p = recallBooklet(newer.booklet, plan);
        QCOMPARE(bool(p), recalled);
        if (recalled) {
            QCOMPARE(p->firstName, QStringLiteral(u"نرگس")); // the newest admission's
            QCOMPARE(p->lastName, newer.lastName);
            QCOMPARE(p->fileNumber, newer.fileNumber);
        }
        QVERIFY(!recallBooklet(QStringLiteral("1"), PlanName));
    }

    void relationLetterCodes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("relation");
        QTest::newRow("fr") << QStringLiteral(u"فر") << QStringLiteral(u"فردسرپرست");
        QTest::newRow("f") << QStringLiteral(u"ف") << QStringLiteral(u"فرزند");
        QTest::newRow("h") << QStringLiteral(u"ه") << QStringLiteral(u"همسر");
        QTest::newRow("b") << QStringLiteral(u"ب") << QStringLiteral(u"برادر");
        QTest::newRow("kh") << QStringLiteral(u"خ") << QStringLiteral(u"خواهر");
        QTest::newRow("p") << QStringLiteral(u"پ") << QStringLiteral(u"پدر");
        QTest::newRow("m") << QStringLiteral(u"م") << QStringLiteral(u"مادر");
        QTest::newRow("s") << QStringLiteral(u"س") << QStringLiteral(u"ساير");
        QTest::newRow("whole word") << QStringLiteral(u"فرزند") << QString();
        QTest::newRow("frd") << QStringLiteral(u"فرد") << QString();
    }
    void relationLetterCodes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, relation);
        QCOMPARE(relationOfCode(typed).value_or(QString()), relation);
    }

    void queueNumberSearch()
    {
        DbFixture fixture;
        registered(entryFor(DoctorA));
        registered(entryFor(DoctorB));
        registered(entryFor(DoctorA));
        QCOMPARE(admissionsWithNumber(Day1, QStringLiteral("1"))->size(), 2);
        QCOMPARE(admissionsWithNumber(Day1, QStringLiteral("2"))->size(), 1);
        QCOMPARE(admissionsWithNumber(Day2, QStringLiteral("1"))->size(), 0);
        QVERIFY(!admissionsWithNumber(Day1, QStringLiteral("1'")));
        QVERIFY(!admissionsWithNumber(Day1, QStringLiteral("x")));
        QCOMPARE(admissionsOn(Day1, ListOrder::ByKey).size(), 3);
    }

    void receptionistNameAndBookletEdit()
    {
        DbFixture fixture;
        const qint64 user = db::insertReturningKey(
            QStringLiteral("INSERT INTO \"u\" (\"family\", \"name\", \"username\", \"user_type\") VALUES (?, ?, 'ali', '1')"),
            QStringLiteral("id"), {QStringLiteral(u"احمدي"), QStringLiteral(u"علي")});
        QCOMPARE(receptionistName(QString::number(user)), QStringLiteral(u"احمدي علي"));
        const qint64 a = registered(entryFor(DoctorA)).admission;
        saveBookletAndNotes(a, QStringLiteral("۵۵۶"), QStringLiteral(u"پيگيري"));
        const QSqlRecord r = rowOf(QStringLiteral("PPDARMANGAH"), QStringLiteral("PRIMAR"), a);
        QCOMPARE(r.value("NUMBARDAFTAR").toString(), QStringLiteral("556"));
        QCOMPARE(r.value("TOZIHAT").toString(), QStringLiteral(u"پيگيري"));
    }
};

TARVAN_TEST(ReceptionLookupsTest)

} // namespace reception_lookups_test
} // namespace

#include "reception_lookups_test.moc"
