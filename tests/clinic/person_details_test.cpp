// SPDX-License-Identifier: GPL-3.0-or-later
// The details of a looked-up member (status carried over an unknown code, exit reason, sex,
// age by the year numbers) and the booklet notes kept per person, on SQLite and PostgreSQL.
#include "clinic/family_lookup.h"
#include "dispensing/insured_register.h"
#include "clinic/person_details.h"
#include "clinic/shortened_texts.h"
#include "db/database.h"
#include "db_fixture.h"
#include "insured_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace person_details_test {

using namespace tarvan;
using namespace tarvan::clinic;
using namespace tarvan::test::insured_register;
using tarvan::test::DbFixture;

const QString OtherStatusFamily = QStringLiteral("8801");

int notesRows()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"PMHALI\"")).toInt();
}

class PersonDetailsTest : public QObject
{
    Q_OBJECT

private slots:
    void detailsFollowTheMember_data() { test::addEngineRows(); }
    void detailsFollowTheMember()
    {
        DbFixture fixture(test::engineFromData());
        addInsuredRegister();
        addPerson(QStringLiteral("{P-0031}"), OtherStatusFamily, 1, QStringLiteral(u"ليلا"), 1, 13550101);
        addEmployment(QStringLiteral("{P-0031}"), 20, 1, 5, 25, 3);
        const QList<QSqlRecord> retired = receptionFamily(RetiredFamily); // employee, spouse, child, child
        const QSqlRecord employed = receptionFamily(EmployedFamily).first();
        const QSqlRecord odd = receptionFamily(OddStatusFamily).first();
        const QSqlRecord other = receptionFamily(OtherStatusFamily).first();
        const QSqlRecord unemployedChild = retired.at(3); // no employment row
        QCOMPARE(insured::shownText(unemployedChild, QStringLiteral("Firstname")).trimmed(), SecondChild);

        const struct {
            const char *name;
            QSqlRecord member;
            QString shownBefore;
            QString status;
            std::optional<QString> exitReason;
            QString sex;
        } cases[] = {
            {"employed: no exit reason", employed, insured::texts::Retired, insured::texts::Employed, std::nullopt,
             QStringLiteral(u"مرد")},
            {"retired", retired.at(0), QString(), insured::texts::Retired, RetirementReason, QStringLiteral(u"مرد")},
            {"other", other, QString(), insured::texts::Other, RetirementReason, QStringLiteral(u"زن")},
            {"unknown code after a retired member", odd, insured::texts::Retired, insured::texts::Retired, OddReason,
             QStringLiteral(u"مرد")},
            {"no employment row after a retired member", unemployedChild, insured::texts::Retired,
             insured::texts::Retired, QString(), QStringLiteral(u"مرد")},
            {"unknown code first", odd, QString(), QString(), OddReason, QStringLiteral(u"مرد")},
            {"a woman", retired.at(1), insured::texts::Retired, insured::texts::Retired, RetirementReason,
             QStringLiteral(u"زن")},
        };
        for (const auto &c : cases) {
            const PersonDetails d = personDetails(c.member, c.shownBefore);
            QVERIFY2(d.status == c.status, c.name);
            QVERIFY2(d.exitReason == c.exitReason, c.name);
            QVERIFY2(d.sex == c.sex, c.name);
            QVERIFY2(d.person.booklet == insured::shownText(c.member, QStringLiteral("PersonnelNo")), c.name);
            QVERIFY2(!d.notes, c.name);
        }

        // The notes of the current person, found by the three texts as the register holds them.
        const PersonDetails employee = personDetails(retired.at(0), QString());
        QVERIFY(registerBookletNotes(employee.person, {QStringLiteral("1403/06/31"), QStringLiteral(u"تمديد شد")}));
        const PersonDetails again = personDetails(retired.at(0), QString());
        QVERIFY(again.notes);
        QCOMPARE(again.notes->validUntil, QStringLiteral("1403/06/31"));
        QCOMPARE(again.notes->notes, QStringLiteral(u"تمديد شد"));
        QVERIFY(!personDetails(retired.at(1), QString()).notes);
    }

