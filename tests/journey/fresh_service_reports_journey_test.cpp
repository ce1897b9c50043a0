// SPDX-License-Identifier: GPL-3.0-or-later
// The service browser's two reports from a fresh database in site mode, through the windows
// only: the dentist-manager sets up her clinic, admits a patient and saves a service at the
// counter as its own journey does; in the counter's browser, F2 opens the report panel, and
// "گزارش ويزيت" and "گزارش دوره" each show their report, which is printed to a PDF and read
// back: Persian headings, right to left, each value under its heading.
#include "../hospital/printed_lines.h"
#include "clinic/service_texts.h"
#include "fresh_clinic_steps.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "told_path.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace fresh_service_reports_journey_test {

using namespace Qt::StringLiterals;
using namespace tarvan;
using namespace tarvan::test;

const QString DentistGroup = service_texts::DentistGroup;
const QString CouncilNumber = u"33445"_s;
const QString PersonalCode = u"6120"_s;
const QString VisitFee = u"90000"_s;
const QString Service = u"ترميم دندان"_s;
const QString ServicePrice = u"250000"_s;

const StaffEntry Dentist{u"دندانپزشک"_s, VisitFee, ManagerLastName, ManagerName, PersonalCode, CouncilNumber};

// A fresh clinic up to a saved service prescription, as the counter journey walks it:
// `counter` is set to the counter, active, once every step held.
void savedAtCounter(ProgramRun &run, QWidget *&counter)
{
    QWidget *main = topWindow("TForm1");

    // Before anything is registered the button refuses, readably, and says where to go.
    QWidget *dentistButton = control(main, u"Button14"_s);
    JOURNEY_REACH(run, dentistButton, u"the main window's \"دندانپزشک\" cannot be reached"_s);
    QVERIFY(clickReaches(dentistButton));
    const QString refusal = toldContaining(run, u"اعتبارسنجي"_s);
    QVERIFY2(refusal.contains(u"نام دکتر دندانپزشک اعتبارسنجي نمي شود."_s), qPrintable(refusal));
    QVERIFY2(refusal.contains(u"«%1 %2»"_s.arg(ManagerName, ManagerLastName)), qPrintable(refusal));
    QVERIFY2(refusal.contains(u"«گروه کاري»"_s) && !refusal.contains(u"تماس بگيريد"_s), qPrintable(refusal));
    QVERIFY(!topWindow("TForm98") || !topWindow("TForm98")->isVisible());
    run.step(u"counter-refused"_s);

    // The staff list: the dentist with her council number; a patient admitted to her.
    if (!setAccessCodeByKeys(run, ClinicAccessCode))
        return;
    QWidget *r = openReceptionByClick(run);
    QVERIFY(r);
    if (!addStaffByKeys(run, r, ClinicAccessCode, {Dentist}, DentistGroup)
        || !admitByKeys(run, r, PersonalCode, VisitFee, 1, ManagerLastName))
        return;
    run.step(u"admitted"_s);
    QVERIFY(pressKey(Qt::Key_Escape));
    QTRY_VERIFY(!r->isVisible());
    QVERIFY(run.activate(main, u"the main window does not come back after the reception"_s));

    // The main window's "گروه کاري": her user and the dentist group shown, "ثبت" files her.
    QVERIFY(clickReaches(control(main, u"Button24"_s)));
    QWidget *browser = control(main, u"Panel4"_s);
    JOURNEY_REACH(run, browser, u"\"گروه کاري\" does not show the work-group browser"_s);
    QCOMPARE(box(main, "DBEdit8")->text(), ManagerName);
    QCOMPARE(box(main, "DBEdit12")->text(), DentistGroup);
    QWidget *file = control(main, u"Button35"_s);
    JOURNEY_REACH(run, file, u"the browser's \"ثبت\" cannot be reached"_s);
    QVERIFY(clickReaches(file));
    const QString filed = toldContaining(run, CouncilNumber);
    QVERIFY2(filed.contains(u"ثبت شد"_s) && filed.contains(DentistGroup), qPrintable(run.messages().texts().join(u" | "_s)));
    QTRY_COMPARE(rows(main, "DBGrid1"), 1);
    run.step(u"work-group-filed"_s);
    // Filing her twice is refused with the reason.
    QVERIFY(clickReaches(file));
    QVERIFY(!toldContaining(run, u"پيش از اين"_s).isEmpty());
    QCOMPARE(rows(main, "DBGrid1"), 1);
    QWidget *back = control(main, u"Button33"_s);
    QCOMPARE(qobject_cast<QPushButton *>(back)->text(), u"بازگشت"_s);
    QVERIFY(clickReaches(back));
    QTRY_VERIFY(!browser->isVisible());

    // The counter opens on her patient of today.
    QWidget *c = openFromMain(run, u"Button14"_s, u"دندانپزشک"_s, "TForm98");
    QVERIFY(c);
    auto *admissions = qobject_cast<QTableView *>(control(c, u"DBGrid11"_s));
    QVERIFY(run.check(admissions->model()->rowCount() == 1, u"the counter does not list the dentist's patient"_s));
    QCOMPARE(box(c, "Edit4")->text(), DentistGroup);
    run.step(u"counter-opened"_s);
    QVERIFY(clickRow(admissions, 0, true));
    QCOMPARE(box(c, "Edit9")->text(), PatientName);
    QCOMPARE(box(c, "Edit54")->text(), PatientLastName);

    // A line without a service says where the service comes from.
    QVERIFY(clickReaches(control(c, u"Button2"_s)));
    QTRY_VERIFY(run.messages().texts().contains(service_texts::NoServicePicked));

    // The price list starts empty: "ثبت نام کالا/خدمات" opens the list with its entry panel.
    QVERIFY(clickReaches(control(c, u"Button8"_s)));
    QWidget *entry = control(c, u"Panel7"_s);
    JOURNEY_REACH(run, entry, u"\"ثبت نام کالا/خدمات\" shows no entry panel"_s);
    QCOMPARE(rows(c, "DBGrid9"), 0);
    QCOMPARE(box(c, "DBEdit10")->text(), DentistGroup);
    QVERIFY(clickAndType(control(c, u"Edit37"_s), Service));
    QVERIFY(clickAndType(control(c, u"Edit38"_s), ServicePrice));
    run.step(u"service-typed"_s);
    QVERIFY(clickReaches(control(c, u"Button5"_s)));
    QTRY_VERIFY(run.messages().texts().contains(service_texts::priceRowSavedText(Service, DentistGroup)));
    QTRY_COMPARE(rows(c, "DBGrid9"), 1);
    QVERIFY(clickReaches(control(c, u"Button9"_s)));
    QTRY_VERIFY(!entry->isVisible());

    // The service picked by a double click, the quantity's Enter adds the line.
    auto *services = qobject_cast<QTableView *>(control(c, u"DBGrid9"_s));
    QVERIFY(clickRow(services, 0, true));
    QVERIFY(run.check(waitFocus(control(c, u"Edit5"_s)), u"picking a service does not go on to the quantity"_s));
    QCOMPARE(box(c, "DBEdit2")->text(), Service);
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(rows(c, "DBGrid2"), 1);
    QCOMPARE(box(c, "Edit1")->text(), ServicePrice);
    run.step(u"line-added"_s);

    // F1 saves it and says so; the patient's boxes, age and sex included, start clean.
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_VERIFY(!toldContaining(run, u"نسخه خدمات شماره"_s).isEmpty());
    const QString saved = toldContaining(run, u"نسخه خدمات شماره"_s);
    QVERIFY2(saved.contains(PatientName) && saved.contains(PatientLastName), qPrintable(saved));
    for (const char *name : {"Edit9", "Edit54", "Edit36", "Edit40"})
        QVERIFY2(box(c, name)->text().isEmpty(), name);
    run.step(u"saved"_s);
    counter = c;
}

