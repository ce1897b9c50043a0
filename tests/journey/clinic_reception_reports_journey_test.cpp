// SPDX-License-Identifier: GPL-3.0-or-later
// The reception's reports and prints from the program's start in site mode: the report panel
// by F8 with its date boxes, a list, "گزارش" with a choice showing the viewer, F4 printing the
// queue-number sheet (a PDF and its path without a printer), the booklet-notes panel stored by
// its buttons, and a birth date without four leading digits refused, by keys and clicks only.
#include "../clinic/insured_fixture.h"
#include "clinic/person_details.h"
#include "db/database.h"
#include "reporting/fallback_pdf.h"
#include "journey_support.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace clinic_reception_reports_journey_test {

using namespace tarvan;
using namespace tarvan::test;

const QString BadBirthFamily = QStringLiteral("9901");

void addAdmissions()
{
    for (const auto &[date, doctor] : {std::pair{QStringLiteral("1402/12/01"), QStringLiteral(u"رضايي")},
                                       std::pair{QStringLiteral("1402/12/10"), QStringLiteral(u"حسيني")},
                                       std::pair{QStringLiteral("1402/12/20"), QStringLiteral(u"رضايي")}})
        db::exec(QStringLiteral("INSERT INTO \"PPDARMANGAH\" (\"TRIKHP\", \"NAMEPZ\", \"NAMEPZB\", \"NUMBERPZ\", "
                                "\"NAMEBEMAR\", \"NAMEBEMARB\", \"NOF\") VALUES (?, ?, ?, 1, ?, ?, ?)"),
                 {date, QStringLiteral(u"كريم"), doctor, QStringLiteral(u"سارا"), QStringLiteral(u"محمدي"),
                  QStringLiteral(u"خدمات درماني")});
    insured_register::addInsuredRegister();
    insured_register::addPerson(QStringLiteral("{P-0041}"), BadBirthFamily, 1, QStringLiteral(u"ناصر"), 0, 999);
    insured_register::addEmployment(QStringLiteral("{P-0041}"), 20, 1, 5, 7, 1);
}

QString text(QWidget *window, const char *name)
{
    return qobject_cast<QLineEdit *>(control(window, QString::fromLatin1(name)))->text();
}

bool typeDate(QWidget *window, const char *box, const QString &digits)
{
    return clickReaches(control(window, QString::fromLatin1(box))) && pressKey(Qt::Key_Home) && typeText(digits);
}

bool lookUp(QWidget *r, const QString &number)
{
    return clickReaches(control(r, QStringLiteral("Edit1"))) && pressKey(Qt::Key_A, Qt::ControlModifier)
           && typeText(number) && pressKey(Qt::Key_Return);
}

