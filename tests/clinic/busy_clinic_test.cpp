// SPDX-License-Identifier: GPL-3.0-or-later
// Every save and removal of the clinic's reception, desk, services, equipment, referrals and
// influenza triage, on a SQLite database that another workstation writes to all the time:
// each waits its turn within the busy time-out, none fails at once because a read of its own
// was left open across its write.
#include "busy_writer.h"
#include "clinic/admission_fees.h"
#include "clinic/clinic_staff.h"
#include "clinic/doctor_desk.h"
#include "clinic/person_details.h"
#include "clinic/picture_jpeg.h"
#include "clinic/reception_lookups.h"
#include "clinic/reception_reports.h"
#include "clinic/referral_letters.h"
#include "clinic/service_price_list.h"
#include "clinic/triage_calls.h"
#include "clinic/triage_followup.h"
#include "clinic/triage_store.h"
#include "db_fixture.h"
#include "equipment_fixture.h"
#include "reception_fixture.h"
#include "service_fixture.h"
#include "test_registry.h"

#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace busy_clinic_test {

using namespace tarvan;
using namespace tarvan::clinic;
using tarvan::test::timed;
namespace receptionFixture = tarvan::test::reception;
namespace serviceFixture = tarvan::test::service;
namespace equipmentFixture = tarvan::test::equipment;

const ChangeStamp Stamp{receptionFixture::Day1, QStringLiteral("11:30:00"), receptionFixture::Operator2};
const QString Lab = QStringLiteral(u"آزمايشگاه");

// A few rounds: each step meets the other workstation at another point of its work, and
// later rounds build on what earlier ones saved and removed.
constexpr int Rounds = 3;

class BusyClinicTest : public test::BusyStepsTest
{
    Q_OBJECT

private slots:
    void reception()
    {
        for (int round = 0; round < Rounds; ++round) {
            qint64 admission = 0;
            timed("admission", [&] {
                const RegistrationResult r = receptionFixture::registered(receptionFixture::entryFor(receptionFixture::DoctorA));
                QCOMPARE(r.outcome, Registration::Registered);
                admission = r.admission;
            });
            timed("added amount", [&] { QCOMPARE(addAmount(admission, Lab, QStringLiteral("2000"), {}, Stamp), FeeChange::Done); });
            const QList<qint64> fees = receptionFixture::feeRowKeys(admission);
            QCOMPARE(fees.size(), 2);
            timed("received mark", [&] { QVERIFY(markReceived(fees[1], true)); });
            timed("fee row removal", [&] { QCOMPARE(removeFeeRow(fees[1], QStringLiteral("1"), Stamp), FeeChange::Done); });
            timed("booklet and notes", [&] {
                saveBookletAndNotes(admission, QStringLiteral("5501"), QStringLiteral(u"يادداشت"));
            });
            timed("list header", [&] {
                writeListHeader(receptionFixture::Operator1, {QStringLiteral("C"), receptionFixture::Day1, receptionFixture::Day1,
                                                       receptionFixture::Day1, receptionFixture::Operator1});
            });
            timed("direct print", [&] {
                directPrintData(DirectPrint::FeeReceipt, fees[0], receptionFixture::Operator1,
                                {QStringLiteral("C"), receptionFixture::Day1, receptionFixture::Operator1});
            });
            const NotesPerson person{QStringLiteral("55%1").arg(round), QStringLiteral(u"حسن"), QStringLiteral(u"کريمي")};
            timed("booklet notes", [&] { QVERIFY(registerBookletNotes(person, {receptionFixture::Day1, QStringLiteral("a")})); });
            timed("booklet notes overwritten", [&] {
                QVERIFY(overwriteBookletNotes(person, person, {receptionFixture::Day1, QStringLiteral("b")}));
            });
            timed("admission deletion", [&] {
                QCOMPARE(deleteAdmission(admission, QStringLiteral("1"), true, Stamp), Deletion::Deleted);
            });
        }
    }

    void staff()
    {
        for (int round = 0; round < Rounds; ++round) {
            qint64 group = 0, row = 0;
            timed("work group", [&] { group = saveWorkGroup({0, QStringLiteral("G%1").arg(round)}); });
            timed("work group renamed", [&] { QCOMPARE(saveWorkGroup({group, QStringLiteral("H%1").arg(round)}), group); });
            StaffRow staff;
            staff.firstName = QStringLiteral(u"علي");
            staff.lastName = QStringLiteral(u"رضايي");
            timed("staff row", [&] { row = saveStaffRow(staff, QStringLiteral("77%1").arg(round)); });
            staff.id = row;
            staff.specialty = QStringLiteral(u"عمومي");
            timed("staff row edited", [&] { QCOMPARE(saveStaffRow(staff), row); });
            timed("staff group", [&] { setStaffGroup(row, QStringLiteral("H%1").arg(round)); });
            timed("staff row deleted", [&] { deleteStaffRow(row); });
            timed("work group deleted", [&] { deleteWorkGroup(group); });
        }
    }

