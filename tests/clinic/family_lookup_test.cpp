// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/clinic_staff.h"
#include "clinic/family_lookup.h"
#include "dispensing/insured_register.h"
#include "db_fixture.h"
#include "shell/colours.h"
#include "insured_fixture.h"
#include "test_registry.h"

#include <QSqlField>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace family_lookup_test {

using namespace tarvan;
using namespace tarvan::clinic;
using namespace tarvan::test::insured_register;
using tarvan::test::DbFixture;

QString text(const QSqlRecord &row, const char *column)
{
    return insured::shownText(row, QString::fromLatin1(column));
}

class FamilyLookupTest : public QObject
{
    Q_OBJECT

private slots:
    void familyInRelationOrderWithEveryColumn_data() { test::addEngineRows(); }
    void familyInRelationOrderWithEveryColumn()
    {
        DbFixture fixture(test::engineFromData());
        addInsuredRegister();
        const QList<QSqlRecord> family = receptionFamily(RetiredFamily);
        QCOMPARE(family.size(), 4);
        QStringList relations, firstNames, colours;
        for (const QSqlRecord &m : family) {
            relations << text(m, "IDRelation");
            firstNames << clinic::cutAtBlankRun(text(m, "Firstname"));
            const QColor c = fromBgrColour(m);
            colours << QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
        }
        QCOMPARE(relations, QStringList({"1", "2", "3", "3"}));
        QCOMPARE(firstNames, QStringList({Employee, Spouse, FirstChild, SecondChild})); // equal codes as stored
        QCOMPARE(colours, QStringList({"184,168,56", "215,138,152", "12,182,211", "12,182,211"}));

        // Every column of the grid, the employment table's person key under its own names.
        for (const QSqlRecord &m : family)
            for (const QString &column : receptionFamilyColumns())
                QVERIFY2(m.indexOf(column) >= 0, qPrintable(column));
        QCOMPARE(receptionFamilyColumns().size(), 68);
        QCOMPARE(text(family.at(0), "Expr1"), QStringLiteral("{P-0001}"));
        QCOMPARE(text(family.at(0), "IDPerson_1"), QStringLiteral("{P-0001}"));
        QCOMPARE(text(family.at(0), "Expr2"), QStringLiteral("{P-0001}"));
        // The child without an employment row: its employment columns are empty.
        const QSqlRecord &second = family.at(3);
        QCOMPARE(text(second, "Expr1"), QStringLiteral("{P-0004}"));
        for (const char *column : {"IDEmployeeInfo", "IDPerson_1", "Expr2", "IDManagement", "StatusCode"})
            QVERIFY2(text(second, column).isEmpty(), column);

        const FamilyDetails d = familyDetailsOf(family.first());
        QCOMPARE(d.management, Management);
        QCOMPARE(d.company, Company);
        QCOMPARE(d.workCity, City);
        QCOMPARE(d.validityCentre, Centre);
        QCOMPARE(d.employmentType, Contract);
        QCOMPARE(memberStatusText(family.first()), insured::texts::Retired);
        QCOMPARE(insured::exitReasonName(family.first()), RetirementReason);
        QCOMPARE(insured::relationName(QStringLiteral("2")), SpouseName);
    }

