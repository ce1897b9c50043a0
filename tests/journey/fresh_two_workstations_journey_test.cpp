// SPDX-License-Identifier: GPL-3.0-or-later
// Two workstations of a clinic on one PostgreSQL database, from a fresh database: the first is
// the program driven by keys and clicks (the manager sets the access code, fills the staff
// list and admits a patient); the second is another process with its own settings file that
// names the same database as the README sets a workstation up, and admits patients through
// the program's own registration, as its reception's F1 does. The first workstation's day
// list shows the second's admissions each time its reception is shown again. The second
// then puts an item into the catalogue, admits a hospital patient and posts a ward sheet for
// it, and saves a counter sale, each through the program's own code: the first
// workstation's hospital browser (F5) lists the sheet and its cash box (F6) queues the sale
// when they are shown again, and its admission screen (Shift+F4) the stay.
#include "clinic/admission_registration.h"
#include "clinic/clinic_staff.h"
#include "clinic/reception_lookups.h"
#include "catalogue/item_entry.h"
#include "catalogue/value_lists.h"
#include "db/database.h"
#include "db/item_vocabulary.h"
#include "dispensing/line_amounts.h"
#include "dispensing/line_registration.h"
#include "dispensing/prescription_save.h"
#include "hospital/coverage_lists.h"
#include "hospital/name_lists.h"
#include "hospital/sheet_lines.h"
#include "hospital/sheet_posting.h"
#include "hospital/stays.h"
#include "insurers/coverage_decision.h"
#include "fresh_clinic_steps.h"
#include "journey_support.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <functional>
#include <QCoreApplication>
#include <QProcess>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace fresh_two_workstations_journey_test {

using namespace Qt::StringLiterals;
using namespace tarvan;
using namespace tarvan::test;

const StaffEntry Doctor{u"عمومي"_s, DoctorTariff, DoctorLastName, DoctorName, DoctorCode};
const QString Amount = u"50000"_s;

// The second workstation: args are its settings file, the patient's first and family name
// and the working date. It reaches the database its settings name, the doctor by personal
// code and the first plan of the list, and registers the admission; exit 0 when registered.
int secondWorkstationAdmits(const QStringList &args)
{
    if (args.size() < 4)
        return 2;
    qputenv("TARVAN_SETTINGS", args.at(0).toUtf8());
    try {
        db::Database::open(db::ConnectionSettings::fromSettingsFile());
        const std::optional<clinic::StaffRow> doctor = clinic::staffByCode(DoctorCode);
        const QList<clinic::Plan> plans = clinic::insurerPlans();
        if (!doctor || plans.isEmpty())
            return 3;
        clinic::AdmissionEntry e;
        e.fileNumber = u"77"_s;
        e.booklet = u"445566"_s;
        e.firstName = args.at(1);
        e.lastName = args.at(2);
        e.date = args.at(3);
        e.time = u"10:30:00"_s;
        e.receptionist = u"ايستگاه دوم"_s;
        e.doctorFirstName = doctor->firstName;
        e.doctorLastName = doctor->lastName;
        e.specialty = doctor->specialty;
        e.tariff = doctor->tariff;
        e.workGroup = doctor->workGroup;
        e.doctorCode = DoctorCode;
        e.specialtyCode = doctor->specialtyCode;
        e.councilNumber = doctor->councilNumber;
        e.amount = Amount;
        e.planName = plans.first().name;
        e.operatorFamilyName = u"دوم"_s;
        e.operatorFirstName = u"ايستگاه"_s;
        const clinic::RegistrationResult r = clinic::registerAdmission(e, [] { return u"10:30:00"_s; });
        db::Database::close();
        if (r.outcome != clinic::Registration::Registered) {
            qWarning("second workstation: not registered: %s", qPrintable(r.message));
            return 4;
        }
        return 0;
    } catch (const std::exception &ex) {
        qWarning("second workstation failed: %s", ex.what());
        return 1;
    }
}
TARVAN_CHILD("second-workstation-admits", secondWorkstationAdmits)

const QString Item = u"Amoxicillin"_s;
const QString HospitalInsurer = u"بيمه ايران"_s;
const QString Ward = u"بخش جراحي"_s;
const QString HospitalFamily = u"رضايي"_s;
const QString SaleFamily = u"SALEHI"_s;
const QString SecondOperator = u"ايستگاه دوم"_s;