// In the browser: the report button `button` shows the viewer with `title`; its print goes to
// a PDF (no printer here) whose text holds `expected`, each word whole on a line, and whose
// headings come before their values in the line's reading order (right to left).
void printReport(ProgramRun &run, QWidget *browser, const char *button, const QString &title,
                 const QStringList &expected, const QString &shot)
{
    QVERIFY(waitActive(browser));
    QVERIFY(pressKey(Qt::Key_F2));
    QWidget *panel = control(browser, u"Panel7"_s);
    QTRY_VERIFY(panel->isVisible());
    settle(300);
    QVERIFY(clickReaches(control(browser, QString::fromLatin1(button))));
    QWidget *viewer = topWindow("TForm69");
    QVERIFY2(viewer && waitActive(viewer), qPrintable(u"the viewer does not show "_s + title + u": "_s
                                                      + run.messages().texts().join(u" | "_s)));
    QVERIFY(run.fitsOnScreen(viewer, u"the viewer leaves the screen"_s));
    run.step(shot + u"-shown"_s);
    const int before = int(run.messages().texts().size());
    QVERIFY(clickReaches(control(viewer, u"PrintButton"_s)));
    QTRY_VERIFY(run.messages().texts().size() > before);
    const QString pdf = pathToldIn(run.messages().texts().last());
    QVERIFY2(pdf.endsWith(u".pdf"_s), qPrintable(run.messages().texts().last()));
    const QStringList lines = printedLines(programOutput(u"pdftotext"_s, {pdf, u"-"_s}));
    QFile::remove(pdf);
    QStringList words{title};
    for (const QString &w : expected)
        words << w;
    for (QString &w : words)
        w.remove(u' ');
    const QStringList broken = brokenWords(lines, words);
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u", "_s) + u"\n"_s + lines.join(u"\n"_s)));
    run.step(shot + u"-printed"_s);
    QVERIFY(pressKey(Qt::Key_Escape));
    QVERIFY(activateAfterClose(browser));
    QVERIFY(run.check(browser->isActiveWindow(), u"the browser does not come back after the viewer"_s));
}

