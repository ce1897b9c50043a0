// SPDX-License-Identifier: GPL-3.0-or-later
// The service browser's two reports from a fresh database in site mode, through the windows
// only: the dentist-manager sets up her clinic, admits a patient and saves a service at the
// counter as its own journey does; in the counter's browser, F2 opens the report panel, and
// "گزارش ويزيت" and "گزارش دوره" each show their report, which is printed to a PDF and read
// back: Persian headings, right to left, each value under its heading.
#include "../hospital/printed_lines.h"
#include "clinic/service_texts.h"
#include "fresh_clinic_steps.h"
#include "fresh_service_counter_steps.h"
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

using namespace tarvan::test::service_counter;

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
                {Service, ServicePrice, u"تعداد نسخه"_s, service_counter::DentistGroup},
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