// The item the second workstation's sheet and sale carry, made by the catalogue's new-item
// entry the first time; its computer code.
qint64 secondItem()
{
    if (const qint64 known = catalogue::findDuplicate(Item, u"CAP"_s, u"500MG"_s))
        return known;
    catalogue::NewItem item;
    item.name1 = Item;
    item.form = u"CAP"_s;
    item.doz = u"500MG"_s;
    item.grohka = items::groupDrug();
    item.articl = catalogue::commitmentConditions().at(2);
    item.usable = u"دارد"_s;
    item.sale = u"1000"_s;
    item.sale1 = u"1000"_s;
    const catalogue::EntryResult r = catalogue::registerNewItem(item);
    if (r.status != catalogue::EntryResult::Status::Saved)
        qWarning("second workstation: the item is not saved: %s", qPrintable(r.message));
    return r.status == catalogue::EntryResult::Status::Saved ? r.code : 0;
}

// Runs one of the second workstation's tasks: its database opened from the settings file in
// args[0], the item there, then the task with the item and the date in args[1]; the
// task's exit code (0 when done).
int asSecondWorkstation(const QStringList &args, const std::function<int(qint64 item, const QString &date)> &task)
{
    if (args.size() < 2)
        return 2;
    qputenv("TARVAN_SETTINGS", args.at(0).toUtf8());
    try {
        db::Database::open(db::ConnectionSettings::fromSettingsFile());
        const qint64 item = secondItem();
        if (item == 0)
            return 3;
        const int outcome = task(item, args.at(1));
        db::Database::close();
        return outcome;
    } catch (const std::exception &ex) {
        qWarning("second workstation failed: %s", ex.what());
        return 1;
    }
}

// The second workstation's hospital: the pool filled as the README tells an installation,
// an insurer and a ward listed, a patient admitted and a ward sheet of one line posted on
// `date`. Exit 0 when posted.
int secondWorkstationPostsSheet(const QStringList &args)
{
    return asSecondWorkstation(args, [](qint64 item, const QString &date) {
        db::exec(readmePoolStatement(Engine::PostgreSQL));
        hospital::addInsurer(HospitalInsurer);
        hospital::addName(hospital::NameList::Wards, Ward);
        hospital::StayEntry e;
        e.familyName = HospitalFamily;
        e.firstName = u"علي"_s;
        e.caseRecord = u"120"_s;
        e.bed = u"4"_s;
        e.insurer = HospitalInsurer;
        e.ward = Ward;
        e.admissionDate = date;
        e.admissionTime = u"10:00:00"_s;
        e.operatorName = SecondOperator;
        const hospital::StayResult stay = hospital::admitStay(e);
        if (stay.outcome != hospital::StayOutcome::Done) {
            qWarning("second workstation: not admitted: %s", qPrintable(stay.message));
            return 4;
        }
        hospital::NewSheetLine l;
        l.operatorKey = SecondOperator;
        l.item = item;
        l.quantity = Quantity::fromUnits(2);
        l.price = hospital::priceLine(l.quantity, std::nullopt, Rials(1000), Rials(1000));
        l.location = u"داروخانه"_s;
        l.place = Ward;
        l.sheetKind = u"A"_s;
        l.stay = stay.cod;
        if (hospital::addSheetLine(l).outcome != hospital::AddOutcome::Added)
            return 5;
        hospital::SheetPostRequest r;
        r.operatorKey = SecondOperator;
        r.sheetKind = u"A"_s;
        r.place = Ward;
        r.stay = stay.cod;
        r.date = date;
        r.time = u"10:40:00"_s;
        r.goods = l.price.total;
        r.payable = l.price.total;
        const hospital::SheetPostResult posted = hospital::postHospitalSheet(r);
        if (posted.outcome != hospital::PostOutcome::Posted) {
            qWarning("second workstation: the sheet is not posted: %s", qPrintable(posted.message));
            return 6;
        }
        return 0;
    });
}
TARVAN_CHILD("second-workstation-posts-sheet", secondWorkstationPostsSheet)

