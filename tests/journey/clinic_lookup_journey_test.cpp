// SPDX-License-Identifier: GPL-3.0-or-later
// The clinic reception's look-ups from the program's start in site mode: a family found by
// its personnel number, a member taken into the entry strip by Enter, a doctor searched by
// family name and picked, then the referral letters by "E": an age "3.5" refused with a
// message and nothing stored, a letter registered, searched by the day's dates and printed
// from the viewer (a PDF file, its path told, where there is no printer), and "بازگشت" back
// to the reception. Keys and clicks only.
#include "../clinic/insured_fixture.h"
#include "clinic/clinic_staff.h"
#include "clinic/referral_letters.h"
#include "db/database.h"
#include "journey_support.h"
#include "test_helpers.h"
#include "shell/session.h"
#include "test_registry.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace clinic_lookup_journey_test {

using namespace tarvan;
using namespace tarvan::test;
using namespace tarvan::test::insured_register;

const QString DoctorFirst = QStringLiteral(u"كريم");
const QString DoctorLast = QStringLiteral(u"رضايي");
const QString Kind = QStringLiteral(u"معرفي به متخصص");
const QString Booklet = QStringLiteral("445566");

void addLookupData()
{
    addInsuredRegister();
    clinic::saveStaffRow({0, DoctorFirst, DoctorLast, QStringLiteral(u"عمومي"), QStringLiteral("45000"),
                          QStringLiteral(u"پزشک عمومي"), QStringLiteral("12"), QStringLiteral("M-1")},
                         QStringLiteral("4711"));
    clinic::saveStaffRow({0, QStringLiteral(u"مريم"), QStringLiteral(u"حسيني"), QStringLiteral(u"اطفال"),
                          QStringLiteral("60000"), QStringLiteral(u"اطفال"), {}, {}},
                         QStringLiteral("5150"));
    clinic::savePickRow(clinic::PickList::Kinds, {0, Kind});
    clinic::savePickRow(clinic::PickList::Centres, {0, QStringLiteral(u"بيمارستان امام")});
    clinic::savePickRow(clinic::PickList::Specialties, {0, QStringLiteral(u"قلب و عروق")});
}

qint64 letters()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"PZ4\"")).toLongLong();
}

QString text(QWidget *window, const char *name)
{
    return qobject_cast<QLineEdit *>(control(window, QString::fromLatin1(name)))->text();
}

bool replaceText(QWidget *box, const QString &typed)
{
    return clickReaches(box) && pressKey(Qt::Key_A, Qt::ControlModifier) && pressKey(Qt::Key_Backspace)
        && typeText(typed);
}

// A masked date box typed from its start.
bool typeDate(QWidget *box, const QString &digits)
{
    return replaceText(box, QString()) && pressKey(Qt::Key_Home) && typeText(digits);
}