    void doctorsDesk()
    {
        using namespace tarvan::clinic::desk;
        using Picture = tarvan::clinic::desk::Registration;
        QTemporaryDir pictures;
        const PictureScheme scheme = slotScheme(pictures.path() + QLatin1Char('/'));
        const QByteArray jpeg = encodeJpeg({8, 8, 24, QByteArray(8 * 8 * 3, char(0xFF))});
        const Doctor doctor{receptionFixture::DoctorA.first, receptionFixture::DoctorA.last};
        for (int round = 0; round < Rounds; ++round) {
            const qint64 admission = receptionFixture::registered(receptionFixture::entryFor(receptionFixture::DoctorA)).admission;
            timed("visit status", [&] { setVisitStatus(admission, Examining); });
            timed("picture", [&] {
                QCOMPARE(registerPicture(scheme, admission, PictureKind::Prescription, jpeg, QStringLiteral("10:00:00")).outcome,
                         Picture::Outcome::Stored);
            });
            timed("picture saved again", [&] { QVERIFY(resavePicture(scheme, admission, QLatin1Char('A'), jpeg)); });
            timed("monitor", [&] { announce(doctor, QStringLiteral(u"عمومي"), Calling, QString::number(round + 1)); });
            timed("monitor left", [&] { leaveMonitor(doctor); });
            timed("monitor emptied", [&] { resetMonitor(); });
        }
    }

    void services()
    {
        serviceFixture::addPlans();
        const qint64 admission = serviceFixture::admit(serviceFixture::Dentist, QStringLiteral("19"), 7);
        for (int round = 0; round < Rounds; ++round) {
            timed("working lines", [&] {
                serviceFixture::addLineOrFail(QStringLiteral("2"), QStringLiteral("400"), QStringLiteral("500"), 7);
                serviceFixture::addLineOrFail(QStringLiteral("1"), QStringLiteral("300"), {}, 10);
            });
            const QList<QSqlRecord> lines = workingLines(serviceFixture::Operator);
            QCOMPARE(lines.size(), 2);
            timed("working line removed", [&] {
                deleteWorkingLine(serviceFixture::Operator, lines.first().value(QStringLiteral("PRIMAR")).toLongLong());
            });
            qint64 number = 0;
            timed("service prescription", [&] {
                const ServiceSave saved = saveServicePrescription(serviceFixture::header(admission, true));
                QCOMPARE(saved.outcome, ServiceSave::Outcome::Saved);
                number = saved.number;
            });
            const qint64 header =
                db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"PP2\" WHERE \"SHOMAR\" = ?"), {number}).toLongLong();
            timed("service prescription deleted", [&] {
                QCOMPARE(deleteServicePrescription(header, serviceFixture::Operator), ServiceDeletion::Deleted);
            });
            timed("working lines discarded", [&] {
                serviceFixture::addLineOrFail(QStringLiteral("1"), QStringLiteral("300"), {}, 10);
                discardWorkingLines(serviceFixture::Operator);
            });