// The second workstation's counter: one line of the item registered as the dispensing
// window registers it, and the sale saved unpaid on `date`. Exit 0 when saved.
int secondWorkstationSells(const QStringList &args)
{
    return asSecondWorkstation(args, [](qint64 item, const QString &date) {
        const QString plan = dispensing::coverage_texts::ArmedForcesPlans.at(0);
        dispensing::LineAmountsInput in;
        in.quantity = Quantity::fromUnits(2);
        in.saleType = plan;
        in.coverageState = u"-"_s;
        in.unitPrice = Rials(1000);
        in.secondPrice = Rials(1000);
        in.salePrice = Rials(1000);
        in.organisationPercent = Quantity::fromUnits(90);
        dispensing::LineRequest line;
        line.operatorKey = SecondOperator;
        line.itemKey = item;
        line.quantity = in.quantity;
        line.saleType = plan;
        line.coverageState = in.coverageState;
        line.salePrice = in.salePrice;
        line.amounts = dispensing::computeLineAmounts(in);
        dispensing::TotalsRequest totals;
        totals.operatorKey = SecondOperator;
        totals.saleType = plan;
        const dispensing::RegistrationResult registered = dispensing::registerLine(line, totals);
        if (registered.outcome != dispensing::RegistrationOutcome::Registered) {
            qWarning("second workstation: the line is not registered: %s", qPrintable(registered.message));
            return 4;
        }
        dispensing::NewSaveRequest r;
        r.operatorKey = SecondOperator;
        r.header.date = date;
        r.header.time = u"10:45:00"_s;
        r.header.savedBy = SecondOperator;
        r.header.compactDate = QString(date).remove(QLatin1Char('/'));
        r.header.saleType = plan;
        r.header.firstName = u"SARA"_s;
        r.header.familyName = SaleFamily;
        r.header.serial = u"0012345679"_s;
        r.header.goodsTotal = Rials(2000);
        r.header.organisationShare = Rials(1800);
        r.header.insuredShare = Rials(200);
        r.header.sharesTotal = Rials(2000);
        r.header.grandTotal = Rials(2000);
        r.header.discount = Rials(0);
        r.header.freePart = Rials(0);
        r.header.payable = Rials(200);
        r.header.paymentLetter = u"-"_s;
        const dispensing::SaveResult saved = dispensing::saveNewPrescription(r);
        if (saved.outcome != dispensing::SaveOutcome::Saved) {
            qWarning("second workstation: the sale is not saved: %s", qPrintable(saved.message));
            return 5;
        }
        return 0;
    });
}
TARVAN_CHILD("second-workstation-sells", secondWorkstationSells)

// The second workstation's settings file: the [database] section the README gives a
// workstation, naming the first workstation's database, and its own computer name.
QString secondSettings(const QTemporaryDir &dir)
{
    const QSettings first(qEnvironmentVariable("TARVAN_SETTINGS"), QSettings::IniFormat);
    const QString path = dir.filePath(u"tarvan.ini"_s);
    QSettings second(path, QSettings::IniFormat);
    for (const char *key : {"database/driver", "database/host", "database/port", "database/name", "database/user",
                            "database/schema"})
        second.setValue(QLatin1String(key), first.value(QLatin1String(key)));
    second.setValue(u"workstation/computerName"_s, u"reception-2"_s);
    second.sync();
    return path;
}

// Runs the second workstation once for one of its tasks; its exit code (-1 when it did not
// finish).
int runSecondTask(const QString &task, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QCoreApplication::applicationFilePath(), QStringList{u"--child"_s, task} + args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
}

int runSecond(const QString &settings, const QString &first, const QString &family, const QString &date)
{
    return runSecondTask(u"second-workstation-admits"_s, {settings, first, family, date});
}

// Whether a grid of the window shows a cell with this text.
bool gridShows(QWidget *window, const char *grid, const QString &text)
{
    auto *view = qobject_cast<QAbstractItemView *>(control(window, QLatin1String(grid)));
    if (!view || !view->isVisible())
        return false;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        for (int column = 0; column < view->model()->columnCount(); ++column)
            if (view->model()->index(row, column).data().toString().trimmed() == text)
                return true;
    return false;
}

