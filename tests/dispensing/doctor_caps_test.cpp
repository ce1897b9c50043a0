// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/coverage_decision.h"
#include "dispensing/doctor_caps.h"
#include "dispensing/prescription_templates.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace doctor_caps_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using namespace tarvan::dispensing::coverage_texts;

DoctorCaps caps(const QString &dentist, const QString &midwife, const QString &specialist, const QString &gp)
{
    return DoctorCaps{dentist, midwife, specialist, gp};
}

class DoctorCapsTest : public QObject
{
    Q_OBJECT

private slots:
    // Which cap applies, and whether the covered total passed it.
    void capByDoctorKind_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("saleType");
        QTest::addColumn<bool>("handOff");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("total");
        QTest::addColumn<qint64>("passed"); // -1: no warning
        QTest::addColumn<QString>("error");

        const QString plan = QStringLiteral("PLAN");
        const QString dentist = doctor_cap_texts::Dentist;
        // Caps of the plan below: dentist empty, midwife 700, specialist 800, GP 900.
        QTest::newRow("gp above") << GeneralPractitioner << plan << false << QString() << "950" << qint64(900) << QString();
        QTest::newRow("gp at the cap") << GeneralPractitioner << plan << false << QString() << "900" << qint64(-1) << QString();
        QTest::newRow("gp with blanks") << (QStringLiteral(" ") + GeneralPractitioner + QStringLiteral(" ")) << plan << false
                                        << QString() << "901" << qint64(900) << QString();
        QTest::newRow("specialist") << Specialist << plan << false << QString() << "801" << qint64(800) << QString();
        QTest::newRow("subspecialist") << Subspecialist << plan << false << QString() << "801" << qint64(800) << QString();
        QTest::newRow("midwife") << Midwife << plan << false << QString() << "701" << qint64(700) << QString();
        QTest::newRow("dentist, empty cap") << dentist << plan << false << QString() << "99999999999" << qint64(-1) << QString();
        QTest::newRow("dentist, empty cap passed") << dentist << plan << false << QString() << "100000000001"
                                                   << qint64(100000000000) << QString();
        QTest::newRow("other group") << QStringLiteral("-") << plan << false << QString() << "5000" << qint64(-1) << QString();
        QTest::newRow("OTC") << GeneralPractitioner << UninsuredSaleTypes.at(0) << false << QString() << "5000" << qint64(-1)
                             << QString();
        QTest::newRow("free prescription") << GeneralPractitioner << UninsuredSaleTypes.at(2) << false << QString() << "5000"
                                           << qint64(-1) << QString();
        QTest::newRow("hand-off") << GeneralPractitioner << plan << true << QString() << "5000" << qint64(-1) << QString();
        QTest::newRow("split lines") << GeneralPractitioner << plan << false << "1" << "5000" << qint64(-1) << QString();
        QTest::newRow("total text") << GeneralPractitioner << plan << false << QString() << "9x" << qint64(-1)
                                    << notAnIntegerMessage(QStringLiteral(u"جمع بيمه اي"), QStringLiteral("9x"));
    }
    void capByDoctorKind()
    {
        QFETCH(QString, group);
        QFETCH(QString, saleType);
        QFETCH(bool, handOff);
        QFETCH(QString, flag);
        QFETCH(QString, total);
        QFETCH(qint64, passed);
        QFETCH(QString, error);
        DoctorCapInput in;
        in.doctorGroup = group;
        in.saleType = saleType;
        in.plan = caps(QString(), QStringLiteral("700"), QStringLiteral("800"), QStringLiteral("900"));
        in.coveredTotal = total;
        in.handOffShown = handOff;
        in.excessSplitFlag = flag;
        const DoctorCapResult r = checkDoctorCap(in);
        QCOMPARE(r.passedCap.value_or(Rials(-1)), Rials(passed));
        QCOMPARE(r.error, error);
    }

    // Amounts beyond 32 bits compare as they are.
    void capsBeyond32Bits()
    {
        DoctorCapInput in;
        in.doctorGroup = GeneralPractitioner;
        in.saleType = QStringLiteral("PLAN");
        in.plan = caps(QString(), QString(), QString(), QStringLiteral("2147483648"));
        in.coveredTotal = QStringLiteral("2147483649");
        QCOMPARE(checkDoctorCap(in).passedCap, std::optional<Rials>(2147483648LL));
        in.coveredTotal = QStringLiteral("2147483648");
        QVERIFY(!checkDoctorCap(in).passedCap);
        in.plan->generalPractitioner = QStringLiteral("12a");
        QCOMPARE(checkDoctorCap(in).error, notAnIntegerMessage(QStringLiteral(u"سقف پزشک"), QStringLiteral("12a")));
    }

    // The four cap boxes: the plan's caps with empty ones as "no cap"; left as the plan has
    // them while a split is registered; empty when nothing is checked or there is no plan.
    void mirrorsOfThePlan()
    {
        DoctorCapInput in;
        in.doctorGroup = GeneralPractitioner;
        in.saleType = QStringLiteral("PLAN");
        in.plan = caps(QString(), QStringLiteral("700"), QString(), QStringLiteral("900"));
        in.coveredTotal = QStringLiteral("0");
        DoctorCapResult r = checkDoctorCap(in);
        QCOMPARE(r.mirrors.dentist, doctor_cap_texts::NoCap);
        QCOMPARE(r.mirrors.midwife, QStringLiteral("700"));
        QCOMPARE(r.mirrors.specialist, doctor_cap_texts::NoCap);
        QCOMPARE(r.mirrors.generalPractitioner, QStringLiteral("900"));

        in.excessSplitFlag = QStringLiteral("1");
        r = checkDoctorCap(in);
        QCOMPARE(r.mirrors.dentist, QString());
        QCOMPARE(r.mirrors.generalPractitioner, QStringLiteral("900"));

        in.excessSplitFlag.clear();
        in.saleType = UninsuredSaleTypes.at(0);
        r = checkDoctorCap(in);
        QCOMPARE(r.mirrors.generalPractitioner, QString());

        in.saleType = QStringLiteral("PLAN");
        in.plan.reset();
        in.coveredTotal = QStringLiteral("99999999999");
        r = checkDoctorCap(in);
        QVERIFY(!r.passedCap);
        QCOMPARE(r.mirrors.generalPractitioner, doctor_cap_texts::NoCap);
    }

    void roomUnderTheCap_data()
    {
        QTest::addColumn<QString>("cap");
        QTest::addColumn<qint64>("without");
        QTest::addColumn<qint64>("price");
        QTest::addColumn<qint64>("room");
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("error");
        QTest::newRow("one unit fits") << "900" << qint64(860) << qint64(30) << qint64(40) << qint64(1) << QString();
        QTest::newRow("none fits") << "900" << qint64(880) << qint64(30) << qint64(20) << qint64(0) << QString();
        QTest::newRow("above already") << "900" << qint64(950) << qint64(30) << qint64(-50) << qint64(-1) << QString();
        QTest::newRow("empty cap") << "" << qint64(10) << qint64(30) << qint64(-10) << qint64(0) << QString();
        QTest::newRow("beyond 32 bits") << "5000000000" << qint64(1000000000) << qint64(1000) << qint64(4000000000)
                                        << qint64(4000000) << QString();
        QTest::newRow("price 0") << "900" << qint64(860) << qint64(0) << qint64(0) << qint64(0) << QStringLiteral(u"قيمت واحد اين کالا صفر است؛ سقف پزشک را نمي توان به تعداد تبديل کرد.");
        QTest::newRow("cap text") << "9o0" << qint64(860) << qint64(30) << qint64(0) << qint64(0)
                                  << notAnIntegerMessage(QStringLiteral(u"سقف پزشک"), QStringLiteral("9o0"));
    }
    void roomUnderTheCap()
    {
        QFETCH(QString, cap);
        QFETCH(qint64, without);
        QFETCH(qint64, price);
        QFETCH(qint64, room);
        QFETCH(qint64, units);
        QFETCH(QString, error);
        const CapRoom r = capRoom(cap, Rials(without), Rials(price));
        QCOMPARE(r.error, error);
        if (error.isEmpty()) {
            QCOMPARE(r.room, Rials(room));
            QCOMPARE(r.units, units);
        }
    }

    // A template quantity added to the line already on the prescription, in the shortest form.
    void mergedQuantities()
    {
        const struct {
            const char *box;
            qint64 onLineHundredths;
            std::optional<QString> merged;
        } cases[] = {
            {"3", 200, QStringLiteral("5")},
            {"2.5", 100, QStringLiteral("3.5")},
            {"0.25", 25, QStringLiteral("0.5")},
            {"10", 0, QStringLiteral("10")},
            {"x", 100, std::nullopt},
        };
        for (const auto &c : cases)
            QCOMPARE(mergedQuantity(QLatin1String(c.box), Quantity::fromHundredths(c.onLineHundredths)), c.merged);
    }
};

TARVAN_TEST(DoctorCapsTest)

} // namespace doctor_caps_test
} // namespace

#include "doctor_caps_test.moc"
