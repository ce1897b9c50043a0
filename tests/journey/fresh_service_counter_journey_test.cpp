// SPDX-License-Identifier: GPL-3.0-or-later
// A new dental clinic's service counter from a fresh database in site mode, through the
// windows only, as the README's clinic section walks it: the manager, who is also the
// clinic's dentist, first finds the "دندانپزشک" button refusing with the reason and the place
// to mend it; she sets the access code (F7, F4), puts herself on the reception's staff list
// with the dentist group and a council number, admits a patient to herself, joins the work
// group by the main window's "گروه کاري" and its "ثبت"; the counter then opens on the patient,
// a service is priced in its price list, a line is added and saved (F1) and the counter's
// browser finds the saved prescription.
#include "clinic/service_texts.h"
#include "fresh_clinic_steps.h"
#include "fresh_service_counter_steps.h"
#include "test_registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace fresh_service_counter_journey_test {

using namespace Qt::StringLiterals;
using namespace tarvan;
using namespace tarvan::test;

using namespace tarvan::test::service_counter;

void freshServiceCounter(Engine engine)
{
    const auto started = startAsFirstManager(engine, u"fresh-counter-%1"_s.arg(engine == Engine::SQLite ? "sqlite" : "postgresql"),
                                             {{u"site/siteMode"_s, true}});
    if (!started)
        return;
    ProgramRun &run = *started;
    QWidget *c = nullptr;
    savedAtCounter(run, c);
    if (!c)
        return;

    // The counter's browser finds the saved prescription.
    QVERIFY(clickReaches(control(c, u"Button11"_s)));
    QWidget *b = topWindow("TForm100");
    QVERIFY(b && run.activate(b, u"the browser is not activated when opened"_s));
    QVERIFY(run.fitsOnScreen(b, u"the browser is larger than the screen"_s));
    QCOMPARE(box(b, "Edit1")->text(), u"1"_s);
    run.step(u"found-in-browser"_s);
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class FreshServiceCounterJourney : public QObject
{
    Q_OBJECT

private slots:
    void newClinicPricesAndSavesAService() { fresh_service_counter_journey_test::freshServiceCounter(Engine::SQLite); }
};

class FreshServiceCounterPostgresJourney : public QObject
{
    Q_OBJECT

private slots:
    void newClinicPricesAndSavesAService()
    {
        if (!journeyPostgresNamed())
            return;
        fresh_service_counter_journey_test::freshServiceCounter(Engine::PostgreSQL);
    }
};

TARVAN_TEST(FreshServiceCounterJourney)
TARVAN_TEST(FreshServiceCounterPostgresJourney)

} // namespace fresh_service_counter_journey_test
} // namespace

#include "fresh_service_counter_journey_test.moc"