// The hospital window (F9) with its browser of sheets (F5) open, as the main window opens
// it; nullptr when a step fails.
QWidget *openHospitalBrowser(ProgramRun &run)
{
    if (!pressKey(Qt::Key_F9))
        return nullptr;
    QWidget *hospital = topWindow("TForm38");
    if (!run.activate(hospital, u"F9 does not bring the hospital window"_s) || !pressKey(Qt::Key_F5))
        return nullptr;
    if (!QTest::qWaitFor([&] { return control(hospital, u"DBGrid3"_s)->isVisible(); }, 5000)) {
        run.check(false, u"F5 does not show the hospital's sheets"_s);
        return nullptr;
    }
    return hospital;
}

// In the hospital window with its browser open: whether the browser's sheets and then the
// admission screen's stays (F9, Shift+F4) come to show the family name as `expected`;
// leaves the window by its keys afterwards (F9 closes the admission screen, F9 the window).
bool hospitalListsShow(ProgramRun &run, QWidget *hospital, const QString &family, bool expected)
{
    const auto shows = [&](const char *grid) {
        return QTest::qWaitFor([&] { return gridShows(hospital, grid, family) == expected; }, expected ? 5000 : 500);
    };
    const QString told = expected ? u"does not list the other workstation's "_s : u"of a fresh hospital lists a "_s;
    bool listed = run.check(shows("DBGrid3"), u"the browser "_s + told + u"sheet"_s);
    run.step(expected ? u"other-workstation-sheet-listed"_s : u"hospital-sheets-before"_s);
    if (!pressKey(Qt::Key_F9) || !QTest::qWaitFor([&] { return !control(hospital, u"DBGrid3"_s)->isVisible(); }, 5000))
        return run.check(false, u"F9 does not close the hospital's browser"_s);
    if (!pressKey(Qt::Key_F4, Qt::ShiftModifier)
        || !QTest::qWaitFor([&] { return control(hospital, u"DBGrid8"_s)->isVisible(); }, 5000))
        return run.check(false, u"Shift+F4 does not show the hospital's stays"_s);
    listed = run.check(shows("DBGrid8"), u"the admission screen "_s + told + u"stay"_s) && listed;
    run.step(expected ? u"other-workstation-stay-listed"_s : u"hospital-stays-before"_s);
    if (!pressKey(Qt::Key_F9) || !QTest::qWaitFor([&] { return !control(hospital, u"DBGrid8"_s)->isVisible(); }, 5000))
        return run.check(false, u"F9 does not close the admission screen"_s);
    if (!pressKey(Qt::Key_F9) || !QTest::qWaitFor([&] { return !hospital->isVisible(); }, 5000))
        return run.check(false, u"F9 does not leave the hospital window"_s);
    return run.activate(topWindow("TForm1"), u"the main window does not come back after the hospital"_s) && listed;
}

// Opens the cash box (F6) from the main window; nullptr when it does not come.
QWidget *openCashBox(ProgramRun &run)
{
    if (!pressKey(Qt::Key_F6))
        return nullptr;
    QWidget *cashBox = topWindow("TForm53");
    return run.activate(cashBox, u"F6 does not bring the cash box"_s) ? cashBox : nullptr;
}

// Leaves the cash box by F9, back at the main window.
bool leaveCashBox(ProgramRun &run, QWidget *cashBox)
{
    if (!pressKey(Qt::Key_F9) || !QTest::qWaitFor([&] { return !cashBox->isVisible(); }, 5000))
        return run.check(false, u"F9 does not leave the cash box"_s);
    return run.activate(topWindow("TForm1"), u"the main window does not come back after the cash box"_s);
}

// Whether the reception's day list shows a row with this family name.
bool listed(QWidget *reception, const QString &family)
{
    auto *grid = qobject_cast<QTableView *>(control(reception, u"DBGrid4"_s));
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            if (grid->model()->index(row, column).data().toString() == family)
                return true;
    return false;
}