    void numbersThatFindNobody_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("nobody has it") << QStringLiteral("9999");
        QTest::newRow("letters") << QStringLiteral("55a1");
        QTest::newRow("a quote") << QStringLiteral("5501' OR '1'='1");
        QTest::newRow("empty") << QString();
        QTest::newRow("a fraction") << QStringLiteral("5501.0");
    }
    void numbersThatFindNobody()
    {
        QFETCH(QString, typed);
        DbFixture fixture;
        addInsuredRegister();
        QVERIFY(receptionFamily(typed).isEmpty());
        QCOMPARE(receptionFamily(QStringLiteral("۵۵۰۱")).size(), 4); // Persian digits are the same number
        // Each says why: the typed text when it is no number, the number when nobody has it.
        const QString why = receptionFamilyNotFound(typed);
        QVERIFY2(why.contains(typed.isEmpty() ? QStringLiteral("«»") : typed), qPrintable(why));
    }

    // On a new database the register holds nobody: the look-up says so, not that the number
    // is unknown.
    void emptyRegisterIsSaid()
    {
        DbFixture fixture;
        QVERIFY(receptionFamily(QStringLiteral("5501")).isEmpty());
        QVERIFY2(receptionFamilyNotFound(QStringLiteral("5501")).contains(QStringLiteral(u"خالي")),
                 qPrintable(receptionFamilyNotFound(QStringLiteral("5501"))));
    }

    void statusTexts_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("exitReasonShown");
        QTest::newRow("retired") << RetiredFamily << insured::texts::Retired << true;
        QTest::newRow("employed") << EmployedFamily << insured::texts::Employed << false;
        QTest::newRow("code outside 1 to 3") << OddStatusFamily << QString() << true;
    }
    void statusTexts()
    {
        QFETCH(QString, family);
        QFETCH(QString, status);
        QFETCH(bool, exitReasonShown);
        DbFixture fixture;
        addInsuredRegister();
        const QSqlRecord first = receptionFamily(family).first();
        QCOMPARE(memberStatusText(first), status);
        QCOMPARE(showsExitReason(memberStatusText(first)), exitReasonShown);
    }

    void blankRuns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cut");
        const QString three = QStringLiteral(u"علي");
        QTest::newRow("three letters padded") << three.leftJustified(50) << three;
        QTest::newRow("one letter keeps two blanks") << QStringLiteral(u"ع").leftJustified(50) << QStringLiteral(u"ع  ");
        const QString nineteen = QString(19, QChar(u'ب'));
        const QString forty = QString(40, QChar(u'ب'));
        QTest::newRow("19 letters") << nineteen.leftJustified(50) << nineteen;
        QTest::newRow("40 letters") << forty.leftJustified(50) << forty;
        QTest::newRow("run at the fourth") << QStringLiteral(u"علي   رضا") << QStringLiteral(u"علي");
        QTest::newRow("run at the fifth") << QStringLiteral(u"محمد   رضا  ") << QStringLiteral(u"محمد");
        QTest::newRow("run at the second reaching the sixth") << QStringLiteral(u"ب     ج") << QStringLiteral(u"ب  ");
        QTest::newRow("run at the third reaching the sixth") << QStringLiteral(u"بب    ج") << QStringLiteral(u"بب ");
        QTest::newRow("run at the third only to the fifth") << QStringLiteral(u"بب   ج") << QStringLiteral(u"بب   ج");
        QTest::newRow("run at the second only to the fourth") << QStringLiteral(u"ب   جج") << QStringLiteral(u"ب   جج");
        QTest::newRow("runs of two never cut") << QStringLiteral(u"علي  رضا  حسن ") << QStringLiteral(u"علي  رضا  حسن ");
        QTest::newRow("empty") << QString() << QString();
        const QString fiftyOne = QString(50, QChar(u'ب'));
        QTest::newRow("run after 50 not sought") << fiftyOne + QStringLiteral("   x") << fiftyOne + QStringLiteral("   x");
        QTest::newRow("run at 50 found") << QString(49, QChar(u'ب')) + QStringLiteral("   x") << QString(49, QChar(u'ب'));
        const QString long60 = QString(60, QChar(u'ب'));
        QTest::newRow("longer than 52 without a run") << long60 << long60;
    }
    void blankRuns()
    {
        QFETCH(QString, text);
        QFETCH(QString, cut);
        QCOMPARE(clinic::cutAtBlankRun(text), cut);
    }

    void marks_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("first");
        QTest::newRow("retired") << insured::texts::Retired << Permanent << QStringLiteral(u"*علي");
        QTest::newRow("contract family") << insured::texts::Employed << Contract << QStringLiteral(u"*علي");
        QTest::newRow("both") << insured::texts::Retired << Contract << QStringLiteral(u"**علي");
        QTest::newRow("neither") << insured::texts::Other << Permanent << QStringLiteral(u"علي");
    }
    void marks()
    {
        QFETCH(QString, status);
        QFETCH(QString, type);
        QFETCH(QString, first);
        QSqlRecord member;
        for (const char *column : {"PersonnelNo", "Firstname", "Lastname"})
            member.append(QSqlField(QString::fromLatin1(column), QMetaType(QMetaType::QString)));
        member.setValue(QStringLiteral("PersonnelNo"), 5501);
        member.setValue(QStringLiteral("Firstname"), padded(QStringLiteral(u"علي")));
        member.setValue(QStringLiteral("Lastname"), padded(FamilyName));
        const AdmissionPatient p = admissionPatientOf(member, status, type, QStringLiteral(u"مرد"), SpouseName,
                                                      QStringLiteral("52"));
        QCOMPARE(p.firstName, first);
        QCOMPARE(p.lastName, FamilyName);
        QCOMPARE(p.booklet, QStringLiteral("5501"));
        QCOMPARE(p.sex, QStringLiteral(u"مرد"));
        QCOMPARE(p.relation, SpouseName);
        QCOMPARE(p.age, QStringLiteral("52"));
    }

    void doctorsByLastNamePrefix_data() { test::addEngineRows(); }
    void doctorsByLastNamePrefix()
    {
        DbFixture fixture(test::engineFromData());
        for (const QString &last : {QStringLiteral(u"رضايي"), QStringLiteral(u"رضوي"), QStringLiteral(u"احمدي"),
                                    QStringLiteral("a%b"), QStringLiteral("a_c")})
            saveStaffRow({0, QStringLiteral(u"علي"), last, {}, {}, {}, {}, {}});
        const auto lastNames = [](const QString &typed) {
            QStringList names;
            for (const StaffRow &r : staffByLastNamePrefix(typed))
                names << r.lastName;
            return names;
        };
        QCOMPARE(lastNames(QStringLiteral(u"رض")), QStringList({QStringLiteral(u"رضايي"), QStringLiteral(u"رضوي")}));
        QCOMPARE(lastNames(QStringLiteral(u"رضا")), QStringList{QStringLiteral(u"رضايي")});
        QCOMPARE(lastNames(QString()).size(), 5);
        QCOMPARE(lastNames(QStringLiteral("a%")), QStringList{QStringLiteral("a%b")});
        QCOMPARE(lastNames(QStringLiteral("a_")), QStringList{QStringLiteral("a_c")});
        QCOMPARE(lastNames(QStringLiteral(u"ضا")), QStringList()); // a prefix, not a part
        QCOMPARE(lastNames(QStringLiteral(u"رضا\u06CC")), QStringList{QStringLiteral(u"رضايي")}); // typed yeh folded
    }

private:
    static QColor fromBgrColour(const QSqlRecord &m)
    {
        return fromBgr(insured::relationColour(text(m, "IDRelation"), 0).value_or(0xFFFFFF));
    }
};

TARVAN_TEST(FamilyLookupTest)

} // namespace family_lookup_test
} // namespace

#include "family_lookup_test.moc"
