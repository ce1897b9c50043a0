// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/admission_queue.h"
#include "dispensing/reception_texts.h"
#include "clinic/service_prescription.h"
#include "db_fixture.h"
#include "service_fixture.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QSet>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace service_prescription_test {

using namespace tarvan;
using namespace tarvan::clinic;
using namespace tarvan::test::service;
using tarvan::test::DbFixture;
using namespace Qt::StringLiterals;

constexpr int SavesEach = 8;

QSqlRecord headerRow(qint64 number)
{
    QSqlQuery q = db::exec(u"SELECT * FROM \"PP2\" WHERE \"SHOMAR\" = ?"_s, {number});
    return q.next() ? q.record() : QSqlRecord();
}

// A workstation saving prescriptions of its own operator: args[2] the admission.
int saveMany(const QStringList &args)
{
    try {
        test::connectChild(args);
        for (int i = 0; i < SavesEach; ++i) {
            const QString op = u"op"_s + QString::number(QCoreApplication::applicationPid());
            addLineOrFail(u"1"_s, u"100"_s, {}, 9, false, op);
            ServiceHeader h = header(args.at(2).toLongLong());
            h.operatorKey = op;
            if (saveServicePrescription(h).outcome != ServiceSave::Outcome::Saved)
                return 2;
        }
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("save failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("save-service-prescriptions", saveMany)

class ServicePrescriptionTest : public QObject
{
    Q_OBJECT

private slots:
    void admissionsOfAGroup_data() { test::addEngineRows(); }
    void admissionsOfAGroup()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = admit(Dentist, u"19"_s, 7);
        admit(Physio, u"5"_s, 7, u"111"_s);
        admit(Dentist, u"19"_s, 8, u"222"_s);
        admit(Dentist, u"19"_s, 7, u"333"_s, Plan90, u"1403/02/09"_s);
        QCOMPARE(admissionsOfDay(Today, QueueOrder::ByKey).size(), 3);
        QCOMPARE(admissionsOfDay(Today, QueueOrder::ByKey, u"19"_s).size(), 2);
        const QList<QSqlRecord> byNumber = admissionsWithQueueNumber(Today, u"۷"_s, u"19"_s);
        QCOMPARE(byNumber.size(), 1);
        QCOMPARE(byNumber[0].value("PRIMAR").toLongLong(), a);
        QCOMPARE(admissionsWithQueueNumber(Today, u"7x"_s, u"19"_s).size(), 0);
        QCOMPARE(admissionsWithBooklet(Today, u"222"_s, u"19"_s).size(), 1);
        QCOMPARE(admissionsWithBooklet(Today, u"111"_s, u"19"_s).size(), 0);
    }

    void saveWritesHeaderLinesAndMark_data() { test::addEngineRows(); }
    void saveWritesHeaderLinesAndMark()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = admit(Dentist, u"19"_s, 7);
        db::exec(u"UPDATE \"PPPPP\" SET \"primar\" = 41"_s);
        addLineOrFail(u"2"_s, u"400"_s, u"500"_s, 7);
        addLineOrFail(u"1"_s, u"300"_s, u"900"_s, 10, true);
        addLineOrFail(u"3"_s, u"25"_s, {}, 5);
        addLineOrFail(u"1"_s, u"5"_s, {}, 10, false, OtherOperator);
        const ServiceSave saved = saveServicePrescription(header(a));
        QCOMPARE(saved.outcome, ServiceSave::Outcome::Saved);
        QCOMPARE(saved.number, 42);
        QCOMPARE(db::scalar(u"SELECT \"primar\" FROM \"PPPPP\""_s).toLongLong(), 42);
        QCOMPARE(count(u"PP2"_s), 1);
        const QSqlRecord h = headerRow(42);
        QCOMPARE(h.value("NOF").toString(), Plan90);
        QCOMPARE(h.value("OPRATO").toString(), Operator);
        QCOMPARE(h.value("TARIKH").toString(), Today);
        QCOMPARE(h.value("SAATSA").toString(), u"11:20:30"_s);
        QCOMPARE(h.value("NAMEBEMARB").toString(), u"محمدي"_s);
        QCOMPARE(h.value("NUMBARDAFTAR").toString(), u"778899"_s);
        QCOMPARE(h.value("CODMLI").toString(), u"0012345678"_s);
        QCOMPARE(h.value("TRIKHP").toString(), Today);
        QCOMPARE(h.value("NUMBERPZ").toLongLong(), 7);
        QCOMPARE(h.value("tozihot").toString(), u"دندان عقل"_s);
        QCOMPARE(h.value("grohcar").toString(), Dentist);
        QCOMPARE(h.value("JENS").toString(), u"زن"_s);
        QCOMPARE(h.value("SHIFT").toString(), u"صبح"_s);
        QCOMPARE(h.value("NAMECO").toString(), u"شرکت"_s);
        // Insured lines 800 (share 560) and 75 (share 38, 37.5 to the even neighbour).
        QCOMPARE(h.value("BAHAKOL").toLongLong(), 875);
        QCOMPARE(h.value("SAHMSAZMAN").toLongLong(), 598);
        QCOMPARE(h.value("SAHMBEMHSHODE").toLongLong(), 277);
        QCOMPARE(h.value("BAHAAZAD").toLongLong(), 1900);
        QCOMPARE(h.value("AKHTELAF").toLongLong(), 1025);
        QCOMPARE(h.value("PARDAKHT").toLongLong(), 1302);
        const QList<QSqlRecord> lines = servicePrescriptionLines(42);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0].value("NAMBER").toString(), u"2"_s);
        QCOMPARE(lines[0].value("BAHATOTAL").toLongLong(), 800);
        QCOMPARE(lines[0].value("b1").toLongLong(), 1000);
        QCOMPARE(lines[0].value("b2").toLongLong(), 500);
        QCOMPARE(lines[0].value("paziresh").toString(), u"احمدي علي"_s);
        QCOMPARE(lines[0].value("COD1").toString(), u"C1"_s);
        QCOMPARE(lines[1].value("a9").toString(), service_texts::FreeLine);
        QCOMPARE(lines[2].value("SAHMSAZMAN").toLongLong(), 38);
        QCOMPARE(lines[2].value("OPRATO").toString(), Operator);
        QCOMPARE(lines[2].value("GROHKAREI").toString(), Dentist);
        QCOMPARE(servedMark(a), reception_texts::Visited);
        QCOMPARE(count(u"PDARMANGAH"_s), 0); // direct reception off
        QVERIFY(workingLines(Operator).isEmpty());
        QCOMPARE(workingLines(OtherOperator).size(), 1);
        // Nothing left to save for the operator.
        QCOMPARE(saveServicePrescription(header(a)).outcome, ServiceSave::Outcome::Incomplete);
    }

    void freeOnlyAndDirectReception_data() { test::addEngineRows(); }
    void freeOnlyAndDirectReception()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = admit(Dentist, u"19"_s, 7);
        addLineOrFail(u"1"_s, u"300"_s, u"900"_s, 10, true);
        const ServiceSave saved = saveServicePrescription(header(a, true));
        QCOMPARE(saved.number, 1);
        const QSqlRecord h = headerRow(1);
        QCOMPARE(h.value("BAHAKOL").toLongLong(), 0);
        QVERIFY(!h.value("BAHAKOL").isNull());
        QCOMPARE(h.value("SAHMSAZMAN").toLongLong(), 0);
        QCOMPARE(h.value("SAHMBEMHSHODE").toLongLong(), 0);
        QCOMPARE(h.value("PARDAKHT").toLongLong(), 900);
        QCOMPARE(count(u"PDARMANGAH"_s), 1);
        addLineOrFail(u"2"_s, u"400"_s, {}, 7);
        QCOMPARE(saveServicePrescription(header(a, true)).number, 2);
        QCOMPARE(count(u"PDARMANGAH"_s), 2);
        QSqlQuery fee = db::exec(u"SELECT * FROM \"PDARMANGAH\" ORDER BY \"PRIM\" DESC"_s);
        QVERIFY(fee.next());
        QCOMPARE(fee.value("PRIMAR").toLongLong(), a);
        QCOMPARE(fee.value("MABLAG").toLongLong(), 240);
        QCOMPARE(fee.value("MABLAGKOL").toLongLong(), 800);
        QCOMPARE(fee.value("grohcar").toString(), Dentist);
        QCOMPARE(fee.value("SHOMAR").toString(), u"2"_s);
        QCOMPARE(fee.value("NAMEOPRATR").toString(), u"علي"_s);
        QCOMPARE(fee.value("FAMILYOPRATR").toString(), u"احمدي"_s);
        QCOMPARE(fee.value("SAATS").toString(), u"11:20:30"_s);
        QVERIFY(fee.value("HAGHTANI").isNull());
    }

    void refusedSavesChangeNothing_data() { test::addEngineRows(); }
    void refusedSavesChangeNothing()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = admit(Dentist, u"19"_s, 7);
        addLineOrFail(u"1"_s, u"300"_s, {}, 10);
        ServiceHeader h = header(a);
        h.receptionMark.clear();
        QCOMPARE(saveServicePrescription(h).outcome, ServiceSave::Outcome::Incomplete);

        db::exec(u"DELETE FROM \"PPDARMANGAH\""_s);
        QCOMPARE(saveServicePrescription(header(a, true)).outcome, ServiceSave::Outcome::AdmissionGone);
        QCOMPARE(db::scalar(u"SELECT \"primar\" FROM \"PPPPP\""_s).toLongLong(), 0);
        QCOMPARE(count(u"PP2"_s) + count(u"PP"_s) + count(u"PDARMANGAH"_s) + count(u"PPDARMANGAH"_s), 0);
        QCOMPARE(workingLines(Operator).size(), 1);

        // A failure at the last step rolls back the number, header, lines and mark.
        const qint64 b = admit(Dentist, u"19"_s, 8);
        failOn(u"PDARMANGAH"_s, u"INSERT"_s);
        QVERIFY_THROWS_EXCEPTION(db::DbError, saveServicePrescription(header(b, true)));
        QCOMPARE(db::scalar(u"SELECT \"primar\" FROM \"PPPPP\""_s).toLongLong(), 0);
        QCOMPARE(count(u"PP2"_s) + count(u"PP"_s), 0);
        QCOMPARE(servedMark(b), reception_texts::Waiting);
        QCOMPARE(workingLines(Operator).size(), 1);
    }

    void workstationsSavingAtOnceGetTheirOwnNumbers_data() { test::addEngineRows(); }
    void workstationsSavingAtOnceGetTheirOwnNumbers()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = admit(Dentist, u"19"_s, 7);
        constexpr int Workstations = 3;
        const QList<int> codes = test::runChildren(u"save-service-prescriptions"_s,
                                                   fixture.childArguments() + QStringList{QString::number(a)},
                                                   Workstations);
        QCOMPARE(codes, QList<int>(Workstations, 0));
        QSet<qint64> numbers;
        for (QSqlQuery q = db::exec(u"SELECT \"SHOMAR\" FROM \"PP2\""_s); q.next();)
            numbers << q.value(0).toLongLong();
        QCOMPARE(numbers.size(), Workstations * SavesEach);
        QCOMPARE(db::scalar(u"SELECT \"primar\" FROM \"PPPPP\""_s).toLongLong(), Workstations * SavesEach);
        QCOMPARE(count(u"PP"_s), Workstations * SavesEach);
    }

    void browserSearch_data() { test::addEngineRows(); }
    void browserSearch()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = admit(Dentist, u"19"_s, 7);
        const auto save = [&](const QString &first, const QString &date, const QString &group = Dentist) {
            addLineOrFail(u"1"_s, u"100"_s, {}, 9);
            ServiceHeader h = header(a);
            h.firstName = first;
            h.today = date;
            h.group = group;
            return saveServicePrescription(h).number;
        };
        save(u"سارا"_s, u"1403/02/01"_s);
        save(QString(), u"1403/02/05"_s);
        save(u"سارا"_s, u"1403/02/03"_s);
        save(u"سارا"_s, u"1403/02/04"_s, Physio);

        BrowserFilter f;
        f.group = Dentist;
        QList<QSqlRecord> found = findServicePrescriptions(f);
        QCOMPARE(found.size(), 3); // the header without a first name too
        QCOMPARE(found.last().value("TARIKH").toString(), u"1403/02/05"_s);
        f.firstName = u"سا"_s;
        f.familyName = u"محم"_s;
        f.booklet = u"7788"_s;
        QCOMPARE(findServicePrescriptions(f).size(), 2);
        f.plan = u"1"_s;
        QCOMPARE(findServicePrescriptions(f).size(), 0);
        f.plan.clear();
        f.firstName.clear();
        f.fromDate = u"1403/02/02"_s; // one date box: no restriction
        QCOMPARE(findServicePrescriptions(f).size(), 3);
        f.toDate = u"1403/02/05"_s;
        QCOMPARE(findServicePrescriptions(f).size(), 2);
        f.fromDate = u"1403/02/06"_s;
        QCOMPARE(findServicePrescriptions(f).size(), 0);
        f = {};
        f.group = u"_"_s;
        QCOMPARE(findServicePrescriptions(f).size(), 0);
    }

    void deletion_data() { test::addEngineRows(); }
    void deletion()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = admit(Dentist, u"19"_s, 7);
        for (int i = 0; i < 3; ++i)
            addLineOrFail(u"1"_s, u"100"_s, {}, 9);
        const qint64 number = saveServicePrescription(header(a, true)).number;
        addLineOrFail(u"1"_s, u"100"_s, {}, 9);
        saveServicePrescription(header(a, true));
        // A second fee row with the same number, and a reception fee row whose key equals it.
        db::exec(u"INSERT INTO \"PDARMANGAH\" (\"PRIMAR\", \"MABLAG\", \"MABLAGKOL\", \"grohcar\", \"SHOMAR\", \"SAATS\") "
                 "SELECT \"PRIMAR\", \"MABLAG\", \"MABLAGKOL\", \"grohcar\", \"SHOMAR\", \"SAATS\" FROM \"PDARMANGAH\" "
                 "WHERE \"SHOMAR\" = ?"_s,
                 {QString::number(number)});
        db::exec(u"INSERT INTO \"PDARMANGAH\" (\"PRIMAR\", \"MABLAG\", \"MABLAGKOL\", \"grohcar\", \"SHOMAR\") "
                 "VALUES (?, 5000, 5000, ?, ?)"_s,
                 {a, Dentist, QString::number(number)});
        QCOMPARE(count(u"PDARMANGAH"_s), 4);
        const qint64 key = headerRow(number).value("PRIMAR").toLongLong();

        QCOMPARE(deleteServicePrescription(key, OtherOperator), ServiceDeletion::OtherOperator);
        QCOMPARE(servicePrescriptionLines(number).size(), 3);

        failOn(u"PP2"_s, u"DELETE"_s);
        QVERIFY_THROWS_EXCEPTION(db::DbError, deleteServicePrescription(key, Operator));
        QCOMPARE(servicePrescriptionLines(number).size(), 3);
        QCOMPARE(count(u"PDARMANGAH"_s), 4);
        db::exec(u"DROP TRIGGER fail_PP2"_s + (fixture.engine() == test::Engine::PostgreSQL ? u" ON \"PP2\""_s : QString()));

        QCOMPARE(deleteServicePrescription(key, Operator), ServiceDeletion::Deleted);
        QCOMPARE(servicePrescriptionLines(number).size(), 0);
        QCOMPARE(count(u"PP2"_s), 1);
        QCOMPARE(count(u"PP"_s), 1);
        QCOMPARE(count(u"PDARMANGAH"_s), 3);
        QCOMPARE(count(u"PDARMANGAH"_s, u"WHERE \"SHOMAR\" = ?"_s, {QString::number(number)}), 2);
        QCOMPARE(count(u"PDARMANGAH"_s, u"WHERE \"MABLAGKOL\" = 5000"_s), 1);
        QCOMPARE(deleteServicePrescription(key, Operator), ServiceDeletion::Gone);
        QCOMPARE(servedMark(a), reception_texts::Visited); // the served mark stays
    }
};

TARVAN_TEST(ServicePrescriptionTest)

} // namespace service_prescription_test
} // namespace

#include "service_prescription_test.moc"