void freshServiceReports(Engine engine)
{
    const auto started = startAsFirstManager(engine, u"fresh-service-reports-%1"_s.arg(engine == Engine::SQLite ? "sqlite" : "postgresql"),
                                             {{u"site/siteMode"_s, true}});
    if (!started)
        return;
    ProgramRun &run = *started;
    QWidget *c = nullptr;
    savedAtCounter(run, c);
    if (!c)
        QFAIL("the counter did not save the service");

    QVERIFY(clickReaches(control(c, u"Button11"_s)));
    QWidget *b = topWindow("TForm100");
    QVERIFY(b && run.activate(b, u"the browser is not activated when opened"_s));
    QCOMPARE(box(b, "Edit1")->text(), u"1"_s);
    run.step(u"browser"_s);

    // The visit report: the patient, the service and its amount under their headings.
    printReport(run, b, "Button6", u"گزارش ويزيت"_s,
                {PatientName, PatientLastName, Service, ServicePrice, u"نام کالا/خدمات"_s, u"نام بيمار"_s},
                u"visit-report"_s);
    if (QTest::currentTestFailed())
        return;

    // The period report over typed dates (digits only, the slashes come by themselves): the
    // service's totals.
    QVERIFY(clickAndType(control(b, u"MaskEdit4"_s), u"13000101"_s));
    QCOMPARE(box(b, "MaskEdit4")->text(), u"1300/01/01"_s);
    QVERIFY(clickAndType(control(b, u"MaskEdit3"_s), u"15001229"_s));
    QCOMPARE(box(b, "MaskEdit3")->text(), u"1500/12/29"_s);
    QTRY_COMPARE(box(b, "Edit1")->text(), u"1"_s);
    run.step(u"dated"_s);
    printReport(run, b, "Button5", u"گزارش دوره"_s,
                {Service, ServicePrice, u"تعداد نسخه"_s, DentistGroup},
                u"period-report"_s);
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class FreshServiceReportsJourney : public QObject
{
    Q_OBJECT

private slots:
    void browserReportsPrint() { fresh_service_reports_journey_test::freshServiceReports(Engine::SQLite); }
};

class FreshServiceReportsPostgresJourney : public QObject
{
    Q_OBJECT

private slots:
    void browserReportsPrint()
    {
        if (!journeyPostgresNamed())
            return;
        fresh_service_reports_journey_test::freshServiceReports(Engine::PostgreSQL);
    }
};

TARVAN_TEST(FreshServiceReportsJourney)
TARVAN_TEST(FreshServiceReportsPostgresJourney)

} // namespace fresh_service_reports_journey_test
} // namespace

#include "fresh_service_reports_journey_test.moc"
