// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/admission_fees.h"
#include "clinic/reception_lookups.h"
#include "dispensing/reception_texts.h"
#include "db_fixture.h"
#include "dispensing/reception_queue.h"
#include "reception_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace admission_fees_test {

using namespace tarvan;
using namespace tarvan::clinic;
using namespace tarvan::test::reception;
using tarvan::test::DbFixture;

const ChangeStamp Stamp{Day1, QStringLiteral("11:30:00"), Operator2};
const QString Lab = QStringLiteral(u"آزمايشگاه");
constexpr int AdditionsEach = 10;

qint64 admit(const Doctor &d = DoctorA)
{
    const RegistrationResult r = registered(entryFor(d));
    if (r.outcome != Registration::Registered)
        qFatal("fixture admission refused");
    return r.admission;
}

QString textOf(const QString &table, const QString &column, const QString &key, qint64 value)
{
    return rowOf(table, key, value).value(column).toString();
}

// A second workstation adding to one admission: args[2] the admission, args[3] how many times.
int addAmounts(const QStringList &args)
{
    try {
        test::connectChild(args);
        for (int i = 0; i < args.at(3).toInt(); ++i)
            if (addAmount(args.at(2).toLongLong(), Lab, QStringLiteral("100"), {}, Stamp) != FeeChange::Done)
                return 2;
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("addition failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("add-amounts", addAmounts)

class AdmissionFeesTest : public QObject
{
    Q_OBJECT

private slots:
    void addingAndRemovingKeepTheTotal_data() { test::addEngineRows(); }
    void addingAndRemovingKeepTheTotal()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = admit();
        QCOMPARE(addAmount(a, Lab, QStringLiteral("2000"), QStringLiteral("300"), Stamp), FeeChange::Done);
        QCOMPARE(totalOf(a), 7000);
        const QList<qint64> fees = feeRowKeys(a);
        QCOMPARE(fees.size(), 2);
        const QSqlRecord added = rowOf(QStringLiteral("PDARMANGAH"), QStringLiteral("PRIM"), fees[1]);
        QCOMPARE(added.value("MABLAG").toLongLong(), 2000);
        QCOMPARE(added.value("HAGHTANI").toLongLong(), 300);
        QCOMPARE(added.value("grohcar").toString(), Lab);
        QCOMPARE(added.value("SAATS").toString(), reception_texts::AddedFeeRowTime);
        QCOMPARE(feeSum(a), std::optional<Rials>(Rials(7000)));

        // The first row carries the registration time and stays.
        QCOMPARE(removeFeeRow(fees[0], QStringLiteral("1"), Stamp), FeeChange::Refused);
        QCOMPARE(removeFeeRow(fees[1], QStringLiteral("24"), Stamp), FeeChange::Done);
        QCOMPARE(totalOf(a), 5000);
        QCOMPARE(feeRowKeys(a), QList<qint64>{fees[0]});
        QCOMPARE(countOf(QStringLiteral("ZPDARMANGAH")), 1);
        const QSqlRecord log = rowOf(QStringLiteral("ZPDARMANGAH"), QStringLiteral("PRIM"), fees[1]);
        QCOMPARE(log.value("MABLAG").toLongLong(), 2000);
        QCOMPARE(log.value("PRIMAR").toLongLong(), a);
        QCOMPARE(log.value("TARIKHHAZF").toString(), Day1);
        QCOMPARE(log.value("SAATHAZF").toString(), Stamp.time);
        QCOMPARE(log.value("OPERATORHAZF").toString(), Operator2);
    }

    void sameGroupRaisesItsRowAndLogsIt()
    {
        DbFixture fixture;
        const qint64 a = admit();
        QCOMPARE(addAmount(a, Lab, QStringLiteral("1000"), QString(), Stamp), FeeChange::Done);
        QCOMPARE(addAmount(a, Lab, QStringLiteral("1000"), QStringLiteral("999"), Stamp), FeeChange::Done);
        const QList<qint64> fees = feeRowKeys(a);
        QCOMPARE(fees.size(), 2);
        QCOMPARE(textOf(QStringLiteral("PDARMANGAH"), QStringLiteral("MABLAG"), QStringLiteral("PRIM"), fees[1]),
                 QStringLiteral("2000"));
        QCOMPARE(textOf(QStringLiteral("PDARMANGAH"), QStringLiteral("HAGHTANI"), QStringLiteral("PRIM"), fees[1]),
                 QStringLiteral("0")); // the later technical fee is ignored
        QCOMPARE(countOf(QStringLiteral("ZPDARMANGAH1")), 1);
        QCOMPARE(textOf(QStringLiteral("ZPDARMANGAH1"), QStringLiteral("MABLAG"), QStringLiteral("PRIM"), fees[1]),
                 QStringLiteral("1000"));
        QCOMPARE(totalOf(a), 7000);

        // The admission's own group raises the first row, which stays unremovable.
        QCOMPARE(addAmount(a, DoctorA.group, QStringLiteral("500"), QString(), Stamp), FeeChange::Done);
        QCOMPARE(textOf(QStringLiteral("PDARMANGAH"), QStringLiteral("MABLAG"), QStringLiteral("PRIM"), fees[0]),
                 QStringLiteral("5500"));
        QCOMPARE(removeFeeRow(fees[0], QStringLiteral("1"), Stamp), FeeChange::Refused);
        QCOMPARE(totalOf(a), 7500);
    }

    void badOrEmptyAmountChangesNothing_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<int>("outcome");
        QTest::newRow("1.5") << QStringLiteral("1.5") << QString() << int(FeeChange::BadAmount);
        QTest::newRow("fee 2x") << QStringLiteral("100") << QStringLiteral("2x") << int(FeeChange::BadAmount);
        QTest::newRow("empty") << QString() << QString() << int(FeeChange::NoAmount);
    }
    void badOrEmptyAmountChangesNothing()
    {
        QFETCH(QString, amount);
        QFETCH(QString, fee);
        QFETCH(int, outcome);
        DbFixture fixture;
        const qint64 a = admit();
        QCOMPARE(int(addAmount(a, Lab, amount, fee, Stamp)), outcome);
        QCOMPARE(totalOf(a), 5000);
        QCOMPARE(feeRowKeys(a).size(), 1);
        QCOMPARE(countOf(QStringLiteral("ZPDARMANGAH1")), 0);
    }

    void counterRowWithItsClockIsNotRemoved()
    {
        DbFixture fixture;
        const qint64 a = admit();
        // A row of the service counter carries its own clock.
        db::exec(QStringLiteral("INSERT INTO \"PDARMANGAH\" (\"PRIMAR\", \"MABLAG\", \"grohcar\", \"SAATS\", \"SHOMAR\") "
                                "VALUES (?, 800, ?, '12:00:00', '77')"),
                 {a, Lab});
        QCOMPARE(removeFeeRow(feeRowKeys(a).last(), QStringLiteral("1"), Stamp), FeeChange::Refused);
        QCOMPARE(feeRowKeys(a).size(), 2);
    }

    void emergencyRowOnlyForManagement_data()
    {
        QTest::addColumn<QString>("jobCode");
        QTest::addColumn<bool>("removed");
        QTest::newRow("management") << QStringLiteral("1") << true;
        QTest::newRow("clinic cash desk") << QStringLiteral("24") << false;
    }
    void emergencyRowOnlyForManagement()
    {
        QFETCH(QString, jobCode);
        QFETCH(bool, removed);
        DbFixture fixture;
        const qint64 a = admit();
        addAmount(a, reception_texts::EmergencyGroup, QStringLiteral("900"), QString(), Stamp);
        QCOMPARE(removeFeeRow(feeRowKeys(a).last(), jobCode, Stamp) == FeeChange::Done, removed);
        QCOMPARE(feeRowKeys(a).size(), removed ? 1 : 2);
        QCOMPARE(totalOf(a), removed ? 5000 : 5900);
    }

    void receivedMarksFollowTheDelivery_data()
    {
        QTest::addColumn<QString>("delivery");
        QTest::addColumn<bool>("changes");
        QTest::newRow("not delivered") << reception_texts::NotDelivered << true;
        QTest::newRow("delivered") << reception_texts::Delivered << false;
    }
    void receivedMarksFollowTheDelivery()
    {
        QFETCH(QString, delivery);
        QFETCH(bool, changes);
        DbFixture fixture;
        const qint64 fee = feeRowKeys(admit()).first();
        db::exec(QStringLiteral("UPDATE \"PDARMANGAH\" SET \"TAVIL\" = ?, \"DARYAFT\" = ? WHERE \"PRIM\" = ?"),
                 {delivery, QStringLiteral("x"), fee});
        QCOMPARE(markReceived(fee, true), changes);
        const QString daryaft = [&] {
            return textOf(QStringLiteral("PDARMANGAH"), QStringLiteral("DARYAFT"), QStringLiteral("PRIM"), fee);
        }();
        QCOMPARE(daryaft, changes ? reception_texts::Paid : QStringLiteral("x"));
        QCOMPARE(markReceived(fee, false), changes);
        QCOMPARE(textOf(QStringLiteral("PDARMANGAH"), QStringLiteral("DARYAFT"), QStringLiteral("PRIM"), fee),
                 changes ? reception_texts::NotPaid : QStringLiteral("x"));
        // The pharmacy delivers only what the reception marked received.
        QCOMPARE(dispensing::markDelivered(fee), false);
    }

    void deletion_data() { test::addEngineRows(); }
    void deletion()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 one = admit();
        const qint64 none = admit(DoctorB);
        const qint64 two = admit();
        db::exec(QStringLiteral("DELETE FROM \"PDARMANGAH\" WHERE \"PRIMAR\" = ?"), {none});
        addAmount(two, Lab, QStringLiteral("100"), QString(), Stamp);

        QCOMPARE(deleteAdmission(two, QStringLiteral("1"), true, Stamp), Deletion::SeveralFees);
        QCOMPARE(countOf(QStringLiteral("PPDARMANGAH")), 3);
        QCOMPARE(countOf(QStringLiteral("ZPPDARMANGAH")), 0);

        QCOMPARE(deleteAdmission(one, QStringLiteral("24"), false, Stamp), Deletion::Deleted);
        QCOMPARE(countOf(QStringLiteral("PPDARMANGAH"), QStringLiteral("WHERE \"PRIMAR\" = ?"), {one}), 0);
        QCOMPARE(feeRowKeys(one).size(), 0);
        QCOMPARE(countOf(QStringLiteral("ZPPDARMANGAH")), 1);
        QCOMPARE(countOf(QStringLiteral("ZPDARMANGAH")), 1);
        const QSqlRecord logged = rowOf(QStringLiteral("ZPPDARMANGAH"), QStringLiteral("PRIMAR"), QString::number(one));
        QCOMPARE(logged.value("NUMBERPZ").toString(), QStringLiteral("1"));
        QCOMPARE(logged.value("MABLAGHKOL").toString(), QStringLiteral("5000"));
        QCOMPARE(logged.value("NAMEPZ").toString(), DoctorA.first);
        QCOMPARE(logged.value("OPERATOR").toString(), Operator2);
        QCOMPARE(rowOf(QStringLiteral("ZPDARMANGAH"), QStringLiteral("PRIMAR"), one).value("MABLAG").toLongLong(), 5000);

        QCOMPARE(deleteAdmission(none, QStringLiteral("1"), false, Stamp), Deletion::Deleted);
        const QSqlRecord empty = rowOf(QStringLiteral("ZPDARMANGAH"), QStringLiteral("SAATHAZF"), Stamp.time);
        QCOMPARE(countOf(QStringLiteral("ZPDARMANGAH"), QStringLiteral("WHERE \"PRIM\" IS NULL AND \"PRIMAR\" IS NULL "
                                                                      "AND \"MABLAG\" IS NULL AND \"grohcar\" IS NULL "
                                                                      "AND \"TARIKHHAZF\" = ?"),
                         {Day1}),
                 1);
        QVERIFY(!empty.isEmpty());
    }

    void deletionRights_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("visit");
        QTest::addColumn<QString>("jobCode");
        QTest::addColumn<bool>("codeConfirmed");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("ORGANS, management") << reception_texts::OrgansPlan << "-" << "1" << false << true;
        QTest::newRow("ORGANS, cash desk") << reception_texts::OrgansPlan << "-" << "24" << false << false;
        QTest::newRow("visited, no code") << PlanName << reception_texts::Visited << "1" << false << false;
        QTest::newRow("visited, code") << PlanName << reception_texts::Visited << "24" << true << true;
    }
    void deletionRights()
    {
        QFETCH(QString, plan);
        QFETCH(QString, visit);
        QFETCH(QString, jobCode);
        QFETCH(bool, codeConfirmed);
        QFETCH(bool, deleted);
        DbFixture fixture;
        AdmissionEntry e = entryFor(DoctorA);
        e.planName = plan;
        const qint64 a = registered(e).admission;
        db::exec(QStringLiteral("UPDATE \"PPDARMANGAH\" SET \"VISITSHOD1\" = ? WHERE \"PRIMAR\" = ?"), {visit, a});
        QCOMPARE(deleteAdmission(a, jobCode, codeConfirmed, Stamp) == Deletion::Deleted, deleted);
        QCOMPARE(countOf(QStringLiteral("PPDARMANGAH")), deleted ? 0 : 1);
    }

    void feeAddedElsewhereStopsTheDeletion_data() { test::addEngineRows(); }
    void feeAddedElsewhereStopsTheDeletion()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = admit();
        QCOMPARE(admissionsOn(Day1, ListOrder::ByKey).size(), 1); // the list as the window loaded it
        QCOMPARE(test::runChildren(QStringLiteral("add-amounts"),
                                   fixture.childArguments() + QStringList{QString::number(a), QStringLiteral("1")}, 1),
                 QList<int>{0});
        QCOMPARE(deleteAdmission(a, QStringLiteral("1"), true, Stamp), Deletion::SeveralFees);
        QCOMPARE(feeRowKeys(a).size(), 2);
    }

    void concurrentAdditionsKeepTheTotal_data() { test::addEngineRows(); }
    void concurrentAdditionsKeepTheTotal()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = admit();
        QCOMPARE(test::runChildren(QStringLiteral("add-amounts"),
                                   fixture.childArguments() + QStringList{QString::number(a), QString::number(AdditionsEach)},
                                   2),
                 QList<int>({0, 0}));
        QCOMPARE(totalOf(a), 5000 + 2 * AdditionsEach * 100);
        QCOMPARE(feeSum(a), std::optional<Rials>(Rials(totalOf(a))));
        QCOMPARE(feeRowKeys(a).size(), 2); // one row for the group, raised each time
    }
};

TARVAN_TEST(AdmissionFeesTest)

} // namespace admission_fees_test
} // namespace

#include "admission_fees_test.moc"
