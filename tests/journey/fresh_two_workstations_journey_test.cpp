// SPDX-License-Identifier: GPL-3.0-or-later
// Two workstations of a clinic on one PostgreSQL database, from a fresh database: the first is
// the program driven by keys and clicks (the manager sets the access code, fills the staff
// list and admits a patient); the second is another process with its own settings file that
// names the same database as the README sets a workstation up, and admits patients through
// the program's own registration, as its reception's F1 does. The first workstation's day
// list shows the second's admissions each time its reception is shown again.
#include "clinic/admission_registration.h"
#include "clinic/clinic_staff.h"
#include "clinic/reception_lookups.h"
#include "db/database.h"
#include "fresh_clinic_steps.h"
#include "journey_support.h"
#include "test_registry.h"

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

// Runs the second workstation once; its exit code (-1 when it did not finish).
int runSecond(const QString &settings, const QString &first, const QString &family, const QString &date)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QCoreApplication::applicationFilePath(),
            {u"--child"_s, u"second-workstation-admits"_s, settings, first, family, date});
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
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
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class FreshTwoWorkstationsJourney : public QObject
{
    Q_OBJECT

private slots:
    void otherWorkstationsAdmissionsAreListed()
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
