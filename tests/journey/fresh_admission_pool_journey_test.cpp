// SPDX-License-Identifier: GPL-3.0-or-later
// A hospital's file-number pool filled while the admission screen is open, by keys and clicks
// only from a fresh database: the manager contracts an insurer (F5, Ins, Ctrl+Del), opens the
// admission (Shift+F4) and types a patient; F1 says the pool is empty. The installation then
// fills the pool as the README says, with the screen still open: F1 now admits with the
// pool's first number, and the box shows the next one. An F1 with the patient's boxes empty
// names the boxes it needs.
#include "db/database.h"
#include "fresh_clinic_steps.h"
#include "hospital/stays.h"
#include "journey_support.h"
#include "test_registry.h"

#include <QLineEdit>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace fresh_admission_pool_journey_test {

using namespace Qt::StringLiterals;
using namespace tarvan;
using namespace tarvan::test;

const QString Insurer = u"بيمه ايران"_s;

void poolFilledWhileOpen(Engine engine)
{
    const auto started = startAsFirstManager(engine, u"fresh-admission-pool-%1"_s.arg(engine == Engine::SQLite ? "sqlite" : "postgresql"));
    if (!started)
        return;
    ProgramRun &run = *started;

    QVERIFY(pressKey(Qt::Key_F9));
    QWidget *hospital = topWindow("TForm38");
    QVERIFY(run.activate(hospital, u"F9 does not bring the hospital window"_s));
    const auto at = [hospital](const char *name) { return control(hospital, QLatin1String(name)); };
    const auto text = [&](const char *name) { return qobject_cast<QLineEdit *>(at(name))->text(); };
    run.step(u"hospital-window"_s);

    // An insurer: F5, Ins, Ctrl+Del, the navigator's "+", its name and Enter.
    QVERIFY(pressKey(Qt::Key_F5));
    QVERIFY(waitFocus(at("Edit15")));
    QVERIFY(pressKey(Qt::Key_Insert));
    QTRY_VERIFY(!at("Panel41")->isHidden());
    QVERIFY(pressKey(Qt::Key_Delete, Qt::ControlModifier));
    QVERIFY(waitFocus(at("DBGrid17")));
    QVERIFY(clickReaches(at("NavInsert8")));
    QVERIFY(typeText(Insurer));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(db::scalar(u"SELECT COUNT(*) FROM \"ABEMEH\""_s).toInt(), 1);
    run.step(u"insurer-contracted"_s);
    for (int i = 0; i < 3; ++i) // the insurers, the overlay, the browser
        QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(at("Panel8")->isHidden());

    // The admission screen on an empty pool: no number shown.
    QVERIFY(pressKey(Qt::Key_F4, Qt::ShiftModifier));
    QVERIFY(waitFocus(at("Edit9")));
    QVERIFY(run.check(text("Edit81").isEmpty(), u"an empty pool shows a file number"_s));
    // F1 with nothing typed: the pool is said empty first, as nothing could be admitted.
    run.messages().takeTexts();
    QVERIFY(pressKey(Qt::Key_F1));
    QVERIFY(run.check(run.messages().takeTexts() == QStringList{hospital::stay_texts::PoolEmpty},
                      u"F1 with an empty pool does not say so"_s));
    QVERIFY(waitActive(hospital));
    run.step(u"pool-empty"_s);

    // The installation fills the pool as the README says, the screen staying open.
    const QString statement = readmePoolStatement(engine);
    QVERIFY2(!statement.isEmpty(), "the README gives no statement that fills the file-number pool");
    db::exec(statement);

    // F1 with the patient's boxes empty now names them, and the box shows the pool's number.
    QVERIFY(pressKey(Qt::Key_F1));
    const QStringList told = run.messages().takeTexts();
    QVERIFY2(told.size() == 1 && told.first().startsWith(hospital::stay_texts::MissingFields.section(u'%', 0, 0))
                 && told.first().contains(hospital::stay_texts::FamilyNameCaption)
                 && told.first().contains(hospital::stay_texts::InsurerCaption),
             qPrintable(told.join(u" | "_s)));
    QTRY_COMPARE(text("Edit81"), u"1001"_s);
    QVERIFY(waitActive(hospital));
    QVERIFY(waitFocus(at("Edit9")));
    run.step(u"missing-boxes-named"_s);

    // The patient by the Enter chain, the insurer from its list.
    QVERIFY(typeText(u"رضايي"_s));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(u"علي"_s));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(u"120"_s));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(u"4"_s));
    for (int i = 0; i < 4; ++i) // to the doctor, its (empty) list, the insurer, its list
        QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(at("DBGrid10")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(text("Edit47"), Insurer);
    run.step(u"patient-typed"_s);

    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_COMPARE(db::scalar(u"SELECT COUNT(*) FROM \"A\""_s).toInt(), 1);
    QVERIFY(run.check(run.messages().takeTexts()
                          == QStringList{hospital::stay_texts::Admitted.arg(u"علي رضايي"_s, u"1001"_s)},
                      u"the admission is not said"_s));
    QCOMPARE(text("Edit81"), u"1002"_s);
    QVERIFY(waitActive(hospital));
    run.step(u"admitted"_s);
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class FreshAdmissionPoolJourney : public QObject
{
    Q_OBJECT

private slots:
    void poolFilledWhileTheScreenIsOpen() { fresh_admission_pool_journey_test::poolFilledWhileOpen(Engine::SQLite); }
};

class FreshAdmissionPoolPostgresJourney : public QObject
{
    Q_OBJECT

private slots:
    void poolFilledWhileTheScreenIsOpen()
    {
        if (!journeyPostgresNamed())
            return;
        fresh_admission_pool_journey_test::poolFilledWhileOpen(Engine::PostgreSQL);
    }
};

TARVAN_TEST(FreshAdmissionPoolJourney)
TARVAN_TEST(FreshAdmissionPoolPostgresJourney)

} // namespace fresh_admission_pool_journey_test
} // namespace

#include "fresh_admission_pool_journey_test.moc"
