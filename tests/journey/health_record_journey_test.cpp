// SPDX-License-Identifier: GPL-3.0-or-later
// From the program's start: F1, the dispensing window's health-record button, then the
// identity look-up (first with a birth year that is no number), the active prescriptions by
// national code, a drug of the national list, the coverage, and the fetch of a prescription
// by health identifier into the received panel and the head. The library's stand-in answers
// from the repository's sample data folder, as an installation that names it would.
#include "insurers/health_record_texts.h"
#include "journey_support.h"
#include "platform/health_record_stand_in.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

using namespace tarvan;
using namespace tarvan::test;

namespace {

// Clicks the box, empties it with Ctrl+A and types the text, as a person would.
bool retype(QWidget *box, const QString &text)
{
    return clickReaches(box) && pressKey(Qt::Key_A, Qt::ControlModifier) && typeText(text);
}

// The last message shown since the last call, once one has been answered.
QString lastMessage(ProgramRun &run)
{
    QElapsedTimer waited;
    waited.start();
    while (run.messages().texts().isEmpty() && waited.elapsed() < 5000)
        settle(50);
    const QStringList texts = run.messages().takeTexts();
    return texts.isEmpty() ? QString() : texts.last();
}

void runHealthRecordJourney(Engine engine)
{
    if (!journeyOnScreen())
        return;
    const auto library = std::make_shared<health::LocalHealthRecordLibrary>(
        sourceFile(QStringLiteral("resources/health-record-sample")));
    health::setHealthRecordLibrary(library);
    const auto restore = qScopeGuard([] { health::setHealthRecordLibrary(nullptr); });

    ProgramRun run(engine, engine == Engine::SQLite ? QStringLiteral("health-sqlite") : QStringLiteral("health-postgresql"));
    QVERIFY(run.started());
    signInFirstManager(run, QStringLiteral("modir"), QStringLiteral("ramz1403"));
    if (QTest::currentTestFailed())
        return;

    QVERIFY(pressKey(Qt::Key_F1));
    QWidget *dispensing = topWindow("TForm29");
    QVERIFY(dispensing);
    QVERIFY(waitActive(dispensing));
    QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button120"))));
    QWidget *record = topWindow("TForm143");
    QVERIFY(record);
    QTRY_VERIFY(record->isVisible());
    QVERIFY(waitActive(record));
    run.step(QStringLiteral("opened"));

    // Identity: a birth year with a letter is refused before the library is asked.
    QVERIFY(clickReaches(control(record, QStringLiteral("Button3"))));
    QVERIFY(control(record, QStringLiteral("Panel1"))->isVisible());
    QVERIFY(retype(control(record, QStringLiteral("Edit1")), QStringLiteral("0012345678")));
    QVERIFY(retype(control(record, QStringLiteral("Edit2")), QStringLiteral("13a0")));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button1"))));
    QCOMPARE(lastMessage(run), health::texts::birthYearNotNumber());
    QVERIFY(library->calls().isEmpty());
    QVERIFY(retype(control(record, QStringLiteral("Edit2")), QStringLiteral("1360")));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button1"))));
    QTRY_COMPARE(qobject_cast<QLineEdit *>(control(record, QStringLiteral("Edit7")))->text(), QStringLiteral("0012345678"));
    QCOMPARE(qobject_cast<QLineEdit *>(control(record, QStringLiteral("Edit6")))->text(), QStringLiteral("1360/02/03"));
    QVERIFY(!qobject_cast<QLineEdit *>(control(record, QStringLiteral("Edit3")))->text().isEmpty());
    run.step(QStringLiteral("identity"));

    // The active prescriptions by national code: a message, then the list's panel.
    QVERIFY(clickReaches(control(record, QStringLiteral("Button5"))));
    QCOMPARE(lastMessage(run), QStringLiteral("Count: 1\nHID-1001\n"));
    // The library's answers are shown in their fixed Latin formats; nothing else may be.
    run.messages().takeFaults();
    QTRY_VERIFY(control(record, QStringLiteral("Panel13"))->isVisible());
    run.step(QStringLiteral("active-prescriptions"));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button58"))));

    // A drug of the national list.
    QVERIFY(retype(control(record, QStringLiteral("Edit235")), QStringLiteral("6260012345678901")));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button7"))));
    QVERIFY(lastMessage(run).startsWith(QStringLiteral("ConsumerPrice: 125000 Rial\r\n DistributerPrice: 98000.5 Rial")));
    run.messages().takeFaults();

    // The coverage.
    QVERIFY(clickReaches(control(record, QStringLiteral("Button4"))));
    QVERIFY(retype(control(record, QStringLiteral("Edit20")), QStringLiteral("0012345678")));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button12"))));
    QTRY_COMPARE(qobject_cast<QLineEdit *>(control(record, QStringLiteral("Edit12")))->text(), QStringLiteral("7788990011"));
    QCOMPARE(qobject_cast<QLineEdit *>(control(record, QStringLiteral("Edit28")))->text(), QStringLiteral("true"));
    run.step(QStringLiteral("coverage"));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button4"))));

    // The prescription of a health identifier: three items, the head pre-filled.
    QVERIFY(retype(control(record, QStringLiteral("Edit22")), QStringLiteral("HID-1001")));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button10"))));
    auto *list = qobject_cast<QAbstractItemView *>(control(record, QStringLiteral("DBGrid2")));
    QTRY_COMPARE(list->model()->rowCount(), 3);
    QVERIFY(control(record, QStringLiteral("Panel7"))->isVisible());
    QVERIFY(control(record, QStringLiteral("Panel12"))->isVisible());
    QCOMPARE(qobject_cast<QLineEdit *>(control(record, QStringLiteral("Edit59")))->text(), QStringLiteral("0012345678"));
    run.step(QStringLiteral("fetched"));
    // The open panels cover the list; closed, they give it back.
    QVERIFY(clickReaches(control(record, QStringLiteral("Button57"))));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button40"))));
    QVERIFY(reachable(list));
    run.step(QStringLiteral("list"));
    QVERIFY(clickReaches(control(record, QStringLiteral("Button38"))));
    QVERIFY(control(record, QStringLiteral("Panel8"))->isVisible());
    QCOMPARE(qobject_cast<QLineEdit *>(control(record, QStringLiteral("Edit100")))->text(), QStringLiteral("0012345678"));
    QCOMPARE(qobject_cast<QLineEdit *>(control(record, QStringLiteral("Edit97")))->text(), QStringLiteral("123456"));
    run.step(QStringLiteral("received"));
    QVERIFY(run.messages().texts().isEmpty());
    QVERIFY2(run.geometryOffences().isEmpty(), qPrintable(run.geometryOffences().join(QLatin1Char('\n'))));
}

} // namespace

class HealthRecordJourney : public QObject
{
    Q_OBJECT
private slots:
    void lookUpsAndFetch() { runHealthRecordJourney(Engine::SQLite); }
};

class HealthRecordJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void lookUpsAndFetch()
    {
        if (!journeyPostgresNamed())
            return;
        runHealthRecordJourney(Engine::PostgreSQL);
    }
};

TARVAN_TEST(HealthRecordJourney)
TARVAN_TEST(HealthRecordJourneyPostgres)
#include "health_record_journey_test.moc"