    void ageByTheYearNumbers()
    {
        const struct {
            const char *working;
            const char *birth;
            std::optional<int> age;
        } cases[] = {
            {"1402/01/01", "13501229", 52}, {"1402/12/29", "13500101", 52}, {"1402/06/15", "1350", 52},
            {"1402/06/15", "13A00101", std::nullopt}, {"1402/06/15", "999", std::nullopt},
            {"1402/06/15", "-1350101", std::nullopt}, {"    /  /  ", "13500101", std::nullopt},
            {"14O2/06/15", "13500101", std::nullopt},
        };
        for (const auto &c : cases)
            QVERIFY2(personAge(QString::fromLatin1(c.working), QString::fromLatin1(c.birth)) == c.age, c.birth);
    }

    // Notes longer than their column are stored as far as it holds, and the box is named to
    // be told; notes that fit name nothing.
    void overlongBookletNotesAreNamed_data() { test::addEngineRows(); }
    void overlongBookletNotesAreNamed()
    {
        DbFixture fixture(test::engineFromData());
        const NotesPerson hasan{QStringLiteral("5501"), QStringLiteral(u"حسن"), QStringLiteral(u"کريمي")};
        const BookletNotes fits{QStringLiteral("1403/01/01"), QStringLiteral(u"تمديد شد")};
        QCOMPARE(shortenedBookletBoxes(hasan, fits), QStringList());
        const BookletNotes overlong{QStringLiteral("1403/01/01"), QString(230, u'ب')};
        QCOMPARE(shortenedBookletBoxes(hasan, overlong), QStringList{QStringLiteral(u"توضيحات")});
        QVERIFY(registerBookletNotes(hasan, overlong));
        QCOMPARE(bookletNotesOf(hasan)->notes, QString(200, u'ب'));
        QVERIFY(shortenedMessage(shortenedBookletBoxes(hasan, overlong)).contains(QStringLiteral(u"«توضيحات»")));
    }

    void bookletNotes_data() { test::addEngineRows(); }
    void bookletNotes()
    {
        DbFixture fixture(test::engineFromData());
        const NotesPerson hasan{QStringLiteral("5501"), QStringLiteral(u"حسن"), QStringLiteral(u"کريمي")};
        const NotesPerson maryam{QStringLiteral("5501"), QStringLiteral(u"مريم"), QStringLiteral(u"کريمي")};
        const BookletNotes first{QStringLiteral("1403/01/01"), QStringLiteral(u"اول")};
        const BookletNotes second{QStringLiteral("1404/01/01"), QStringLiteral(u"دوم")};

        // Without a booklet number nothing is written.
        QVERIFY(!registerBookletNotes({QString(), hasan.firstName, hasan.lastName}, first));
        QVERIFY(!overwriteBookletNotes(hasan, {QString(), hasan.firstName, hasan.lastName}, first));
        QCOMPARE(notesRows(), 0);

        QVERIFY(registerBookletNotes(hasan, first));
        // A second registration for the same person writes nothing.
        QVERIFY(!registerBookletNotes(hasan, second));
        QCOMPARE(notesRows(), 1);
        QCOMPARE(bookletNotesOf(hasan)->notes, first.notes);

        // Another person of the same personnel number has notes of their own.
        QVERIFY(registerBookletNotes(maryam, second));
        QCOMPARE(notesRows(), 2);
        QCOMPARE(bookletNotesOf(hasan)->notes, first.notes);
        QCOMPARE(bookletNotesOf(maryam)->notes, second.notes);

        // The overwrite replaces date and notes of that person only.
        QVERIFY(overwriteBookletNotes(hasan, hasan, {QStringLiteral("    /  /  "), QStringLiteral(u"سوم")}));
        QCOMPARE(notesRows(), 2);
        QCOMPARE(bookletNotesOf(hasan)->validUntil, QStringLiteral("    /  /  "));
        QCOMPARE(bookletNotesOf(hasan)->notes, QStringLiteral(u"سوم"));
        QCOMPARE(bookletNotesOf(maryam)->notes, second.notes);

        // The overwrite of a person without notes makes their row.
        const NotesPerson reza{QStringLiteral("5501"), QStringLiteral(u"رضا"), QStringLiteral(u"کريمي")};
        QVERIFY(overwriteBookletNotes(reza, reza, first));
        QCOMPARE(notesRows(), 3);
        QCOMPARE(bookletNotesOf(reza)->validUntil, first.validUntil);
    }
};

TARVAN_TEST(PersonDetailsTest)

} // namespace person_details_test
} // namespace

#include "person_details_test.moc"