void reportsAndPrints(Engine engine)
{
    // The user the booklet-notes button is shown for.
    const auto started = startAsFirstManager(engine,
                                             QStringLiteral("clinic-reception-reports-%1").arg(engine == Engine::SQLite ? "sqlite" : "postgresql"),
                                             {{QStringLiteral("site/siteMode"), true}}, QStringLiteral("qzx"), QStringLiteral("ramz1403"));
    if (!started)
        return;
    ProgramRun &run = *started;
    addAdmissions();
    QWidget *main = topWindow("TForm1");
    QVERIFY(clickReaches(control(main, QStringLiteral("Button12"))));
    QWidget *r = topWindow("TForm97");
    QVERIFY(r && run.activate(r, QStringLiteral("the reception is not activated when opened")));
    QVERIFY(run.fitsOnScreen(r, QStringLiteral("the reception leaves the screen")));
    const QString today = text(r, "Edit2");
    QCOMPARE(today.size(), 10);

    // F8: the panel with the working date in both boxes; Enter copies the first to the last.
    QVERIFY(pressKey(Qt::Key_F8));
    QWidget *panel = control(r, QStringLiteral("Panel6"));
    QTRY_VERIFY(panel->isVisible());
    QCOMPARE(text(r, "MaskEdit1"), today);
    QVERIFY(typeDate(r, "MaskEdit2", QStringLiteral("14021201")));
    QVERIFY(pressKey(Qt::Key_Return));
    QCOMPARE(text(r, "MaskEdit1"), QStringLiteral("1402/12/01"));
    QVERIFY(typeDate(r, "MaskEdit1", QStringLiteral("14021215")));
    QVERIFY(clickReaches(control(r, QStringLiteral("Button5"))));
    auto *list = qobject_cast<QTableView *>(control(r, QStringLiteral("DBGrid4")));
    QTRY_COMPARE(list->model()->rowCount(), 2);
    QCOMPARE(text(r, "Edit26"), QStringLiteral("2"));
    run.step(QStringLiteral("listed"));

    // "گزارش" with a choice: the viewer with the list and its header.
    QVERIFY(clickReaches(control(r, QStringLiteral("RadioButton1"))));
    QVERIFY(clickReaches(control(r, QStringLiteral("Button10"))));
    QWidget *viewer = topWindow("TForm70");
    QVERIFY2(viewer && waitActive(viewer), "the viewer does not show the report");
    QVERIFY(run.fitsOnScreen(viewer, QStringLiteral("the viewer leaves the screen")));
    run.step(QStringLiteral("report-shown"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT \"TAREKH1\" FROM \"PPRIN1\"")).toString(), QStringLiteral("1402/12/01"));
    QVERIFY(pressKey(Qt::Key_Escape));
    QVERIFY(activateAfterClose(r));

    // F9 closes the panel; F4 prints the current admission's queue-number sheet.
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(!panel->isVisible());
    QVERIFY(r->isVisible());
    const int toldBefore = int(run.messages().texts().size());
    QVERIFY(pressKey(Qt::Key_F4));
    QTRY_VERIFY(run.messages().texts().size() > toldBefore);
    const QString told = run.messages().texts().last();
    QVERIFY2(told == reporting::noPrinterMessage(pathToldIn(told)) && pathToldIn(told).endsWith(QStringLiteral(".pdf")),
             qPrintable(told));
    QVERIFY(QFile::remove(pathToldIn(told)));
    const QStringList faults = run.messages().takeFaults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"PPRIN2\"")).toInt(), 1);
    run.step(QStringLiteral("queue-number-printed"));

    // The booklet notes of a looked-up member, by the panel's buttons.
    QVERIFY(lookUp(r, insured_register::RetiredFamily));
    QTRY_COMPARE(text(r, "Edit35"), QStringLiteral(u"بازنشسته"));
    QCOMPARE(text(r, "Edit4"), QString::number(today.left(4).toInt() - 1340)); // born in 1340
    QVERIFY(clickReaches(control(r, QStringLiteral("Button28"))));
    QTRY_VERIFY(control(r, QStringLiteral("Panel10"))->isVisible());
    QVERIFY(typeDate(r, "MaskEdit4", QStringLiteral("14030631")));
    QVERIFY(clickAndType(control(r, QStringLiteral("Memo2")), QStringLiteral(u"تمديد")));
    QVERIFY(clickReaches(control(r, QStringLiteral("Button30"))));
    QTRY_COMPARE(db::scalar(QStringLiteral("SELECT \"TOZEHAT\" FROM \"PMHALI\"")).toString(), QStringLiteral(u"تمديد"));
    QCOMPARE(text(r, "DBEdit31"), QStringLiteral("1403/06/31"));
    run.step(QStringLiteral("booklet-notes"));
    QVERIFY(clickReaches(control(r, QStringLiteral("Button29"))));

    // A birth date without four leading digits: a Persian message, and no age.
    QVERIFY(lookUp(r, BadBirthFamily));
    QTRY_VERIFY(run.messages().texts().contains(clinic::person_texts::AgeNotReadable));
    QTRY_VERIFY(text(r, "Edit4").isEmpty());
    run.step(QStringLiteral("age-refused"));
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class ClinicReceptionReportsJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void reportsAndPrints() { clinic_reception_reports_journey_test::reportsAndPrints(Engine::SQLite); }
};

class ClinicReceptionReportsPostgresJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void reportsAndPrints()
    {
        if (!journeyPostgresNamed())
            return;
        clinic_reception_reports_journey_test::reportsAndPrints(Engine::PostgreSQL);
    }
};

TARVAN_TEST(ClinicReceptionReportsJourneyTest)
TARVAN_TEST(ClinicReceptionReportsPostgresJourneyTest)

} // namespace clinic_reception_reports_journey_test
} // namespace

#include "clinic_reception_reports_journey_test.moc"
