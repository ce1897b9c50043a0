// SPDX-License-Identifier: GPL-3.0-or-later
// The work-group browser's registration: a user joins a group under the council number of
// the staff-list doctor with the same names, or is told what is missing.
#include "db/database.h"
#include "db_fixture.h"
#include "shell/clinic_site.h"
#include "test_registry.h"

#include <QTest>

namespace {
namespace work_group_registration_test {

using namespace tarvan;

void staffDoctor(const QString &name, const QString &lastName, const QVariant &council)
{
    db::exec(QStringLiteral("INSERT INTO \"ppezeshk\" (\"NAMEPZ\", \"NAMEPZB\", \"GROHKAR\", \"NEZAMPEZESHKI\") "
                            "VALUES (?, ?, ?, ?)"),
             {name, lastName, QStringLiteral(u"دندانپزشک"), council});
}

qint64 members()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"pgroh\"")).toLongLong();
}

class WorkGroupRegistrationTest : public QObject
{
    Q_OBJECT

private slots:
    void refusalsSayWhatIsMissing_data() { test::addEngineRows(); }
    void refusalsSayWhatIsMissing()
    {
        test::DbFixture fixture(test::engineFromData());
        staffDoctor(QStringLiteral(u"مريم"), QStringLiteral(u"احمدي"), QStringLiteral("33445"));
        staffDoctor(QStringLiteral(u"سينا"), QStringLiteral(u"احمدي"), QStringLiteral("-"));
        staffDoctor(QStringLiteral(u"رضا"), QStringLiteral(u"احمدي"), QVariant());
        struct Case {
            const char *what;
            QString family, group, said; // `said`: a part of the refusal
        };
        const Case cases[] = {
            {"no user shown", QString(), DentistGroup, QStringLiteral(u"کاربري")},
            {"no group shown", QStringLiteral(u"مريم"), QString(), QStringLiteral(u"گروه کاري نمايش")},
            {"not on the staff list", QStringLiteral(u"زهرا"), DentistGroup, QStringLiteral(u"در فهرست پزشکان پذيرش نيست")},
            {"council number -", QStringLiteral(u"سينا"), DentistGroup, QStringLiteral(u"شماره نظام پزشکي «سينا احمدي»")},
            {"council number empty", QStringLiteral(u"رضا"), DentistGroup, QStringLiteral(u"شماره نظام پزشکي «رضا احمدي»")},
        };
        for (const Case &c : cases) {
            const QString firstName = c.family.isEmpty() ? QString() : QStringLiteral(u"احمدي");
            const BrowserRegistration r = registerUserInWorkGroup(c.family, firstName, c.group);
            QVERIFY2(!r.done, c.what);
            QVERIFY2(r.message.contains(c.said), qPrintable(QString::fromLatin1(c.what) + QStringLiteral(": ") + r.message));
        }
        QCOMPARE(members(), 0);
    }

    // Registered once under the doctor's council number, which the department button then
    // finds; the same row a second time is refused.
    void registersOnceUnderTheCouncilNumber_data() { test::addEngineRows(); }
    void registersOnceUnderTheCouncilNumber()
    {
        {
            test::DbFixture fixture(test::engineFromData());
            staffDoctor(QStringLiteral(u"مريم"), QStringLiteral(u"احمدي"), QStringLiteral("33445"));
            const BrowserRegistration first =
                registerUserInWorkGroup(QStringLiteral(u"مريم"), QStringLiteral(u"احمدي"), DentistGroup);
            QVERIFY2(first.done, qPrintable(first.message));
            QVERIFY(first.message.contains(QStringLiteral("33445")));
            QCOMPARE(workGroupMemberCode(QStringLiteral(u"مريم"), QStringLiteral(u"احمدي"), DentistGroup),
                     std::optional<QString>(QStringLiteral("33445")));
            const BrowserRegistration again =
                registerUserInWorkGroup(QStringLiteral(u"مريم"), QStringLiteral(u"احمدي"), DentistGroup);
            QVERIFY(!again.done);
            QVERIFY(again.message.contains(QStringLiteral(u"پيش از اين")));
            QCOMPARE(members(), 1);
            // Another group is another row.
            QVERIFY(registerUserInWorkGroup(QStringLiteral(u"مريم"), QStringLiteral(u"احمدي"), ImagingGroup).done);
            QCOMPARE(members(), 2);
        }
    }
};

TARVAN_TEST(WorkGroupRegistrationTest)

} // namespace work_group_registration_test
} // namespace

#include "work_group_registration_test.moc"