            NewPriceRow price;
            price.name = QStringLiteral("X%1").arg(round);
            price.insuredTariff = QStringLiteral("1000");
            price.group = serviceFixture::Dentist;
            timed("price row", [&] {
                QCOMPARE(registerPriceRow(QStringLiteral("1"), serviceFixture::Dentist, price), PriceRegistration::Registered);
            });
            const qint64 key = db::scalar(QStringLiteral("SELECT MAX(\"primar\") FROM \"PPSAYRKALA\"")).toLongLong();
            timed("price row edited", [&] {
                updatePriceRow(key, price.name, QStringLiteral("2000"), QStringLiteral("3000"), QStringLiteral("C"));
            });
            timed("tariffs", [&] { QCOMPARE(recomputeTariffs(serviceFixture::Dentist, QStringLiteral("10")), Recompute::Done); });
            timed("price row deleted", [&] { deletePriceRow(key); });
        }
    }

    void equipmentRegister()
    {
        namespace eq = tarvan::clinic::equipment;
        for (int round = 0; round < Rounds; ++round) {
            qint64 device = 0, repair = 0, place = 0;
            timed("device", [&] {
                const eq::Saved saved = eq::saveDevice(equipmentFixture::fullDevice(QStringLiteral("EQ-%1").arg(round)));
                QVERIFY(!saved.missing);
                device = saved.key;
            });
            const QHash<QString, QString> boxes{{QStringLiteral("CODSHENASAE"), QStringLiteral("EQ-%1").arg(round)},
                                               {QStringLiteral("TAREKHKHARABI"), QStringLiteral("1402/05/01")},
                                               {QStringLiteral("SHARHKHARABI"), QStringLiteral(u"قطع برق")},
                                               {QStringLiteral("TAREKHSERVIS"), QStringLiteral("1402/05/03")},
                                               {QStringLiteral("TAREKHMABADSERVIS"), QStringLiteral("1402/11/  ")},
                                               {QStringLiteral("GHATAAT"), QStringLiteral("12000")},
                                               {QStringLiteral("DASTMOZD"), QStringLiteral("5000")}};
            timed("repair", [&] {
                const eq::Saved saved = eq::saveRepair(device, boxes);
                QVERIFY(!saved.missing);
                repair = saved.key;
            });
            timed("repair deleted", [&] { eq::deleteRepair(repair); });
            timed("device deleted", [&] { eq::deleteDevice(device); });
            timed("place", [&] { place = eq::savePickRow(eq::PickList::Places, {0, QString::number(round), QStringLiteral("P")}); });
            timed("place renamed", [&] {
                eq::savePickRow(eq::PickList::Places, {place, QString::number(round), QStringLiteral("Q")});
            });
            timed("place deleted", [&] { eq::deletePickRow(eq::PickList::Places, place); });
        }
    }

    void referralLetters()
    {
        for (int round = 0; round < Rounds; ++round) {
            qint64 letter = 0, kind = 0;
            timed("kind", [&] { kind = savePickRow(PickList::Kinds, {0, QStringLiteral("K%1").arg(round)}); });
            timed("kind renamed", [&] { savePickRow(PickList::Kinds, {kind, QStringLiteral("L%1").arg(round)}); });
            ReferralLetter l;
            l.kind = QStringLiteral("L%1").arg(round);
            l.booklet = QStringLiteral("778899");
            timed("letter", [&] {
                const LetterRegistration r = registerLetter(l, receptionFixture::Day1, QStringLiteral("10:00:00"));
                QCOMPARE(r.outcome, LetterOutcome::Registered);
                letter = r.key;
            });
            timed("letter corrected", [&] { QVERIFY(correctLetter(letter, QStringLiteral("n"), receptionFixture::Day1)); });
            timed("report header", [&] {
                writeReportHeader(receptionFixture::Operator1, {QStringLiteral("C"), receptionFixture::Day1, receptionFixture::Day1,
                                                         receptionFixture::Day1, receptionFixture::Operator1});
            });
            timed("letter deleted", [&] { deleteLetter(letter); });
            timed("kind deleted", [&] { deletePickRow(PickList::Kinds, kind); });
        }
    }

    void influenzaTriage()
    {
        using namespace tarvan::clinic::triage;
        db::exec(QStringLiteral("INSERT INTO \"ANFOLANZA2\" (\"COD\", \"NAMEALAEM\", \"RADEF\") VALUES ('1', 's', 1)"));
        for (int round = 0; round < Rounds; ++round) {
            CallToSave call;
            call.boxes.firstName = QStringLiteral(u"علي");
            call.boxes.lastName = QStringLiteral(u"رضايي");
            call.boxes.sex = QStringLiteral(u"مرد");
            call.boxes.callDate = QStringLiteral("1402/05/10");
            call.boxes.callTime = QStringLiteral("10:20:30");
            call.triageCode = QStringLiteral("B");
            call.rows = {{QStringLiteral("fever"), QStringLiteral("F1"), QStringLiteral("YES")}};
            SavedCall saved;
            timed("call", [&] {
                saved = saveCall(call);
                QCOMPARE(saved.refused, CallRefusal::None);
            });
            timed("call's phone", [&] { updateCallColumn(saved.key, CallColumn::Phone, QStringLiteral("0912")); });
            FollowUpBoxes visit;
            visit.patient = QStringLiteral(u"کريمي");
            visit.visitDate = QStringLiteral("1402/03/12");
            visit.visitTime = QStringLiteral("10:30");
            FollowUpSave followUp;
            timed("follow-up", [&] {
                followUp = saveNewFollowUp(saved.key, saved.callNumber, QStringLiteral("1"), visit, QStringLiteral("1"),
                                           QStringLiteral("1402/03/12"));
                QCOMPARE(followUp.refused, FollowUpRefusal::None);
            });
            visit.texts.insert(QStringLiteral("TAB"), QStringLiteral("38"));
            timed("follow-up changed", [&] {
                QCOMPARE(saveFollowUpChanges(followUp.key, visit, QStringLiteral("1"), QStringLiteral("1402/03/12")).refused,
                         FollowUpRefusal::None);
            });
            timed("centre", [&] { saveCentreField(CentreField::Name, QStringLiteral("C%1").arg(round)); });
            timed("outcome text", [&] { saveOutcomeText(outcomeColumns().first(), QStringLiteral("t%1").arg(round)); });
            qint64 reference = 0;
            timed("reference", [&] { reference = insertReference(QStringLiteral("7%1").arg(round), QStringLiteral("r")); });
            timed("reference changed", [&] { updateReference({reference, QStringLiteral("8%1").arg(round), QStringLiteral("s"), {}}); });
            SymptomSlot slot = orderRows().first();
            timed("slot copied", [&] { copyReferenceIntoSlot(slot.key, reference); });
            slot.text = QStringLiteral("u%1").arg(round);
            timed("slot changed", [&] { updateSlot(slot); });
            timed("reference deleted", [&] { deleteReference(reference); });
        }
    }
};

TARVAN_TEST(BusyClinicTest)

} // namespace busy_clinic_test
} // namespace

#include "busy_clinic_test.moc"