void lookUpAndRefer(Engine engine)
{
    const auto started = startAsFirstManager(engine, QStringLiteral("clinic-lookup-%1").arg(engine == Engine::SQLite ? "sqlite" : "postgresql"),
                                             {{QStringLiteral("site/siteMode"), true}});
    if (!started)
        return;
    ProgramRun &run = *started;
    addLookupData();

    // The reception by the main window's clinic button.
    QWidget *main = topWindow("TForm1");
    QWidget *clinicButton = control(main, QStringLiteral("Button12"));
    JOURNEY_REACH(run, clinicButton, QStringLiteral("the clinic button cannot be reached"));
    QVERIFY(clickReaches(clinicButton));
    QWidget *r = topWindow("TForm97");
    QVERIFY(r);
    QVERIFY(run.activate(r, QStringLiteral("the reception is not activated when opened")));
    QVERIFY(run.fitsOnScreen(r, QStringLiteral("the reception is not inside the screen")));

    // The family by personnel number and Enter: four members, the grid takes the focus.
    QVERIFY(replaceText(control(r, QStringLiteral("Edit1")), RetiredFamily));
    QVERIFY(pressKey(Qt::Key_Return));
    auto *family = qobject_cast<QTableView *>(control(r, QStringLiteral("DBGrid1")));
    QTRY_COMPARE(family->model()->rowCount(), 4);
    QCOMPARE(QApplication::focusWidget(), family);
    run.step(QStringLiteral("family-listed"));

    // The spouse (second row) taken into the entry strip by Enter, a retired contract family.
    QVERIFY(pressKey(Qt::Key_Down));
    QVERIFY(pressKey(Qt::Key_Return));
    QCOMPARE(text(r, "Edit6"), QStringLiteral("**") + Spouse);
    QCOMPARE(text(r, "Edit7"), FamilyName);
    QCOMPARE(text(r, "Edit5"), RetiredFamily);
    QCOMPARE(text(r, "Edit19"), QStringLiteral("-"));
    QCOMPARE(QApplication::focusWidget(), control(r, QStringLiteral("Edit34")));
    run.step(QStringLiteral("member-copied"));

    // The doctor by the first letters of the family name, picked from the list by Enter.
    QVERIFY(pressKey(Qt::Key_F2));
    QWidget *staffPanel = control(r, QStringLiteral("Panel5"));
    QTRY_VERIFY(staffPanel->isVisible());
    QVERIFY(clickReaches(control(r, QStringLiteral("Edit22"))));
    QVERIFY(typeText(QStringLiteral(u"رضا")));
    auto *doctors = qobject_cast<QTableView *>(control(r, QStringLiteral("DBGrid3")));
    QTRY_COMPARE(doctors->model()->rowCount(), 1);
    run.step(QStringLiteral("doctor-found"));
    QVERIFY(pressKey(Qt::Key_Return));
    QCOMPARE(QApplication::focusWidget(), doctors);
    QVERIFY(pressKey(Qt::Key_Return));
    QCOMPARE(text(r, "Edit13"), DoctorFirst);
    QCOMPARE(text(r, "Edit23"), DoctorLast);
    QCOMPARE(text(r, "Edit38"), QStringLiteral("12"));
    QCOMPARE(text(r, "Edit15"), QStringLiteral("0"));
    QTRY_VERIFY(staffPanel->isHidden());
    run.step(QStringLiteral("doctor-picked"));

    // "E": the referral window inside the screen, the reception disabled behind it.
    QVERIFY(clickReaches(control(r, QStringLiteral("Button25"))));
    QWidget *referral = topWindow("TForm104");
    QVERIFY(referral);
    QVERIFY(run.activate(referral, QStringLiteral("the referral window is not activated when opened")));
    QVERIFY(run.fitsOnScreen(referral, QStringLiteral("the referral window is not inside the screen")));
    QVERIFY(!r->isEnabled());
    run.step(QStringLiteral("referral-opened"));

    // An age that is no whole number: the Persian message, and no letter.
    QVERIFY(replaceText(control(referral, QStringLiteral("Edit3")), QStringLiteral(u"پريسا")));
    QVERIFY(replaceText(control(referral, QStringLiteral("Edit2")), Booklet));
    QVERIFY(replaceText(control(referral, QStringLiteral("Edit16")), QStringLiteral("3.5")));
    auto *kinds = qobject_cast<QTableView *>(control(referral, QStringLiteral("DBGrid1")));
    QVERIFY(clickRow(kinds, 0));
    QVERIFY(clickRow(qobject_cast<QTableView *>(control(referral, QStringLiteral("DBGrid2"))), 0, true));
    QVERIFY(clickRow(qobject_cast<QTableView *>(control(referral, QStringLiteral("DBGrid3"))), 0));
    QVERIFY(clickReaches(control(referral, QStringLiteral("Button6"))));
    QTRY_VERIFY(run.messages().texts().contains(clinic::referral_texts::AgeNotWhole));
    QCOMPARE(letters(), 0);
    QCOMPARE(text(referral, "Edit3"), QStringLiteral(u"پريسا"));
    run.step(QStringLiteral("age-refused"));

    // A whole age: the letter is stored and listed.
    QVERIFY(replaceText(control(referral, QStringLiteral("Edit16")), QStringLiteral("35")));
    QVERIFY(clickReaches(control(referral, QStringLiteral("Button6"))));
    QTRY_COMPARE(letters(), qint64(1));
    auto *list = qobject_cast<QTableView *>(control(referral, QStringLiteral("DBGrid4")));
    QTRY_COMPARE(list->model()->rowCount(), 1);
    QCOMPARE(db::scalar(QStringLiteral("SELECT \"CN\" FROM \"PZ4\"")).toLongLong(), 35);
    run.step(QStringLiteral("letter-registered"));

    // The search over today's date finds it by the booklet number.
    QString today = Session::instance().persianDate();
    today.remove(QLatin1Char('/'));
    QVERIFY(typeDate(control(referral, QStringLiteral("MaskEdit2")), today));
    QVERIFY(typeDate(control(referral, QStringLiteral("MaskEdit1")), today));
    QVERIFY(replaceText(control(referral, QStringLiteral("Edit2")), Booklet));
    QVERIFY(clickReaches(control(referral, QStringLiteral("Button3"))));
    QTRY_COMPARE(list->model()->rowCount(), 1);
    run.step(QStringLiteral("letter-found"));

    // The print panel, the report in the viewer, and its print button.
    QVERIFY(clickReaches(control(referral, QStringLiteral("Button4"))));
    QTRY_VERIFY(control(referral, QStringLiteral("Panel1"))->isVisible());
    QVERIFY(clickReaches(control(referral, QStringLiteral("Button8"))));
    QWidget *viewer = topWindow("TForm70");
    QVERIFY(viewer);
    QVERIFY(run.activate(viewer, QStringLiteral("the report viewer is not activated")));
    run.step(QStringLiteral("report-shown"));
    run.messages().takeTexts();
    QVERIFY(clickReaches(control(viewer, QStringLiteral("PrintButton"))));
    QVERIFY2(QPrinterInfo::defaultPrinter().isNull(), "the journey expects a machine without a printer");
    QTRY_VERIFY(!run.messages().texts().filter(QStringLiteral(".pdf")).isEmpty());
    const QString told = run.messages().texts().filter(QStringLiteral(".pdf")).constFirst();
    const QString pdf = pathToldIn(told);
    QVERIFY2(QFile::exists(pdf), qPrintable(told));
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext is needed");
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(30000));
    const QString printed = QString::fromUtf8(reader.readAllStandardOutput());
    QVERIFY2(printed.contains(Booklet), qPrintable(printed));
    QVERIFY2(printed.contains(Session::instance().persianDate()), qPrintable(printed));
    QFile::remove(pdf);
    QVERIFY(pressKey(Qt::Key_Escape));
    QTRY_VERIFY(!viewer->isVisible());
    QVERIFY(activateAfterClose(referral));

    // "بازگشت": the referral window leaves and the reception works again.
    QVERIFY(clickReaches(control(referral, QStringLiteral("Button1"))));
    QTRY_VERIFY(!referral->isVisible());
    QTRY_VERIFY(r->isEnabled());
    QVERIFY(activateAfterClose(r));
    run.step(QStringLiteral("back-in-reception"));
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class ClinicLookupJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void lookUpAndRefer() { clinic_lookup_journey_test::lookUpAndRefer(Engine::SQLite); }
};

class ClinicLookupPostgresJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void lookUpAndRefer()
    {
        if (!journeyPostgresNamed())
            return;
        clinic_lookup_journey_test::lookUpAndRefer(Engine::PostgreSQL);
    }
};

TARVAN_TEST(ClinicLookupJourneyTest)
TARVAN_TEST(ClinicLookupPostgresJourneyTest)

} // namespace clinic_lookup_journey_test
} // namespace

#include "clinic_lookup_journey_test.moc"