void twoWorkstations()
{
    const auto started = startAsFirstManager(Engine::PostgreSQL, u"fresh-two-workstations"_s, {{u"site/siteMode"_s, true}});
    if (!started)
        return;
    ProgramRun &run = *started;
    QWidget *main = topWindow("TForm1");

    // Workstation 1: the code, the staff list and an admission, by keys.
    if (!setAccessCodeByKeys(run, ClinicAccessCode))
        return;
    QWidget *r = openReceptionByClick(run);
    QVERIFY(r);
    if (!addStaffByKeys(run, r, ClinicAccessCode, {Doctor}) || !admitByKeys(run, r, DoctorCode, Amount, 1))
        return;
    QTRY_COMPARE(rows(r, "DBGrid4"), 1);
    const QString date = box(r, "Edit2")->text();
    run.step(u"first-admission"_s);
    QVERIFY(pressKey(Qt::Key_Escape));
    QTRY_VERIFY(!r->isVisible());
    QVERIFY(run.activate(main, u"the main window does not come back after the reception"_s));

    // Workstation 2 admits a patient to the same doctor.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString settings = secondSettings(dir);
    QCOMPARE(runSecond(settings, u"مينا"_s, u"کريمي"_s, date), 0);

    // Workstation 1 opens its reception again: the other workstation's admission is listed.
    r = openReceptionByClick(run);
    QVERIFY(r);
    QTRY_COMPARE(rows(r, "DBGrid4"), 2);
    QVERIFY(run.check(listed(r, u"کريمي"_s), u"the other workstation's admission is not in the day list"_s));
    run.step(u"other-workstation-listed"_s);

    // Workstation 2 admits again while the reception is open: shown again, the reception
    // lists it too.
    QCOMPARE(runSecond(settings, u"رضا"_s, u"نادري"_s, date), 0);
    QVERIFY(pressKey(Qt::Key_Escape));
    QTRY_VERIFY(!r->isVisible());
    QVERIFY(run.activate(main, u"the main window does not come back after the reception"_s));
    r = openReceptionByClick(run);
    QVERIFY(r);
    QTRY_COMPARE(rows(r, "DBGrid4"), 3);
    QVERIFY(run.check(listed(r, u"نادري"_s), u"the reception shown again lacks the other workstation's admission"_s));
    run.step(u"listed-again"_s);
    QVERIFY(pressKey(Qt::Key_Escape));
    QTRY_VERIFY(!r->isVisible());
    QVERIFY(run.activate(main, u"the main window does not come back after the reception"_s));

    // The hospital's browser and the cash box, first seen before the other workstation has
    // saved anything there.
    QWidget *hospital = openHospitalBrowser(run);
    QVERIFY(hospital);
    QVERIFY(hospitalListsShow(run, hospital, HospitalFamily, false));
    QWidget *cashBox = openCashBox(run);
    QVERIFY(cashBox);
    QVERIFY(run.check(!gridShows(cashBox, "DBGrid3", SaleFamily), u"a fresh cash box queues a sale"_s));
    run.step(u"cash-box-before"_s);
    QVERIFY(leaveCashBox(run, cashBox));

    // Workstation 2 posts a ward sheet and saves a counter sale.
    QCOMPARE(runSecondTask(u"second-workstation-posts-sheet"_s, {settings, date}), 0);
    QCOMPARE(runSecondTask(u"second-workstation-sells"_s, {settings, date}), 0);

    // Shown again, the hospital's browser lists the other workstation's sheet and its
    // admission screen the stay...
    hospital = openHospitalBrowser(run);
    QVERIFY(hospital);
    QVERIFY(hospitalListsShow(run, hospital, HospitalFamily, true));
    // ...and the cash box queues its sale.
    cashBox = openCashBox(run);
    QVERIFY(cashBox);
    QTRY_VERIFY_WITH_TIMEOUT(gridShows(cashBox, "DBGrid3", SaleFamily), 5000);
    run.step(u"other-workstation-sale-queued"_s);
    QVERIFY(leaveCashBox(run, cashBox));
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class FreshTwoWorkstationsJourney : public QObject
{
    Q_OBJECT

private slots:
    void otherWorkstationsSavesAreListed()
    {
        if (!journeyPostgresNamed())
            return;
        fresh_two_workstations_journey_test::twoWorkstations();
    }
};

TARVAN_TEST(FreshTwoWorkstationsJourney)

} // namespace fresh_two_workstations_journey_test
} // namespace

#include "fresh_two_workstations_journey_test.moc"
