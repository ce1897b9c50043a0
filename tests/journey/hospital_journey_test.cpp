// SPDX-License-Identifier: GPL-3.0-or-later
// A hospital dispenser (job code "8") signs in, opens the hospital window with F9 of the main
// window, finds its entry screen with the operator, the sheet date and the clock, and goes
// back with "F9 انصراف", by keys only.
#include "db_fixture.h"
#include "geometry_check.h"
#include "journey_support.h"
#include "shell/persian_calendar.h"
#include "shell/users.h"
#include "test_registry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

using namespace tarvan;
using namespace tarvan::test;

static void runHospitalJourney(Engine engine)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("the journey needs an X screen with a window manager (Xvfb and openbox)");
    ProgramRun run(engine, engine == Engine::SQLite ? QStringLiteral("hospital-sqlite")
                                                    : QStringLiteral("hospital-postgresql"));
    QVERIFY(run.started());
    // The manager registered the hospital dispenser earlier.
    QVERIFY(registerFirstManager(QStringLiteral("modir"), QStringLiteral("ramz1403")).done);
    const UserChange added = registerUser(
        UserRow{QString(), QStringLiteral("Karimi"), QStringLiteral("Sara"), QStringLiteral("sara"), QStringLiteral("8")},
        QStringLiteral("ramz1404"));
    QVERIFY2(added.done, qPrintable(added.message));

    QWidget *login = topWindow("TForm8");
    QVERIFY(waitActive(login));
    QVERIFY(typeText(QStringLiteral("sara")));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(typeText(QStringLiteral("ramz1404")));
    QVERIFY(pressKey(Qt::Key_Return));
    QWidget *main = topWindow("TForm1");
    QVERIFY(waitActive(main));
    run.step(QStringLiteral("main-window"));

    QVERIFY(pressKey(Qt::Key_F9));
    QWidget *hospital = topWindow("TForm38");
    QVERIFY(hospital);
    QVERIFY(waitActive(hospital));
    run.step(QStringLiteral("hospital-entry-screen"));
    QVERIFY(hospital->windowTitle().contains(QStringLiteral("***")));
    QCOMPARE(hospital->layoutDirection(), Qt::RightToLeft);
    const auto box = [hospital](const char *name) { return qobject_cast<QLineEdit *>(control(hospital, QLatin1String(name))); };
    QCOMPARE(box("Edit8")->text(), QStringLiteral("Karimi Sara"));
    const QDate today = QDate::currentDate();
    QCOMPARE(box("Edit12")->text(), GregorianToPersianDate(today.year(), today.month(), today.day()));
    QCOMPARE(box("Edit11")->text().size(), 8);
    for (const char *name : {"Edit8", "Edit12", "Edit11", "Button2"})
        QVERIFY2(reachable(control(hospital, QLatin1String(name))), name);
    QVERIFY2(run.geometryOffences().isEmpty(), qPrintable(run.geometryOffences().join(QLatin1Char('\n'))));

    QVERIFY(pressKey(Qt::Key_F9)); // "F9 انصراف"
    QTRY_VERIFY(!hospital->isVisible());
    QVERIFY(activateAfterClose(main));
    run.step(QStringLiteral("back-to-main-window"));
}

class HospitalJourney : public QObject
{
    Q_OBJECT
private slots:
    void openAndLeaveByKeys() { runHospitalJourney(Engine::SQLite); }
};

class HospitalJourneyPostgres : public QObject
{
    Q_OBJECT
private slots:
    void openAndLeaveByKeys()
    {
        if (!DbFixture::postgresAvailable()) {
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                QFAIL("TARVAN_TEST_PG is not set: CI must run the PostgreSQL journey");
            QSKIP("no PostgreSQL server named by TARVAN_TEST_PG");
        }
        runHospitalJourney(Engine::PostgreSQL);
    }
};

TARVAN_TEST(HospitalJourney)
TARVAN_TEST(HospitalJourneyPostgres)
#include "hospital_journey_test.moc"
