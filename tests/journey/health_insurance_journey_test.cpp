// SPDX-License-Identifier: GPL-3.0-or-later
// The health-insurance window from the program's start: F1 opens the dispensing window,
// Ctrl+W and the quick code "77" each open the health-insurance window, whose start-up
// opens the token and the user session on the sample answers; F6 shows its developer
// panel, "مشخصات" its settings, and F9 goes back to the dispensing window. The window says
// that its answers come from the stand-in.
#include "db/database.h"
#include "insurers/health_insurance_settings.h"
#include "journey_support.h"
#include "platform/health_insurance_service.h"
#include "platform/settings.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_insurance_journey_test {

using namespace tarvan;
using namespace tarvan::test;

// Waits for the start-up that showing the window began to end: its timer has run (the
// whole start-up runs in it, behind its wait windows), its progress panel is gone and the
// electronic buttons are shown. The buttons alone stay shown from an earlier start-up.
bool startUpDone(QWidget *window)
{
    auto *timer = window->findChild<QTimer *>(QStringLiteral("Timer1"));
    QWidget *electronic = control(window, QStringLiteral("Button56"));
    QWidget *progress = control(window, QStringLiteral("Panel17"));
    if (!timer || !electronic || !progress)
        return false;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (!timer->isActive() && progress->isHidden() && !electronic->isHidden())
            return true;
        settle(100);
    }
    return false;
}

// The person is back at the dispensing window with the keyboard.
bool backAtDispensing(QWidget *dispensing)
{
    if (!activateAfterClose(dispensing) || !waitActive(dispensing))
        return false;
    const QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == dispensing;
}

// The caption the sample's user session gives: partner, pharmacist, HIX and GLN.
QString sampleCaption()
{
    QFile file(sourceFile(QStringLiteral("platform/health_insurance_sample.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject user = QJsonDocument::fromJson(file.readAll())
                                 .object()
                                 .value(QStringLiteral("OpenUserSession"))
                                 .toArray()
                                 .first()
                                 .toObject()
                                 .value(QStringLiteral("result"))
                                 .toObject();
    return QStringLiteral("%1 %2 HIX %3 GLN %4")
        .arg(user.value(QStringLiteral("partnerName")).toString(), user.value(QStringLiteral("fullName")).toString(),
             QString::number(user.value(QStringLiteral("HIX")).toInteger()),
             QString::number(user.value(QStringLiteral("GLN")).toInteger()));
}

void runHealthInsuranceJourney(Engine engine)
{
    const auto started = startAsFirstManager(engine, engine == Engine::SQLite ? QStringLiteral("health-insurance-sqlite")
                                                                          : QStringLiteral("health-insurance-postgresql"));
    if (!started)
        return;
    ProgramRun &run = *started;
    useHealthInsuranceSample();

    QVERIFY(pressKey(Qt::Key_F1));
    QWidget *dispensing = topWindow("TForm29");
    QVERIFY(run.activate(dispensing, QStringLiteral("a window opened from the main window is not activated")));

    QVERIFY(pressKey(Qt::Key_W, Qt::ControlModifier));
    QWidget *health = topWindow("TForm131");
    QVERIFY(health);
    QVERIFY(waitActive(health));
    QVERIFY(startUpDone(health));
    QCOMPARE(health->windowTitle(), sampleCaption());
    QVERIFY(waitActive(health));
    // The sample's answers come from the stand-in: the window says so where a person reads it.
    QVERIFY(reachable(control(health, QStringLiteral("StandInNotice"))));
    run.step(QStringLiteral("started"));

    QVERIFY(pressKey(Qt::Key_F6));
    QTRY_VERIFY(control(health, QStringLiteral("Panel15"))->isVisible());
    QVERIFY(reachable(control(health, QStringLiteral("Button23"))));
    run.step(QStringLiteral("developer-panel"));
    QVERIFY(pressKey(Qt::Key_F6));

    QVERIFY(clickReaches(control(health, QStringLiteral("SettingsButton"))));
    QTRY_VERIFY(control(health, QStringLiteral("Panel8"))->isVisible());
    QVERIFY(reachable(control(health, QStringLiteral("Edit35"))));
    run.step(QStringLiteral("settings"));
    QVERIFY(clickReaches(control(health, QStringLiteral("SettingsBackButton"))));

    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(!health->isVisible());
    QVERIFY(backAtDispensing(dispensing));
    run.step(QStringLiteral("returned"));

    // The quick code "77" in the sale type's code box opens it too.
    QVERIFY(clickAndType(control(dispensing, QStringLiteral("Edit214")), QStringLiteral("77")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(startUpDone(health));
    QVERIFY(waitActive(health));
    run.step(QStringLiteral("quick-code"));
    QVERIFY(pressKey(Qt::Key_F9));
    QTRY_VERIFY(!health->isVisible());
    QVERIFY(backAtDispensing(dispensing));

    const QStringList offences = run.offences();
    QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
}

class HealthInsuranceJourney : public QObject
{
    Q_OBJECT
private slots:
    void openFromTheDispensingWindowAndReturn() { runHealthInsuranceJourney(Engine::SQLite); }
};

class HealthInsuranceJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void openFromTheDispensingWindowAndReturn()
    {
        if (!journeyPostgresNamed())
            return;
        runHealthInsuranceJourney(Engine::PostgreSQL);
    }
};

TARVAN_TEST(HealthInsuranceJourney)
TARVAN_TEST(HealthInsuranceJourneyPostgres)

} // namespace health_insurance_journey_test
} // namespace

#include "health_insurance_journey_test.moc"
